/*
 * Keeps the dated changes of one rate or limit and finds the change that applies to a day or a
 * period. `Populate` loads the type's table once through `Add`, which filters by range and date,
 * and then sorts. The lookups that scan for the change in force depend on that order. Most
 * questions about periods rest on `IsStraddled`, which leaves out a change on the first day and
 * counts one on the last.
 */
#include <taxation/legislation/RateChanges.h>
#include <taxation/legislation/detail/Calendar.h>

#include <algorithm>
#include <utility>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr qdt_DATE_VALUE kDefaultRangeEnd(31, 12, 2100);

bool IsStraddled(const CRateChange& change, const qdt_DATE_VALUE& from, const qdt_DATE_VALUE& to) {
    return from < change.GetDate() && change.GetDate() <= to;
}

bool IsIncrease(const CRateChange& change) {
    return change.GetAfter() > change.GetBefore();
}

bool CompareRateChangeByDate(const counted_ptr<CRateChange>& a, const counted_ptr<CRateChange>& b) {
    return a->GetDate() < b->GetDate();
}

}  // namespace

counted_ptr<CRateChange> CRateChange::Create(double before, double after, qdt_DATE_VALUE date) {
    counted_ptr change(new CRateChange(before, after, date));
    change->SetPopulated(true);
    return change;
}

counted_ptr<CRateChangeCollection> CRateChangeCollection::Create(RateChangeType type) {
    // Starting on the first day switches off the range filter in `Add`, so the end date given here
    // shuts nothing out.
    return Create(type, kFirstDay, kDefaultRangeEnd);
}

counted_ptr<CRateChangeCollection> CRateChangeCollection::Create(RateChangeType type, const qdt_DATE_VALUE& from,
                                                                 const qdt_DATE_VALUE& to) {
    return counted_ptr(new CRateChangeCollection(type, from, to));
}

void CRateChangeCollection::Add(counted_ptr<CRateChange> change) {
    // The first change on a date wins, so one added before `Populate` displaces the table's row
    // for that day.
    if (!change || GetRateChangeByDate(change->GetDate())) return;
    // The opening row could not pass the straddle test, as its date does not lie after `m_from`;
    // the first condition lets it in.
    if (m_from == kFirstDay || IsStraddled(*change, m_from, m_to)) m_changes.push_back(std::move(change));
}

counted_ptr<CRateChange> CRateChangeCollection::GetRateChangeByDate(const qdt_DATE_VALUE& date) const {
    return FindHandle(m_changes, date, &CRateChange::GetDate);
}

counted_ptr<CRateChange> CRateChangeCollection::GetPreviousRateChange(const qdt_DATE_VALUE& date) const {
    const auto later = std::ranges::find_if(m_changes, [&](const auto& change) { return change->GetDate() > date; });
    // With no later change the index is that of the last one; if even the first is later it is -1,
    // which gives an empty handle.
    return HandleAt(m_changes, later - m_changes.begin() - 1);
}

counted_ptr<CRateChange> CRateChangeCollection::GetRateChange(const qdt_DATE_VALUE& from,
                                                              const qdt_DATE_VALUE& to) const {
    // Searches backwards to get the latest: corporation tax from 1 January 2011 to 31 December
    // 2012 straddles the changes of April 2011 and April 2012, and 24% governs.
    const auto straddled = std::find_if(m_changes.rbegin(), m_changes.rend(),
                                        [&](const auto& change) { return IsStraddled(*change, from, to); });
    if (straddled != m_changes.rend()) return *straddled;

    counted_ptr<CRateChange> inForce;
    for (const auto& change : m_changes) {
        // Matters for a sub-period of no days: from 1 April 2023 to 31 March 2023, the scan stops
        // at the 2023 change and returns that of 2017, with 19%.
        if (inForce && to < change->GetDate()) break;
        if (change->GetDate() <= from) inForce = change;
    }
    return inForce;
}

double CRateChangeCollection::GetGoverningValue(const qdt_DATE_VALUE& from, const qdt_DATE_VALUE& to) const {
    const auto change = GetRateChange(from, to);
    return change ? change->GetAfter() : 0;
}

counted_ptr<CRateChangeCollection> CRateChangeCollection::GetRateChanges(const qdt_DATE_VALUE& from,
                                                                         const qdt_DATE_VALUE& to) const {
    auto between = Create(m_type);
    for (const auto& change : m_changes) {
        // Both ends are excluded, so a change on the last day is left out here although the period
        // straddles it.
        if (from < change->GetDate() && change->GetDate() < to) {
            between->Add(CRateChange::Create(change->GetBefore(), change->GetAfter(), change->GetDate()));
        }
    }
    return between;
}

bool CRateChangeCollection::DoDatesStraddle(const qdt_DATE_VALUE& from, const qdt_DATE_VALUE& to) const {
    return std::ranges::any_of(m_changes, [&](const auto& change) { return IsStraddled(*change, from, to); });
}

bool CRateChangeCollection::DoesPeriodStraddleRateIncrease(const qdt_DATE_VALUE& from, const qdt_DATE_VALUE& to) const {
    // One rise is enough, even if a later change in the period lowers the value again.
    return std::ranges::any_of(
        m_changes, [&](const auto& change) { return IsStraddled(*change, from, to) && IsIncrease(*change); });
}

bool CRateChangeCollection::DidRateIncreaseOnThisDate(const qdt_DATE_VALUE& date) const {
    const auto change = GetRateChangeByDate(date);
    // The opening row rises from 0, so a positive opening rate counts as an increase on that first
    // day.
    return change && IsIncrease(*change);
}

bool CRateChangeCollection::Populate() {
    if (IsPopulated()) return true;
    PopulateTable();
    // `Add` only appends, so changes added by hand may stand out of order until now.
    std::ranges::sort(m_changes, CompareRateChangeByDate);
    SetPopulated(true);
    return true;
}

}  // namespace Dovu::BusinessRules::Taxation
