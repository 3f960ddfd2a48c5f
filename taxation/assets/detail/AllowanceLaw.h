#pragma once

#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/legislation/BusinessTaxLegislation.h>
#include <taxation/legislation/LegislationDates.h>

// Shorthand for the questions that the rules of capital allowances keep asking of the law.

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

}  // namespace Dovu::BusinessRules::Taxation
