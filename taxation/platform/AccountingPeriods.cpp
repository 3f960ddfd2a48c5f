/*
 * Reads a client's accounting periods from the store and works out where they begin, since only
 * the end of a period is read. Apart from next_by_client, the public calls of the cursor reload
 * its list through Load, then settle on a position with MoveTo, which sets both m_position and the
 * result. next_by_client continues from that position, so first_by_client has to come before it. A
 * period starts the day after the previous one of its type ends, or, for the first, on a day taken
 * from the dates of the business.
 */
#include <taxation/platform/AccountingPeriods.h>
#include <taxation/platform/Date.h>
#include <taxation/platform/Transaction.h>
#include <taxation/platform/records/BusinessRecords.h>

#include <algorithm>
#include <string>

namespace Dovu::Platform {

using namespace DataAccess::TaxationData;

namespace {

/// A stored day that is no date of the calendar is a fault of the store: counted on, it would carry the
/// periods beyond the calendar and their arithmetic beyond the range of a day number.
long StoredDay(long day, bool emptyAllowed, const std::string& what) {
    // Day 0 passes only where the caller allows a date to be missing.
    if (IsCalendarDay(day) || (emptyAllowed && day == 0)) return day;
    NoteFault();
    throw StorageError(what + " is stored as day " + std::to_string(day) + ", which is no date of the calendar");
}

}  // namespace

// The tax year turns after 5 April: 5 April 2024 gives 2024 and 6 April 2024 gives 2025. The test
// for year 0 keeps the empty date at 0.
int qper_BAP::ends_in_tax_year(long date) {
    const int year = qdt_DATE_VALUE(date).year();
    return year != 0 && date > qb_builddate(5, 4, year) ? year + 1 : year;
}

bool qper_BAP::assign(unsigned long recordNumber, bool) {
    CAccountPeriodDAQuery query;
    query.SetPeriod_recno(static_cast<long>(recordNumber));
    const std::vector<qper_BAP> found = Find(query);
    *this = found.empty() ? qper_BAP() : found.front();
    return is_valid();
}

std::vector<qper_BAP> qper_BAP::Find(CAccountPeriodDAQuery& query) {
    query.ExecuteQuery();
    std::vector<qper_BAP> periods;
    for (const auto* record : query.ResultsOf<CAccountPeriodDAO>()) {
        qper_BAP& period = periods.emplace_back();
        period.m_recordNumber = static_cast<unsigned long>(record->GetPeriod_recno());
        period.m_client = record->GetClient();
        // An end date is required, so 0 is refused here too, and one bad record makes the whole
        // read throw rather than return a list with a gap.
        period.m_endDate = StoredDay(record->GetEnd_date(), false,
                                     "the end of period " + std::to_string(period.m_recordNumber) + " of client " +
                                         std::to_string(period.m_client));
        period.m_type = record->GetPeriod_type();
    }
    return periods;
}

bool qper_BAP_FCB::first_by_client(unsigned long client, qper_BAP& period, bool) {
    Load(static_cast<long>(client));
    return MoveTo(0, period);
}

bool qper_BAP_FCB::next_by_client(unsigned long client, qper_BAP& period) {
    // The loaded list must belong to the client asked for. Otherwise the position goes past the
    // end, and nothing is found. A typed first_by_client leaves a filtered list, so the walk then
    // stays within that type.
    const bool walkingClient = !m_periods.empty() && m_periods.front().m_client == static_cast<long>(client);
    return MoveTo(walkingClient ? m_position + 1 : std::ssize(m_periods), period);
}

bool qper_BAP_FCB::first_by_client(const qper_CLIENT& client, qper_BAP& period, int periodType, bool) {
    Load(static_cast<long>(client.internalId), periodType);
    return MoveTo(0, period);
}

bool qper_BAP_FCB::next_period(const qper_BAP& current, qper_BAP& period, bool) {
    return Step(current, 1, period);
}

bool qper_BAP_FCB::previous_period(const qper_BAP& current, qper_BAP& period, bool) {
    return Step(current, -1, period);
}

bool qper_BAP_FCB::find_for_date(unsigned long client, long date, bool, int periodType, qper_BAP& period, bool) {
    Load(static_cast<long>(client), periodType);
    // The binary search needs the list in order of end date. It gives the first period that ends
    // on or after the date; a date after the last end gives the end of the list, which MoveTo
    // reports as not found.
    const auto found = std::ranges::lower_bound(m_periods, date, {}, &qper_BAP::period_end_date);
    // Only the first period can have days before it that belong to no period, because a later one
    // starts the day after its predecessor ends. StartOfPeriod uses a cursor of its own, so
    // m_periods and the iterator stay intact.
    const bool beforeFirstPeriod =
        found != m_periods.end() && found == m_periods.begin() && date < StartOfPeriod(*found);
    return MoveTo(beforeFirstPeriod ? std::ssize(m_periods) : found - m_periods.begin(), period);
}

bool qper_BAP_FCB::Step(const qper_BAP& current, std::ptrdiff_t step, qper_BAP& period) {
    Load(current.m_client, current.m_type);
    const auto found = std::ranges::find(m_periods, current.BAP(), &qper_BAP::BAP);
    // A record that is no longer in the list gives a position past the end, whichever way the step
    // goes. Stepping back from the first period gives -1, which MoveTo refuses as well.
    return MoveTo(found == m_periods.end() ? std::ssize(m_periods) : found - m_periods.begin() + step, period);
}

void qper_BAP_FCB::Load(long client) {
    CAccountPeriodDAQuery query;
    query.SetClient(client);
    m_periods = qper_BAP::Find(query);
}

void qper_BAP_FCB::Load(long client, int periodType) {
    Load(client);
    std::erase_if(m_periods, [&](const qper_BAP& period) { return period.period_type() != periodType; });
}

bool qper_BAP_FCB::MoveTo(std::ptrdiff_t position, qper_BAP& period) {
    m_position = position;
    const bool found = position >= 0 && position < std::ssize(m_periods);
    period = found ? m_periods[static_cast<std::size_t>(position)] : qper_BAP();
    return found;
}

BusinessDates ReadBusinessDates(long client) {
    CBusinessBaseDAO business;
    business.SetBusiness_no(client);
    business.Read();

    CBusinessInfo_bus_miscDAO details;
    details.SetBus_recno(client);
    details.Read();

    const auto date = [client](long day, const char* what) {
        return StoredDay(day, true, std::string(what) + " of client " + std::to_string(client));
    };
    return {date(details.GetDate_incorporated(), "the date of incorporation"),
            date(business.GetDate_trade_begun(), "the date that trade began"),
            date(business.GetDate_trade_ended(), "the date that trade ceased")};
}

long StartOfFirstPeriod(const BusinessDates& dates, long periodEnd) {
    if (dates.incorporated != 0) return dates.incorporated;
    if (dates.tradeBegun != 0) return dates.tradeBegun;
    // With neither date recorded, an end of 31 December 2023 goes back to 31 December 2022, and
    // the added day makes the start 1 January 2023.
    return qdt_DATE_VALUE(periodEnd).add_year(-1).day_number() + 1;
}

long StartOfPeriod(const qper_BAP& period) {
    qper_BAP previous;
    // The business dates are read only when no earlier period of the same type exists.
    if (qper_BAP_FCB().previous_period(period, previous)) return previous.period_end_date() + 1;
    return StartOfFirstPeriod(ReadBusinessDates(period.client()), period.period_end_date());
}

}  // namespace Dovu::Platform
