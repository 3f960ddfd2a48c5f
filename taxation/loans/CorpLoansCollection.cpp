#include <taxation/loans/CorpLoansCollection.h>
#include <taxation/platform/Transaction.h>

#include <algorithm>

namespace Dovu::BusinessRules::Taxation {

CCorpLoansCollection::CCorpLoansCollection(const CCorpLoansCollection& other) : CCorpLoansCollection() {
    *this = other;
}

CCorpLoansCollection& CCorpLoansCollection::operator=(const CCorpLoansCollection& other) {
    if (this == &other) return *this;
    CCorpLoansCollection::Clear();
    CCorpBusinessObjectBase::operator=(other);
    CBusinessObjectBaseImpl::operator=(other);
    CopyMap(other.m_loans);
    SetPopulated(true);
    return *this;
}

// Saved through a copy, the edited collection would go on comparing with what it first read: a second save of
// it would put back what another writer stored since, and find its own new lines taken.
bool CCorpLoansCollection::PersistCopyOf(CCorpLoansCollection& edited) {
    if (!edited.EnsurePersisted()) return false;
    if (&edited == this) return true;
    // A host may hold the pages and lines that the copies replace: a change to one of them would reach no save.
    for (const auto& [ctap, page] : m_loans) {
        if (!page) continue;
        m_detached.emplace_back(page, *page);
        page->DetachWithItsLines();
    }
    *this = edited;
    return true;
}

// A C++ host's change to a detached line passes no check on its way in, so the save that it meant to reach says
// that it is not saved, rather than true. It says so once for each change: the host has been told, and may save
// what the collection holds.
bool CCorpLoansCollection::Persist() {
    const auto changed = std::ranges::find_if(
        m_detached, [](const auto& detached) { return !detached.first->HoldsWhatIsIn(detached.second); });
    if (changed != m_detached.end()) {
        changed->second = *changed->first;
        throw StorageError(
            "A page or line of loans was changed after a later save replaced it in the broker's collection, so the "
            "change is not saved; take it from the collection again.");
    }
    return PersistImpl(this);
}

void CCorpLoansCollection::CopyMap(const std::map<CTAPNo, counted_ptr<CCorpLoan>>& loans) {
    for (const auto& [ctap, loan] : loans) {
        if (loan) SetCorpLoanForCTAP(ctap, counted_ptr(new CCorpLoan(*loan)));
    }
}

void CCorpLoansCollection::Clear() {
    m_loans.clear();
    SetPopulated(false);
}

counted_ptr<CCorpLoan> CCorpLoansCollection::GetCorpLoanForCTAP(CTAPNo ctap) const {
    const auto found = m_loans.find(ctap);
    return found == m_loans.end() ? counted_ptr<CCorpLoan>() : found->second;
}

counted_ptr<CCorpLoan> CCorpLoansCollection::GetLastCorpLoan() const {
    counted_ptr<CCorpLoan> last;
    for (const CTAPNo ctap : periodIndexes) {
        if (const auto loan = GetCorpLoanForCTAP(ctap)) last = loan;
    }
    return last;
}

void CCorpLoansCollection::UpdateLoanData() {
    counted_ptr<CCorpLoan> previous;
    for (const CTAPNo ctap : periodIndexes) {
        const auto loan = GetCorpLoanForCTAP(ctap);
        if (loan && previous) loan->BringForward(previous, false);
        previous = loan;
    }
}

bool CCorpLoansCollection::BringForward(counted_ptr<CCorpLoansCollection> previous) {
    if (!previous || previous->ReadFaulted()) return false;
    const auto last = previous->GetLastCorpLoan();
    const auto first = GetCorpLoanForCTAP(CTAP_FIRST);
    if (!last || !first) return false;
    first->BringForward(last, false);
    return true;
}

void CCorpLoansCollection::BringForwardReport(std::vector<CCorpLoanBFReportData>& report) const {
    if (const auto last = GetLastCorpLoan()) last->BringForwardReport(report);
}

}  // namespace Dovu::BusinessRules::Taxation
