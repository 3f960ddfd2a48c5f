/*
 * Gives callers the client-level objects of the broker. Nearly every getter takes its object from
 * a cache, under a key made from its arguments, and passes it through Populated before handing it
 * out. Callers with the same key share one object, so a change made through one handle is seen by
 * the others. To edit a business apart from that shared object, take a copy, change it and hand it
 * back through UpdateBusiness.
 */
#include <taxation/client/AccountPeriods.h>
#include <taxation/client/Business.h>
#include <taxation/client/ChartMappings.h>
#include <taxation/client/Clients.h>
#include <taxation/client/DataRefresh.h>
#include <taxation/client/Directors.h>
#include <taxation/client/MultipleTrades.h>
#include <taxation/client/Name.h>
#include <taxation/client/TradingDates.h>
#include <taxation/client/V2Properties.h>
#include <taxation/core/detail/BrokerCache.h>

namespace Dovu::BusinessRules::Taxation {

using namespace Caches;

counted_ptr<CClientCollection> Broker::GetClientCollection() {
    return Populated(CachedBy(kClientCollection));
}

counted_ptr<CClientChart> Broker::GetClientChart(const KOMA_INT_REF& client) {
    return Populated(CachedBy(kClientChart, client));
}

counted_ptr<CBusiness> Broker::GetBusiness(const KOMA_INT_REF& client) {
    return Populated(CachedBy(kBusiness, client));
}

// Changes to the copy do not reach the cached business until UpdateBusiness is called with it.
counted_ptr<CBusiness> Broker::GetBusinessCopy(const KOMA_INT_REF& client) {
    return GetBusiness(client)->Clone();
}

// Works only on a business that is already cached, so GetBusiness or GetBusinessCopy must have run
// for the client before; otherwise it returns false. The number must match because the assignment
// copies it too, and a mismatch would turn this client's entry into another business. Assigning
// into the cached object, rather than replacing it, lets handles already given out see the new
// values.
bool Broker::UpdateBusiness(const KOMA_INT_REF& client, counted_ptr<CBusiness> business) {
    const auto cached = FindCached(kBusiness, client);
    if (!cached || !business || business->GetBusinessNumber() != client.InternalId()) return false;
    *cached = *business;
    return cached->EnsurePersisted();
}

counted_ptr<CBusinessInfo> Broker::GetBusinessInfo(const KOMA_INT_REF& client) {
    return Populated(CachedBy(kBusinessInfo, client));
}

// Makes a new object on each call instead of using a cache, so the legal form and base are read
// afresh each time.
counted_ptr<CBusinessType> Broker::GetBusinessType(const KOMA_INT_REF& client) {
    return Populated(CBusinessType::Create(client));
}

counted_ptr<CName> Broker::GetName(const KOMA_INT_REF& client) {
    return Populated(CachedBy(kName, client));
}

counted_ptr<CTradingDates> Broker::GetTradingDates(const KOMA_INT_REF& client) {
    return Populated(CachedBy(kTradingDates, client));
}

counted_ptr<CAccountPeriodCollection> Broker::GetAccountPeriods(const KOMA_INT_REF& client) {
    return Populated(CachedBy(kAccountPeriods, client));
}

// Needs its own creator, because Create with the client alone gives annual periods, and its own
// cache, so that the two lists stay apart.
counted_ptr<CAccountPeriodCollection> Broker::GetAccountPeriodsAll(const KOMA_INT_REF& client) {
    return Populated(Cached(kAccountPeriodsAll, client, [&] {
        return CAccountPeriodCollection::Create(client, CAccountPeriodCollection::ALL_PERIODS);
    }));
}

counted_ptr<CDirectorCollection> Broker::GetDirectorCollection(const KOMA_INT_REF& client) {
    return Populated(
        Cached(kDirectorCollection, client, [&] { return CInvolvementsFactory::CreateDirectorCollection(client); }));
}

counted_ptr<CBrokerMultipleTradeCollection> Broker::GetMultipleTradesCollection(const KOMA_INT_REF& client) {
    return Populated(CachedBy(kMultipleTradesCollection, client));
}

counted_ptr<CTaxClientMappingSettings> Broker::GetClientMappingSettingsData(const KOMA_INT_REF& client) {
    return Populated(CachedBy(kClientMappingSettingsData, client));
}

// The client type is part of the key, since the same account can have different flags for each
// legal form.
counted_ptr<CAccountFlag> Broker::GetAccountFlag(std::string chart, long clientType, long accountNumber) {
    return Populated(CachedBy(kAccountFlag, chart, clientType, accountNumber));
}

counted_ptr<CTradesAccountMapping_partner> Broker::GetAccounts(short year, const std::string& chart, long businessRecNo,
                                                               short section, short box) {
    return Populated(CachedBy(kAccounts, year, chart, businessRecNo, section, box));
}

counted_ptr<CV2Properties> Broker::GetV2Properties(const std::string& chart, const KOMA_INT_REF& client,
                                                   const DOVU_ACCOUNT& account) {
    // The key puts the client before the chart while Create takes the chart first, so the two are
    // spelled out separately.
    return Populated(
        Cached(kV2Properties, {client, chart, account}, [&] { return CV2Properties::Create(chart, client, account); }));
}

bool Broker::IsRefreshRequired(const KOMA_INT_REF& client) {
    const auto check = CDataRefresh::Create(client);
    // Both checks run every time. Joined directly with ||, the check on dates would be skipped
    // whenever the periods had changed.
    const bool periodsChanged = check->HavePeriodsChanged();
    const bool datesChanged = check->HaveClientDatesChanged();
    return periodsChanged || datesChanged;
}

}  // namespace Dovu::BusinessRules::Taxation
