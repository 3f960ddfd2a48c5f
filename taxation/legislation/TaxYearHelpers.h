#pragma once

#include <taxation/platform/Export.h>

namespace Dovu::BusinessRules::Taxation::TaxYearHelpers {

/// The financial years, 1 April to 31 March, in which a period starts and ends. Dates are day numbers.
struct TaxYearDates {
    long FirstYearStart = 0;
    long FirstYearEnd = 0;
    long SecondYearStart = 0;  ///< 0 when the period ends in the first year.
};

/// A year that lies wholly inside a long period is left out.
DOVU_API TaxYearDates get_tax_years(long start, long end);

}  // namespace Dovu::BusinessRules::Taxation::TaxYearHelpers
