#pragma once

#include <taxation/core/detail/BrokerCache.h>
#include <taxation/legislation/AssetCodes.h>
#include <taxation/legislation/BusinessTaxLegislation.h>
#include <taxation/legislation/LegislationDates.h>
#include <taxation/platform/Amounts.h>

namespace Dovu::BusinessRules::Taxation {

inline counted_ptr<CBusinessTaxLegislation> Law() {
    return Broker::GetBusinessTaxLegislation();
}

inline qdt_DATE_VALUE LawDate(DateId id) {
    return CBusinessTaxLegislationDates::GetDate(id);
}

constexpr bool IsCompanyOrOther(int companyType) {
    return companyType == CompanyType::LimitedCompany || companyType == CompanyType::Other;
}

constexpr bool IsWithin(const qdt_DATE_VALUE& date, const qdt_DATE_VALUE& first, const qdt_DATE_VALUE& last) {
    return first <= date && date <= last;
}

inline bool IsPositive(double amount) {
    return nqdoubcmp(amount, 0) > 0;
}

inline double WholePounds(double amount) {
    return nqround(amount, 0, kRoundNearest);
}

}  // namespace Dovu::BusinessRules::Taxation
