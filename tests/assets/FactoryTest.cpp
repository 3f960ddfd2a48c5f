/*
 * Runs the generators of test assets and compares what they store with fixed counts and sample
 * rows, read by SQL and not through the register. The first test fills all the test clients at
 * once; the second repeats one generator for the fixture's client to show that a run is saved as a
 * whole and can be repeated.
 */
#include <taxation/assets/AssetFactory.h>
#include <taxation/platform/records/BusinessRecords.h>

#include <tests/assets/AssetFixture.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

using FactoryTest = AssetFixture;

TEST_F(FactoryTest, FillsTheRegistersOfTheTestClients) {
    // The charts come first, since an asset is stored under the chart of its client. Ten clients
    // get one, but the query below gives nine counts: a client without assets has no row in a
    // GROUP BY.
    for (long id = 1330; id <= 1339; ++id) {
        CClientChartDAO chart;
        chart.SetInternal_id(id);
        chart.SetChartName(kChart);
        ASSERT_TRUE(chart.Update());
    }
    CAssetFactory().CreateAllAssets();
    EXPECT_EQ(Sql("SELECT group_concat(n, ' ') FROM (SELECT count(*) n FROM FixedAsset_asset GROUP BY Bus_recno)"),
              "2816 2816 365 1000 1152 128 380 2816 380");

    // The seven flag characters follow the order of the columns joined in the query. "NYSYNYN"
    // thus reads as CAexclude_flag N, Pooled_flag Y, Pool_type S, Do_Not_Apply_AIA Y, NoFYAFlag N,
    // EnvironFriendFlag Y and FYA100Flag N. A sold value of 0 means no disposal.
    const struct {
        long client, assetNo;
        std::string flagsGroupPriceAndProceeds;
        long bought, sold;
    } cases[] = {
        {1330, 8, "N  NNNN|512|20.0|0.0", Day(1, 1, 2011), 0},
        {1330, 177, "N MNNNN|512|20.0|0.0", Day(6, 4, 2007), 0},
        {1330, 8 * 176 + 9, "NYSYNYN|512|60.0|0.0", Day(6, 4, 2007), 0},
        {1332, 365, "N  NNNN|512|15000.0|0.0", Day(5, 4, 2010), 0},
        {1334, 12 * 72 + 13, "NYGYNNY|512|15000.0|0.0", Day(6, 4, 2007), 0},
        {1335, 128, "Y  NNNN|512|15000.0|12500.0", Day(6, 4, 2009), Day(13, 4, 2009)},
        {1336, 21, "N  NNNN|512|15000.0|977.0", Day(6, 4, 2009), Day(7, 4, 2009)},
        {1338, 2816, "N  NYNN|525|100000.0|0.0", Day(1, 1, 2011), 0},
        {1339, 380, "N  NNNN|525|19540.0|19540.0", Day(6, 4, 2009), Day(24, 4, 2009)},
    };
    for (const auto& c : cases) {
        // The description picks out one asset of the client; a second one with the same text would
        // add a line to the result and fail the comparison.
        EXPECT_EQ(Sql("SELECT CAexclude_flag || Pooled_flag || Pool_type || Do_Not_Apply_AIA || NoFYAFlag || "
                      "EnvironFriendFlag || FYA100Flag, \"Group\", Price, Disposal_value, Purchase_date, Disposal_date "
                      "FROM FixedAsset_asset WHERE Bus_recno = " +
                      std::to_string(c.client) + " AND Desc1 = 'Asset " + std::to_string(c.assetNo) + "'"),
                  c.flagsGroupPriceAndProceeds + '|' + std::to_string(c.bought) + '|' + std::to_string(c.sold));
    }
}

TEST_F(FactoryTest, ARunIsOneSave) {
    const auto assets = Register();
    // Refuses one asset in the middle of the run, so the count of 0 below shows that those before
    // it were not kept.
    RefuseWrites(kAssetTable, "row.Asset_recno = 100");
    CAssetFactory().CreateAssets(ASSETS_MANY_DISPOSALS, client);
    EXPECT_THAT(TakeReports(), testing::SizeIs(1));
    EXPECT_EQ(Sql("SELECT count(*) FROM FixedAsset_asset"), "0");

    AllowWrites(kAssetTable);
    CAssetFactory().CreateAssets(static_cast<AssetsType>(7), client);
    CAssetFactory().CreateAssets(ASSETS_MANY_DISPOSALS, client);
    // The register was fetched before the runs and still shows the 128 assets. The value 7 has
    // added none to them.
    EXPECT_EQ(assets->GetNumberOfAssets(), 128);

    // A generator numbers from 1 on every run, so a second run rewrites its own numbers: it is not
    // refused, puts back what was changed or removed, and leaves the generator's count.
    Sql("UPDATE FixedAsset_asset SET Desc1 = 'Lathe', Price = 1 WHERE Asset_recno = 1");
    // Leaves 1 to 64, so the next run has to rewrite one half and store the other again.
    Sql("DELETE FROM FixedAsset_asset WHERE Asset_recno > 64");
    CAssetFactory().CreateAssets(ASSETS_MANY_DISPOSALS, client);
    EXPECT_THAT(TakeReports(), testing::IsEmpty());
    EXPECT_EQ(Sql("SELECT count(*) FROM FixedAsset_asset"), "128");
    EXPECT_EQ(Sql("SELECT Desc1, Price FROM FixedAsset_asset WHERE Asset_recno = 1"), "Asset 1|15000.0");
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
