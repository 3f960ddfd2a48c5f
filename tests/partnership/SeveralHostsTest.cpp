#include <taxation/partnership/ChargeableAssets.h>
#include <taxation/partnership/ForeignProperty.h>

#include <tests/support/Fixture.h>

#include <string>

namespace Dovu::BusinessRules::Taxation {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Property = CForeignIncomeFromLandAndPropertyData;

/// Hosts that share the practice of a partnership whose period of account ends on 31 March 2020. The
/// partnership is entered in the test's body: a process that a test starts makes its fixture again.
class SeveralHostsTest : public TaxationTest {
public:
    static auto Disposals(long client, long period) {
        return Broker::GetChargeableAssetsCollection({ClientKind::Business, client}, period);
    }

    static auto Properties(long client, long period) {
        return Broker::GetForeignIncomeFromLandAndPropertyDataCollection({ClientKind::Business, client}, period);
    }

    static bool AddDisposal(long client, long period, const std::string& asset, double proceeds) {
        const auto disposals = Disposals(client, period);
        const auto disposal =
            CChargeableAsset::Create({ClientKind::Business, client}, period, disposals->GetNextSequenceNo());
        disposal->SetDescription1(asset);
        disposal->SetProceeds(proceeds);
        disposals->AddChargeableAsset(disposal);
        return disposals->EnsurePersisted();
    }

    /// A property with a rent of `rent` and repairs of `repairs`.
    static bool AddProperty(long client, long period, double rent, double repairs) {
        const auto properties = Properties(client, period);
        const auto property = Property::Create({ClientKind::Business, client}, period, properties->GetNextSequenceNo());
        property->SetRentsAndReceipts(rent);
        property->SetRepairs(repairs);
        properties->AddForeignIncome(property);
        return properties->EnsurePersisted();
    }

protected:
    void StartPartnership() {
        client = AddBusiness({.companyType = CompanyType::Partnership});
        period = AddAccountPeriod(client, Day(31, 3, 2020));
    }

    /// That a host that starts now reads as property 1 the one of a rent of 700 and no repairs that another stored.
    void ExpectTheOtherHostsProperty() {
        Restart();
        const auto other = Properties(client.InternalId(), period)->GetForeignIncomeBySequence(1);
        ASSERT_TRUE(other);
        EXPECT_EQ(other->GetRentsAndReceipts(), 700);
        EXPECT_EQ(other->GetRepairs(), 0);
    }

    /// The list of a property of a rent of 400 and repairs of 30 that has lost its income record, as a partial write of
    /// another program can leave it, as this host reads it.
    auto ReadPropertyThatLostItsIncome() {
        StartPartnership();
        EXPECT_TRUE(AddProperty(client.InternalId(), period, 400, 30));
        Sql("DELETE FROM Partnerships_For_LandIncome");
        Restart();
        const auto properties = Properties(client.InternalId(), period);
        EXPECT_EQ(properties->GetForeignIncome(0)->GetRepairs(), 30);
        return properties;
    }

    static auto RemovedByAnotherHost(const std::string& line) {
        return ElementsAre(Field(&ErrorReport::message,
                                 AllOf(HasSubstr(line), HasSubstr("was removed by another host, and another line "
                                                                  "now holds its number"))));
    }

    KOMA_INT_REF client;
    long period = 0;
};

const ProcessWork<SeveralHostsTest, long, long, std::string, double> kAddDisposal(
    [](SeveralHostsTest&, long client, long period, const std::string& asset, double proceeds) {
        return SeveralHostsTest::AddDisposal(client, period, asset, proceeds);
    });

const ProcessWork<SeveralHostsTest, long, long, long> kRemoveDisposal([](SeveralHostsTest&, long client, long period,
                                                                         long sequenceNo) {
    return SeveralHostsTest::Disposals(client, period)->RemoveChargeableAsset(sequenceNo);
});

const ProcessWork<SeveralHostsTest, long, long, double, double> kAddProperty([](SeveralHostsTest&, long client,
                                                                                long period, double rent,
                                                                                double repairs) {
    return SeveralHostsTest::AddProperty(client, period, rent, repairs);
});

const ProcessWork<SeveralHostsTest, long, long, long> kRemoveProperty([](SeveralHostsTest&, long client, long period,
                                                                         long sequenceNo) {
    return SeveralHostsTest::Properties(client, period)->RemoveForeignIncome(sequenceNo);
});

// Land, entry 2, is removed by one host, and gold of 900 takes its number on another.
TEST_F(SeveralHostsTest, AChangeToAnEntryThatAnotherHostRemovedNeverLandsOnTheEntryThatTookItsNumber) {
    StartPartnership();
    ASSERT_TRUE(AddDisposal(client.InternalId(), period, "Shares", 100));
    ASSERT_TRUE(AddDisposal(client.InternalId(), period, "Land", 200));
    Restart();
    const auto disposals = Disposals(client.InternalId(), period);
    const auto land = disposals->GetChargeableAssetBySequence(2);
    ASSERT_EQ(land->GetProceeds(), 200);

    InAnotherProcess(kRemoveDisposal, client.InternalId(), period, 2);
    InAnotherProcess(kAddDisposal, client.InternalId(), period, "Gold", 900);
    land->SetProceeds(250);
    EXPECT_FALSE(disposals->EnsurePersisted());
    EXPECT_THAT(TakeReports(), RemovedByAnotherHost("entry 2 of "));

    Restart();
    const auto gold = Disposals(client.InternalId(), period)->GetChargeableAssetBySequence(2);
    EXPECT_EQ(gold->GetDescription1(), "Gold");
    EXPECT_EQ(gold->GetProceeds(), 900);
}

// A property of a rent of 400 and repairs of 30 is removed by one host while another changes its rent.
TEST_F(SeveralHostsTest, APropertyThatAnotherHostRemovedComesBackWholeOrNotAtAll) {
    StartPartnership();
    ASSERT_TRUE(AddProperty(client.InternalId(), period, 400, 30));
    Restart();
    const auto property = Properties(client.InternalId(), period)->GetForeignIncomeBySequence(1);
    InAnotherProcess(kRemoveProperty, client.InternalId(), period, 1);

    // Its number is free, so it comes back with every record: its master, its rent and its repairs.
    property->SetRentsAndReceipts(500);
    ASSERT_TRUE(property->EnsurePersisted());
    Restart();
    ASSERT_EQ(Properties(client.InternalId(), period)->GetNumberOfProperties(), 1);
    const auto back = Properties(client.InternalId(), period)->GetForeignIncome(0);
    EXPECT_EQ(back->GetRentsAndReceipts(), 500);
    EXPECT_EQ(back->GetRepairs(), 30);

    // Removed again, and another property of a rent of 700 takes number 1: the change is refused.
    InAnotherProcess(kRemoveProperty, client.InternalId(), period, 1);
    InAnotherProcess(kAddProperty, client.InternalId(), period, 700, 0);
    property->SetRentsAndReceipts(600);
    EXPECT_FALSE(property->EnsurePersisted());
    EXPECT_THAT(TakeReports(), RemovedByAnotherHost("entry 1 of "));
    ExpectTheOtherHostsProperty();
}

// One report for each record of the line that is refused.
static auto AlreadyStored(const std::string& line) {
    return AllOf(Not(IsEmpty()),
                 Each(Field(&ErrorReport::message, AllOf(HasSubstr(line), HasSubstr("is already stored")))));
}

// Host A reads the shares, entry 1, and numbers a new entry 2 from them, while host B stores gold of 900 as entry 2.
TEST_F(SeveralHostsTest, ANewEntryNeverTakesOnTheEntryThatAnotherHostGaveItsNumber) {
    StartPartnership();
    ASSERT_TRUE(AddDisposal(client.InternalId(), period, "Shares", 100));
    Restart();
    const auto disposals = Disposals(client.InternalId(), period);
    ASSERT_EQ(disposals->GetNextSequenceNo(), 2);
    const auto silver = [&](long number) {
        const auto entry = CChargeableAsset::Create(client, period, number);
        entry->SetDescription1("Silver");
        entry->SetProceeds(300);
        disposals->AddChargeableAsset(entry);
    };
    const auto gold = [&] { return Sql("SELECT Dis_Desc1, Dis_Proceeds FROM Partnerships_Dis_Master"); };

    // Removed unsaved, the new entry deletes nothing that is stored.
    silver(disposals->GetNextSequenceNo());
    InAnotherProcess(kAddDisposal, client.InternalId(), period, "Gold", 900);
    EXPECT_TRUE(disposals->RemoveChargeableAsset(2));
    EXPECT_EQ(gold(), "Shares|100.0\nGold|900.0");

    // Saved, it is refused.
    silver(2);
    EXPECT_EQ(disposals->GetChargeableAssetBySequence(2)->GetDescription1(), "Silver");
    EXPECT_FALSE(disposals->EnsurePersisted());
    EXPECT_THAT(TakeReports(), AlreadyStored("entry 2 of "));
    EXPECT_EQ(gold(), "Shares|100.0\nGold|900.0");
}

// Host A reads an empty list and enters repairs of 30 on a new property 1, while host B stores one of a rent of 700.
TEST_F(SeveralHostsTest, ANewPropertyNeverTakesOnThePropertyThatAnotherHostGaveItsNumber) {
    StartPartnership();
    const auto properties = Properties(client.InternalId(), period);
    ASSERT_EQ(properties->GetNextSequenceNo(), 1);

    InAnotherProcess(kAddProperty, client.InternalId(), period, 700, 0);
    const auto property = Property::Create(client, period, 1);
    EXPECT_EQ(property->GetRentsAndReceipts(), 0);
    property->SetRepairs(30);
    properties->AddForeignIncome(property);
    EXPECT_FALSE(properties->EnsurePersisted());
    EXPECT_THAT(TakeReports(), AlreadyStored("entry 1 of "));

    ExpectTheOtherHostsProperty();
}

// Of a property that has lost its income record, host B removes it and host C stores one of a rent of 700 as
// property 1, before host A removes the property that it read.
TEST_F(SeveralHostsTest, ARemovalOfAPropertyWithARecordMissingTakesNothingOfTheOneThatTookItsNumber) {
    const auto properties = ReadPropertyThatLostItsIncome();
    InAnotherProcess(kRemoveProperty, client.InternalId(), period, 1);
    InAnotherProcess(kAddProperty, client.InternalId(), period, 700, 0);
    EXPECT_TRUE(properties->RemoveForeignIncome(1));

    ExpectTheOtherHostsProperty();
}

// Host A enters a rent of 700 on a property that has lost its income record, after host B has removed it: the property
// comes back whole, with its repairs of 30, and not as an income record of no property.
TEST_F(SeveralHostsTest, APropertyWithARecordMissingThatAnotherHostRemovedComesBackWhole) {
    const auto properties = ReadPropertyThatLostItsIncome();
    InAnotherProcess(kRemoveProperty, client.InternalId(), period, 1);
    properties->GetForeignIncome(0)->SetRentsAndReceipts(700);
    EXPECT_TRUE(properties->EnsurePersisted());
    Restart();
    const auto stored = Properties(client.InternalId(), period)->GetForeignIncomeBySequence(1);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetRentsAndReceipts(), 700);
    EXPECT_EQ(stored->GetRepairs(), 30);
}

// Of a property of a rent of 555 only the income record is left. A new property 1 shows none of it, and is not
// stored over it.
TEST_F(SeveralHostsTest, ANewPropertyShowsNothingOfAStrayRecordOfItsNumber) {
    StartPartnership();
    ASSERT_TRUE(AddProperty(client.InternalId(), period, 555, 0));
    for (const char* table : {"Master", "Address", "Expenses", "TaxAdj"}) {
        Sql("DELETE FROM Partnerships_For_Land" + std::string(table));
    }
    Restart();
    const auto properties = Properties(client.InternalId(), period);
    ASSERT_EQ(properties->GetNextSequenceNo(), 1);

    const auto property = Property::Create(client, period, 1);
    property->SetRepairs(30);
    EXPECT_EQ(property->GetRentsAndReceipts(), 0);
    EXPECT_EQ(property->GetAdjustedProfit(), -30);
    properties->AddForeignIncome(property);
    EXPECT_FALSE(properties->EnsurePersisted());
    EXPECT_THAT(TakeReports(), AlreadyStored("entry 1 of CPartnerships_For_LandIncomeDAO"));
    EXPECT_EQ(Sql("SELECT For_LandIncome FROM Partnerships_For_LandIncome"), "555.0");
    EXPECT_EQ(Sql("SELECT count(*) FROM Partnerships_For_LandExpenses"), "0");
}

/// Another program, which knows nothing of line identities, stores a property of a rent of 700 as property 1 in place
/// of the one that was there, and its expenses as they were, none.
const ProcessWork<SeveralHostsTest> kReplacePropertyUnidentified([](SeveralHostsTest& test) {
    test.Sql("UPDATE Partnerships_For_LandIncome SET For_LandIncome = 700");
    return true;
});

// A property of a rent of 400 and no expenses is stored without identities, as before lines had them. Repairs of 30
// entered on it as it was read never land on the property that another program stored in its place: of a line of
// several records, each record is as it was read, or nothing is written.
TEST_F(SeveralHostsTest, APropertyStoredWithoutIdentitiesIsWrittenOnlyWhileEachOfItsRecordsIsAsItWasRead) {
    StartPartnership();
    ASSERT_TRUE(AddProperty(client.InternalId(), period, 400, 0));
    for (const char* table : {"Master", "Address", "Income", "Expenses", "TaxAdj"}) {
        Sql("UPDATE Partnerships_For_Land" + std::string(table) + " SET LineIdentity = 0");
    }
    Restart();
    const auto properties = Properties(client.InternalId(), period);
    const auto property = properties->GetForeignIncome(0);

    InAnotherProcess(kReplacePropertyUnidentified);
    EXPECT_TRUE(properties->EnsurePersisted());  // With no edits, it writes nothing.
    property->SetRepairs(30);
    EXPECT_FALSE(properties->EnsurePersisted());
    EXPECT_THAT(TakeReports(),
                ElementsAre(Field(&ErrorReport::message, HasSubstr("changed in the store since it was read"))));
    ExpectTheOtherHostsProperty();

    // As it was read, it is written, and takes identities.
    Restart();
    const auto again = Properties(client.InternalId(), period)->GetForeignIncome(0);
    again->SetRepairs(30);
    EXPECT_TRUE(again->EnsurePersisted());
    EXPECT_EQ(Sql("SELECT For_LandRepairs, LineIdentity != 0 FROM Partnerships_For_LandExpenses"), "30.0|1");
}

// A removal is a write: one from a list read in another practice would delete the entry of the same number of
// a client of the new practice.
TEST_F(SeveralHostsTest, NoEntryReadInOnePracticeIsRemovedFromAnother) {
    StartPartnership();
    ASSERT_TRUE(AddDisposal(client.InternalId(), period, "Shares", 100));
    ASSERT_TRUE(AddProperty(client.InternalId(), period, 400, 30));
    const auto disposals = Disposals(client.InternalId(), period);
    const auto properties = Properties(client.InternalId(), period);
    ASSERT_EQ(disposals->GetNumberOfAssets(), 1);
    ASSERT_EQ(properties->GetNumberOfProperties(), 1);

    SetDataDirectory(DataDirectory() / "next practice");
    const KOMA_INT_REF first = client;
    StartPartnership();
    ASSERT_EQ(client, first);
    ASSERT_TRUE(AddDisposal(client.InternalId(), period, "Gold", 900));
    ASSERT_TRUE(AddProperty(client.InternalId(), period, 700, 0));

    EXPECT_FALSE(disposals->RemoveChargeableAsset(1));
    EXPECT_FALSE(properties->RemoveForeignIncome(1));
    const auto refused = Field(&ErrorReport::message, HasSubstr("data directory"));
    EXPECT_THAT(TakeReports(), ElementsAre(refused, refused));
    EXPECT_EQ(disposals->GetNumberOfAssets(), 1);
    EXPECT_EQ(Disposals(client.InternalId(), period)->GetChargeableAsset(0)->GetDescription1(), "Gold");
    EXPECT_EQ(Properties(client.InternalId(), period)->GetForeignIncome(0)->GetRentsAndReceipts(), 700);
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
