#include <taxation/core/detail/BrokerCache.h>
#include <taxation/corptax/CorpTaxAccountPeriods.h>
#include <taxation/corptax/GroupReliefValues.h>

namespace Dovu::BusinessRules::Taxation {

using namespace Caches;

counted_ptr<CCorpTaxAccountPeriodCollection> Broker::GetCorpTaxAccountPeriodCollection(const KOMA_INT_REF& client,
                                                                                       long periodRecNo) {
    return Populated(Cached(kCorpTaxAccountPeriodCollection, {client, periodRecNo, CTAP_UNDEFINED}, [&] {
        return CCorpTaxAccountPeriodFactory::CreateCorpTaxAccountPeriodCollection(client, periodRecNo);
    }));
}

counted_ptr<CGroupReliefValues> Broker::GetGroupReliefValues(const KOMA_INT_REF& client, long periodRecNo,
                                                             CTAPNo ctap) {
    return Populated(CachedBy(kGroupReliefValues, client, periodRecNo, ctap));
}

}  // namespace Dovu::BusinessRules::Taxation
