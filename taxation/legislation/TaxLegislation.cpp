/*
 * Tests an amount against the investment allowance cap of a single tax year, and keeps no state.
 */
#include <taxation/legislation/LegislationValues.h>
#include <taxation/legislation/TaxLegislation.h>

namespace Dovu::BusinessRules::Taxation {

counted_ptr<CTaxLegislation> CTaxLegislation::Create() {
    return counted_ptr(new CTaxLegislation);
}

bool CTaxLegislation::IsOverPartnershipAndSoleTradeSpecialAIALimit(double amount, long taxYear) const {
    constexpr long kYearOfSpecialLimit = 2019;
    // An amount equal to the limit is not over it, and other years do not look the limit up.
    return taxYear == kYearOfSpecialLimit &&
           amount > CBusinessTaxLegislationValues::GetValue(AIACAP2019FORPARTNERSHIPSANDSOLETRADES);
}

}  // namespace Dovu::BusinessRules::Taxation
