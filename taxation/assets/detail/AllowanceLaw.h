#pragma once

#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/legislation/BusinessTaxLegislation.h>
#include <taxation/legislation/LegislationDates.h>
#include <taxation/platform/Amounts.h>

// Shorthand for the questions that the rules of capital allowances keep asking of the law.

namespace Dovu::BusinessRules::Taxation {

inline counted_ptr<CBusinessTaxLegislation> Law() {
    return Broker::GetBusinessTaxLegislation();
}

inline qdt_DATE_VALUE LawDate(DateId id) {
    return CBusinessTaxLegislationDates::GetDate(id);
}

/// The date of the tax that the business pays: partnerships, LLPs and sole traders take the income-tax date,
/// and every other business, within corporation tax, the company's.
inline qdt_DATE_VALUE LawDate(int companyType, DateId corporationTax, DateId incomeTax) {
    return LawDate(IsPartnershipOrSoleTrade(companyType) ? incomeTax : corporationTax);
}

/// The first day of the car rules of FA 2009 in the business's tax.
inline qdt_DATE_VALUE CarRulesOf2009(int companyType) {
    return LawDate(companyType, CA2009LTDSTARTDATE, CA2009TRADESSTARTDATE);
}

/// A disposal value counts for no more than the cost (CAA 2001 s62). A cost of 0 is one that was not entered,
/// and limits nothing.
inline double LimitedToCost(double disposalValue, double cost) {
    return nqdoubcmp(cost, disposalValue) > 0 || IsZero(cost) ? disposalValue : cost;
}

constexpr bool IsCompanyOrOther(int companyType) {
    return companyType == CompanyType::LimitedCompany || companyType == CompanyType::Other;
}

}  // namespace Dovu::BusinessRules::Taxation
