/*
 * Finds a date of the law by its key and tests periods against it. GetDate expands the date list
 * into a switch, and the tests reach it through IsPeriodOnOrAfter, the one place that turns away a
 * key with no date. Nothing is stored, so calls may come in any order.
 */
#include <taxation/client/AccountPeriods.h>
#include <taxation/legislation/LegislationDates.h>

namespace Dovu::BusinessRules::Taxation {

using Dates = CBusinessTaxLegislationDates;

counted_ptr<Dates> Dates::Create() {
    return counted_ptr(new Dates);
}

qdt_DATE_VALUE Dates::GetDate(DateId id) {
// The date is built at compile time, so a row with a year that makes an empty date stops the
// build, as does a row of year 0 that makes a real one.
#define DATE_CASE(name, number, day, month, year)                                \
    case name: {                                                                 \
        constexpr qdt_DATE_VALUE kDate(day, month, year);                        \
        static_assert(kDate.is_empty() == (year == 0), "there is no such date"); \
        return kDate;                                                            \
    }
    // Two rows with the same number would be duplicate case labels and fail to compile. A number
    // that is in no row, which a caller can pass as a plain integer, falls through to the empty
    // date.
    switch (id) { DOVU_LEGISLATION_DATES(DATE_CASE) }
    return {};
}

bool Dates::DoesPeriodStraddleDate(DateId id, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) {
    return start < GetDate(id) && DoesPeriodEndOnOrAfter(id, end);
}

bool Dates::DoesPeriodStartAfter(DateId id, const qdt_DATE_VALUE& start) {
    return IsPeriodOnOrAfter(id, start) && start != GetDate(id);
}

bool Dates::IsPeriodOnOrAfter(DateId id, const qdt_DATE_VALUE& start) {
    const qdt_DATE_VALUE date = GetDate(id);
    // The empty date has to be ruled out first, or the answer would rest on how an empty date
    // compares with a real one.
    return !date.is_empty() && date <= start;
}

bool Dates::DoesPeriodEndOnOrAfter(DateId id, const qdt_DATE_VALUE& end) {
    return IsPeriodOnOrAfter(id, end);
}

bool Dates::IsDateWithinPeriod(DateId id, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) {
    return start <= GetDate(id) && DoesPeriodEndOnOrAfter(id, end);
}

bool Dates::DoesPeriodContainOrStartAfter(DateId id, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) {
    // The first half still holds for a reversed period that starts on or after the date but ends
    // before it, where a test of the end alone would say no.
    return IsPeriodOnOrAfter(id, start) || IsDateWithinPeriod(id, start, end);
}

// Defined here because the client model lies below the law.
bool CBrokerAccountPeriod::QualifiesForEnvironmentalAllowance() const {
    // Only the end counts: a period that began before 17 April 2002 qualifies if it ends on that
    // day or later.
    return Dates::DoesPeriodEndOnOrAfter(ENVIRONALLOWSTARTDATE, qdt_DATE_VALUE(m_endDate));
}

}  // namespace Dovu::BusinessRules::Taxation
