#include <taxation/core/detail/BrokerCache.h>
#include <taxation/legislation/LegislationDates.h>
#include <taxation/legislation/LegislationValues.h>

namespace Dovu::BusinessRules::Taxation {

using namespace Caches;

counted_ptr<CBusinessTaxLegislationDates> Broker::GetBusinessTaxLegislationDates() {
    return Populated(CachedBy(kBusinessTaxLegislationDates));
}

counted_ptr<CBusinessTaxLegislationValues> Broker::GetBusinessTaxLegislationValues() {
    return Populated(CachedBy(kBusinessTaxLegislationValues));
}

}  // namespace Dovu::BusinessRules::Taxation
