/*
 * Loads a client's stored allowance records for one chart and period, then answers questions over
 * them by searching or summing. Populate fills the record list and the lookups and totals read
 * whatever it holds, so until then they find nothing and add up to zero. Questions that turn on
 * the asset itself first index the shared register, then hand each record its own asset from that
 * index.
 */
#include <taxation/assets/AssetPeriodCollection.h>
#include <taxation/assets/detail/AssetIndex.h>

#include <algorithm>

namespace Dovu::BusinessRules::Taxation {

counted_ptr<CAssetPeriodCollection> CAssetPeriodCollection::Create(const KOMA_INT_REF& client, std::string chart,
                                                                   long periodRecNo) {
    return counted_ptr(new CAssetPeriodCollection(client, std::move(chart), periodRecNo));
}

counted_ptr<CAssetPeriod> CAssetPeriodCollection::GetAssetPeriod(long group, long assetNo) const {
    return FindHandle(m_records, AssetKey(group, assetNo), [](const auto& record) { return KeyOf(*record); });
}

// The records are all of one client and period, so they share one register.
AssetIndex CAssetPeriodCollection::IndexAssets() const {
    // front() on an empty vector is undefined behaviour, so a collection with no records has to
    // leave here with an empty index.
    if (m_records.empty()) return {};
    const auto assets = m_records.front()->GetRegister();
    return assets ? AssetIndex(*assets) : AssetIndex();
}

double CAssetPeriodCollection::GetTotalAIA() const {
    double total = 0;
    for (const auto& record : m_records) total += record->GetAia();
    return total;
}

double CAssetPeriodCollection::GetAIA(int ctap, qdt_DATE_VALUE start, qdt_DATE_VALUE end) const {
    const AssetIndex assets = IndexAssets();
    double total = 0;
    for (const auto& record : m_records) {
        total += record->LessPrivateShare(record->ShortLifeAIA(assets.Find(KeyOf(*record)), ctap, start, end));
    }
    return total;
}

bool CAssetPeriodCollection::GetHasWDA(PoolType pool) const {
    // Past this test the pool is one of two, so the flag given to HasWDA can stand for it: true is
    // the special rate, false the general pool.
    if (pool != POOL_TYPE_GENERAL && pool != POOL_TYPE_SPECIAL_RATE) return false;
    const AssetIndex assets = IndexAssets();
    return std::ranges::any_of(m_records, [&](const auto& record) {
        return record->HasWDA(assets.Find(KeyOf(*record)), pool == POOL_TYPE_SPECIAL_RATE);
    });
}

void CAssetPeriodCollection::Clear() {
    m_records.clear();
    SetPopulated(false);
}

// Records already held are kept, so Clear must come before a second load or the totals would count
// them twice.
bool CAssetPeriodCollection::Populate() {
    CAssetPeriodDAQuery query;
    query.SetChart_id(m_chart);
    query.SetPeriod_recno(m_periodRecNo);
    query.ExecuteQuery();
    for (const auto* stored : query.ResultsOf<CAssetPeriod_DefaultDAO>()) {
        if (stored->GetGroup_no() <= 0 || stored->GetAsset_no() <= 0) continue;
        const counted_ptr record(
            new CAssetPeriod(m_client, m_chart, m_periodRecNo, stored->GetGroup_no(), stored->GetAsset_no()));
        record->Load(*stored);
        m_records.push_back(record);
    }
    return true;
}

}  // namespace Dovu::BusinessRules::Taxation
