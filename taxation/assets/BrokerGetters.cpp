/*
 * Hands out the asset and allowance objects in two ways. The collections, the claims and the asset
 * properties are looked up through the cache helpers and pass through Populated on their way out,
 * so callers need not load them. The calculations, the validation, the import and export and the
 * CO2 limits are created anew on each call, so nothing set on one of them carries over to the next
 * caller.
 */
#include <taxation/assets/AIAAllocation.h>
#include <taxation/assets/AIALimitCalculation.h>
#include <taxation/assets/AssetCollection.h>
#include <taxation/assets/AssetImportExport.h>
#include <taxation/assets/AssetPeriodCollection.h>
#include <taxation/assets/CO2Limits.h>
#include <taxation/assets/CapitalAllowancesAssetProperties.h>
#include <taxation/assets/CapitalAllowancesCalculation.h>
#include <taxation/assets/ClaimsForCapitalAllowances.h>
#include <taxation/assets/WDACalculation.h>
#include <taxation/core/detail/BrokerCache.h>

namespace Dovu::BusinessRules::Taxation {

using namespace Caches;

counted_ptr<CAssetCollection> Broker::GetAssetCollection(const KOMA_INT_REF& client, long periodStart, long periodEnd,
                                                         bool refresh) {
    // The client is the only argument that goes into the cache lookup; the two dates reach the
    // collection only through this function.
    const auto create = [&] { return CAssetCollection::Create(client, periodStart, periodEnd); };
    return Populated(Cached(kAssetCollection, client, create), refresh);
}

counted_ptr<CAssetPeriodCollection> Broker::GetAssetPeriodCollection(const KOMA_INT_REF& client, std::string chart,
                                                                     long periodRecNo) {
    // Chart and period are part of the key because a collection holds the records of one chart and
    // one period.
    return Populated(CachedBy(kAssetPeriodCollection, client, chart, periodRecNo));
}

counted_ptr<CClaimsForCapitalAllowancesCollection> Broker::GetClaimsForCapitalAllowancesCollection(
    const KOMA_INT_REF& client, long periodRecNo) {
    return Populated(CachedBy(kClaimsForCapitalAllowancesCollection, client, periodRecNo));
}

counted_ptr<CClaimsForCapitalAllowances> Broker::GetClaimsForCapitalAllowances(const KOMA_INT_REF& client,
                                                                               long periodRecNo, CTAPNo ctap) {
    // The collection is populated first so that Get has entries to choose from, and the chosen
    // entry is then populated in its own right.
    return Populated(GetClaimsForCapitalAllowancesCollection(client, periodRecNo)->Get(ctap));
}

counted_ptr<CCapitalAllowancesAssetProperties> Broker::GetCapitalAllowancesAssetProperties() {
    // There is no client in the key, so one set of properties serves them all.
    return Populated(CachedBy(kCapitalAllowancesAssetProperties));
}

counted_ptr<CAIAAllocation> Broker::GetAIAAllocation() {
    return CAIAAllocation::Create();
}

counted_ptr<CAIALimitCalculation> Broker::GetAIALimitCalculation() {
    return CAIALimitCalculation::Create();
}

counted_ptr<CWDACalculation> Broker::GetWDACalculation() {
    return CWDACalculation::Create();
}

counted_ptr<CCapitalAllowancesCalculation> Broker::GetCapitalAllowancesCalculation() {
    return CCapitalAllowancesCalculation::Create();
}

counted_ptr<CAssetGroupChangeValidation> Broker::GetAssetGroupChangeValidation() {
    return CAssetGroupChangeValidation::Create();
}

counted_ptr<CAssetImportExport> Broker::GetAssetImportExport() {
    return CAssetImportExport::Create();
}

counted_ptr<CCO2Limits> Broker::GetCO2Limits(int companyType, qdt_DATE_VALUE purchaseDate) {
    // The limits belong to one company type and purchase date, so an asset bought on another day
    // needs its own object.
    return CCO2Limits::Create(companyType, purchaseDate);
}

}  // namespace Dovu::BusinessRules::Taxation
