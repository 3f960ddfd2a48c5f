/*
 * Holds the people involved in a business and answers which of them were in office in a given
 * period. `Populate` queries the involvements of one business and builds each director through
 * `CInvolvementsFactory`. The period questions then work on that list alone, with
 * `IsDirectorDateInPeriod` as the shared overlap test for listing and counting. Dates are compared
 * as plain day numbers, and both ends of a period count as part of it.
 */
#include <taxation/client/Directors.h>
#include <taxation/platform/records/InvolvementRecords.h>

#include <algorithm>

namespace Dovu::BusinessRules::Taxation {

CInvolvementBase::CInvolvementBase(const KOMA_INT_REF& business, const KOMA_INT_REF& involved, long involvementNo,
                                   long dateStarted, const KOMA_AUDIT& created, long acOrder)
    : m_business(business),
      m_involved(involved),
      m_involvementNo(involvementNo),
      m_dateStarted(dateStarted),
      m_created(created),
      m_acOrder(acOrder) {}

void CInvolvementBase::Clear() {
    m_business = m_involved = {};
    m_involvementNo = m_dateStarted = m_acOrder = 0;
    m_created = {};
    SetPopulated(false);
}

void CDirector::Clear() {
    CInvolvementBase::Clear();
    m_dateEnded = 0;
}

counted_ptr<CDirector> CDirectorCollection::GetDirectorByInvolvementNo(long involvementNo) const {
    return FindHandle(m_directors, involvementNo, &CDirector::GetInvolvementNo);
}

bool CDirectorCollection::IsDirectorDateInPeriod(long dateStarted, long dateEnded, long periodStart,
                                                 long periodEnd) const {
    // Two ranges overlap when each starts no later than the other ends. For the period 100 to 200,
    // a term of 50 to 100 counts, 50 to 99 does not, and one from 200 with end 0 does.
    return dateStarted <= periodEnd && (dateEnded == 0 || dateEnded >= periodStart);
}

void CDirectorCollection::GetActiveDirectorsCollection(std::vector<counted_ptr<CDirector>>& active, long periodStart,
                                                       long periodEnd) const {
    for (const auto& director : m_directors) {
        if (IsDirectorDateInPeriod(director->GetDateStarted(), director->GetDateEnded(), periodStart, periodEnd)) {
            active.push_back(director);
        }
    }
}

int CDirectorCollection::GetNumberOfActiveDirectorsInPeriod(long periodStart, long periodEnd) const {
    // The vector must start empty, because the call below appends to it and its size is the
    // answer.
    std::vector<counted_ptr<CDirector>> active;
    GetActiveDirectorsCollection(active, periodStart, periodEnd);
    return static_cast<int>(active.size());
}

bool CDirectorCollection::DirectorPresentInTaxYearButNotInAP(long firstDay, long lastDay) const {
    // A date of 0 means none is recorded, so it is ruled out before the range test. For days 100
    // to 120, a start on 110 gives true, while a term from 90 with no end gives false, as neither
    // of its dates falls inside.
    const auto within = [&](long date) { return date != 0 && firstDay <= date && date <= lastDay; };
    return std::ranges::any_of(m_directors, [&](const auto& director) {
        return within(director->GetDateStarted()) || within(director->GetDateEnded());
    });
}

void CDirectorCollection::Clear() {
    m_directors.clear();
    SetPopulated(false);
}

bool CDirectorCollection::Populate() {
    // Emptying the list first keeps a second call from doubling the directors.
    m_directors.clear();
    CInvolvementsDAQuery query;
    query.SetBusiness(m_business);
    query.SetType(kDirectorOrPartner);
    query.ExecuteQuery();
    for (const auto* record : query.ResultsOf<CInvolvements_DefaultDAO>()) {
        // The end date and the order are both `long` and stand side by side, so swapping them
        // would still compile.
        Add(CInvolvementsFactory::CreateDirector(record->GetBusiness(), record->GetInvolved(),
                                                 record->GetInvolvement_no(), record->GetDate_started(),
                                                 record->GetCreated(), record->GetEND_DATE(), record->GetAC_ORDER()));
    }
    return true;
}

counted_ptr<CDirector> CInvolvementsFactory::CreateDirector(const KOMA_INT_REF& business, const KOMA_INT_REF& involved,
                                                            long involvementNo, long dateStarted,
                                                            const KOMA_AUDIT& created, long dateEnded, long acOrder) {
    return counted_ptr(new CDirector(business, involved, involvementNo, dateStarted, created, dateEnded, acOrder));
}

counted_ptr<CDirectorCollection> CInvolvementsFactory::CreateDirectorCollection(const KOMA_INT_REF& business) {
    return counted_ptr(new CDirectorCollection(business));
}

}  // namespace Dovu::BusinessRules::Taxation
