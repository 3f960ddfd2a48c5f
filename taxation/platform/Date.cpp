/*
 * Converts between day numbers, calendar dates and text. Text goes through `ParseDate` to
 * `qb_builddate`, where 0 means no date; a day number goes through `Split`, which gives all zeros
 * outside the calendar. Moving a year chains the two: split, change the year, rebuild.
 */
#include <taxation/platform/Date.h>

#include <boost/algorithm/string.hpp>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <locale>
#include <optional>
#include <string_view>
#include <vector>

namespace Dovu::Platform {
namespace {

constexpr long kFirstTwoDigitYearOfLastCentury = 50;

CalendarDate Split(long dayNumber) {
    if (!IsCalendarDay(dayNumber)) return {};
    const std::chrono::year_month_day date = kDayZero + std::chrono::days(dayNumber);
    return {static_cast<int>(date.year()), static_cast<char>(static_cast<unsigned>(date.day())),
            static_cast<char>(static_cast<unsigned>(date.month()))};
}

bool IsLeapDay(const CalendarDate& date) {
    return date.day == 29 && date.month == 2;
}

// An empty text passes `all_of`, so `fewest` has to refuse it. Callers allow at most four digits,
// which always fit a `long`, so the `from_chars` result goes unchecked.
std::optional<long> ParseDigits(std::string_view text, std::size_t fewest, std::size_t most) {
    const bool allDigits = std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    if (!allDigits || text.size() < fewest || text.size() > most) return std::nullopt;
    long number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::optional<long> ParseMonth(std::string_view text) {
    constexpr std::string_view kNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (long month = 1; month <= 12; ++month) {
        if (boost::iequals(text, kNames[month - 1], std::locale::classic())) return month;
    }
    // A number such as 13 passes here and is refused later by `qb_builddate`.
    return ParseDigits(text, 1, 2);
}

std::optional<long> ParseYear(std::string_view text) {
    if (const auto year = ParseDigits(text, 2, 2)) {
        return *year + (*year < kFirstTwoDigitYearOfLastCentury ? 2000 : 1900);
    }
    return ParseDigits(text, 4, 4);
}

long ParseDate(std::string_view text) {
    std::vector<std::string> parts;
    boost::split(parts, text, [](char c) { return c == '/'; });
    if (parts.size() != 3) return 0;

    // Four characters in the first part select year/month/day, so 2024/2/29 takes its day from the
    // third part. Month names are read only in the day-first order: 5/Apr/24 is 5 April 2024,
    // while 2024/Apr/5 is refused.
    const bool yearFirst = parts[0].size() == 4;
    const auto day = ParseDigits(parts[yearFirst ? 2 : 0], 1, 2);
    const auto month = yearFirst ? ParseDigits(parts[1], 1, 2) : ParseMonth(parts[1]);
    const auto year = ParseYear(parts[yearFirst ? 0 : 2]);
    // This tests whether each part was read, not its value; a day of 0 still reaches
    // `qb_builddate`, which refuses it.
    return day && month && year ? qb_builddate(*day, *month, *year) : 0;
}

}  // namespace

void qb_inttodate(long dayNumber, CalendarDate* date) {
    if (date) *date = Split(dayNumber);
}

void int_to_date(long dayNumber, CalendarDate* date) {
    qb_inttodate(dayNumber, date);
}

long date_to_int(const CalendarDate* date) {
    if (!date) return 0;
    const long dayNumber = qb_builddate(date->day, date->month, date->year);
    // 29 February 2023 builds to 0 and is retried as the 28th. A year outside the calendar fails
    // both times and stays 0.
    return dayNumber == 0 && IsLeapDay(*date) ? qb_builddate(28, 2, date->year) : dayNumber;
}

int qd_datefromascii(const char* text, long* dayNumber) {
    const long parsed = text ? ParseDate(text) : 0;
    if (dayNumber) *dayNumber = parsed;
    return parsed != 0 ? 1 : 0;
}

qdt_DATE_VALUE::qdt_DATE_VALUE(const cQSW_STRING& text) : m_dayNumber(ParseDate(text.str())) {}

int qdt_DATE_VALUE::day() const {
    return Split(m_dayNumber).day;
}

int qdt_DATE_VALUE::month() const {
    return Split(m_dayNumber).month;
}

int qdt_DATE_VALUE::year() const {
    return static_cast<int>(Split(m_dayNumber).year);
}

cQSW_STRING qdt_DATE_VALUE::string_value() const {
    const CalendarDate date = Split(m_dayNumber);
    if (date.year == 0) return {};
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%04ld", date.day, date.month, date.year);
    return text;
}

qdt_DATE_VALUE& qdt_DATE_VALUE::set_year(long year) {
    CalendarDate date = Split(m_dayNumber);
    date.year = year;
    // An empty date splits into day 0 and month 0, which never build, so it stays empty whatever
    // the year.
    if (const long moved = date_to_int(&date)) m_dayNumber = moved;
    return *this;
}

qdt_DATE_VALUE& qdt_DATE_VALUE::add_year(long years, bool) {
    CalendarDate date = Split(m_dayNumber);
    // The clamp keeps the sum from overflowing. A move of 9999 years already leaves the calendar
    // from any date, so no valid result is lost.
    date.year += std::clamp(years, -kLastCalendarYear, kLastCalendarYear);
    const bool lostLeapDay = IsLeapDay(date) && qb_builddate(29, 2, date.year) == 0;
    // From 29 February 2024, one year forward gives 1 March 2025; one year back gives 28 February
    // 2023 through `date_to_int`.
    m_dayNumber = lostLeapDay && years > 0 ? qb_builddate(1, 3, date.year) : date_to_int(&date);
    return *this;
}

// Worked on the unbounded calendar, so that the anniversary may lie past the end of the stored one. From
// 29 February the twelve months run to the last day of February, as `add_year` goes forward to 1 March.
long DaysInYearFrom(const qdt_DATE_VALUE& first) {
    if (!IsCalendarDay(first.day_number())) return 0;
    const std::chrono::sys_days start = kDayZero + std::chrono::days(first.day_number());
    // Adding a year keeps month and day, so 29 February 2024 becomes the invalid 29 February 2025.
    // Ending on 1 March instead makes that year 366 days.
    const std::chrono::year_month_day anniversary = std::chrono::year_month_day(start) + std::chrono::years(1);
    const std::chrono::sys_days end = anniversary.ok()
                                          ? std::chrono::sys_days(anniversary)
                                          : std::chrono::sys_days(anniversary.year() / std::chrono::March / 1);
    return (end - start).count();
}

}  // namespace Dovu::Platform
