#pragma once

#include <taxation/assets/AssetPeriod.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Dovu::BusinessRules::Taxation {

class AssetIndex;

/// A pool of assets, as hosts number them.
enum PoolType : std::int32_t {
    POOL_TYPE_GENERAL = 1,
    POOL_TYPE_WITHOUT_WDA = 2,
    POOL_TYPE_SPECIAL_RATE = 3,
};

/// The allowances on each of a client's assets in one period of account, in order of group and number.
class DOVU_API CAssetPeriodCollection final : public CBusinessObjectBase {
public:
    static counted_ptr<CAssetPeriodCollection> Create(const KOMA_INT_REF& client, std::string chart, long periodRecNo);

    KOMA_INT_REF GetClient() const { return m_client; }
    std::string GetChartID() const { return m_chart; }
    long GetPeriodRecNo() const { return m_periodRecNo; }

    long GetNumberOfAssetPeriods() const { return static_cast<long>(m_records.size()); }
    auto begin() const { return m_records.begin(); }
    auto end() const { return m_records.end(); }

    /// An empty handle when there is no such record.
    counted_ptr<CAssetPeriod> GetAssetPeriod(long index) const { return HandleAt(m_records, index); }
    counted_ptr<CAssetPeriod> GetAssetPeriod(long group, long assetNo) const;

    /// The sum of `GetAia`, and that of `GetAIAWithPrivateUse`.
    double GetTotalAIA() const;
    double GetAIA(int ctap, qdt_DATE_VALUE start, qdt_DATE_VALUE end) const;

    /// Whether any asset has a writing-down allowance at the pool's rate.
    bool GetHasWDA(PoolType pool) const;
    bool GetHasGeneralWDA() const { return GetHasWDA(POOL_TYPE_GENERAL); }
    bool GetHasSpecialWDA() const { return GetHasWDA(POOL_TYPE_SPECIAL_RATE); }

    /// Also resets `IsPopulated`.
    void Clear() override;
    /// Appends the stored records whose group and number are positive. True also when there are none.
    bool Populate() override;
    bool Persist() override { return false; }

private:
    CAssetPeriodCollection(const KOMA_INT_REF& client, std::string chart, long periodRecNo)
        : m_client(client), m_chart(std::move(chart)), m_periodRecNo(periodRecNo) {}

    AssetIndex IndexAssets() const;

    KOMA_INT_REF m_client;
    std::string m_chart;
    long m_periodRecNo;
    std::vector<counted_ptr<CAssetPeriod>> m_records;
};

}  // namespace Dovu::BusinessRules::Taxation
