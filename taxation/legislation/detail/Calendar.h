#pragma once

#include <taxation/platform/Date.h>
#include <taxation/platform/Identifiers.h>

// The years of tax law. A company's financial year begins on 1 April, and the tax year on 6 April.

namespace Dovu::BusinessRules::Taxation {

inline constexpr qdt_DATE_VALUE kFirstDay(1, 1, kFirstCalendarYear);

/// Both ends count.
constexpr bool IsWithin(const qdt_DATE_VALUE& date, const qdt_DATE_VALUE& first, const qdt_DATE_VALUE& last) {
    return first <= date && date <= last;
}

/// 1 April of a calendar year.
constexpr qdt_DATE_VALUE FinancialYearStart(long year) {
    return {1, 4, year};
}

/// The financial year that holds the date, named by the calendar year in which it begins.
inline int FinancialYearOf(const qdt_DATE_VALUE& date) {
    return date < FinancialYearStart(date.year()) ? date.year() - 1 : date.year();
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

/// The day of a calendar year on which the tables of allowances that a business takes change: those of
/// partnerships and sole traders on 6 April, and the companies' tables, which every other business takes,
/// on 1 April.
constexpr qdt_DATE_VALUE TablesYearStart(long year, int companyType) {
    return IsPartnershipOrSoleTrade(companyType) ? TaxYearStart(year) : FinancialYearStart(year);
}

/// 29 February; the empty date in a common year.
constexpr qdt_DATE_VALUE LeapDay(long year) {
    return {29, 2, year};
}

inline constexpr int kDaysInCommonYear = 365;
inline constexpr int kDaysInLeapYear = 366;

}  // namespace Dovu::BusinessRules::Taxation
