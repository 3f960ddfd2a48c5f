/*
 * Counts days by plain date arithmetic, and tells a year of 366 days from one of 365 by asking
 * LeapDay for its 29 February, which is empty in a common year.
 */
#include <taxation/legislation/DateCalculations.h>
#include <taxation/legislation/detail/Calendar.h>

namespace Dovu::BusinessRules::Taxation {

counted_ptr<DateCalculations> DateCalculations::Create() {
    return counted_ptr(new DateCalculations);
}

int DateCalculations::DaysInPeriodInclusive(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const {
    // A period of one day gives 1 here and 0 in DaysInPeriodExclusive.
    return end < start ? 0 : static_cast<int>(DaysFromTo(start, end));
}

int DateCalculations::DaysInPeriodExclusive(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const {
    return end < start ? 0 : static_cast<int>(end - start);
}

int DateCalculations::GetNumberOfDaysInYear(const qdt_DATE_VALUE& date) const {
    return LeapDay(date.year()).is_empty() ? kDaysInCommonYear : kDaysInLeapYear;
}

int DateCalculations::GetNumberOfDaysInYear(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const {
    const qdt_DATE_VALUE first = LeapDay(start.year());
    const qdt_DATE_VALUE last = LeapDay(end.year());
    // 1 July 2024 to 30 June 2025 gives 365: 29 February 2024 lies before the start, and 2025 has
    // none.
    const bool leap = (!first.is_empty() && start <= first) || (!last.is_empty() && last <= end);
    return leap ? kDaysInLeapYear : kDaysInCommonYear;
}

}  // namespace Dovu::BusinessRules::Taxation
