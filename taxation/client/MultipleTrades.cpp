/*
 * Holds the trades that a host supplies for one client. Each trade is built complete by its
 * `Create` and put into the collection with `Add`, since neither class reads storage.
 */
#include <taxation/client/MultipleTrades.h>

namespace Dovu::BusinessRules::Taxation {

counted_ptr<CBrokerMultipleTrade> CBrokerMultipleTrade::Create(const KOMA_INT_REF& client, int multipleTradeId,
                                                               const std::string& visibleId, const std::string& name,
                                                               qdt_DATE_VALUE startDate, qdt_DATE_VALUE endDate) {
    counted_ptr trade(new CBrokerMultipleTrade);
    trade->m_client = client;
    trade->m_multipleTradeId = multipleTradeId;
    trade->m_visibleId = visibleId;
    trade->m_name = name;
    trade->m_startDate = startDate;
    trade->m_endDate = endDate;
    return trade;
}

counted_ptr<CBrokerMultipleTradeCollection> CBrokerMultipleTradeCollection::Create(const KOMA_INT_REF& client) {
    return counted_ptr(new CBrokerMultipleTradeCollection(client));
}

void CBrokerMultipleTradeCollection::Add(counted_ptr<CBrokerMultipleTrade> trade) {
    // Empty handles are dropped so that iterating callers meet only real trades.
    if (trade) m_trades.push_back(std::move(trade));
}

void CBrokerMultipleTradeCollection::Clear() {
    // The client reference stays, so the collection can be filled again for the same business.
    m_trades.clear();
    SetPopulated(false);
}

}  // namespace Dovu::BusinessRules::Taxation
