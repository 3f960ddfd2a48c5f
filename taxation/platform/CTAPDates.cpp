/*
 * Splits a period of account into CTAPs and returns them as an array of records ended by a zeroed
 * one. zune080_get_ctap_dates settles the start and end, Divide cuts the period into ranges, and
 * Describe turns these into records with flags, day counts and fractions. The same business dates
 * serve for the cuts and the flags, so no CTAP straddles the beginning or end of trade.
 */
#include <taxation/platform/AccountingPeriods.h>
#include <taxation/platform/CTAPDates.h>
#include <taxation/platform/CTAPNo.h>
#include <taxation/platform/Date.h>
#include <taxation/platform/ErrorReport.h>

#include <array>
#include <span>
#include <string>
#include <vector>

namespace Dovu::Platform {
namespace {

constexpr std::size_t kMostCTAPs = CCTAPEnumerationSupport::MAX_NUMBER_OF_CTAPS;

struct DateRange {
    long start;
    long end;

    long Days() const { return DaysFromTo(start, end); }
    long DaysInYear() const { return DaysInYearFrom(qdt_DATE_VALUE(start)); }
};

// A CTAP ends at twelve months, on the day before trade begins, on the day trade ceases, or with the
// period of account, whichever comes first.
long EndOfCTAP(long start, long periodEnd, const BusinessDates& business) {
    const long lastDayOfYear = Anniversary(qdt_DATE_VALUE(start)).day_number() - 1;
    long end = periodEnd;
    for (const long candidate : {lastDayOfYear, business.tradeBegun - 1, business.tradeEnded}) {
        // An unrecorded date, held as 0, yields a candidate of -1 or 0, which the first test drops
        // along with dates already passed. It also gives each range at least one day, so that
        // Divide moves forward.
        if (candidate >= start && candidate < end) end = candidate;
    }
    return end;
}

/// Stops at one more than a period can hold.
std::vector<DateRange> Divide(DateRange period, const BusinessDates& business) {
    // A period from 1 January 2022 to 30 June 2023 with trade begun on 1 April 2022 gives three
    // ranges: to 31 March 2022, to 31 March 2023 and to 30 June 2023.
    std::vector<DateRange> ctaps;
    for (long start = period.start; start <= period.end && ctaps.size() <= kMostCTAPs; start = ctaps.back().end + 1) {
        ctaps.push_back({start, EndOfCTAP(start, period.end, business)});
    }
    return ctaps;
}

std::uint32_t Flags(DateRange ctap, const BusinessDates& business) {
    const bool beforeTrade = ctap.end < business.tradeBegun;
    // The test against 0 is needed because a start would otherwise count as after an unrecorded
    // end of trade. No such test is needed above, where no end is below 0.
    const bool afterTrade = business.tradeEnded != 0 && ctap.start > business.tradeEnded;
    return (beforeTrade ? kCTAPBeforeTradeBegins : 0) | (afterTrade ? kCTAPAfterTradeCeases : 0);
}

double Fraction(long days, long of) {
    // A period without a trading day has a total of 0, and its trading fractions become 0 instead
    // of a division by zero.
    return of > 0 ? static_cast<double>(days) / static_cast<double>(of) : 0.0;
}

void Describe(std::span<const DateRange> ctaps, DateRange period, long recordNumber, const BusinessDates& business,
              std::span<ZUNE_CTAP_DATA> records) {
    const auto tradingDays = [&](DateRange ctap) { return Flags(ctap, business) == 0 ? ctap.Days() : 0; };
    // The total is needed before the first record is written, since each carries it. With 90 days
    // before trade and 275 trading days, the trading fractions are 0 and 1, while the fractions of
    // the whole period are 90/365 and 275/365.
    long tradingDaysInPeriod = 0;
    for (const DateRange& ctap : ctaps) tradingDaysInPeriod += tradingDays(ctap);

    const auto narrow = [](long value) { return static_cast<std::int32_t>(value); };
    for (std::size_t i = 0; i < ctaps.size(); ++i) {
        const DateRange ctap = ctaps[i];
        records[i] = {
            .startDate = narrow(ctap.start),
            .endDate = narrow(ctap.end),
            .flags = Flags(ctap, business),
            .daysInPeriod = narrow(ctap.Days()),
            .daysInYear = narrow(ctap.DaysInYear()),
            .tradingDaysInAP = narrow(tradingDaysInPeriod),
            .daysInAP = narrow(period.Days()),
            .annualApportionment = Fraction(ctap.Days(), ctap.DaysInYear()),
            .apApportionment = Fraction(ctap.Days(), period.Days()),
            .tradingAPApportionment = Fraction(tradingDays(ctap), tradingDaysInPeriod),
            .chargeablePeriodStart = narrow(ctap.start),
            .chargeablePeriodEnd = narrow(ctap.end),
            .parentAPStartDate = narrow(period.start),
            .parentAPEndDate = narrow(period.end),
            .ctapNoWithinParentAP = static_cast<std::int8_t>(i + 1),
            .apRecordNo = narrow(recordNumber),
            .reserved = {},
        };
    }
}

qper_BAP PeriodEndingOn(long client, long end) {
    qper_BAP period;
    qper_BAP_FCB().find_for_date(static_cast<unsigned long>(client), end, false, kAnnualPeriod, period);
    // find_for_date gives the period that contains the day, which may end later, so the end has to
    // match exactly.
    return period.period_end_date() == end ? period : qper_BAP();
}

}  // namespace

const ZUNE_CTAP_DATA* zune080_get_ctap_dates(const KOMA_INT_REF* client, long periodEnd, long periodStart) {
    if (!client) return nullptr;
    // The stored period is looked up even when a start is given, because its record number goes
    // into the records; it is 0 when none matches.
    const qper_BAP stored = PeriodEndingOn(client->InternalId(), periodEnd);
    const DateRange period{periodStart == 0 && stored.is_valid() ? StartOfPeriod(stored) : periodStart, periodEnd};
    // A start of 0 with no stored period to replace it is refused here.
    if (!IsCalendarDay(period.start) || !IsCalendarDay(period.end) || period.end < period.start) return nullptr;

    const BusinessDates business = ReadBusinessDates(client->InternalId());
    const std::vector<DateRange> ctaps = Divide(period, business);
    if (ctaps.size() > kMostCTAPs) {
        const std::string message = "the period of account from " + qdt_DATE_VALUE(period.start).string_value().str() +
                                    " to " + qdt_DATE_VALUE(period.end).string_value().str() +
                                    " needs more than four CTAPs";
        _exgen_error(0, message.c_str(), 0, "CTAPDates", __LINE__);
        return nullptr;
    }

    // The extra element stays zeroed after four CTAPs, so its start date of 0 ends the array.
    // Clearing first removes what a longer result of an earlier call left behind.
    static std::array<ZUNE_CTAP_DATA, kMostCTAPs + 1> records;
    records = {};
    Describe(ctaps, period, static_cast<long>(stored.BAP()), business, records);
    return records.data();
}

}  // namespace Dovu::Platform
