/*
 * Builds a client's periods of account from the end dates of stored records and answers lookups on
 * the list. Populate reads the records, drops the non-annual ones if the type asks for it, makes
 * sure the trading dates are there and then chains the periods: each start is worked out from the
 * end before it. The records must therefore arrive in date order. The first start has no earlier
 * end to follow, so it comes from the trading dates.
 */
#include <taxation/client/AccountPeriods.h>
#include <taxation/client/TradingDates.h>
#include <taxation/core/detail/BrokerAlias.h>

#include <algorithm>
#include <stdexcept>

namespace Dovu::BusinessRules::Taxation {
namespace {

using Period = counted_ptr<CBrokerAccountPeriod>;

// Searches from the back, so if several periods match, the latest in the list wins. No match gives
// an empty handle.
template <class Predicate>
Period LastWhere(const std::vector<Period>& periods, Predicate matches) {
    const auto found = std::find_if(periods.rbegin(), periods.rend(), matches);
    return found == periods.rend() ? Period() : *found;
}

}  // namespace

CBrokerAccountPeriod::CBrokerAccountPeriod(long periodRecNo, long startDate, long endDate, bool generatedStartDate)
    : m_periodRecNo(periodRecNo),
      m_startDate(startDate),
      m_endDate(endDate),
      m_generatedStartDate(generatedStartDate) {}

Period CBrokerAccountPeriod::Create(long periodRecNo, long startDate, long endDate, bool generatedStartDate) {
    return counted_ptr(new CBrokerAccountPeriod(periodRecNo, startDate, endDate, generatedStartDate));
}

// Counts the tax years from the one holding the start to the one holding the end, both included. A
// period from 1/1/2020 to 31/12/2020 runs from tax year 2020 to 2021, so 2021 - 2020 + 1 = 2.
int CBrokerAccountPeriod::GetNumberOfTaxYearsInPeriod() const {
    return qper_BAP::ends_in_tax_year(m_endDate) - qper_BAP::ends_in_tax_year(m_startDate) + 1;
}

// The generated-start flag is left out, so two periods that differ in that alone count as the
// same. An empty handle matches nothing.
bool CBrokerAccountPeriod::Compare(const Period& other) const {
    return other && m_periodRecNo == other->m_periodRecNo && m_startDate == other->m_startDate &&
           m_endDate == other->m_endDate;
}

std::string CBrokerAccountPeriod::GetUIPeriodRepresentation() const {
    const qdt_DATE_VALUE end(m_endDate);
    return std::to_string(end.day()) + '/' + std::to_string(end.month()) + '/' + std::to_string(end.year());
}

// A start that falls on the date itself also moves back. With a start of 1/4/2020 and a date of
// 15/6/2018, it steps to 1/4/2019 and then 1/4/2018, which is earlier, and stops. The loop also
// stops at the first calendar year, so for a very early date the result may not lie before it.
long CBrokerAccountPeriod::MakeAccountPeriodStartDateFromDate(long date) const {
    qdt_DATE_VALUE start(m_startDate);
    while (start.day_number() >= date && start.year() > kFirstCalendarYear) start.set_year(start.year() - 1);
    return start.day_number();
}

void CBrokerAccountPeriod::Clear() {
    m_periodRecNo = m_startDate = m_endDate = 0;
    m_generatedStartDate = false;
}

counted_ptr<CAccountPeriodCollection> CAccountPeriodCollection::Create(const KOMA_INT_REF& client, PeriodType type) {
    return counted_ptr(new CAccountPeriodCollection(client, type));
}

Period CAccountPeriodCollection::GetAccountPeriod(long periodRecNo) const {
    return LastWhere(m_periods, [&](const Period& period) { return period->GetPeriodRecNo() == periodRecNo; });
}

Period CAccountPeriodCollection::GetAccountPeriodByDate(long date) const {
    return LastWhere(m_periods, [&](const Period& period) { return period->IsInPeriod(date); });
}

Period CAccountPeriodCollection::GetPreviousAccountPeriod(long periodRecNo) const {
    return Neighbour(periodRecNo, -1);
}

Period CAccountPeriodCollection::GetNextAccountPeriod(long periodRecNo) const {
    return Neighbour(periodRecNo, 1);
}

// Serves both directions. Stepping off either end asks HandleAt for index -1 or the size of the
// list, which gives an empty handle, so the first period has no previous one and the last has no
// next.
Period CAccountPeriodCollection::Neighbour(long periodRecNo, int step) const {
    const auto found = std::ranges::find(m_periods, periodRecNo, &CBrokerAccountPeriod::GetPeriodRecNo);
    return found == m_periods.end() ? Period() : HandleAt(m_periods, found - m_periods.begin() + step);
}

Period CAccountPeriodCollection::GetAccountPeriodFromIndex(int index) const {
    Period period = HandleAt(m_periods, index);
    if (!period) throw std::out_of_range("invalid vector subscript");
    return period;
}

counted_ptr<CAccountPeriodCollection> CAccountPeriodCollection::GetPreviousAccountPeriods(int periodRecNo) const {
    // The new list is of the annual type whatever the type of this one. Calling Populate on it
    // would replace the copies with all the client's annual periods.
    const auto previous = Create(m_client);
    const Period given = GetAccountPeriod(periodRecNo);
    if (!given) return previous;

    for (const Period& period : m_periods) {
        // The given period drops out here as well, since it ends no earlier than it starts.
        if (period->GetEndDate() >= given->GetStartDate()) continue;
        previous->AddAccountPeriod(period->GetPeriodRecNo(), period->GetStartDate(), period->GetEndDate(),
                                   period->GetStartDate() != 0);
    }
    return previous;
}

bool CAccountPeriodCollection::DoesFirstAccountingPeriodEndInTaxYear(const qdt_DATE_VALUE& date) const {
    const Period period = GetAccountPeriodByDate(date.day_number());
    // A list that was not read from the store, such as one from GetPreviousAccountPeriods, gives
    // false. For 1/2/2020 in a period ending 31/3/2020 the years are both 2020, so the result is
    // true; for 1/7/2020 in one ending 31/12/2020 they are 2021 and 2020, so it is false.
    return m_readFromStore && period && qper_BAP::ends_in_tax_year(period->GetEndDate()) == date.year();
}

bool CAccountPeriodCollection::Compare(const counted_ptr<CAccountPeriodCollection>& other) const {
    // The size test matters: without it, a list would match any longer list that contains all its
    // periods.
    return other && Size() == other->Size() && std::ranges::all_of(m_periods, [&](const Period& period) {
               return period->Compare(other->GetAccountPeriod(period->GetPeriodRecNo()));
           });
}

void CAccountPeriodCollection::Clear() {
    m_periods.clear();
    m_readFromStore = false;
    SetPopulated(false);
}

bool CAccountPeriodCollection::Populate() {
    // Emptied first, so that a second read does not add to the first and a false return leaves no
    // old periods behind.
    m_periods.clear();
    std::vector<qper_BAP> records;
    m_type == ALL_PERIODS ? GetAllBAP(records) : GetAllAnnualBAP(records);
    // Without the trading dates the first period would get a wrong start.
    if (!records.empty() && !Broker::GetTradingDates(m_client)->IsPopulated()) return false;
    PopulateFromBAPCollection(records);
    m_readFromStore = true;
    return true;
}

void CAccountPeriodCollection::GetAllBAP(std::vector<qper_BAP>& records) const {
    const auto client = static_cast<unsigned long>(m_client.InternalId());
    qper_BAP_FCB cursor;
    qper_BAP record;
    for (bool found = cursor.first_by_client(client, record); found; found = cursor.next_by_client(client, record)) {
        records.push_back(record);
    }
}

void CAccountPeriodCollection::GetAllAnnualBAP(std::vector<qper_BAP>& records) const {
    GetAllBAP(records);
    // Runs before the periods are chained, so the days of a dropped record pass to the next annual
    // period. If annual records end on days 100 and 465 and another kind ends on day 150, the
    // second annual period runs from 101 to 465.
    std::erase_if(records, [](const qper_BAP& record) { return record.period_type() != kAnnualPeriod; });
}

void CAccountPeriodCollection::PopulateFromBAPCollection(const std::vector<qper_BAP>& records) {
    if (records.empty()) return;
    long start = 0;
    bool generated = GetFirstBAPStartDate(records.front(), start);
    for (const qper_BAP& record : records) {
        AddAccountPeriod(static_cast<long>(record.BAP()), start, record.period_end_date(), generated);
        start = record.period_end_date() + 1;
        // Only the first start can be generated; the later ones follow from a stored end date.
        generated = false;
    }
}

// Returns whether the start had to be generated, which is so only when the client has neither an
// incorporation date nor a date on which trade began.
bool CAccountPeriodCollection::GetFirstBAPStartDate(const qper_BAP& first, long& startDate) const {
    const auto dates = Broker::GetTradingDates(m_client);
    startDate =
        StartOfFirstPeriod({dates->GetDateOfIncorporation(), dates->GetDateTradeBegun()}, first.period_end_date());
    return !dates->HasDateOfIncorporation() && !dates->HasDateTradeBegun();
}

// Appends without checking order, overlap or duplicates; the caller must add periods in date order
// for Neighbour to work.
bool CAccountPeriodCollection::AddAccountPeriod(long periodRecNo, long startDate, long endDate,
                                                bool generatedStartDate) {
    m_periods.push_back(CBrokerAccountPeriod::Create(periodRecNo, startDate, endDate, generatedStartDate));
    return true;
}

}  // namespace Dovu::BusinessRules::Taxation
