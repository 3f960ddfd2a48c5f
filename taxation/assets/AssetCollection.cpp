#include <taxation/assets/AssetCollection.h>
#include <taxation/assets/AssetPeriodCollection.h>
#include <taxation/assets/detail/AssetIndex.h>
#include <taxation/assets/detail/RestrictedCars.h>
#include <taxation/core/detail/BrokerCache.h>
#include <taxation/legislation/AssetGroup.h>
#include <taxation/platform/BusinessInformation.h>
#include <taxation/platform/Postings.h>
#include <taxation/platform/Transaction.h>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <memory>
#include <utility>

namespace Dovu::BusinessRules::Taxation {
namespace {

void ForEachStoredAsset(const KOMA_INT_REF& client, const std::string& chart, const auto& visit) {
    CFixedAssetDAQuery query;
    query.SetBus_recno(client.InternalId());
    query.SetRecord_type(CFixedAsset_assetDAO::kRecordType);
    query.SetChartName(chart);
    query.ExecuteQuery();
    for (CFixedAsset_assetDAO* record : query.ResultsOf<CFixedAsset_assetDAO>()) visit(*record);
}

/// What the running save has written of each client's assets, for the client's register to learn once it commits.
template <class Stored>
std::map<KOMA_INT_REF, std::shared_ptr<std::deque<Stored>>>& WrittenInThisSave() {
    static std::map<KOMA_INT_REF, std::shared_ptr<std::deque<Stored>>> written;
    return written;
}

long DayBought(const CAsset& asset) {
    return asset.GetPurchase_date().day_number();
}

/// Takes each asset's key once, so that the comparisons don't chase handles all over the heap.
void SortBy(std::vector<counted_ptr<CAsset>>& assets, const auto& keyOf) {
    using Keyed = std::pair<decltype(keyOf(*assets.front())), counted_ptr<CAsset>>;
    std::vector<Keyed> keyed;
    keyed.reserve(assets.size());
    for (auto& asset : assets) {
        const auto key = keyOf(*asset);
        keyed.emplace_back(key, std::move(asset));
    }
    std::ranges::stable_sort(keyed, {}, &Keyed::first);
    std::ranges::transform(keyed, assets.begin(), [](Keyed& entry) { return std::move(entry.second); });
}

}  // namespace

counted_ptr<CAssetCollection> CAssetCollection::Create(const KOMA_INT_REF& client, long periodStart, long) {
    return counted_ptr(new CAssetCollection(client, periodStart));
}

counted_ptr<CAsset> CAssetCollection::GetAsset(long group, long assetNo) const {
    return FindHandle(m_assets, AssetKey(group, assetNo), [](const auto& asset) { return KeyOf(*asset); });
}

void CAssetCollection::Add(counted_ptr<CAsset> asset) {
    if (!asset) return;
    const auto& stored = *asset->m_storedAs;
    m_inStoredOrder = m_inStoredOrder && stored && (m_assets.empty() || *m_assets.back()->m_storedAs < stored);
    m_assets.push_back(std::move(asset));
}

long CAssetCollection::GetNextFreeAssetNumber(long group) const {
    if (ReadFaulted()) return 0;
    long highest = 0;
    for (const auto& asset : m_assets) {
        if (asset->GetGroup() == group) highest = std::max(highest, asset->GetAssetNo());
    }
    return highest + 1;
}

void CAssetCollection::SortByGroupNumber() {
    if (IsPopulated()) SortBy(m_assets, [](const CAsset& asset) { return KeyOf(asset); });
    KeepStoredOrderAfter(IsPopulated());
}

void CAssetCollection::SortByDateOfPurchase() {
    if (IsPopulated()) SortBy(m_assets, [](const CAsset& asset) { return std::pair(DayBought(asset), KeyOf(asset)); });
    KeepStoredOrderAfter(IsPopulated());
}

void CAssetCollection::SortByGroupNumberByDateOfPurchase(bool descending) {
    if (!IsPopulated()) return;
    SortBy(m_assets, [descending](const CAsset& asset) {
        return std::array{asset.GetGroup(), descending ? -DayBought(asset) : DayBought(asset), asset.GetAssetNo()};
    });
    KeepStoredOrderAfter(true);
}

void CAssetCollection::SortByCarsAndNonCarsByPurchaseDate() {
    SortBy(m_assets, [](const CAsset& asset) { return std::pair(asset.GetGroup() == kCarsGroup, DayBought(asset)); });
    KeepStoredOrderAfter(true);
}

// A sort may leave the assets in the order in which they are stored, or in another.
void CAssetCollection::KeepStoredOrderAfter(bool sorted) {
    if (!sorted) return;
    const auto storedAs = [](const counted_ptr<CAsset>& asset) { return *asset->m_storedAs; };
    m_inStoredOrder = std::ranges::all_of(m_assets, [&](const auto& asset) { return storedAs(asset).has_value(); }) &&
                      std::ranges::adjacent_find(m_assets, std::ranges::greater_equal(), storedAs) == m_assets.end();
}

double CAssetCollection::GetAIAClaimedForShortLifeAssets(counted_ptr<CAssetPeriodCollection> assetPeriods,
                                                         const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                                                         long ctap, long multipleTradeID) const {
    if (!assetPeriods) return 0;
    const AssetIndex index(*this);
    double total = 0;
    for (const auto& record : *assetPeriods) {
        const CAsset* asset = index.Find(KeyOf(*record));
        if (!asset || (multipleTradeID != 0 && asset->GetMultipleTradeID() != multipleTradeID)) continue;
        total += record->ShortLifeAIA(asset, static_cast<int>(ctap), start, end);
    }
    return total;
}

double CAssetCollection::GetAIAClaimedForShortLifeAssets(const KOMA_INT_REF& client, const std::string& chart,
                                                         long periodRecNo, const qdt_DATE_VALUE& start,
                                                         const qdt_DATE_VALUE& end, long ctap,
                                                         long multipleTradeID) const {
    return GetAIAClaimedForShortLifeAssets(Broker::GetAssetPeriodCollection(client, chart, periodRecNo), start, end,
                                           ctap, multipleTradeID);
}

bool CAssetCollection::HasAssetsQualifyingAsECAForFreeports() const {
    return std::ranges::any_of(m_assets, [](const auto& asset) { return asset->IsECAFreeportAsset(); });
}

void CAssetCollection::FixCarsWithIncorrectWDAFlags() {
    if (!HasCarsWithIncorrectWDAFlags()) return;
    RepairRecords([this](CFixedAsset_assetDAO& record) {
        const AssetKey key(record.GetGroup(), record.GetAsset_recno());
        const bool wrongFYA100 = m_found.wrongFYA100.contains(key), wrongPool = m_found.wrongPool.contains(key);
        if (wrongFYA100) record.SetFYA100Flag(kFlagClear);
        if (wrongPool) record.SetPool_type(AssetPool::SpecialRate);
        return wrongFYA100 || wrongPool;
    });
}

void CAssetCollection::ClearNewFlagFromAnyAssetsCreatedInFAR() {
    if (!HasNewCapitalAllowanceAssetsFromFAR()) return;
    RepairRecords([](CFixedAsset_assetDAO& record) {
        const long flags = record.GetAdditionalFlags();
        record.SetAdditionalFlags(flags & ~AssetOption::NewInRegister);
        return record.GetAdditionalFlags() != flags;
    });
}

void CAssetCollection::RepairRecords(const std::function<bool(CFixedAsset_assetDAO&)>& repair) {
    const bool saved = Save([&] {
        RefuseIfOfAnotherPractice();  // Its findings name the assets of another practice's client.
        bool written = true;
        if (const auto chart = ChartIdOf(m_client.InternalId())) {
            ForEachStoredAsset(m_client, *chart, [&](CFixedAsset_assetDAO& record) {
                if (repair(record)) written &= record.Update();
            });
        }
        return written;
    });
    if (saved) EnsurePopulated(true);
}

void CAssetCollection::Clear() {
    m_assets.clear();
    m_inStoredOrder = true;
    SetPopulated(false);
}

bool CAssetCollection::Populate() {
    m_companyType = BusinessInformationOf(m_client).companyType;
    const auto chart = ChartIdOf(m_client.InternalId());
    if (!chart) return true;

    m_found = {};
    RestrictedCars restrictedCars(m_client, m_periodStart, *chart);
    ForEachStoredAsset(m_client, *chart, [&](const CFixedAsset_assetDAO& record) {
        const auto asset = CAsset::Create(m_companyType, m_client);
        asset->Load(record);
        Add(asset);
        Check(*asset, restrictedCars);
    });
    return true;
}

void CAssetCollection::Check(const CAsset& asset, RestrictedCars& restrictedCars) {
    CheckNewCapitalAllowanceAssetsFromFAR(asset);
    CheckForImportedAssets(asset);
    CheckMotorVehicleWDA(asset, restrictedCars);
}

void CAssetCollection::CheckNewCapitalAllowanceAssetsFromFAR(const CAsset& asset) {
    if (asset.GetIsNewAssetCreatedInFAR()) m_found.newAssets.insert(KeyOf(asset));
}

void CAssetCollection::CheckForImportedAssets(const CAsset& asset) {
    if (asset.GetAssetWasImportedFromCSV()) m_found.importedAssets.insert(KeyOf(asset));
}

void CAssetCollection::CheckMotorVehicleWDA(const CAsset& asset, RestrictedCars& restrictedCars) {
    if (asset.GetFYA100Flag() == kFlagSet && asset.IsCarPurchasedAfter2015WithCO2OverLowerLimit()) {
        m_found.wrongFYA100.insert(KeyOf(asset));
    }
    if (asset.IsCarInGeneralPoolWithCO2OutsideOfLimits()) m_found.wrongPool.insert(KeyOf(asset));
    if (restrictedCars.Contains(asset)) m_found.restrictedCars.insert(KeyOf(asset));
}

void CAssetCollection::ForgetFindings(const AssetKey& key) {
    for (std::set<AssetKey>* found : {&m_found.newAssets, &m_found.importedAssets, &m_found.restrictedCars,
                                      &m_found.wrongFYA100, &m_found.wrongPool}) {
        found->erase(key);
    }
}

// What the register learns of the save waits for the commit, so the list stands still during the walk. The chart is
// looked up once: an asset that has not changed is then saved without a query.
bool CAssetCollection::Persist() {
    return Save([this] {
        const std::optional<std::string> chart = ChartIdOf(m_client.InternalId());
        return SaveEach(m_assets, [&](const counted_ptr<CAsset>& asset) {
            return asset->PersistIn(asset->GetClient() == m_client ? chart : std::nullopt);
        });
    });
}

// Learnt any earlier, a save that then fails would leave the register showing what was never stored. One list for
// each client in each save, so that the register learns once of all that the save wrote.
void CAssetCollection::LearnOnCommit(const KOMA_INT_REF& client, const std::optional<AssetKey>& before,
                                     CFixedAsset_assetDAO record, const CAsset* writer) {
    auto& written = WrittenInThisSave<StoredAsset>()[client];
    if (!written) {
        written = std::make_shared<std::deque<StoredAsset>>();
        AfterCommit([client, stored = written] {
            WrittenInThisSave<StoredAsset>().erase(client);
            if (const auto assets = FindCached(Caches::kAssetCollection, client)) assets->Learn(*stored);
            AnnounceAssetsStored(client);
        });
        IfUndone([client] { WrittenInThisSave<StoredAsset>().erase(client); });
    }
    written->push_back({before, std::move(record), writer});
}

// Each asset written takes the place of any stored under its key, as a read of the store would show it; the other
// assets stay as they are. An asset given another group or number is a new record, and the one that it was read
// from stays as it is stored, which the register no longer holds: it is read again. The assets are taken in order
// of their keys, each found from the place of the one before, so that a save of the whole register walks it once
// and a save of one asset searches it once.
void CAssetCollection::Learn(const std::deque<StoredAsset>& stored) {
    // A save through the register writes its assets in their order already.
    using Keyed = std::pair<AssetKey, const StoredAsset*>;
    std::vector<Keyed> inOrder;
    inOrder.reserve(stored.size());
    for (const StoredAsset& asset : stored) {
        inOrder.emplace_back(AssetKey(asset.record.GetGroup(), asset.record.GetAsset_recno()), &asset);
    }
    if (!std::ranges::is_sorted(inOrder, {}, &Keyed::first)) std::ranges::stable_sort(inOrder, {}, &Keyed::first);
    const auto moved = [](const Keyed& asset) { return asset.second->before && *asset.second->before != asset.first; };
    const bool learnt =
        IsPopulated() && !ReadFaulted() && m_inStoredOrder && std::ranges::none_of(inOrder, moved) && GuardedRead([&] {
            RestrictedCars restrictedCars(m_client, m_periodStart, stored.front().record.GetChartName());
            std::size_t from = 0;
            for (const auto& [key, asset] : inOrder) from = TakeIn(*asset, from, restrictedCars);
            return true;
        });
    if (!learnt) EnsurePopulated(true);
}

// Searches ahead of `from` in steps that double, then within the last step.
std::size_t CAssetCollection::PlaceOf(const AssetKey& key, std::size_t from) const {
    const auto storedAs = [this](std::size_t place) { return **m_assets[place]->m_storedAs; };
    std::size_t below = from, step = 1;
    while (below + step < m_assets.size() && storedAs(below + step) < key) {
        below += step;
        step *= 2;
    }
    const auto first = m_assets.begin() + static_cast<std::ptrdiff_t>(below);
    const auto last = m_assets.begin() + static_cast<std::ptrdiff_t>(std::min(below + step + 1, m_assets.size()));
    const auto place =
        std::ranges::lower_bound(first, last, key, {}, [](const auto& asset) { return **asset->m_storedAs; });
    return static_cast<std::size_t>(place - m_assets.begin());
}

// The asset that wrote the record holds what it wrote, and a host that holds it may change it and save it again
// through the register: a new object in its place would leave that change to no save.
std::size_t CAssetCollection::TakeIn(const StoredAsset& written, std::size_t from, RestrictedCars& restrictedCars) {
    const AssetKey key(written.record.GetGroup(), written.record.GetAsset_recno());
    ForgetFindings(key);
    const std::size_t place = PlaceOf(key, from);
    const bool stored = place < m_assets.size() && **m_assets[place]->m_storedAs == key;
    if (stored && m_assets[place].get() == written.writer) {
        // The trade and the freeport location are not the asset's to write: it shows them as stored.
        CAsset& writer = *m_assets[place];
        writer.m_multipleTradeID = written.record.GetMultipleTradeID();
        writer.m_freeportLocation = written.record.GetFreeportLocationID();
    } else {
        const auto asset = CAsset::Create(m_companyType, m_client);
        asset->Load(written.record);
        if (stored) {
            m_assets[place] = asset;
        } else {
            m_assets.insert(m_assets.begin() + static_cast<std::ptrdiff_t>(place), asset);
        }
    }
    Check(*m_assets[place], restrictedCars);
    return place;
}

counted_ptr<CAssetGroupChangeValidation> CAssetGroupChangeValidation::Create() {
    return counted_ptr(new CAssetGroupChangeValidation);
}

bool CAssetGroupChangeValidation::IsValidToChangeGroup(const KOMA_INT_REF& client, const std::string& chart,
                                                       long periodRecNo, long group, long assetNo) const {
    return GuardedRead([&] {
        const auto periods = Broker::GetAccountPeriods(client);
        for (const auto& period : *periods) {
            Broker::Event(Broker::EVENT_ASSETS_CHANGED, client, chart, period->GetPeriodRecNo());
        }
        return std::ranges::none_of(*periods, [&](const auto& period) {
            const long other = period->GetPeriodRecNo();
            return other != periodRecNo &&
                   Broker::GetAssetPeriodCollection(client, chart, other)->GetAssetPeriod(group, assetNo);
        });
    });
}

}  // namespace Dovu::BusinessRules::Taxation
