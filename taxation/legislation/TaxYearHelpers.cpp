/*
 * Turns the two ends of a period into the bounds of the financial years that hold them.
 */
#include <taxation/legislation/TaxYearHelpers.h>
#include <taxation/legislation/detail/Calendar.h>

namespace Dovu::BusinessRules::Taxation::TaxYearHelpers {

TaxYearDates get_tax_years(long start, long end) {
    const int first = FinancialYearOf(qdt_DATE_VALUE(start));
    const int last = FinancialYearOf(qdt_DATE_VALUE(end));
    // A period from 1 January to 31 December 2020 gives 1 April 2019, 31 March 2020 and 1 April
    // 2020.
    return {
        .FirstYearStart = FinancialYearStart(first).day_number(),
        .FirstYearEnd = qb_builddate(31, 3, first + 1),
        .SecondYearStart = last == first ? 0 : FinancialYearStart(last).day_number(),
    };
}

}  // namespace Dovu::BusinessRules::Taxation::TaxYearHelpers
