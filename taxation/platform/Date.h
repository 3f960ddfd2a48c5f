#pragma once

#include <taxation/platform/Export.h>
#include <taxation/platform/String.h>

#include <chrono>
#include <compare>
#include <concepts>

// Dates are day numbers: 1 January 1900 is day 1, and 0 is the empty date. The calendar ends with
// the year 9999.

namespace Dovu::Platform {

inline constexpr long kFirstCalendarYear = 1900;
inline constexpr long kLastCalendarYear = 9999;
inline constexpr std::chrono::sys_days kDayZero = std::chrono::year(1899) / 12 / 31;

/// A day number taken apart; all three are 0 for a number outside the calendar.
struct CalendarDate {
    long year = 0;
    char day = 0;
    char month = 0;
};

/// The day number of a date; 0 when there is no such date.
constexpr long qb_builddate(long day, long month, long year) {
    if (year < kFirstCalendarYear || year > kLastCalendarYear) return 0;
    if (month < 1 || month > 12 || day < 1 || day > 31) return 0;
    const auto date = std::chrono::year(static_cast<int>(year)) / static_cast<int>(month) / static_cast<int>(day);
    return date.ok() ? static_cast<long>((std::chrono::sys_days(date) - kDayZero).count()) : 0;
}

/// Whether a day number is a date of the calendar; the empty date is not.
constexpr bool IsCalendarDay(long dayNumber) {
    return dayNumber >= 1 && dayNumber <= qb_builddate(31, 12, kLastCalendarYear);
}

/// Both take a day number apart.
DOVU_API void qb_inttodate(long dayNumber, CalendarDate* date);
DOVU_API void int_to_date(long dayNumber, CalendarDate* date);

/// As `qb_builddate`, except that 29 February of a common year gives the 28th.
DOVU_API long date_to_int(const CalendarDate* date);

/// Reads d/m/yyyy, d/m/yy (00 to 49 are 20yy), yyyy/m/d, d/Mon/yyyy or d/Mon/yy. Returns 1 and the
/// day number for a date of the calendar, otherwise 0 and the empty date.
DOVU_API int qd_datefromascii(const char* text, long* dayNumber);

/// A date as a value.
class DOVU_API qdt_DATE_VALUE {
public:
    constexpr qdt_DATE_VALUE() = default;

    template <std::signed_integral DayNumber>
    constexpr explicit qdt_DATE_VALUE(DayNumber dayNumber) : m_dayNumber(static_cast<long>(dayNumber)) {}

    /// The empty date, whatever the flag.
    template <std::same_as<bool> Flag>
    constexpr explicit qdt_DATE_VALUE(Flag) {}

    /// Empty when there is no such date.
    constexpr qdt_DATE_VALUE(long day, long month, long year) : m_dayNumber(qb_builddate(day, month, year)) {}

    /// Empty when `qd_datefromascii` refuses the text.
    explicit qdt_DATE_VALUE(const cQSW_STRING& text);

    constexpr long day_number() const { return m_dayNumber; }
    constexpr bool is_empty() const { return m_dayNumber == 0; }

    /// 0 for the empty date.
    int day() const;
    int month() const;
    int year() const;

    /// dd/mm/yyyy; the empty date is the empty text.
    cQSW_STRING string_value() const;

    /// 29 February becomes the 28th in a common year. A year outside the calendar changes nothing.
    qdt_DATE_VALUE& set_year(long year);

    /// From 29 February, a common year is reached on 1 March going forward and on 28 February going
    /// back. The empty date stays empty, and leaving the calendar empties a date. The flag has no effect.
    qdt_DATE_VALUE& add_year(long years, bool = false);

    constexpr qdt_DATE_VALUE& add_day(long days) {
        m_dayNumber += days;
        return *this;
    }

    constexpr qdt_DATE_VALUE operator+(long days) const { return qdt_DATE_VALUE(m_dayNumber + days); }
    constexpr qdt_DATE_VALUE operator-(long days) const { return qdt_DATE_VALUE(m_dayNumber - days); }
    constexpr long operator-(const qdt_DATE_VALUE& other) const { return m_dayNumber - other.m_dayNumber; }
    auto operator<=>(const qdt_DATE_VALUE&) const = default;

private:
    long m_dayNumber = 0;
};

/// The same day a year later, as `add_year` gives it.
inline qdt_DATE_VALUE Anniversary(qdt_DATE_VALUE date) {
    return date.add_year(1);
}

/// The days of the twelve months that begin on `first`: 365 or 366, also for the twelve months of the
/// calendar's last year, which end past it; 0 for a day outside the calendar.
DOVU_API long DaysInYearFrom(const qdt_DATE_VALUE& first);

/// Counts both ends, and so is 0 or negative when `last` lies before `first`.
constexpr long DaysFromTo(long first, long last) {
    return last - first + 1;
}

constexpr long DaysFromTo(const qdt_DATE_VALUE& first, const qdt_DATE_VALUE& last) {
    return DaysFromTo(first.day_number(), last.day_number());
}

}  // namespace Dovu::Platform
