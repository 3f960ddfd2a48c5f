#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/platform/AccountingPeriods.h>
#include <taxation/platform/Identifiers.h>

namespace Dovu::BusinessRules::Taxation {

/// When a business was incorporated, and when it began and ceased to trade: day numbers, 0 for none.
class DOVU_API CTradingDates final : public CBusinessObjectBase {
public:
    static counted_ptr<CTradingDates> Create(const KOMA_INT_REF& client);

    KOMA_INT_REF GetClient() const { return m_client; }
    long GetDateOfIncorporation() const { return m_dates.incorporated; }
    long GetDateTradeBegun() const { return m_dates.tradeBegun; }
    long GetDateTradeCeased() const { return m_dates.tradeEnded; }

    bool HasDateOfIncorporation() const { return m_dates.incorporated != 0; }
    bool HasDateTradeBegun() const { return m_dates.tradeBegun != 0; }
    bool HasDateTradeCeased() const { return m_dates.tradeEnded != 0; }

    /// True when all three dates are the same.
    bool Compare(const counted_ptr<CTradingDates>& other) const { return other && m_dates == other->m_dates; }

    /// Sets the dates to -1, "not read", and resets `IsPopulated`.
    void Clear() override;
    /// True also when the client has none of the dates.
    bool Populate() override;
    bool Persist() override { return false; }

private:
    explicit CTradingDates(const KOMA_INT_REF& client) : m_client(client) {}

    KOMA_INT_REF m_client;
    BusinessDates m_dates;
};

}  // namespace Dovu::BusinessRules::Taxation
