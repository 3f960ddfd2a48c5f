#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/platform/Identifiers.h>

#include <vector>

namespace Dovu::BusinessRules::Taxation {

/// Whether a business was a sole trade in a period. One that is recorded as a partnership counts as a
/// sole trade when it never had two partners on the same day of the period.
class DOVU_API CPartnershipInformation final : public CBusinessObjectBase {
public:
    /// The dates are day numbers, and both belong to the period.
    static counted_ptr<CPartnershipInformation> Create(const KOMA_INT_REF& client, long periodStart, long periodEnd);

    /// False for a client that is no business, and after a read that failed.
    bool GetIsSoleTrade() const { return m_isSoleTrade; }
    void SetIsSoleTrade(bool isSoleTrade) { m_isSoleTrade = isSoleTrade; }

    /// Leaves `IsPopulated` as it is.
    void Clear() override { m_isSoleTrade = false; }
    bool Populate() override;
    bool Persist() override { return false; }

private:
    /// The days of the period on which one person was a partner.
    struct tepatbo_involve_info {
        long start;
        long end;
    };

    CPartnershipInformation(const KOMA_INT_REF& client, long periodStart, long periodEnd)
        : m_client(client), m_periodStart(periodStart), m_periodEnd(periodEnd) {}

    long GetBusinessType();
    long GetBusinessType1201() const;
    bool PartnersOverlapInAccountPeriod();
    void scan_for_partners();
    void add_to_info_list(long started, long ended);
    void DestroyInvolveInfoList() { m_partners.clear(); }

    KOMA_INT_REF m_client;
    long m_periodStart;
    long m_periodEnd;
    bool m_isSoleTrade = false;
    std::vector<tepatbo_involve_info> m_partners;
};

}  // namespace Dovu::BusinessRules::Taxation
