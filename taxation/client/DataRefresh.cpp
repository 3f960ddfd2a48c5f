/*
 * Detects a stale cache by comparing the broker's account periods and trading dates for a client
 * with newly created objects for the same client.
 */
#include <taxation/client/AccountPeriods.h>
#include <taxation/client/DataRefresh.h>
#include <taxation/client/TradingDates.h>
#include <taxation/core/detail/BrokerAlias.h>

namespace Dovu::BusinessRules::Taxation {

counted_ptr<CDataRefresh> CDataRefresh::Create(const KOMA_INT_REF& client) {
    return counted_ptr(new CDataRefresh(client));
}

bool CDataRefresh::HavePeriodsChanged() const {
    // The second collection is created here rather than taken from the broker, which would compare
    // the cache with itself.
    return !Broker::GetAccountPeriods(m_client)->Compare(Populated(CAccountPeriodCollection::Create(m_client)));
}

bool CDataRefresh::HaveClientDatesChanged() const {
    return !Broker::GetTradingDates(m_client)->Compare(Populated(CTradingDates::Create(m_client)));
}

}  // namespace Dovu::BusinessRules::Taxation
