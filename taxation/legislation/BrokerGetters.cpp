/*
 * Hands out the legislation objects that callers ask the broker for. Objects that depend on
 * nothing, or on one number, mostly come through `CachedBy` under a key of their own, while those
 * built from dates, factors or a rate type go straight to their class's `Create` on each call.
 * Objects with data to load are also passed through `Populated`; the others are returned as they
 * are.
 */
#include <taxation/core/detail/BrokerCache.h>
#include <taxation/legislation/AssetGroup.h>
#include <taxation/legislation/BusinessSize.h>
#include <taxation/legislation/BusinessTaxLegislation.h>
#include <taxation/legislation/DateCalculations.h>
#include <taxation/legislation/FactorCalculation.h>
#include <taxation/legislation/FormattingStrings.h>
#include <taxation/legislation/GroupCompanyText.h>
#include <taxation/legislation/HybridRateCalculation.h>
#include <taxation/legislation/LegislationDates.h>
#include <taxation/legislation/LegislationValues.h>
#include <taxation/legislation/PeriodCalculationInformation.h>
#include <taxation/legislation/PeriodFactorCalculation.h>
#include <taxation/legislation/RateChanges.h>
#include <taxation/legislation/TaxLegislation.h>
#include <taxation/legislation/TaxRates.h>

namespace Dovu::BusinessRules::Taxation {

using namespace Caches;

counted_ptr<CBusinessTaxLegislationDates> Broker::GetBusinessTaxLegislationDates() {
    return Populated(CachedBy(kBusinessTaxLegislationDates));
}

counted_ptr<CBusinessTaxLegislationValues> Broker::GetBusinessTaxLegislationValues() {
    return Populated(CachedBy(kBusinessTaxLegislationValues));
}

// No `Populated` here: the class is stateless, so it has nothing to load before it can answer.
counted_ptr<CBusinessTaxLegislation> Broker::GetBusinessTaxLegislation() {
    return CachedBy(kBusinessTaxLegislation);
}

// The record number is part of the key, so periods don't share a size. As the object is shared, a
// size stored later through `CBusinessSize` doesn't show in it until it is read again.
counted_ptr<CBusinessSizeForPeriod> Broker::GetBusinessSizeForPeriod(long periodRecNo) {
    return Populated(CachedBy(kBusinessSizeForPeriod, periodRecNo));
}

counted_ptr<DateCalculations> Broker::GetDateCalculations() {
    return CachedBy(kDateCalculations);
}

counted_ptr<CFormattingStrings> Broker::GetFormattingStrings() {
    return CachedBy(kFormattingStrings);
}

counted_ptr<CTaxRatesCollection> Broker::GetTaxRates() {
    return Populated(CachedBy(kTaxRates));
}

counted_ptr<CPeriodFactorCalculation> Broker::GetPeriodFactorCalculation() {
    return CachedBy(kPeriodFactorCalculation);
}

// One entry for each group number. `CAssetGroup` can't be altered after it is built, so callers
// that share it can't affect one another.
counted_ptr<CAssetGroup> Broker::GetAssetGroup(int group) {
    return CachedBy(kAssetGroup, group);
}

counted_ptr<CTaxLegislation> Broker::GetTaxLegislation() {
    return Populated(CTaxLegislation::Create());
}

counted_ptr<CGroupCompanyText> Broker::GetGroupCompanyText(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) {
    return CGroupCompanyText::Create(start, end);
}

counted_ptr<CRateChangeCollection> Broker::GetRateChangeCollection(RateChangeType type) {
    return Populated(CRateChangeCollection::Create(type));
}

counted_ptr<CFactorCalculation> Broker::GetFactorCalculation(double first, double second, double third,
                                                             FactorType type) {
    return CFactorCalculation::Create(first, second, third, type);
}

// The result depends on all four arguments, and `CachedBy` is not used, so a caller that needs the
// collection repeatedly should hold on to it.
counted_ptr<CPeriodCalculationInformationCollection> Broker::GetPeriodCalculationInformationCollection(
    int companyType, qdt_DATE_VALUE start, qdt_DATE_VALUE end, RateChangeType type) {
    return Populated(CPeriodCalculationInformationCollection::Create(companyType, start, end, type));
}

counted_ptr<CHybridRateCalculation> Broker::GetHybridRateCalculation() {
    return CHybridRateCalculation::Create();
}

counted_ptr<CTRatesCalculation> Broker::GetCTRateCalculation() {
    return CTRatesCalculation::Create();
}

}  // namespace Dovu::BusinessRules::Taxation
