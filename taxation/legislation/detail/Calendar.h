#pragma once

#include <taxation/platform/Date.h>
#include <taxation/platform/Identifiers.h>

namespace Dovu::BusinessRules::Taxation {

inline constexpr qdt_DATE_VALUE kFirstDay(1, 1, kFirstCalendarYear);

/// 1 April of a calendar year.
constexpr qdt_DATE_VALUE FinancialYearStart(long year) {
    return {1, 4, year};
}

/// 6 April of a calendar year.
constexpr qdt_DATE_VALUE TaxYearStart(long year) {
    return {6, 4, year};
}

/// The day of a calendar year on which new rates begin: companies and charities follow the financial
/// year, and all others the tax year.
constexpr qdt_DATE_VALUE YearStart(long year, int companyType) {
    const bool financialYear = companyType == CompanyType::LimitedCompany ||
                               companyType == CompanyType::LimitedCharity ||
                               companyType == CompanyType::UnincorporatedCharity;
    return financialYear ? FinancialYearStart(year) : TaxYearStart(year);
}

/// 29 February; the empty date in a common year.
constexpr qdt_DATE_VALUE LeapDay(long year) {
    return {29, 2, year};
}

inline constexpr int kDaysInCommonYear = 365;
inline constexpr int kDaysInLeapYear = 366;

}  // namespace Dovu::BusinessRules::Taxation
