#pragma once

#include <taxation/platform/Date.h>
#include <taxation/platform/Identifiers.h>

#include <cstdint>
#include <string>

namespace Dovu::BusinessRules::Taxation {

/// Names a generator of `CAssetFactory`.
enum AssetsType : std::int32_t {
    ASSETS_ALL_FLAGS = 1,
    ASSETS_MANY_PRICES = 2,
    ASSETS_MANY_DATES = 3,
    ASSETS_MANY_GROUPS = 4,
    ASSETS_MANY_DISPOSALS = 5,
    ASSETS_MANY_DISPOSALS_VALUES = 6,
};

/// Fills the register of a client that is set aside for testing with systematic sets of assets.
///
/// Each generator numbers its assets from 1 and stores each over any asset of its number, so running a
/// generator twice for one client rewrites the same asset numbers; no other new asset replaces a stored
/// one. Each call is one save: if it fails, that is reported and nothing is stored. A client without a
/// chart gets no assets.
class DOVU_API CAssetFactory {
public:
    /// Does nothing for an unknown kind.
    void CreateAssets(AssetsType kind, const KOMA_INT_REF& client) const;

    /// Runs the generators for the fixed test clients, whose internal ids lie from 1330 to 1339.
    void CreateAllAssets() const;

    /// 16 sets of flags, at 22 prices, on 8 dates: in group 512, and as cars.
    void CreateAssetsAllFlags(const KOMA_INT_REF& client) const;
    void CreateAssetsAllFlagsMotor(const KOMA_INT_REF& client) const;
    /// 1,000 prices.
    void CreateAssetsManyPrices(const KOMA_INT_REF& client) const;
    /// Each day of the tax year 2009/10.
    void CreateAssetsManyDates(const KOMA_INT_REF& client) const;
    /// 16 sets of flags, in 9 groups, at 2 prices, on 4 dates.
    void CreateAssetsManyGroups(const KOMA_INT_REF& client) const;
    /// 16 sets of flags, sold on 8 dates.
    void CreateAssetsManyDisposals(const KOMA_INT_REF& client) const;
    /// Sold on 19 dates, for 20 values. The cars are sold for what they cost.
    void CreateAssetsManyDisposalsValues(const KOMA_INT_REF& client) const;
    void CreateAssetsMotorManyDisposals(const KOMA_INT_REF& client) const;

    /// Stores one asset over any of its number; it is written down from its price and its date of purchase.
    void AddTestAsset(const KOMA_INT_REF& client, int assetNo, std::string description, int group, double price,
                      qdt_DATE_VALUE purchaseDate, char caExcludeFlag, char environFriendFlag, char fya100Flag,
                      char doNotApplyAIA, char noFYAFlag, char pooledFlag, char poolType, qdt_DATE_VALUE disposalDate,
                      double disposalValue) const;
};

}  // namespace Dovu::BusinessRules::Taxation
