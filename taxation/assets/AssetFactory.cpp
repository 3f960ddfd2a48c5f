/*
 * Builds systematic test assets by combining lists of flags, groups, prices, purchase dates and
 * disposals. Each generator describes its set as a Series, in which a list that is not named keeps
 * its single default, and Generate walks through the combinations, numbering them from 1. Each
 * combination goes to AddTestAsset, which fills in one CAsset and persists it. The saves nest:
 * AddTestAsset has its own, Generate puts one round a whole series, and CreateAllAssets puts one
 * round all its generators.
 */
#include <taxation/assets/Asset.h>
#include <taxation/assets/AssetFactory.h>
#include <taxation/assets/AssetFlags.h>
#include <taxation/legislation/AssetGroup.h>
#include <taxation/platform/BusinessInformation.h>
#include <taxation/platform/Transaction.h>

#include <string_view>
#include <utility>
#include <vector>

namespace Dovu::BusinessRules::Taxation {
namespace {

/// The nine answers that make a `CAssetFlags`.
using Answers = std::string_view;

// The answers go by position: excluded, general pool, special-rate pool, no AIA, motor-car pool,
// one without effect, no FYA, environmentally friendly, FYA 100. NYNYNNNNY is thus in the general
// pool, without AIA and with FYA 100.
const std::vector<Answers> kGeneralFlags = {
    "NNNNNNNNN", "NNNNYNNNN", "NNNYNNNNN", "NNNYNNNNY", "NNNYNNNYN", "NNNYNNYNN", "NNYNNNNNN", "NNYYNNNNN",
    "NNYYNNNYN", "NYNNNNNNN", "NYNNYNNNN", "NYNYNNNNN", "NYNYNNNNY", "NYNYNNNYN", "NYNYNNYNN", "YNNNNNNNN",
};
const std::vector<Answers> kMotorFlags = {
    "NNNNNNNNN", "YNNNNNNNN", "NYNNNNNNN", "NNYNNNNNN", "NNYYNNNNN", "NNYYNNNYN", "NYNYNNNNN", "NYNYNNYNN",
    "NYNYNNNYN", "NYNYNNNNY", "NNNYNNNNN", "NNNYNNYNN", "NNNYNNNYN", "NNNYNNNNY", "NNNNYNNNN", "NNNNNNYNN",
};
const std::vector<double> kPrices = {20,   60,   80,   122,  200,   600,   994,   1200,  1202,  2300,  3400,
                                     4000, 5400, 5455, 8888, 11977, 12000, 20003, 30004, 50005, 80000, 100000};
const std::vector<qdt_DATE_VALUE> kDates = {{6, 4, 2007}, {1, 1, 2008}, {6, 4, 2008}, {1, 1, 2009},
                                            {6, 4, 2009}, {1, 1, 2010}, {6, 4, 2010}, {1, 1, 2011}};

constexpr qdt_DATE_VALUE kUsualDate(6, 4, 2009);

struct Disposal {
    qdt_DATE_VALUE date;
    double value = 0;
};

/// An asset for each combination. The first list changes slowest.
struct Series {
    std::vector<Answers> flags{"NNNNNNNNN"};
    std::vector<int> groups{512};
    std::vector<double> prices{15'000};
    std::vector<qdt_DATE_VALUE> purchaseDates{kUsualDate};
    // The one default entry is needed: an empty list would leave no combination, and no asset
    // would be made.
    std::vector<Disposal> disposals{Disposal()};
    // When set, the value of each disposal is also the asset's price. The prices then only repeat
    // the same assets under new numbers, so that list should keep a single entry.
    bool priceIsProceeds = false;
};

// Starts at one step, not at zero: a step of 977 and a count of 20 give 977 to 19540.
std::vector<double> Multiples(double step, int count) {
    std::vector<double> amounts;
    for (int k = 1; k <= count; ++k) amounts.push_back(step * k);
    return amounts;
}

// The usual date itself comes first, so 365 days run from 6 April 2009 to 5 April 2010.
std::vector<qdt_DATE_VALUE> DaysFromUsualDate(long count) {
    std::vector<qdt_DATE_VALUE> dates;
    for (long k = 0; k < count; ++k) dates.push_back(kUsualDate + k);
    return dates;
}

// Pairs each date with each value, the dates changing slowest: 19 days and 20 values give 380
// disposals.
std::vector<Disposal> Disposals(long days, const std::vector<double>& values) {
    std::vector<Disposal> disposals;
    for (const qdt_DATE_VALUE& date : DaysFromUsualDate(days)) {
        for (const double value : values) disposals.push_back({date, value});
    }
    return disposals;
}

std::vector<Disposal> ManyDisposalValues() {
    return Disposals(19, Multiples(977, 20));
}

void Generate(const CAssetFactory& factory, const KOMA_INT_REF& client, const Series& series) {
    int assetNo = 0;
    // The counter is captured by reference, so the numbers run on through the whole series and do
    // not restart for a group. In CreateAssetsManyGroups, 1 to 8 belong to group 503 (2 prices on
    // 4 dates) and 9 to 16 to group 512.
    const auto addEachDisposal = [&](const CAssetFlags& flags, int group, double price, qdt_DATE_VALUE purchased) {
        for (const Disposal& sale : series.disposals) {
            ++assetNo;
            // The flags are all plain characters, so the compiler would not notice two that were
            // swapped. Their order here is that of AddTestAsset, which differs from that of the
            // CAssetFlags constructor.
            factory.AddTestAsset(client, assetNo, "Asset " + std::to_string(assetNo), group,
                                 series.priceIsProceeds ? sale.value : price, purchased, flags.caExclude,
                                 flags.environFriend, flags.fya100, flags.doNotApplyAIA, flags.noFYA, flags.pooled,
                                 flags.poolType, sale.date, sale.value);
        }
    };
    Save([&] {
        for (const Answers a : series.flags) {
            // The indexing is unchecked, so each text must have at least nine characters.
            const CAssetFlags flags(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
            for (const int group : series.groups) {
                for (const double price : series.prices) {
                    for (const auto& purchased : series.purchaseDates) addEachDisposal(flags, group, price, purchased);
                }
            }
        }
        return true;
    });
}

}  // namespace

// The two generators for cars have no AssetsType; they are called directly or through
// CreateAllAssets.
void CAssetFactory::CreateAssets(AssetsType kind, const KOMA_INT_REF& client) const {
    switch (kind) {
        case ASSETS_ALL_FLAGS:
            return CreateAssetsAllFlags(client);
        case ASSETS_MANY_PRICES:
            return CreateAssetsManyPrices(client);
        case ASSETS_MANY_DATES:
            return CreateAssetsManyDates(client);
        case ASSETS_MANY_GROUPS:
            return CreateAssetsManyGroups(client);
        case ASSETS_MANY_DISPOSALS:
            return CreateAssetsManyDisposals(client);
        case ASSETS_MANY_DISPOSALS_VALUES:
            return CreateAssetsManyDisposalsValues(client);
    }
}

void CAssetFactory::CreateAllAssets() const {
    Save([this] {
        CreateAssetsAllFlags({ClientKind::Business, 1330});
        CreateAssetsAllFlags({ClientKind::Business, 1331});
        CreateAssetsManyDates({ClientKind::Business, 1332});
        CreateAssetsManyPrices({ClientKind::Business, 1333});
        CreateAssetsManyGroups({ClientKind::Business, 1334});
        CreateAssetsManyDisposals({ClientKind::Business, 1335});
        CreateAssetsManyDisposalsValues({ClientKind::Business, 1336});
        CreateAssetsAllFlagsMotor({ClientKind::Business, 1338});
        CreateAssetsMotorManyDisposals({ClientKind::Business, 1339});
        return true;
    });
}

void CAssetFactory::CreateAssetsAllFlags(const KOMA_INT_REF& client) const {
    // 16 sets of flags, 22 prices and 8 dates make 2816 assets, all in the default group.
    Generate(*this, client, {.flags = kGeneralFlags, .prices = kPrices, .purchaseDates = kDates});
}

void CAssetFactory::CreateAssetsAllFlagsMotor(const KOMA_INT_REF& client) const {
    Generate(*this, client, {.flags = kMotorFlags, .groups = {kCarsGroup}, .prices = kPrices, .purchaseDates = kDates});
}

void CAssetFactory::CreateAssetsManyPrices(const KOMA_INT_REF& client) const {
    Generate(*this, client, {.prices = Multiples(10, 1000)});
}

void CAssetFactory::CreateAssetsManyDates(const KOMA_INT_REF& client) const {
    Generate(*this, client, {.purchaseDates = DaysFromUsualDate(365)});
}

void CAssetFactory::CreateAssetsManyGroups(const KOMA_INT_REF& client) const {
    Generate(*this, client,
             {.flags = kGeneralFlags,
              .groups = {503, 512, 513, 514, 522, 523, 524, 525, 526},
              .prices = {5'000, 15'000},
              .purchaseDates = {{6, 4, 2007}, {6, 4, 2008}, {6, 4, 2009}, {6, 4, 2010}}});
}

void CAssetFactory::CreateAssetsManyDisposals(const KOMA_INT_REF& client) const {
    // The sales run from 6 to 13 April 2009, each for 12500 against the default price of 15000,
    // which makes 128 assets.
    Generate(*this, client, {.flags = kGeneralFlags, .disposals = Disposals(8, {12'500})});
}

void CAssetFactory::CreateAssetsManyDisposalsValues(const KOMA_INT_REF& client) const {
    Generate(*this, client, {.disposals = ManyDisposalValues()});
}

void CAssetFactory::CreateAssetsMotorManyDisposals(const KOMA_INT_REF& client) const {
    // The first car costs and fetches 977, the second 1954, both sold on 6 April 2009; the default
    // price is not used.
    Generate(*this, client, {.groups = {kCarsGroup}, .disposals = ManyDisposalValues(), .priceIsProceeds = true});
}

void CAssetFactory::AddTestAsset(const KOMA_INT_REF& client, int assetNo, std::string description, int group,
                                 double price, qdt_DATE_VALUE purchaseDate, char caExcludeFlag, char environFriendFlag,
                                 char fya100Flag, char doNotApplyAIA, char noFYAFlag, char pooledFlag, char poolType,
                                 qdt_DATE_VALUE disposalDate, double disposalValue) const {
    Save([&] {
        const auto asset = CAsset::Create(BusinessInformationOf(client).companyType, client);
        // The group and the number go in before KeyOf reads the asset further down.
        asset->SetGroup(group);
        asset->SetAssetNo(assetNo);
        asset->SetDesc1(std::move(description));
        asset->SetLhp("N");
        asset->SetPurchase_date(purchaseDate);
        asset->SetPrice(price);
        asset->SetWda_sdate(purchaseDate);
        asset->SetInitial_wdv(price);
        asset->SetDisposal_date(disposalDate);
        asset->SetDisposal_value(disposalValue);
        asset->SetCAexclude_flag(caExcludeFlag);
        asset->SetEnvironFriendFlag(environFriendFlag);
        asset->SetFYA100Flag(fya100Flag);
        asset->SetDo_Not_Apply_AIA(doNotApplyAIA);
        asset->SetNoFYAFlag(noFYAFlag);
        asset->SetPooled_flag(pooledFlag);
        asset->SetPool_type(poolType);
        // The generators rewrite their own numbers on purpose, so the asset takes over the record of its
        // number as the one that was read from it would. Every other new asset is refused a taken number.
        *asset->m_storedAs = KeyOf(*asset);
        return asset->Persist();
    });
}

}  // namespace Dovu::BusinessRules::Taxation
