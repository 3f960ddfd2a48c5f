#include <taxation/legislation/TaxYearHelpers.h>
#include <taxation/legislation/detail/Calendar.h>

namespace Dovu::BusinessRules::Taxation::TaxYearHelpers {
namespace {

int FinancialYearOf(long dayNumber) {
    const qdt_DATE_VALUE date(dayNumber);
    return date < FinancialYearStart(date.year()) ? date.year() - 1 : date.year();
}

}  // namespace

TaxYearDates get_tax_years(long start, long end) {
    const int first = FinancialYearOf(start);
    const int last = FinancialYearOf(end);
    return {
        .FirstYearStart = FinancialYearStart(first).day_number(),
        .FirstYearEnd = qb_builddate(31, 3, first + 1),
        .SecondYearStart = last == first ? 0 : FinancialYearStart(last).day_number(),
    };
}

}  // namespace Dovu::BusinessRules::Taxation::TaxYearHelpers
