#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/platform/Date.h>
#include <taxation/platform/Identifiers.h>

#include <string>
#include <vector>

namespace Dovu::BusinessRules::Taxation {

/// One of the trades of a business that has several.
class DOVU_API CBrokerMultipleTrade final : public CBusinessObjectBase {
public:
    static counted_ptr<CBrokerMultipleTrade> Create(const KOMA_INT_REF& client, int multipleTradeId,
                                                    const std::string& visibleId, const std::string& name,
                                                    qdt_DATE_VALUE startDate, qdt_DATE_VALUE endDate);

    int GetClientInternalID() const { return static_cast<int>(m_client.InternalId()); }
    int GetClientRecordType() const { return m_client.RecordType(); }
    int GetMultipleTradeId() const { return m_multipleTradeId; }
    std::string GetVisibleId() const { return m_visibleId; }
    std::string GetName() const { return m_name; }
    qdt_DATE_VALUE GetStartDate() const { return m_startDate; }
    qdt_DATE_VALUE GetEndDate() const { return m_endDate; }

    /// A trade is made by the host: it is neither read nor stored.
    void Clear() override {}
    bool Populate() override { return false; }
    bool Persist() override { return false; }

private:
    CBrokerMultipleTrade() = default;

    KOMA_INT_REF m_client;
    int m_multipleTradeId = 0;
    std::string m_visibleId;
    std::string m_name;
    qdt_DATE_VALUE m_startDate;
    qdt_DATE_VALUE m_endDate;
};

/// The trades of a business, in the order in which the host added them to the broker's collection.
class DOVU_API CBrokerMultipleTradeCollection final : public CBusinessObjectBase {
public:
    static counted_ptr<CBrokerMultipleTradeCollection> Create(const KOMA_INT_REF& client);

    const KOMA_INT_REF& GetClient() const { return m_client; }
    long GetNumberOfMultipleTrades() const { return static_cast<long>(m_trades.size()); }
    auto begin() const { return m_trades.begin(); }
    auto end() const { return m_trades.end(); }

    /// An empty handle for an index outside the list.
    counted_ptr<CBrokerMultipleTrade> GetMultipleTrade(long index) const { return HandleAt(m_trades, index); }

    /// An empty handle adds nothing.
    void Add(counted_ptr<CBrokerMultipleTrade> trade);

    /// Also resets `IsPopulated`.
    void Clear() override;
    /// Reads nothing, so a forced `EnsurePopulated` leaves the collection empty.
    bool Populate() override { return true; }
    bool Persist() override { return false; }

private:
    explicit CBrokerMultipleTradeCollection(const KOMA_INT_REF& client) : m_client(client) {}

    KOMA_INT_REF m_client;
    std::vector<counted_ptr<CBrokerMultipleTrade>> m_trades;
};

}  // namespace Dovu::BusinessRules::Taxation
