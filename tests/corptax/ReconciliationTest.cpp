/*
 * Checks how the reconciliation page turns tax credits into the losses given up for them, and how
 * it works with the capital allowances, expenditure credit and data flag pages that it shares a
 * CTAP with. New and ForYear create a page of their own, while Shared, Allowances and Credit go
 * through the Broker, where a page that is already held is seen with its unsaved edits. Most
 * calculations are therefore tested on a created page without saving, and the tests of storage
 * save first and then read through another page or by SQL.
 */
#include <taxation/client/MultipleTrades.h>
#include <taxation/corptax/AboveTheLine.h>
#include <taxation/corptax/CapitalAllowances.h>
#include <taxation/corptax/DataFlags.h>
#include <taxation/corptax/Reconciliation.h>
#include <taxation/platform/records/TaxRatesRecords.h>

#include <tests/support/RoundTrip.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

// No business or period is added under these keys. The test that needs a real period adds its own
// client.
constexpr KOMA_INT_REF kClient{ClientKind::Business, 12};
constexpr long kPeriod = 5;

using ReconciliationTest = TaxationTest;
using DataFlagsTest = TaxationTest;

// The dates are handed over by the caller and are not looked up from the period. They choose the
// rates and the side of the legislation, so a test can move a CTAP across a change of law by its
// arguments alone.
counted_ptr<CReconciliation> New(long start, long end, long trade = 0) {
    return CReconciliation::Create(kClient, kPeriod, CTAP_FIRST, start, end, trade);
}

counted_ptr<CReconciliation> ForYear(int year, long trade = 0) {
    return New(Day(1, 1, year), Day(31, 12, year), trade);
}

// The page is held by the Broker, so repeated calls see one another's unsaved edits. A test that
// needs the stored figures must call Restart first or use a created page.
counted_ptr<CReconciliation> Shared() {
    return Broker::GetReconciliation(kClient, kPeriod, CTAP_FIRST, Day(1, 1, 2022), Day(31, 12, 2022), 0);
}

counted_ptr<CCapitalAllowances> Allowances() {
    return Broker::GetCapitalAllowances(kClient, kPeriod, CTAP_FIRST, 0);
}

counted_ptr<CAboveTheLine> Credit(long trade = 0) {
    return Broker::GetAboveTheLine(kClient, kPeriod, CTAP_FIRST, trade);
}

TEST_F(ReconciliationTest, RoundTrips) {
    ExpectRoundTrip([] { return ForYear(2023, 2); }, EACH_FIELD(RECONCILIATION_PLAIN_FIELDS));
}

TEST_F(ReconciliationTest, TheAdjustmentsAreTotalledAndStoredInWholePounds) {
    const auto page = Shared();
    // Each amount loses its pence before the total is made: 32.10 / 16% = 200.63 gives 200,
    // 1,450.10 / 14.5% = 10,000.69 gives 10,000, and 30.99 gives 30. Rounding the sum alone would
    // give 11,732 and not 11,730.
    page->SetCapAllowTaxCredit(190.1);
    page->SetSchDITaxCredit(32.1);
    page->SetTaxAdjustment(30.99);
    page->SetRAndDAndVaccTaxCreditPostLegislation(1450.1);
    const auto credit = Credit();
    credit->SetSurrenderedByGroupMember(4);
    credit->SetNotionalTaxBfwd(0.5);
    ASSERT_TRUE(credit->EnsurePersisted());

    // The first-year credit of 2022 is 12.67%, not 19%: 190.10 / 12.67% = 1,500.39. The expenditure credit that a
    // group member surrendered and the notional tax brought forward are no receipt of this CTAP, which has
    // no expenditure of its own, so they take nothing from the loss; nor are they in its box of the credit,
    // which was 4 + 0.50 = 4.50 before it was one figure with what the loss takes.
    EXPECT_EQ(page->GetTotalTaxCreditAdjustment(), 1500 + 200 + 30 + 10'000);
    ASSERT_TRUE(page->EnsurePersisted());
    // The tax adjustment is stored in the FilmTaxAdj column. The 4 that a group member surrendered
    // has a column of its own, which is why the box of the expenditure credit beside it is 0.
    EXPECT_EQ(Sql("SELECT CT600_TaxRecon_FilmTaxAdj, CT600_TaxRecon_SurrTaxLoss, CT600_TaxRecon_AboveTheLineTaxCredit, "
                  "CT600_TaxRecon_ResearchAndDevelopmentTaxCreditsSurrenderedToTheCompany "
                  "FROM Corporations_CT600_TaxRecon"),
              "30.0|10000.0|0.0|4.0");
}

// The box of the expenditure credit is the credit that the CTAP receives, and the loss carried forward loses
// the same: 13% of 100,000 = 13,000 in 2022. What is brought forward, 2,000 of credit and 500 of notional tax, is
// earlier periods', and the 300 that a group member surrendered is another company's: not 15,800.
TEST_F(ReconciliationTest, TheBoxOfTheExpenditureCreditIsWhatTheLossTakes) {
    CTaxRates_DefaultDAO rates;  // the notional tax on the credit
    rates.SetStart_date(Day(1, 4, 2017));
    rates.SetMain_ctax(19);
    ASSERT_TRUE(rates.Update());
    const auto client = AddBusiness({.incorporated = Day(1, 1, 2022)});
    const long period = AddAccountPeriod(client, Day(31, 12, 2022));
    const auto credit = Broker::GetAboveTheLine(client, period, CTAP_FIRST, 0);
    credit->SetPreApril2020QualifyingExpenditure(100'000);
    credit->SetBfwdExpenditureCredit(2'000);
    credit->SetNotionalTaxBfwd(500);
    credit->SetSurrenderedByGroupMember(300);
    ASSERT_TRUE(credit->EnsurePersisted());

    const auto page = CReconciliation::Create(client, period, CTAP_FIRST, Day(1, 1, 2022), Day(31, 12, 2022), 0);
    EXPECT_EQ(page->GetAboveTheLineTaxCredit(), 13'000);
    EXPECT_EQ(page->GetTotalTaxCreditAdjustment(), 13'000);
    ASSERT_TRUE(page->EnsurePersisted());
    EXPECT_EQ(Sql("SELECT CT600_TaxRecon_AboveTheLineTaxCredit FROM Corporations_CT600_TaxRecon"), "13000.0");
}

TEST_F(ReconciliationTest, AReadKeepsTheCreditForItsSideOfThe2008Legislation) {
    const auto stored = ForYear(2008);
    stored->SetRAndDAndVaccTaxCredit(1);
    stored->SetRAndDAndVaccTaxCreditPostLegislation(2);
    ASSERT_TRUE(stored->EnsurePersisted());
    // With 1 and 2 stored, the sum tells which credits a read kept: 1 is the earlier alone, 2 the
    // later alone and 3 both. A new page is passed in for each read, so nothing is left over from
    // the one before.
    const auto read = [](const counted_ptr<CReconciliation>& page) {
        EXPECT_TRUE(page->EnsurePopulated());
        return page->GetRAndDAndVaccTaxCredit() + page->GetRAndDAndVaccTaxCreditPostLegislation();
    };
    // One stored record answers all these reads, though their dates differ from those it was saved
    // with. The boundary is 1 August 2008: a CTAP that ends the day before keeps the earlier
    // credit, one that begins on it keeps the later, and one with a day on either side keeps both.
    EXPECT_EQ(read(New(Day(1, 8, 2007), Day(31, 7, 2008))), 1);
    EXPECT_EQ(read(New(Day(2, 8, 2007), Day(1, 8, 2008))), 1 + 2);
    EXPECT_EQ(read(New(Day(1, 8, 2008), Day(31, 7, 2009))), 2);
    EXPECT_EQ(read(New(0, 0)), 1 + 2) << "or the next save would lose one";

    const auto allowances = Allowances();
    // The size comes from the capital allowances page, which the reconciliation consults as it
    // reads. For a large company the same dates that gave 1 above now give 2.
    allowances->SetCompanySize(CCapitalAllowances::kLargeCompany);
    ASSERT_TRUE(allowances->EnsurePersisted());
    EXPECT_EQ(read(New(Day(1, 8, 2007), Day(31, 7, 2008))), 2) << "its rules changed on 1 April";
}

// The first-year tax credit is 19% of the loss surrendered, and from 1 April 2018 two-thirds of the main rate,
// 12.67%, for a CTAP that begins then.
TEST_F(ReconciliationTest, TheLossSurrenderedForTheFirstYearCreditIsWorkedBackAtItsOwnRate) {
    // The later rate is two-thirds of 19% rounded to 12.67%. Unrounded, 1,267 would give 10,002
    // and not 10,000.
    const struct {
        const char* working;
        long start, end;
        double credit, loss;
    } kCases[] = {
        {"1,900 / 19%", Day(1, 4, 2017), Day(31, 3, 2018), 1'900, 10'000},
        {"begun before 1 April 2018: 1,900 / 19%", Day(2, 4, 2017), Day(1, 4, 2018), 1'900, 10'000},
        {"1,267 / 12.67%, not 1,267 / 19% = 6,668", Day(1, 4, 2018), Day(31, 3, 2019), 1'267, 10'000},
        {"1,267.99 / 12.67% = 10,007.81, down", Day(1, 1, 2019), Day(31, 12, 2019), 1'267.99, 10'007},
    };
    for (const auto& c : kCases) {
        const auto page = New(c.start, c.end);
        page->SetCapAllowTaxCredit(c.credit);
        EXPECT_EQ(page->GetCapAllowTaxCreditAdjustment(), c.loss) << c.working;
    }
}

TEST_F(ReconciliationTest, TheLossSurrenderedForTheSmeCredit) {
    // The 7 goes in the field that the dates rule out; counted by mistake at 14.5%, it would add
    // 48 to the loss. In 2011 both fields count, as 1,400 / 14% + 2,500 / 12.5%. In the last case
    // 16,000 meets a rate of 0, which must give no loss instead of a division by zero, so only
    // 1,600 / 16% = 10,000 is left.
    const struct {
        const char* name;
        long start, end;
        bool intensive;
        double pre, post, loss;
    } kCases[] = {
        {"16% before 2008", Day(1, 1, 2007), Day(31, 12, 2007), false, 16'000, 7, 100'000},
        {"14% and 12.5%", Day(1, 1, 2011), Day(31, 12, 2011), false, 1'400, 2'500, 10'000 + 20'000},
        {"14.5%", Day(1, 1, 2022), Day(31, 12, 2022), false, 7, 14'500, 100'000},
        {"10% from its first day", Day(1, 4, 2023), Day(31, 3, 2024), false, 7, 1'000, 10'000},
        {"still 10% across 1 April 2024", Day(1, 1, 2024), Day(31, 12, 2024), false, 7, 1'000, 10'000},
        {"research-intensive stays at 14.5%", Day(1, 1, 2023), Day(31, 12, 2023), true, 7, 14'500, 100'000},
        {"no dates", 0, 0, false, 16'000, 14'500, 0},
        {"a rate of 0 before the first", 0, Day(31, 12, 1999), false, 16'000, 1'600, 10'000},
    };
    for (const auto& c : kCases) {
        const auto page = New(c.start, c.end);
        page->SetIsRAndDIntensiveSME(c.intensive);
        page->SetRAndDAndVaccTaxCredit(c.pre);
        page->SetRAndDAndVaccTaxCreditPostLegislation(c.post);
        EXPECT_EQ(page->GetSurrTaxLoss(), c.loss) << c.name;
    }
}

TEST_F(ReconciliationTest, TheLossSurrenderedAcross1April2023) {
    // Each side of 1 April gives the lower of its enhanced deduction and its unrelieved loss:
    // 20,000 against 30,000 before, and 50,000 against 40,000 after.
    constexpr double kByLosses = 20'000 + 40'000;
    // A credit of 3,650 is 10 a day in 2023: 90 days before 1 April and 275 from it. 900 / 14.5% =
    // 6,206.90 and 2,750 / 10% = 27,500, with the pence dropped from the sum.
    constexpr double kByDays = 33'706;  // 900 at 14.5% and 2,750 at 10%
    // The split by days is for a credit that no longer matches the losses: one restricted below
    // the calculated 6,900, or overridden with another amount. With no deduction before 1 April,
    // the later 40,000 accounts for 4,000 of the 5,450, and the other 1,450 / 14.5% = 10,000 is
    // the earlier loss.
    const struct {
        const char* name;
        double deductionBefore, credit, restricted;
        bool exempt, overridden;
        double loss;
    } kCases[] = {
        {"unrestricted", 20'000, 6'900, 0, false, false, kByLosses},
        {"the rest of the credit is from before", 0, 5'450, 0, false, false, 10'000 + 40'000},
        {"restricted", 20'000, 3'650, 3'650, false, false, kByDays},
        {"a cap that does not bite", 20'000, 3'650, 6'900, false, false, kByLosses},
        {"exempt", 20'000, 3'650, 3'650, true, false, kByLosses},
        {"overridden", 20'000, 3'650, 0, false, true, kByDays},
        {"overridden with the calculated credit", 20'000, 6'900, 0, false, true, kByLosses},
    };
    for (const auto& c : kCases) {
        const auto page = ForYear(2023);
        page->SetSME_EnhancedDeduction(c.deductionBefore);
        page->SetSME_UnrelievedTradeLoss(c.deductionBefore * 1.5);
        page->SetSME_EnhancedDeductionPost(50'000);
        page->SetSME_UnrelievedTradeLossPost(40'000);
        // This is what the two losses earn: 20,000 x 14.5% + 40,000 x 10% = 2,900 + 4,000. Change
        // the losses or the rates and this figure must change with them.
        page->SetSME_CalculatedTaxCredit(6'900);
        page->SetRAndDAndVaccTaxCreditPostLegislation(c.credit);
        page->SetSME_RestrictedCredit(c.restricted);
        page->SetRAndDExemptFromRestrictionFlag(c.exempt);
        page->SetRAndDAndVaccTaxCreditOverrideFlag(c.overridden);
        EXPECT_EQ(page->GetSurrTaxLoss(), c.loss) << c.name;
    }
}

TEST_F(ReconciliationTest, TradeZeroTotalsTheExpenditureCreditsOfAllTrades) {
    // The amounts 1, 20 and 300 fall in different digits, so a total shows which trades went into
    // it.
    for (const auto& [trade, amount] : {std::pair(0, 1), {1, 20}, {2, 300}}) {
        const auto credit = Credit(trade);
        credit->SetSubsidisedAndCappedWork(amount);
        credit->SetSurrenderedToGroup(amount);
        ASSERT_TRUE(credit->EnsurePersisted());
    }
    // While the client has no trades in its collection, trade 0 is an ordinary page and gives its
    // own 1.
    EXPECT_EQ(ForYear(2022)->GetAboveTheLineTaxCredit(), 1);

    for (const int trade : {1, 2, 3}) {
        Broker::GetMultipleTradesCollection(kClient)->Add(CBrokerMultipleTrade::Create(kClient, trade, "", "", {}, {}));
    }
    // Once there are trades, trade 0 is their total, 20 + 300, and its own 1 is left out. Trade 3
    // has no credit stored and adds nothing.
    EXPECT_EQ(ForYear(2022)->GetAboveTheLineTaxCredit(), 320);
    EXPECT_EQ(ForYear(2022)->GetAboveTheLineConditionalTaxCredit(), -320);
    EXPECT_EQ(ForYear(2022, 2)->GetAboveTheLineTaxCredit(), 300);

    // This edit is never saved. The total must still take it from the page that the Broker holds:
    // 20 + 400.
    Credit(2)->SetSubsidisedAndCappedWork(400);
    EXPECT_EQ(ForYear(2022)->GetAboveTheLineTaxCredit(), 420) << "a page that has been read counts as it stands";
}

TEST_F(ReconciliationTest, CreativeCredits) {
    const auto page = New(Day(31, 3, 2015), Day(30, 3, 2016));
    // A film credit neither makes HasJustDrama true nor stops it, but the credit set by
    // SetBeforeOrchestraTaxCredit does stop it.
    page->SetFilmTaxCredit(1);
    EXPECT_FALSE(page->HasJustDrama());
    page->SetDramaTaxCredit(2);
    EXPECT_TRUE(page->HasJustDrama());
    page->SetBeforeOrchestraTaxCredit(4);
    EXPECT_FALSE(page->HasJustDrama());

    page->SetOrchestraTaxCredit(8);
    page->SetRAndDAndVaccTaxCredit(100);
    page->SetRAndDAndVaccTaxCreditPostLegislation(2'000);
    page->SetVaccineTaxCredit(30'000);
    // 1 + 2 + 4 + 8 of creative credits, 100 + 2,000 + 30,000 and the 0.5 passed in. With a start
    // of 1 April 2015, one day later, the 2,000 drops out and the rest stays.
    EXPECT_EQ(page->GetTotalRandDandCreativeTaxCredit(0.5), 32'115.5);
    page->SetCTAPStart(Day(1, 4, 2015));
    EXPECT_EQ(page->GetTotalRandDandCreativeTaxCredit(0.5), 30'115.5);
}

TEST_F(ReconciliationTest, ConsultingAPageKeepsItsUnsavedChanges) {
    const auto allowances = Allowances();
    const auto credit = Credit();
    const auto reconciliation = Shared();
    // All three pages now hold edits that are not stored. Asking for the warning, and saving and
    // reading the reconciliation, consult the other pages and must not read them again over these
    // edits.
    allowances->SetChargesNotIncluded(1);
    credit->SetSurrenderedByGroupMember(2);
    reconciliation->SetTaxPaid(3);

    Broker::GetDataFlags(kClient, kPeriod, CTAP_FIRST)
        ->IsCreativeIndustriesUpgradeWarningRequired(Date(1, 1, 2022), Date(31, 12, 2022));
    ASSERT_TRUE(reconciliation->EnsurePersisted() && reconciliation->EnsurePopulated());
    ASSERT_TRUE(allowances->EnsurePersisted() && credit->EnsurePersisted());

    // Without the restart the checks could be met by the pages still in memory, whether or not the
    // edits had been stored.
    Restart();
    EXPECT_EQ(Allowances()->GetChargesNotIncluded(), 1);
    EXPECT_EQ(Credit()->GetSurrenderedByGroupMember(), 2);
    EXPECT_EQ(Shared()->GetTaxPaid(), 3);
}

TEST_F(ReconciliationTest, NothingIsStoredWhenAConsultedPageCannotBeRead) {
    BreakTable("Corporations_AboveTheLine");
    EXPECT_FALSE(ForYear(2022)->EnsurePersisted());
    EXPECT_FALSE(ForYear(2022)->Persist());
    EXPECT_THAT(TakeReports(), testing::Not(testing::IsEmpty()));
    // A record stored in spite of the failure would make this page populated.
    EXPECT_FALSE(Shared()->IsPopulated());
}

TEST_F(DataFlagsTest, RoundTrip) {
    ExpectRoundTrip([] { return CDataFlags::Create(kClient, kPeriod, CTAP_FIRST); },
                    EACH_FIELD(CTAP_DATA_FLAGS_FIELDS));
    ExpectRoundTrip([] { return Broker::GetSmeRdec2024Upgrader(kClient, kPeriod, CTAP_FIRST); },
                    EACH_FIELD(SME_RDEC_UPGRADE_FIELDS));
}

TEST_F(DataFlagsTest, TheUpgradeWarningIsDueForDramaAlone) {
    const auto flags = Broker::GetDataFlags(kClient, kPeriod, CTAP_FIRST);
    // The CTAP asked about is the 365 days up to the given end, so the cases need only name the
    // end date.
    const auto isDue = [&](qdt_DATE_VALUE end) {
        return flags->IsCreativeIndustriesUpgradeWarningRequired(end - 364, end);
    };
    ASSERT_TRUE(Shared()->EnsurePersisted());
    EXPECT_FALSE(isDue(Date(1, 4, 2013)));
    // This is not saved, and Shared has the dates of 2022, yet the flags must see it when asked
    // about 2013.
    Shared()->SetDramaTaxCredit(1);
    EXPECT_TRUE(isDue(Date(1, 4, 2013)));
    // Back to 0, so that the drama expenditure on the capital allowances page is the only reason
    // left for the warning below.
    Shared()->SetDramaTaxCredit(0);

    const auto allowances = Allowances();
    allowances->SetDramaEnhancedExpenditureAdjDI(1);
    ASSERT_TRUE(allowances->EnsurePersisted());
    EXPECT_TRUE(isDue(Date(1, 4, 2013)));
    // The end date decides: a CTAP that ends on 31 March 2013 gets no warning, and one that ends a
    // day later does. Setting the upgrade flag then silences it.
    EXPECT_FALSE(isDue(Date(31, 3, 2013)));
    flags->SetCreativeIndustriesUpgrade(true);
    EXPECT_FALSE(isDue(Date(1, 4, 2013)));
}

TEST_F(DataFlagsTest, APeriodIsStandaloneWhenItHasTheRecord) {
    const auto before = Broker::GetStandalone(kClient, kPeriod);
    CCorporations_Standalone_ValuesDAO record;
    record.SetBusinessNumber(kClient.InternalId());
    record.SetAccountPeriod(kPeriod);
    ASSERT_TRUE(record.Update());

    // A page got after the record was written finds it, and its clone keeps the answer. The page
    // got earlier still says false, and it cannot be saved.
    EXPECT_TRUE(Broker::GetStandalone(kClient, kPeriod)->Clone()->GetIsStandalone());
    EXPECT_FALSE(before->GetIsStandalone());
    EXPECT_FALSE(before->EnsurePersisted());
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
