#include <taxation/client/AccountPeriods.h>
#include <taxation/client/DataRefresh.h>
#include <taxation/client/TradingDates.h>
#include <taxation/core/detail/BrokerCache.h>

namespace Dovu::BusinessRules::Taxation {

using namespace Caches;

counted_ptr<CTradingDates> Broker::GetTradingDates(const KOMA_INT_REF& client) {
    return Populated(CachedBy(kTradingDates, client));
}

counted_ptr<CAccountPeriodCollection> Broker::GetAccountPeriods(const KOMA_INT_REF& client) {
    return Populated(CachedBy(kAccountPeriods, client));
}

counted_ptr<CAccountPeriodCollection> Broker::GetAccountPeriodsAll(const KOMA_INT_REF& client) {
    return Populated(Cached(kAccountPeriodsAll, client, [&] {
        return CAccountPeriodCollection::Create(client, CAccountPeriodCollection::ALL_PERIODS);
    }));
}

bool Broker::IsRefreshRequired(const KOMA_INT_REF& client) {
    const auto check = CDataRefresh::Create(client);
    const bool periodsChanged = check->HavePeriodsChanged();
    const bool datesChanged = check->HaveClientDatesChanged();
    return periodsChanged || datesChanged;
}

}  // namespace Dovu::BusinessRules::Taxation
