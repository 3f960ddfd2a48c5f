/*
 * Sets up a company with two account periods in the test store and gives tests short ways to write
 * assets and their period records. The records are written straight to the store, while Register
 * and AssetPeriods read through the Broker, both for the later period. Group and asset number
 * together tie a period record to its asset.
 */
#pragma once

#include <taxation/assets/AssetCollection.h>
#include <taxation/assets/AssetPeriodCollection.h>

#include <tests/support/Fixture.h>

namespace Dovu::BusinessRules::Taxation {

inline constexpr const char* kChart = "PLNT";
inline constexpr const char* kAssetTable = "FixedAsset_asset";
inline constexpr long kPlant = 523, kCars = 525;

/// A company with the periods 2021, and 1 January 2022 to 30 June 2023, which has two CTAPs.
class AssetFixture : public TaxationTest {
protected:
    counted_ptr<CAsset> NewAsset(long group, long assetNo, qdt_DATE_VALUE bought = Date(1, 6, 2022)) const {
        const auto asset = CAsset::Create(CompanyType::LimitedCompany, client);
        asset->SetGroup(group);
        asset->SetAssetNo(assetNo);
        asset->SetPurchase_date(bought);
        return asset;
    }

    /// Stores a new asset, after `change` has had it.
    void StoreAsset(
        long group, long assetNo, qdt_DATE_VALUE bought,
        const std::function<void(CAsset&)>& change = [](CAsset&) {}) const {
        const auto asset = NewAsset(group, assetNo, bought);
        // Runs after the defaults are set and before the write, so `change` can override even the
        // keys.
        change(*asset);
        // A fatal assertion leaves only this helper; the calling test runs on.
        ASSERT_TRUE(asset->Persist());
    }

    using PeriodRecord = CAssetPeriod_DefaultDAO;

    static void StoreAssetPeriod(
        long periodRecNo, long group, long assetNo,
        const std::function<void(PeriodRecord&)>& change = [](PeriodRecord&) {}) {
        PeriodRecord record;
        record.SetChart_id(kChart);
        record.SetPeriod_recno(periodRecNo);
        record.SetGroup_no(group);
        record.SetAsset_no(assetNo);
        change(record);
        ASSERT_TRUE(record.Update());
    }

    counted_ptr<CAssetCollection> Register(bool refresh = false) const {
        return Broker::GetAssetCollection(client, start.day_number(), end.day_number(), refresh);
    }

    counted_ptr<CAssetPeriodCollection> AssetPeriods() const {
        return Broker::GetAssetPeriodCollection(client, kChart, period);
    }

    /// As in "523/1 523/2".
    static std::string KeysOf(const CAssetCollection& assets) {
        std::string keys;
        for (const auto& asset : assets) {
            // The space goes in only once a key is present, so an empty collection gives "" and
            // the order is the collection's own.
            keys += (keys.empty() ? "" : " ") + std::to_string(asset->GetGroup()) + '/' +
                    std::to_string(asset->GetAssetNo());
        }
        return keys;
    }

    const qdt_DATE_VALUE start = Date(1, 1, 2022), end = Date(30, 6, 2023);
    // Members initialise in declaration order: `client` and `end` must stay above the periods that
    // use them.
    const KOMA_INT_REF client = AddBusiness({.name = "Plant Ltd", .chart = kChart, .incorporated = Day(1, 1, 2021)});
    const long earlierPeriod = AddAccountPeriod(client, Day(31, 12, 2021));
    // Only end dates are passed, so `start` has to remain the day after the earlier period's end.
    const long period = AddAccountPeriod(client, end.day_number());
};

}  // namespace Dovu::BusinessRules::Taxation
