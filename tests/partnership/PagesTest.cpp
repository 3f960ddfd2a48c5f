#include <taxation/partnership/ForeignAdditionalInformation.h>
#include <taxation/partnership/PartnershipCapitalAllowances.h>
#include <taxation/partnership/PartnershipHolidayLettings.h>
#include <taxation/partnership/PartnershipStatement.h>
#include <taxation/partnership/SuppressAutomaticNotes.h>
#include <taxation/partnership/TradingPages.h>

#include <tests/support/RoundTrip.h>

#include <array>
#include <bit>

namespace Dovu::BusinessRules::Taxation {
namespace {

using testing::ElementsAre;

constexpr KOMA_INT_REF kClient{ClientKind::Business, 12};
constexpr long kPeriod = 5;

class PagesTest : public TaxationTest {
protected:
    template <class Page>
    void RoundTrip(const auto& eachField, auto... more) {
        ExpectRoundTrip([&] { return Page::Create(kClient, kPeriod, more...); }, eachField);
    }

    /// Stores a record as a host would, and expects the page to read it and to refuse to write it.
    template <class Page, class Record>
    void ExpectReadOnly(const auto& eachColumn, const auto& eachField) {
        Record record;
        record.SetBusinessNumber(kClient.InternalId());
        record.SetPeriod(kPeriod);
        FillDistinct(record, eachColumn);
        ASSERT_TRUE(record.Update());

        const auto page = Page::Create(kClient, kPeriod);
        EXPECT_FALSE(page->EnsurePersisted());
        ASSERT_TRUE(page->EnsurePopulated());
        ExpectDistinct(*page, eachField);
    }
};

TEST_F(PagesTest, WritablePagesRoundTrip) {
    RoundTrip<CGrantClaim>(EACH_FIELD(GRANT_CLAIM_FIELDS));
    RoundTrip<CPartnershipDeclaration>(EACH_FIELD(PARTNERSHIP_DECLARATION_COLUMNS));
    RoundTrip<CForeignAdditionalInformation>(EACH_FIELD(FOREIGN_ADDITIONAL_FIELDS));
    RoundTrip<CPartnershipHolidayLettings>(EACH_FIELD(HOLIDAY_LETTINGS_FIELDS), ECONOMIC_AREA_UK);
    RoundTrip<CPartnershipCapitalAllowances>(
        EACH_FIELD_OF(PARTNERSHIP_ALLOWANCES_FIELDS(TEST_FIELD) PARTNERSHIP_ALLOWANCES_FROM_2020_FIELDS(TEST_FIELD)
                          PARTNERSHIP_ALLOWANCES_FROM_2022_FIELDS(TEST_FIELD)),
        2022);
    RoundTrip<CPartnershipCapitalAllowances>(EACH_FIELD(PARTNERSHIP_ALLOWANCES_BEFORE_2016_FIELDS), 2015);
    ExpectRoundTrip([] { return CPartnershipStatement::Create(kClient, "any", kPeriod); },
                    EACH_FIELD(PARTNERSHIP_STATEMENT_COLUMNS));
    ExpectRoundTrip(
        [] {
            return CPartnershipPartnerShareOutOverrides::Create(kClient, {1, 3}, {5, 4}, 2024);
        },
        EACH_FIELD(SHARE_OUT_COLUMNS));
}

TEST_F(PagesTest, ReadOnlyPagesLeaveTheStoreUntouched) {
    ExpectReadOnly<CPartnershipBusinessDetails, CPartnerships_TrInc_BusinessDetailsDAO>(
        EACH_FIELD(PARTNERSHIP_DETAILS_VALUES), EACH_FIELD(PARTNERSHIP_DETAILS_VALUES));
    ExpectReadOnly<CPartnershipIncomeAndExpenses, CPartnerships_TrInc_IncomeAndExpensesDAO>(
        EACH_FIELD(PARTNERSHIP_INCOME_COLUMNS), EACH_FIELD(PARTNERSHIP_INCOME_COLUMNS));
    ExpectReadOnly<CPartnershipTaxAdjustments, CPartnerships_TrInc_TaxToProfitDAO>(
        EACH_FIELD(PARTNERSHIP_TAX_ADJUSTMENTS_COLUMNS), EACH_FIELD(PARTNERSHIP_TAX_ADJUSTMENTS_FIELDS));

    const auto details = CPartnershipBusinessDetails::Create(kClient, kPeriod);
    for (const std::string text : {"y", "Yes", "", "Y"}) {
        Sql("UPDATE Partnerships_TrInc_BusinessDetails SET Provisional = '" + text + "'");
        ASSERT_TRUE(details->EnsurePopulated(true));
        EXPECT_EQ(details->GetProvisional(), text == "Y") << text;
    }
    details->Clear();
    EXPECT_FALSE(details->GetProvisional());
}

/// Each box holds its place in the host's record, counted from 1.
counted_ptr<CPartnershipCapitalAllowances> FilledAllowances(int year) {
    const auto page = CPartnershipCapitalAllowances::Create(kClient, kPeriod, year);
    page->SetAllowanceMotor(1);
    page->SetBalancingMotor(2);
    page->SetAllowancePlant(3);
    page->SetBalancingPlant(4);
    page->SetAllowanceAgricultural(5);
    page->SetBalancingAgricultural(6);
    page->SetAllowanceElectricChargePoint(7);
    page->SetBalancingElectricChargePoint(8);
    page->SetAllowanceStructuresAndBuilding(9);
    page->SetAllowanceFreeportStructuresAndBuilding(10);
    page->SetAllowanceZeroEmissionCars(11);
    page->SetAllowanceOther(12);
    page->SetBalancingOther(13);
    page->SetCapitalAllowancesAIA(14);
    page->SetAllowanceEquipment(15);
    page->SetBalancingEquipment(16);
    return page;
}

TEST_F(PagesTest, CapitalAllowancesReadTheBoxesOfTheirYear) {
    using Figures = std::array<double, 18>;
    const std::pair<int, Figures> cases[] = {
        {2015, {1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 12, 13, 14, 15, 16, 50, 41}},
        {2016, {1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 12, 13, 14, 15, 16, 45, 35}},
        {2019, {1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 12, 13, 14, 15, 16, 45, 35}},
        {2020, {1, 2, 3, 4, 0, 0, 7, 8, 9, 0, 0, 12, 13, 14, 15, 16, 61, 43}},
        {2021, {1, 2, 3, 4, 0, 0, 7, 8, 9, 0, 0, 12, 13, 14, 15, 16, 61, 43}},
        {2022, {1, 2, 3, 4, 0, 0, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 82, 43}},
    };
    ASSERT_TRUE(FilledAllowances(2022)->EnsurePersisted());
    for (const auto& [year, figures] : cases) {
        EXPECT_EQ(std::bit_cast<Figures>(CPartnershipCapitalAllowances::GetData(kClient, kPeriod, year)), figures)
            << year;
    }
    EXPECT_TRUE(Broker::GetPartnershipCapitalAllowances(kClient, kPeriod, 2022)->Clone()->IsPopulated());
}

TEST_F(PagesTest, CapitalAllowancesStoreTheBoxesOfTheirYearAndTheTotals) {
    const std::pair<int, const char*> cases[] = {
        {2022, "5.0|9.0|11.0|87.0|49.0"},
        {2021, "5.0|9.0|0.0|87.0|49.0"},
        {2020, "5.0|9.0|0.0|87.0|49.0"},
        {2019, "5.0|0.0|0.0|87.0|49.0"},
    };
    for (const auto& [year, stored] : cases) {
        ASSERT_TRUE(FilledAllowances(year)->EnsurePersisted());
        EXPECT_EQ(Sql("SELECT AllowanceAgricultural, AllowanceStructuresAndBuilding, AllowanceZeroEmissionCars, "
                      "AllowanceTotal, BalancingTotal FROM Partnerships_TrInc_CapitalAllowances"),
                  stored)
            << year;
    }
}

TEST_F(PagesTest, WhatCountsAsData) {
    const auto allowances = CPartnershipCapitalAllowances::Create(kClient, kPeriod, 2024);
    allowances->SetAllowancePlant(-1);
    EXPECT_FALSE(allowances->HasData());
    allowances->SetBalancingOther(0.01);
    EXPECT_TRUE(allowances->HasData());

    const auto declaration = Broker::GetDeclarationData(kClient, kPeriod);
    EXPECT_FALSE(declaration->AnyBPRDataPresent());
    declaration->SetBusinessPremisesRenovationBalancing(-1);
    EXPECT_TRUE(declaration->AnyBPRDataPresent());

    const auto lettings = CPartnershipHolidayLettings::Create(kClient, kPeriod, ECONOMIC_AREA_UK);
    lettings->SetHolidayLossBroughtForward(500);
    lettings->SetHolidayRent(-1);
    EXPECT_FALSE(lettings->HasAnyValues());
    lettings->SetHolidayZeroEmissionCars(1);
    EXPECT_TRUE(lettings->HasAnyValues());

    const auto notes = Broker::GetForeignAdditionalInformation(kClient, kPeriod);
    notes->SetIsUsingTraditionalAccounting(true);
    EXPECT_FALSE(notes->HasData());
    notes->SetAdditionalInfo12("last");
    EXPECT_TRUE(notes->HasData());
    notes->SetIsUsingTraditionalAccounting(false);
    EXPECT_FALSE(notes->HasData());
    EXPECT_THAT(notes->GetAdditionalInfo(), ElementsAre("", "", "", "", "", "", "", "", "", "", "", "last"));
}

TEST_F(PagesTest, DisallowingAPennyMoreThanWasSpentIsCaught) {
    const auto page = CPartnershipIncomeAndExpenses::Create(kClient, kPeriod);
    page->SetECostSales(1000);
    page->SetEConstruction(200);
    page->SetEDirect(30);
    page->SetETotal(4.30);
    page->SetDCostSales(4.10);
    page->SetDConstruction(30.20);
    page->SetDDirect(200);
    page->SetDTotal(1000);
    EXPECT_FALSE(page->doesBox366Exceed346Plus347Plus348Plus364());
    page->SetDTotal(1000.01);
    EXPECT_TRUE(page->doesBox366Exceed346Plus347Plus348Plus364());
}

TEST_F(PagesTest, HolidayLettingsHaveARecordForEachArea) {
    for (const int area : {1, 2, 3}) {
        const auto page = Broker::GetPartnershipHolidayLettings(kClient, kPeriod, static_cast<EconomicAreas>(area));
        page->SetHolidayIncome(area);
        ASSERT_TRUE(page->Clone()->EnsurePersisted());
    }
    EXPECT_EQ(Sql("SELECT PrimaryType, Land_HolidayIncome FROM Partnerships_Land_HolidayLettings ORDER BY 2"),
              "U|1.0\nE|2.0\n|3.0");

    const auto page = CPartnershipHolidayLettings::Create(kClient, kPeriod, ECONOMIC_AREA_UK);
    FillDistinct(*page, EACH_FIELD(HOLIDAY_LETTINGS_FIELDS));
    EXPECT_DOUBLE_EQ(page->GetHolidayExpenses(), 29.22);  // 2.37 + 3.37 + ... + 7.37
}

TEST_F(PagesTest, TheOrderOfPartnersIsPartOfTheKeyAndAStatementsTextIsNot) {
    const KOMA_INT_REF person{ClientKind::Person, 3};
    const KOMA_INT_REF trust{ClientKind::Trust, 3};
    ASSERT_TRUE(Broker::GetPartnershipPartnerShareOutOverrides(kClient, person, trust, 2024)->EnsurePersisted());
    EXPECT_TRUE(Broker::GetPartnershipPartnerShareOutOverrides(kClient, person, trust, 2024)->IsPopulated());
    EXPECT_FALSE(Broker::GetPartnershipPartnerShareOutOverrides(kClient, trust, person, 2024)->IsPopulated());
    EXPECT_FALSE(Broker::GetPartnershipPartnerShareOutOverrides(kClient, person, trust, 2025)->IsPopulated());

    ASSERT_TRUE(Broker::GetPartnershipStatement(kClient, "short", kPeriod)->EnsurePersisted());
    EXPECT_TRUE(Broker::GetPartnershipStatement(kClient, "full", kPeriod)->IsPopulated());
}

TEST_F(PagesTest, SuppressedNotesAreStoredOnlyOnceChangedOrRead) {
    const std::string stored =
        "SELECT SuppressCashBasisWarning, SuppressUITF40Warning FROM Partnerships_SuppressWarnings";
    const auto notes = CSuppressAutomaticNotes::Create(kClient);
    EXPECT_FALSE(notes->SuppressWarningsDataCheck());
    notes->SetSuppressCashBasisWarn(true, false);
    EXPECT_TRUE(notes->EnsurePersisted());
    EXPECT_EQ(Sql(stored), "");

    notes->SetSuppressLtdCompPartnerWarn(false, true);
    notes->SetSuppressUITF40Warn(false, false);
    EXPECT_TRUE(notes->EnsurePersisted());
    EXPECT_EQ(Sql(stored), "1|0");

    const auto read = Broker::GetSuppressAutomaticNotes(kClient);
    EXPECT_TRUE(read->SuppressWarningsDataCheck());
    read->SetSuppressUITF40Warn(true, false);
    EXPECT_TRUE(read->EnsurePersisted());
    EXPECT_EQ(Sql(stored), "1|1");
}

#define NOTE_FIELD(Type, Name, Column) \
    visit(#Name, object.Get##Name(), [&](bool value) { object.Set##Name(value, true); });

TEST_F(PagesTest, SuppressedNotesRoundTrip) {
    ExpectRoundTrip([] { return CSuppressAutomaticNotes::Create(kClient); },
                    EACH_FIELD_OF(SUPPRESSED_NOTES_FIELDS(NOTE_FIELD)));
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
