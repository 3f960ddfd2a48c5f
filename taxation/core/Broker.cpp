/*
 * Turns news of changed data into work on the broker's caches. An event is looked up in a table,
 * and each matching row runs a step that either reads the subject's object again or empties one
 * cache. Two shorter lists run the same kind of step without an event, after a change to the
 * ledger and after a save of assets. The current accounting period is cached as well, under a key
 * that names no client.
 */
#include <taxation/core/CurrentBusinessAccountPeriod.h>
#include <taxation/core/detail/BrokerCache.h>

#include <utility>

namespace Dovu::BusinessRules::Taxation {
namespace {

using enum Broker::EventType;
using namespace Caches;

// Keeps just the cache's number, so that steps for caches of different types fit into one
// constexpr array.
struct Step {
    std::size_t cache;
    bool refreshes;

    void Run(const BrokerCache::Subject& subject) const {
        BrokerCache& caches = BrokerCache::GetInstance();
        refreshes ? caches.Refresh(cache, subject) : caches.Empty(cache);
    }
};

constexpr Step Refresh(auto cache) {
    return {cache.number, true};
}

constexpr Step Empty(auto cache) {
    return {cache.number, false};
}

/// What each event does, in order.
constexpr std::pair<Broker::EventType, Step> kEventSteps[] = {
    {EVENT_UITF40_CHANGED, Empty(kTradesUITF40)},

    {EVENT_CLIENT_DETAILS_CHANGED, Refresh(kName)},
    {EVENT_CLIENT_DETAILS_CHANGED, Refresh(kTradingDates)},
    {EVENT_CLIENT_DETAILS_CHANGED, Refresh(kDirectorCollection)},
    {EVENT_CLIENT_DETAILS_CHANGED, Empty(kCorpLoansCollection)},
    {EVENT_CLIENT_DETAILS_CHANGED, Empty(kCorpLoanCached)},
    {EVENT_CLIENT_DETAILS_CHANGED, Empty(kCorpTaxAccountPeriodCollection)},
    {EVENT_CLIENT_DETAILS_CHANGED, Empty(kBusinessInfo)},

    {EVENT_ACCOUNT_PERIODS_CHANGED, Refresh(kAccountPeriods)},

    {EVENT_ASSETS_CHANGED, Refresh(kAssetCollection)},
    {EVENT_ASSETS_CHANGED, Refresh(kAssetPeriodCollection)},
    {EVENT_ASSETS_CHANGED, Empty(kBusinessSizeForPeriod)},

    {EVENT_LOSSES_CHANGED, Empty(kCorporationOtherLosses)},
    {EVENT_LOSSES_CHANGED, Empty(kCorporationLoanRelationDeficits)},
    {EVENT_LOSSES_CHANGED, Empty(kCorporationPropertyLosses)},
    {EVENT_LOSSES_CHANGED, Empty(kCorporationTradingLosses)},
    {EVENT_LOSSES_CHANGED, Empty(kPeriodData)},

    {EVENT_RECONCILIATION_CHANGED, Empty(kReconciliation)},

    {EVENT_PERIOD_STRUCTURE_CHANGED, Empty(kPeriodData)},
    {EVENT_PERIOD_STRUCTURE_CHANGED, Empty(kAccountPeriods)},
    {EVENT_PERIOD_STRUCTURE_CHANGED, Empty(kAccountPeriodsAll)},
    {EVENT_PERIOD_STRUCTURE_CHANGED, Empty(kAssetPeriodCollection)},
    {EVENT_PERIOD_STRUCTURE_CHANGED, Empty(kBusinessSizeForPeriod)},
};

/// What a save of the library's own assets does once it commits, beside what the client's register learns of it.
constexpr Step kAssetsStoredSteps[] = {
    Refresh(kAssetPeriodCollection),
    Empty(kBusinessSizeForPeriod),
};

// A loans collection takes its pages from `kCorpLoanCached` when it is read, so both caches must
// go. If only the collection were dropped, the next one would pick up the old pages.
constexpr Step kClearDirectorPostingsSteps[] = {
    Refresh(kDirectorCollection),
    Empty(kCorpLoansCollection),
    Empty(kCorpLoanCached),
    Empty(kPostingDirectorLoanCollection),
};

}  // namespace

// Scans the whole table, so the rows of an event run in table order and need not be adjacent.
// `EVENT_ACCOUNT_PERIODS_CHANGED` runs one step; an event without a row, such as
// `EVENT_RESERVED_2`, does nothing.
void Broker::Event(EventType type, const KOMA_INT_REF& client, std::string text, long number) {
    const BrokerCache::Subject subject(client, std::move(text), number);
    for (const auto& [event, step] : kEventSteps) {
        if (event == type) step.Run(subject);
    }
}

// Fits the events whose steps ignore the text and the number. `EVENT_ASSETS_CHANGED` uses both, so
// it belongs with the longer form.
void Broker::Event(EventType type, const KOMA_INT_REF& client) {
    Event(type, client, "", 0);
}

// Works on cached objects only: no posting is removed from the ledger.
bool Broker::clearDirectorPostings(const KOMA_INT_REF& client) {
    const BrokerCache::Subject subject(client, "", 0);
    for (const Step& step : kClearDirectorPostingsSteps) step.Run(subject);
    return true;
}

// Unlike `EVENT_ASSETS_CHANGED`, leaves `kAssetCollection` alone, because reading the register
// again would lose its unsaved changes.
void AnnounceAssetsStored(const KOMA_INT_REF& client) {
    const BrokerCache::Subject subject(client, "", 0);
    for (const Step& step : kAssetsStoredSteps) step.Run(subject);
}

// Puts a new object in the cache instead of altering the present one, which is why handles given
// out earlier keep their values.
void Broker::SetCurrentBusinessAccountPeriod(long startDate, long endDate, long periodRecNo) {
    PutCached(kCurrentBusinessAccountPeriod, {}, CurrentBusinessAccountPeriod::Create(startDate, endDate, periodRecNo));
}

counted_ptr<CurrentBusinessAccountPeriod> Broker::GetCurrentBusinessAccountPeriod() {
    return CachedBy(kCurrentBusinessAccountPeriod);
}

}  // namespace Dovu::BusinessRules::Taxation
