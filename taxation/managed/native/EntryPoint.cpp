#include <taxation/managed/native/EntryPoint.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

namespace Dovu::BusinessRules::Taxation::ManagedWrapper {
namespace {

thread_local std::string lastText;

// Of a fixed size, so that there is room to say that memory has run out.
thread_local char faultText[1024];
thread_local bool faulted = false;

}  // namespace

Text ToManaged(std::string text) {
    lastText = std::move(text);
    return lastText.c_str();
}

std::int32_t ToManaged(long value) {
    if (!std::in_range<std::int32_t>(value)) {
        throw std::out_of_range(std::to_string(value) + " is past the 32 bits in which a number reaches the host");
    }
    return static_cast<std::int32_t>(value);
}

Day ToManaged(const qdt_DATE_VALUE& date) {
    const long day = date.day_number();
    if (day != 0 && !IsCalendarDay(day)) {
        throw std::out_of_range("day " + std::to_string(day) +
                                ", which is no date of the calendar, cannot reach the host");
    }
    return static_cast<Day>(day);
}

void SetFault(const char* text) noexcept {
    faulted = text != nullptr;
    if (faulted) std::snprintf(faultText, sizeof faultText, "%s", text);
}

std::recursive_mutex& EntryLock() noexcept {
    static std::recursive_mutex lock;
    return lock;
}

/// Why this thread's last call failed; null if it did not.
DOVU_ENTRY(Text, GetFault, void) {
    return faulted ? faultText : nullptr;
}

// Shares

DOVU_ENTRY(Share*, Share_Copy, const Share* self) {
    return Guarded([&] { return Held(self).Copy(); });
}

DOVU_ENTRY(void*, Share_GetObject, const Share* self) {
    return self ? dynamic_cast<void*>(self->Get()) : nullptr;
}

/// The only entry point that the finalizer thread calls.
DOVU_ENTRY(void, Share_Release, Share* self) {
    delete self;
}

// Dates

DOVU_ENTRY(Day, Date_Build, std::int32_t day, std::int32_t month, std::int32_t year) {
    return ToManaged(qdt_DATE_VALUE(day, month, year));
}

DOVU_ENTRY(void, Date_Split, Day date, std::int32_t* day, std::int32_t* month, std::int32_t* year) {
    CalendarDate parts;
    qb_inttodate(ToNative(date).day_number(), &parts);
    *day = parts.day;
    *month = parts.month;
    *year = static_cast<std::int32_t>(parts.year);  // A year of the calendar, or 0.
}

DOVU_ENTRY(Text, Date_GetText, Day date) {
    return Guarded([&] { return ToNative(date).string_value().str(); });
}

}  // namespace Dovu::BusinessRules::Taxation::ManagedWrapper
