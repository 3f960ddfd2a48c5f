/*
 * Splits a period at the start of each tax or financial year and at its first anniversary, then
 * turns the pieces into fractions of a year. `FillListOfSplitDates` builds the sorted list of
 * first days that `GetStartDate`, `GetEndDate` and `GetFactorForPeriod` read by index.
 * `CalculateFactorYear` runs the whole sequence and adds up the fractions.
 */
#include <taxation/legislation/PeriodFactorCalculation.h>
#include <taxation/legislation/detail/Calendar.h>

#include <algorithm>
#include <iterator>

namespace Dovu::BusinessRules::Taxation {

using Factors = CPeriodFactorCalculation;

counted_ptr<Factors> Factors::Create() {
    return counted_ptr(new Factors);
}

void Factors::FillListOfSplitDates(std::vector<long>& dates, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                                   int companyType) const {
    dates.push_back(start.day_number());
    AddTaxYearStartDates(dates, start, end, companyType);
    AddYearStartDates(dates, start, end);
    // `GetEndDate` reads each end off the next entry, so order matters: for a company's period
    // from 1 January 2022 to 30 June 2023, 1 April 2023 is appended before the anniversary, 1
    // January 2023.
    std::ranges::sort(dates);
}

void Factors::AddTaxYearStartDates(std::vector<long>& dates, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                                   int companyType) const {
    for (const int year : {start.year(), start.year() + 1}) {
        const qdt_DATE_VALUE yearStart = YearStart(year, companyType);
        // A year that starts on the period's last day makes no split, whereas an anniversary on
        // that day does.
        if (start < yearStart && yearStart < end) dates.push_back(yearStart.day_number());
    }
}

void Factors::AddYearStartDates(std::vector<long>& dates, const qdt_DATE_VALUE& start,
                                const qdt_DATE_VALUE& end) const {
    const qdt_DATE_VALUE anniversary = Anniversary(start);
    if (start < anniversary && anniversary <= end) dates.push_back(anniversary.day_number());
}

qdt_DATE_VALUE Factors::GetStartDate(const std::vector<long>& dates, unsigned int index) const {
    return index < dates.size() ? qdt_DATE_VALUE(dates[index]) : qdt_DATE_VALUE();
}

qdt_DATE_VALUE Factors::GetEndDate(const std::vector<long>& dates, unsigned int index, long periodEnd) const {
    if (index >= dates.size()) return {};
    // A date listed twice ends the day before it starts. A company's period from 1 April 2022 to
    // 30 September 2023 lists 1 April 2023 as year start and as anniversary, so its second
    // sub-period runs from 1 April back to 31 March 2023.
    return qdt_DATE_VALUE(index + 1 < dates.size() ? dates[index + 1] - 1 : periodEnd);
}

long Factors::CalculatePeriodLength(long start, long end) const {
    return end < start ? 0 : DaysFromTo(start, end);
}

long Factors::CalculateNumberOfDaysToUse(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const {
    for (long year = start.year(); year <= kLastCalendarYear; ++year) {
        const qdt_DATE_VALUE leapDay = LeapDay(year);
        // The first 29 February on or after the start decides. From 1 January to 31 March 2024 it
        // lies inside, giving 366; from 1 April to 31 December 2023 it comes after the end, giving
        // 365.
        if (!leapDay.is_empty() && start <= leapDay) return leapDay <= end ? kDaysInLeapYear : kDaysInCommonYear;
    }
    return kDaysInCommonYear;
}

double Factors::GetFactorForPeriod(const std::vector<long>& dates, int index, const qdt_DATE_VALUE& periodEnd) const {
    // A negative index has to be turned away before the casts below, which would make it a huge
    // unsigned one.
    if (index < 0 || index >= std::ssize(dates)) return 0;
    const qdt_DATE_VALUE start = GetStartDate(dates, static_cast<unsigned int>(index));
    const qdt_DATE_VALUE end = GetEndDate(dates, static_cast<unsigned int>(index), periodEnd.day_number());
    return static_cast<double>(CalculatePeriodLength(start.day_number(), end.day_number())) /
           static_cast<double>(CalculateNumberOfDaysToUse(start, end));
}

double Factors::CalculateFactorYear(int companyType, long start, long end) const {
    std::vector<long> dates;
    FillListOfSplitDates(dates, qdt_DATE_VALUE(start), qdt_DATE_VALUE(end), companyType);
    double factor = 0;
    // For a company's calendar year 2024 this adds 91/366 and 275/365, about 1.002, because only
    // the first piece holds the leap day.
    for (int i = 0; i < std::ssize(dates); ++i) factor += GetFactorForPeriod(dates, i, qdt_DATE_VALUE(end));
    return factor;
}

double Factors::CalculatePartnershipFactorYear(long start, long end) const {
    return CalculateFactorYear(CompanyType::Partnership, start, end);
}

long Factors::CalculateYearMore(long date) const {
    const qdt_DATE_VALUE anniversary = Anniversary(qdt_DATE_VALUE(date));
    // 28 February 2023 has its anniversary on 28 February 2024, whose next day is that year's leap
    // day, so the 29th is returned.
    const qdt_DATE_VALUE nextDay = anniversary + 1;
    return (nextDay == LeapDay(anniversary.year()) ? nextDay : anniversary).day_number();
}

}  // namespace Dovu::BusinessRules::Taxation
