#include <taxation/partnership/ChargeableAssets.h>
#include <taxation/partnership/ForeignProperty.h>
#include <taxation/partnership/ForeignSavings.h>

#include <tests/support/RoundTrip.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

using testing::IsEmpty;
using testing::Not;
using Property = CForeignIncomeFromLandAndPropertyData;

class NumberedListsTest : public TaxationTest {
protected:
    auto Disposals() { return Broker::GetChargeableAssetsCollection(client, period); }
    auto Properties() { return Broker::GetForeignIncomeFromLandAndPropertyDataCollection(client, period); }

    void AddDisposal(long sequenceNo, double proceeds) {
        const auto disposal = CChargeableAsset::Create(client, period, sequenceNo);
        disposal->SetProceeds(proceeds);
        Disposals()->AddChargeableAsset(disposal);
    }

    counted_ptr<Property> AddProperty() {
        const auto property = Property::Create(client, period, Properties()->GetNextSequenceNo());
        Properties()->AddForeignIncome(property);
        return property;
    }

    // Each pass opens the entry before it changes it, as a host does: an entry saved unread is a new one,
    // which never replaces the stored entry of its number.
    template <class Entry>
    void RoundTrip(const auto& eachField) {
        ExpectRoundTrip([&] { return Populated(Entry::Create(client, period, 7), true); }, eachField);
    }

    const KOMA_INT_REF client = AddBusiness({.companyType = CompanyType::Partnership});
    const long period = AddAccountPeriod(client, Day(31, 3, 2020));
};

#define PROPERTY_VALUE(Type, Name, part, Field) TEST_FIELD(Type, Name)

TEST_F(NumberedListsTest, EntriesRoundTrip) {
    RoundTrip<CChargeableAsset>(EACH_FIELD(CHARGEABLE_ASSET_FIELDS));
    RoundTrip<CForeignSavingsNoTaxDeducted>(EACH_FIELD(FOREIGN_SAVINGS_FIELDS));
    RoundTrip<CForeignLandExpenses>(EACH_FIELD(FOREIGN_LAND_EXPENSES_FIELDS));
    RoundTrip<Property>(EACH_FIELD_OF(FOREIGN_PROPERTY_VALUES(PROPERTY_VALUE)));

    const auto savings = Broker::GetForeignSavingsNoTaxDeductedCollection(client, period);
    ASSERT_EQ(savings->GetNumberOfProperties(), 1);
    EXPECT_TRUE(savings->GetForeignSavingNoTaxDeducted(0)->IsPopulated());
    EXPECT_EQ(Properties()->GetNumberOfProperties(), 1);
    EXPECT_EQ(Broker::GetChargeableAssetsCollection(client, period + 1)->GetNumberOfAssets(), 0);
}

TEST_F(NumberedListsTest, EachNewEntryGetsANumberOfItsOwn) {
    AddDisposal(Disposals()->GetNextSequenceNo(), 100);
    AddDisposal(Disposals()->GetNextSequenceNo(), 200);
    AddDisposal(10, 1000);
    AddDisposal(9, 900);
    Disposals()->AddChargeableAsset({});
    EXPECT_EQ(Disposals()->GetNextSequenceNo(), 11);
    ASSERT_TRUE(Disposals()->EnsurePersisted());

    Restart();
    ASSERT_EQ(Disposals()->GetNumberOfAssets(), 4);
    EXPECT_EQ(Disposals()->GetNextSequenceNo(), 11);
    EXPECT_EQ(Disposals()->GetChargeableAsset(2)->GetProceeds(), 900);
    EXPECT_EQ(Disposals()->GetChargeableAssetBySequence(2)->GetProceeds(), 200);
    EXPECT_FALSE(Disposals()->GetChargeableAssetBySequence(3));
    EXPECT_FALSE(Disposals()->GetChargeableAsset(4));
    EXPECT_FALSE(Disposals()->GetChargeableAsset(-1));
}

// Two entries of one number would be stored as one record, and one of them lost.
TEST_F(NumberedListsTest, AnEntryWhoseNumberTheListHoldsIsRefusedWithAReport) {
    const long number = Disposals()->GetNextSequenceNo();
    const auto first = CChargeableAsset::Create(client, period, number);
    const auto second = CChargeableAsset::Create(client, period, number);
    first->SetProceeds(50'000);
    second->SetProceeds(20'000);
    Disposals()->AddChargeableAsset(first);
    Disposals()->AddChargeableAsset(second);
    Disposals()->AddChargeableAsset(first);
    AddProperty();
    Properties()->AddForeignIncome(Property::Create(client, period, 1));
    const auto refused = testing::Field(&ErrorReport::source, "NumberedList");
    EXPECT_THAT(TakeReports(), testing::ElementsAre(refused, refused, refused));
    EXPECT_EQ(Disposals()->GetNumberOfAssets(), 1);
    EXPECT_EQ(Properties()->GetNumberOfProperties(), 1);

    AddDisposal(Disposals()->GetNextSequenceNo(), 20'000);
    ASSERT_TRUE(Disposals()->EnsurePersisted());
    Restart();
    ASSERT_EQ(Disposals()->GetNumberOfAssets(), 2);
    EXPECT_EQ(Disposals()->GetChargeableAssetBySequence(number)->GetProceeds(), 50'000);
    EXPECT_EQ(Disposals()->GetChargeableAssetBySequence(number + 1)->GetProceeds(), 20'000);
}

TEST_F(NumberedListsTest, OneRefusedRecordFailsAndUndoesTheWholeSave) {
    AddProperty();
    const auto second = AddProperty();
    RefuseWrites("Partnerships_For_LandIncome", "row.PrimaryPartner = 2");
    EXPECT_FALSE(Properties()->Persist());
    EXPECT_FALSE(second->Persist());
    EXPECT_THAT(TakeReports(), Not(IsEmpty()));
    EXPECT_EQ(Sql("SELECT count(*) FROM Partnerships_For_LandMaster"), "0");

    AllowWrites("Partnerships_For_LandIncome");
    EXPECT_TRUE(Properties()->Persist());
    EXPECT_EQ(Sql("SELECT count(*) FROM Partnerships_For_LandMaster"), "2");
}

TEST_F(NumberedListsTest, AnEntryStaysUntilAllItsRecordsAreDeleted) {
    const std::string stored =
        "SELECT PrimaryPartner FROM Partnerships_For_LandMaster UNION ALL "
        "SELECT PrimaryPartner FROM Partnerships_For_LandTaxAdj";
    AddProperty();
    AddProperty();
    ASSERT_TRUE(Properties()->EnsurePersisted());
    EXPECT_FALSE(Properties()->RemoveForeignIncome(3));

    RefuseWrites("Partnerships_For_LandTaxAdj");
    EXPECT_FALSE(Properties()->RemoveForeignIncome(1));
    EXPECT_THAT(TakeReports(), Not(IsEmpty()));
    EXPECT_TRUE(Properties()->GetForeignIncomeBySequence(1));
    EXPECT_EQ(Sql(stored), "1\n2\n1\n2");

    AllowWrites("Partnerships_For_LandTaxAdj");
    EXPECT_TRUE(Properties()->RemoveForeignIncome(1));
    EXPECT_FALSE(Properties()->GetForeignIncomeBySequence(1));
    EXPECT_EQ(Sql(stored), "2\n2");
}

TEST_F(NumberedListsTest, EntriesReturnToTheirPlacesWhenTheSaveThatRemovedThemIsUndone) {
    const auto first = AddProperty(), second = AddProperty(), third = AddProperty();
    ASSERT_TRUE(Properties()->EnsurePersisted());

    EXPECT_FALSE(Save([&] {
        EXPECT_TRUE(Properties()->RemoveForeignIncome(2) && Properties()->RemoveForeignIncome(1));
        NoteFault();
        return true;
    }));
    for (long index = 0; const auto& property : {first, second, third}) {
        EXPECT_EQ(Properties()->GetForeignIncome(index++), property);
    }
}

TEST_F(NumberedListsTest, AListWithAnUnreadableRecordIsNotReadAndOverwritesNothing) {
    AddProperty()->SetRepairs(80);
    ASSERT_TRUE(Properties()->EnsurePersisted());
    const auto properties = Properties();
    BreakTable("Partnerships_For_LandExpenses");
    EXPECT_FALSE(properties->EnsurePopulated(true));
    EXPECT_FALSE(properties->Populate());
    EXPECT_THAT(TakeReports(), Not(IsEmpty()));

    MendTable("Partnerships_For_LandExpenses");
    EXPECT_FALSE(properties->EnsurePersisted());
    EXPECT_THAT(TakeReports(), testing::SizeIs(1));
    ASSERT_EQ(Properties()->GetNumberOfProperties(), 1);
    EXPECT_EQ(Properties()->GetForeignIncome(0)->GetRepairs(), 80);
}

TEST_F(NumberedListsTest, ACloneOrCopyOfAPropertySharesNothing) {
    const auto eachValue = EACH_FIELD_OF(FOREIGN_PROPERTY_VALUES(PROPERTY_VALUE));
    const auto property = AddProperty();
    FillDistinct(*property, eachValue);
    const auto clone = property->Clone();
    const auto copy = AddProperty();
    copy->Copy(property);
    copy->Copy({});
    FillDistinct(*property, eachValue, 1);

    ExpectDistinct(*clone, eachValue);
    ExpectDistinct(*copy, eachValue);
    EXPECT_TRUE(clone->IsFinanceChargeSplit());
    EXPECT_EQ(clone->GetSequenceNo(), 1);
    EXPECT_EQ(copy->GetSequenceNo(), 2);
}

// A clone knows what its source read, so that its save writes over the property's own records.
TEST_F(NumberedListsTest, AClonedPropertySavesOverItsOwnRecords) {
    AddProperty()->SetRepairs(80);
    ASSERT_TRUE(Properties()->EnsurePersisted());
    Restart();
    const auto clone = Properties()->GetForeignIncome(0)->Clone();
    clone->SetRepairs(90);
    EXPECT_TRUE(clone->EnsurePersisted());
    EXPECT_THAT(TakeReports(), IsEmpty());

    Restart();
    ASSERT_EQ(Properties()->GetNumberOfProperties(), 1);
    EXPECT_EQ(Properties()->GetForeignIncome(0)->GetRepairs(), 90);
}

TEST_F(NumberedListsTest, APropertysProfit) {
    const auto property = AddProperty();
    property->SetRentsAndReceipts(50'000);
    property->SetRentsAndRates(100);
    property->SetRepairs(200);
    property->SetLegal(400);
    property->SetCostOfServices(800);
    property->SetOtherExpenses(1600);
    property->SetFinanceCharges(12'800);
    property->SetChargesAllowableDeduction(3200);
    property->SetPrivateUse(10'000);
    property->SetBalancingCharges(20'000);
    property->SetCapitalAllowances(1);
    property->SetElectricChargePoint(2);
    property->SetStructuresAndBuildings(4);
    property->SetZeroEmissionCarAllowance(8);
    property->SetWearAndTear(16);
    property->SetCostOfReplacingDomesticItems(32);
    property->SetLandlordsESA(64);
    property->SetForeignTaxPaidOnRental(999);
    AddProperty()->SetRentsAndReceipts(5);

    EXPECT_EQ(property->GetExpensesSubTotal(), 6300);
    EXPECT_EQ(property->GetNetProfit(), 43'700);
    EXPECT_EQ(property->GetAmountBeforeTax(), 73'637);
    EXPECT_EQ(property->GetAdjustedProfit(), 73'573);
    EXPECT_EQ(Properties()->GetTotalForeignPropertyIncome(), 70'005);
}

TEST_F(NumberedListsTest, FinanceChargesAreSplitForPeriodsFromApril2017) {
    const std::pair<long, double> cases[] = {{Day(31, 3, 2017), 1000}, {Day(1, 4, 2017), 750}, {Day(28, 2, 2018), 750}};
    for (const auto& [start, deducted] : cases) {
        const auto business = AddBusiness({.companyType = CompanyType::Partnership, .tradeBegun = start});
        const auto property = Property::Create(business, AddAccountPeriod(business, start + 300), 1);
        property->SetFinanceCharges(1000);
        property->SetChargesAllowableDeduction(750);
        EXPECT_EQ(property->GetFinanceCharges(), deducted) << start;
    }
    EXPECT_FALSE(Property::Create(client, 999, 1)->IsFinanceChargeSplit());
}

TEST_F(NumberedListsTest, AStoredSplitStandsOnlyIfItAddsUp) {
    AddProperty()->SetFinanceCharges(1000);
    const auto split = AddProperty();
    split->SetFinanceCharges(300.30);
    split->SetChargesAllowableDeduction(100.10);  // In binary these two come to a hair under 300.30.
    split->SetChargesExcessFinanceCost(200.20);

    EXPECT_DOUBLE_EQ(Properties()->GetCurrentDeduction(2019), 600.10);
    EXPECT_DOUBLE_EQ(Properties()->GetCurrentDeduction(2021), 100.10);
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
