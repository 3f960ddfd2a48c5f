#include <taxation/platform/Transaction.h>

#include <tests/assets/AssetFixture.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Dovu::BusinessRules::Taxation {
namespace {

using testing::IsEmpty;
using testing::Not;

class RegisterTest : public AssetFixture {
protected:
    void StoreCar(long group, long assetNo, qdt_DATE_VALUE bought, double co2, char fya100) {
        StoreAsset(group, assetNo, bought, [&](CAsset& car) {
            car.SetCO2EmissionValue(co2);
            car.SetFYA100Flag(fya100);
            car.SetPooled_flag('Y');
            car.SetPool_type('G');
        });
    }

    /// Reads the record for the period of the owner's press, 523/2, lets another host replace the press with a
    /// van, and then saves a change to the record.
    bool ChangeThePressRecordAfterAVanTookItsNumber(const KOMA_INT_REF& owner, long periodRecNo);
};

TEST_F(RegisterTest, FindsAssetsByTheirPresentNumbers) {
    for (const long assetNo : {7, 1, 2}) StoreAsset(kPlant, assetNo, start);
    const auto assets = Register();
    EXPECT_EQ(assets->GetNextFreeAssetNumber(kPlant), 8);
    EXPECT_EQ(assets->GetNextFreeAssetNumber(kCars), 1);
    EXPECT_FALSE(assets->GetAsset(kCars, 1));
    EXPECT_FALSE(assets->GetAsset(3));

    assets->GetAsset(kPlant, 7)->SetAssetNo(9);
    EXPECT_FALSE(assets->GetAsset(kPlant, 7));
    EXPECT_EQ(assets->GetAsset(kPlant, 9), assets->GetAsset(2));
    EXPECT_EQ(KeysOf(*Register(true)), "523/1 523/2 523/7");
    EXPECT_EQ(Register(), assets);
}

TEST_F(RegisterTest, ASaveIsAllOrNothingAndAFailedOneKeepsTheChanges) {
    for (const long assetNo : {1, 2, 3}) StoreAsset(kPlant, assetNo, start);
    const auto assets = Register();
    for (const auto& asset : *assets) asset->SetPrice(100);

    RefuseWrites(kAssetTable, "row.Asset_recno = 2");
    EXPECT_FALSE(assets->GetAsset(1)->Persist());
    EXPECT_FALSE(assets->Persist());
    EXPECT_THAT(TakeReports(), Not(IsEmpty()));
    EXPECT_EQ(Sql("SELECT sum(Price) FROM FixedAsset_asset"), "0.0");

    AllowWrites(kAssetTable);
    const auto first = assets->GetAsset(0);
    EXPECT_TRUE(Save([&] { return assets->Persist() && assets->GetAsset(0) == first; }));
    // The register keeps the objects that saved themselves, so that a host holding one may change it again.
    EXPECT_EQ(assets->GetAsset(0), first);
    EXPECT_EQ(Sql("SELECT sum(Price) FROM FixedAsset_asset"), "300.0");
}

// A host that holds an asset of the broker's register, and changes it again after a save, has the change saved by
// the register's next save: the save leaves the register's objects in their places.
TEST_F(RegisterTest, AnAssetHeldAcrossASaveOfTheRegisterIsSavedByItsNextOne) {
    StoreAsset(kPlant, 1, start);
    const auto assets = Register();
    const auto held = assets->GetAsset(kPlant, 1);
    held->SetPrice(100);
    ASSERT_TRUE(assets->EnsurePersisted());
    held->SetPrice(250);
    EXPECT_TRUE(assets->EnsurePersisted());
    EXPECT_EQ(Register()->GetAsset(kPlant, 1), held);
    EXPECT_EQ(Sql("SELECT Price FROM FixedAsset_asset"), "250.0");
}

TEST_F(RegisterTest, ARegisterThatCouldNotBeReadGivesNoNumberAndNoStoredAssetIsReplaced) {
    StoreAsset(kPlant, 1, start, [](CAsset& asset) { asset.SetDesc1("Lathe"); });
    BreakTable(kAssetTable);
    const long next = Register(true)->GetNextFreeAssetNumber(kPlant);
    EXPECT_EQ(next, 0);
    EXPECT_THAT(TakeReports(), testing::SizeIs(1));
    MendTable(kAssetTable);

    for (const long assetNo : {next, 1L}) {
        SCOPED_TRACE(assetNo);
        const auto press = NewAsset(kPlant, assetNo);
        press->SetDesc1("Press");
        EXPECT_FALSE(press->Persist());
        EXPECT_THAT(TakeReports(),
                    testing::ElementsAre(testing::Field(&ErrorReport::message,
                                                        testing::HasSubstr("asset 523/" + std::to_string(assetNo)))));
    }
    EXPECT_EQ(Sql("SELECT Asset_recno, Desc1 FROM FixedAsset_asset"), "1|Lathe");

    // Once read, it saves in place.
    const auto lathe = Register(true)->GetAsset(kPlant, 1);
    lathe->SetPrice(500);
    EXPECT_TRUE(lathe->Persist());
    lathe->SetPrice(600);
    EXPECT_TRUE(lathe->Persist());
    EXPECT_EQ(Sql("SELECT Asset_recno, Desc1, Price FROM FixedAsset_asset"), "1|Lathe|600.0");
}

/// Another host saves a press as the company's plant of that number. Its fixture enters a company of its
/// own, so the test names its company by the internal id.
const ProcessWork<RegisterTest, long, long> kSaveAPress([](RegisterTest&, long business, long assetNo) {
    const auto press = CAsset::Create(CompanyType::LimitedCompany, KOMA_INT_REF(ClientKind::Business, business));
    press->SetGroup(kPlant);
    press->SetAssetNo(assetNo);
    press->SetDesc1("Press");
    return press->Persist();
});

TEST_F(RegisterTest, OfTwoProcessesThatTakeTheSameNumberTheSecondIsRefused) {
    const long next = Register()->GetNextFreeAssetNumber(kPlant);
    InAnotherProcess(kSaveAPress, client.InternalId(), next);

    const auto lathe = NewAsset(kPlant, next);
    lathe->SetDesc1("Lathe");
    EXPECT_FALSE(lathe->Persist());
    EXPECT_THAT(TakeReports(), testing::SizeIs(1));
    EXPECT_EQ(Sql("SELECT Asset_recno, Desc1 FROM FixedAsset_asset"), "1|Press");

    lathe->SetAssetNo(Register()->GetNextFreeAssetNumber(kPlant));
    EXPECT_TRUE(lathe->Persist());
    EXPECT_EQ(Sql("SELECT Asset_recno, Desc1 FROM FixedAsset_asset"), "1|Press\n2|Lathe");
}

// Another host removes the press, 523/2, reads the register again and stores a van of 7,000 under the number
// that it then gives.
const ProcessWork<RegisterTest, long> kReplaceThePressWithAVan([](RegisterTest& test, long business) {
    const KOMA_INT_REF owner(ClientKind::Business, business);
    CFixedAsset_assetDAO press;
    press.SetBus_recno(business);
    press.SetChartName(kChart);
    press.SetGroup(kPlant);
    press.SetAsset_recno(2);
    if (!press.Delete()) return false;
    test.Sql("DELETE FROM AssetPeriod_Default WHERE Asset_no = 2");
    const auto assets = Broker::GetAssetCollection(owner, Day(1, 1, 2022), Day(30, 6, 2023), true);
    const auto van = CAsset::Create(CompanyType::LimitedCompany, owner);
    van->SetGroup(kPlant);
    van->SetAssetNo(assets->GetNextFreeAssetNumber(kPlant));
    van->SetDesc1("Van");
    van->SetPrice(7'000);
    return van->GetAssetNo() == 2 && van->Persist();
});

TEST_F(RegisterTest, AChangeToAnAssetThatAnotherHostReplacedIsRefused) {
    StoreAsset(kPlant, 1, start, [](CAsset& lathe) { lathe.SetDesc1("Lathe"); });
    StoreAsset(kPlant, 2, start, [](CAsset& press) {
        press.SetDesc1("Press");
        press.SetPrice(2'000);
    });
    const auto press = Register()->GetAsset(kPlant, 2);
    InAnotherProcess(kReplaceThePressWithAVan, client.InternalId());

    press->SetPrice(2'500);
    EXPECT_FALSE(press->Persist());
    EXPECT_THAT(TakeReports(), testing::ElementsAre(testing::Field(
                                   &ErrorReport::message, "asset 523/2 of client " + ClientText(client) +
                                                              " was removed by another host, and another line now "
                                                              "holds its number")));
    EXPECT_EQ(Sql("SELECT Asset_recno, Desc1, Price FROM FixedAsset_asset"), "1|Lathe|0.0\n2|Van|7000.0");
}

const ProcessWork<RegisterTest> kRemoveThePress([](RegisterTest& test) {
    test.Sql("DELETE FROM FixedAsset_asset WHERE Asset_recno = 2");
    return true;
});

// The press of trade 3 at freeport 4, which another host removed, comes back whole, as it was read, with the change.
TEST_F(RegisterTest, AnAssetThatAnotherHostRemovedComesBackAsItWasRead) {
    StoreAsset(kPlant, 2, start, [](CAsset& press) { press.SetPrice(2'000); });
    Sql("UPDATE FixedAsset_asset SET MultipleTradeID = 3, FreeportLocationID = 4");
    const auto press = Register()->GetAsset(kPlant, 2);
    InAnotherProcess(kRemoveThePress);

    press->SetPrice(2'500);
    EXPECT_TRUE(press->Persist());
    EXPECT_EQ(Sql("SELECT Asset_recno, Price, MultipleTradeID, FreeportLocationID FROM FixedAsset_asset"),
              "2|2500.0|3|4");
}

bool RegisterTest::ChangeThePressRecordAfterAVanTookItsNumber(const KOMA_INT_REF& owner, long periodRecNo) {
    PeriodRecord press;
    press.SetChart_id(kChart);
    press.SetPeriod_recno(periodRecNo);
    press.SetGroup_no(kPlant);
    press.SetAsset_no(2);
    EXPECT_TRUE(press.Read());
    InAnotherProcess(kReplaceThePressWithAVan, owner.InternalId());
    press.SetWda(400);
    return press.Update();
}

// The press's record for the period, of additions of 2,000 with AIA, went with it: written back, it would give
// the van the press's allowance.
TEST_F(RegisterTest, TheRecordForAPeriodOfAnAssetThatAnotherHostReplacedIsNotWrittenBack) {
    StoreAsset(kPlant, 1, start, [](CAsset& lathe) { lathe.SetDesc1("Lathe"); });
    StoreAsset(kPlant, 2, start, [](CAsset& press) { press.SetPrice(2'000); });
    StoreAssetPeriod(period, kPlant, 2, [](PeriodRecord& press) {
        press.SetAdd_value(2'000);
        press.SetAdd_ctap1(2'000);
        press.SetAia(2'000);
        press.SetAia_ctap1(2'000);
    });
    EXPECT_FALSE(ChangeThePressRecordAfterAVanTookItsNumber(client, period));
    EXPECT_THAT(TakeReports(), testing::ElementsAre(testing::Field(
                                   &ErrorReport::message, testing::HasSubstr("belongs to a line that was removed by "
                                                                             "another host"))));
    EXPECT_EQ(Sql("SELECT count(*) FROM AssetPeriod_Default"), "0");
}

// A store written before lines had identities holds 0 for each: its press's record is no more the van's.
TEST_F(RegisterTest, TheRecordForAPeriodOfAReplacedAssetOfAnOlderStoreIsNotWrittenBack) {
    StoreAsset(kPlant, 1, start, [](CAsset& lathe) { lathe.SetDesc1("Lathe"); });
    StoreAsset(kPlant, 2, start, [](CAsset& press) { press.SetPrice(2'000); });
    StoreAssetPeriod(period, kPlant, 2, [](PeriodRecord& press) { press.SetAdd_value(2'000); });
    Sql("UPDATE FixedAsset_asset SET LineIdentity = 0");
    Sql("UPDATE AssetPeriod_Default SET LineIdentity = 0");
    EXPECT_FALSE(ChangeThePressRecordAfterAVanTookItsNumber(client, period));
    EXPECT_THAT(TakeReports(), testing::ElementsAre(testing::Field(
                                   &ErrorReport::message, testing::HasSubstr("belongs to a line that was removed by "
                                                                             "another host"))));
    EXPECT_EQ(Sql("SELECT count(*) FROM AssetPeriod_Default"), "0");
}

// Clients may share a chart, and so the numbers of their assets: a record for a period is of the asset of the
// client whose period it is, never of another client's asset of the same number, which stays as it was.
TEST_F(RegisterTest, TheRecordForAPeriodOfAReplacedAssetIsNotWrittenBackWhereAnotherClientHasItsNumber) {
    StoreAsset(kPlant, 2, start, [](CAsset& other) { other.SetDesc1("Another client's press"); });
    const KOMA_INT_REF quay = AddBusiness({.name = "Quay Ltd", .chart = kChart, .incorporated = Day(1, 1, 2021)});
    const long quayPeriod = AddAccountPeriod(quay, end.day_number());
    for (const long number : {1, 2}) {
        const auto asset = CAsset::Create(CompanyType::LimitedCompany, quay);
        asset->SetGroup(kPlant);
        asset->SetAssetNo(number);
        asset->SetPrice(2'000);
        ASSERT_TRUE(asset->Persist());
    }
    StoreAssetPeriod(quayPeriod, kPlant, 2, [](PeriodRecord& press) { press.SetAdd_value(2'000); });
    EXPECT_FALSE(ChangeThePressRecordAfterAVanTookItsNumber(quay, quayPeriod));
    EXPECT_THAT(TakeReports(), testing::ElementsAre(testing::Field(
                                   &ErrorReport::message, testing::HasSubstr("belongs to a line that was removed by "
                                                                             "another host"))));
    EXPECT_EQ(Sql("SELECT count(*) FROM AssetPeriod_Default"), "0");
    EXPECT_EQ(Sql("SELECT Desc1 FROM FixedAsset_asset WHERE Bus_recno = " + std::to_string(client.InternalId())),
              "Another client's press");
}

// Another host's change is made on a second connection.
TEST_F(RegisterTest, AnAssetsSaveWritesOnlyWhatChangedSinceTheRegisterWasRead) {
    StoreAsset(kPlant, 1, start);
    const auto asset = Register()->GetAsset(kPlant, 1);
    Sql("UPDATE FixedAsset_asset SET Price = 900, Ins_value = 50");
    asset->SetPrice(100);
    ASSERT_TRUE(asset->Persist());
    EXPECT_EQ(Sql("SELECT Price, Ins_value FROM FixedAsset_asset"), "100.0|50.0");
}

/// What a host sees of a register: each asset's key, price, description and flags in order, then what its read
/// found and the next free number of the plant group.
std::string Shown(const CAssetCollection& assets) {
    std::string shown;
    for (const auto& asset : assets) {
        shown += std::to_string(asset->GetGroup()) + '/' + std::to_string(asset->GetAssetNo()) + ' ' +
                 std::to_string(asset->GetPrice()) + ' ' + asset->GetDesc1() + ' ' +
                 std::to_string(asset->GetAdditionalFlags()) + static_cast<char>(asset->GetFYA100Flag()) + '\n';
    }
    for (const bool found : {assets.HasImportedAssets(), assets.HasNewCapitalAllowanceAssetsFromFAR(),
                             assets.HasCarsWithIncorrectWDAFlags(), assets.HasMotorVehiclesNeedingWDARecalculation()}) {
        shown += found ? 'Y' : 'N';
    }
    return shown + ' ' + std::to_string(assets.GetNextFreeAssetNumber(kPlant));
}

// The broker's register learns of each save of this host's assets, and then shows what a read of the store would
// show: the asset changed, moved to another number or new, and what the read finds of the flags and the cars.
// What another host stores reaches it only as it reaches any other cached object.
TEST_F(RegisterTest, AfterASaveTheRegisterShowsWhatAReadWouldWithoutReadingTheOtherAssets) {
    for (const long assetNo : {1, 2, 3}) StoreAsset(kPlant, assetNo, start);
    StoreCar(kCars, 1, start, 30, 'Y');
    const auto assets = Register();
    const auto read = [&] {
        const auto fresh = CAssetCollection::Create(client, start.day_number(), end.day_number());
        EXPECT_TRUE(fresh->EnsurePopulated());
        return Shown(*fresh);
    };
    const std::vector<std::pair<const char*, std::function<bool()>>> saves = {
        {"a new price",
         [&] {
             assets->GetAsset(kPlant, 2)->SetPrice(250);
             return assets->GetAsset(kPlant, 2)->Persist();
         }},
        {"another number",
         [&] {
             assets->GetAsset(kPlant, 3)->SetAssetNo(9);
             return assets->GetAsset(kPlant, 9)->Persist();
         }},
        {"a new asset, imported",
         [&] {
             const auto asset = NewAsset(kPlant, 4, start);
             asset->SetDesc1("Lathe");
             asset->SetAssetWasImportedFromCSV(true);
             return asset->Persist();
         }},
        {"a car that loses its 100%",
         [&] {
             const auto car = assets->GetAsset(kCars, 1);
             car->SetCO2EmissionValue(120);
             return car->Persist();
         }},
        {"no longer imported",
         [&] {
             const auto asset = assets->GetAsset(kPlant, 4);
             asset->SetAssetWasImportedFromCSV(false);
             return assets->EnsurePersisted();
         }},
        {"two in one save",
         [&] {
             assets->GetAsset(kPlant, 1)->SetPrice(10);
             const auto asset = NewAsset(kPlant, 5, start);
             asset->SetAdditionalFlags(AssetOption::NewInRegister);
             asset->SetCAexclude_flag('N');
             return Save([&] { return assets->EnsurePersisted() && asset->Persist(); });
         }},
    };
    for (const auto& [save, run] : saves) {
        SCOPED_TRACE(save);
        ASSERT_TRUE(run());
        EXPECT_EQ(Register(), assets);
        EXPECT_EQ(Shown(*assets), read());
    }

    Sql("UPDATE FixedAsset_asset SET Price = 900 WHERE Asset_recno = 2");
    assets->GetAsset(kPlant, 1)->SetPrice(20);
    ASSERT_TRUE(assets->EnsurePersisted());
    EXPECT_EQ(assets->GetAsset(kPlant, 1)->GetPrice(), 20);
    EXPECT_EQ(assets->GetAsset(kPlant, 2)->GetPrice(), 250);
    Broker::Event(Broker::EVENT_ASSETS_CHANGED, client);
    EXPECT_EQ(assets->GetAsset(kPlant, 2)->GetPrice(), 900);
}

// An asset that did not change is not read again, nor written: the save holds without the table of assets.
TEST_F(RegisterTest, ASaveOfARegisterInWhichNothingChangedReadsNoAsset) {
    for (const long assetNo : {1, 2}) StoreAsset(kPlant, assetNo, start);
    const auto assets = Register();
    Sql("ALTER TABLE FixedAsset_asset RENAME TO FixedAsset_hidden");
    EXPECT_TRUE(assets->EnsurePersisted());
    EXPECT_TRUE(assets->GetAsset(0)->Persist());
    EXPECT_THAT(TakeReports(), IsEmpty());
    Sql("ALTER TABLE FixedAsset_hidden RENAME TO FixedAsset_asset");
    EXPECT_EQ(KeysOf(*assets), "523/1 523/2");
}

TEST_F(RegisterTest, EverySortLeavesTheOrderItNames) {
    StoreAsset(kPlant, 1, Date(1, 3, 2020));
    StoreAsset(kPlant, 2, Date(1, 1, 2020));
    StoreAsset(kCars, 1, Date(1, 1, 2010));
    StoreAsset(526, 1, Date(1, 2, 2020));
    const auto assets = Register();

    assets->SortByDateOfPurchase();
    Register(true)->SortByDateOfPurchase();
    EXPECT_EQ(KeysOf(*assets), "525/1 523/2 526/1 523/1");
    assets->SortByGroupNumberByDateOfPurchase(false);
    EXPECT_EQ(KeysOf(*assets), "523/2 523/1 525/1 526/1");
    assets->SortByGroupNumberByDateOfPurchase(true);
    EXPECT_EQ(KeysOf(*assets), "523/1 523/2 525/1 526/1");
    assets->SortByCarsAndNonCarsByPurchaseDate();
    EXPECT_EQ(KeysOf(*assets), "523/2 526/1 523/1 525/1");

    assets->Add(NewAsset(512, 1, Date(1, 2, 2020)));
    assets->SortByDateOfPurchase();
    EXPECT_EQ(KeysOf(*assets), "525/1 523/2 512/1 526/1 523/1");
    assets->SortByGroupNumber();
    EXPECT_EQ(KeysOf(*assets), "512/1 523/1 523/2 525/1 526/1");
}

TEST_F(RegisterTest, RepairsOnlyTheCarsThatAreWrong) {
    StoreCar(kPlant, 1, start, 120, 'Y');
    StoreCar(kCars, 1, start, 120, 'Y');
    StoreCar(kCars, 2, start, 30, 'Y');
    StoreCar(kCars, 3, start, 0, 'Y');
    StoreCar(kCars, 4, Date(1, 1, 2008), 200, 'N');
    ASSERT_TRUE(Register()->HasMotorVehiclesNeedingWDARecalculation());

    RefuseWrites(kAssetTable, "row.Asset_recno = 2");
    Register()->FixCarsWithIncorrectWDAFlags();
    EXPECT_THAT(TakeReports(), Not(IsEmpty()));
    EXPECT_TRUE(Register()->HasCarsWithIncorrectWDAFlags());

    AllowWrites(kAssetTable);
    Register()->FixCarsWithIncorrectWDAFlags();
    EXPECT_FALSE(Register()->HasMotorVehiclesNeedingWDARecalculation());
    EXPECT_EQ(Sql("SELECT FYA100Flag || Pool_type FROM FixedAsset_asset"), "YG\nNS\nNG\nYG\nNG");
}

TEST_F(RegisterTest, NoticesAnExpensiveCarThatIsStillCapped) {
    StoreAssetPeriod(period, kCars, 1, [](auto& record) { record.SetWda(2'999); });
    StoreAssetPeriod(period, kCars, 2, [](auto& record) { record.SetWda(3'000); });
    const auto expensive = [](CAsset& car) { car.SetPool_type('M'); };
    StoreAsset(kCars, 1, Date(1, 1, 2008), expensive);
    EXPECT_FALSE(Register()->HasMotorVehiclesNeedingWDARecalculation());

    StoreAsset(kCars, 2, Date(1, 1, 2008), expensive);
    EXPECT_TRUE(Register()->HasMotorVehiclesNeedingWDARecalculation());
    EXPECT_FALSE(Register()->HasCarsWithIncorrectWDAFlags());
    EXPECT_TRUE(Register()->GetAsset(1)->IsExpensiveCarWithRestrictedWDAPost2014(end, kChart));
    EXPECT_FALSE(Register()->GetAsset(1)->IsExpensiveCarWithRestrictedWDAPost2014(start - 1, kChart));
}

TEST_F(RegisterTest, ClearsTheNewFlagAndNoOther) {
    StoreAsset(kPlant, 1, start, [](CAsset& asset) {
        asset.SetAdditionalFlags(AssetOption::NewInRegister | AssetOption::ImportedFromCSV | AssetOption::FreeportECA);
        asset.SetCAexclude_flag('N');
    });
    ASSERT_TRUE(Register()->HasNewCapitalAllowanceAssetsFromFAR());
    Register()->ClearNewFlagFromAnyAssetsCreatedInFAR();
    EXPECT_FALSE(Register()->HasNewCapitalAllowanceAssetsFromFAR());
    EXPECT_TRUE(Register()->HasImportedAssets());
    EXPECT_TRUE(Register()->HasAssetsQualifyingAsECAForFreeports());
}

// The next practice numbers its clients from the start again, so its first client has this one's number and
// chart. Nothing read or made here may be saved over that client's assets: neither an asset saved alone, nor
// the repair of a car that this register found wrong, which would take the 100% allowance from an electric car.
TEST_F(RegisterTest, NoAssetHeldAcrossAChangeOfPracticeIsSavedIntoTheNewOne) {
    StoreCar(kCars, 1, start, 120, 'Y');
    StoreAsset(kPlant, 1, start, [](CAsset& asset) { asset.SetDesc1("Lathe"); });
    const auto held = Register();
    ASSERT_TRUE(held->HasCarsWithIncorrectWDAFlags());
    const auto lathe = held->GetAsset(kPlant, 1);
    lathe->SetPrice(10'000);
    const auto made = NewAsset(kPlant, 2);

    SetDataDirectory(DataDirectory() / "next practice");
    ASSERT_EQ(AddBusiness({.name = "Quay Ltd", .chart = kChart, .incorporated = Day(1, 1, 2021)}), client);
    AddAccountPeriod(client, end.day_number());
    StoreCar(kCars, 1, start, 0, 'Y');
    StoreAsset(kPlant, 1, start, [](CAsset& asset) { asset.SetDesc1("Press"); });

    EXPECT_FALSE(lathe->Persist());
    EXPECT_FALSE(made->Persist());
    held->FixCarsWithIncorrectWDAFlags();
    const auto refused = testing::Field(&ErrorReport::message, testing::HasSubstr("data directory"));
    EXPECT_THAT(TakeReports(), testing::ElementsAre(refused, refused, refused));

    const auto quay = Register(true);
    EXPECT_EQ(KeysOf(*quay), "523/1 525/1");
    EXPECT_EQ(quay->GetAsset(kPlant, 1)->GetDesc1(), "Press");
    EXPECT_EQ(quay->GetAsset(kPlant, 1)->GetPrice(), 0);
    EXPECT_EQ(quay->GetAsset(kCars, 1)->GetFYA100Flag(), 'Y') << "an electric car keeps its 100% allowance";
}

TEST_F(RegisterTest, AnAssetMayChangeGroupOnlyWhileNoOtherPeriodHasIt) {
    const auto isValid = [&] {
        return Broker::GetAssetGroupChangeValidation()->IsValidToChangeGroup(client, kChart, period, kPlant, 1);
    };
    StoreAssetPeriod(period, kPlant, 1);
    EXPECT_TRUE(isValid());

    BreakTable("AssetPeriod_Default");
    EXPECT_FALSE(isValid());
    EXPECT_THAT(TakeReports(), Not(IsEmpty()));
    MendTable("AssetPeriod_Default");
    EXPECT_TRUE(isValid());

    StoreAssetPeriod(earlierPeriod, kPlant, 1);
    EXPECT_FALSE(isValid());
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
