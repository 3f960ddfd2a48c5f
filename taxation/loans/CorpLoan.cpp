/*
 * Implements a page of loans that is made up of two optional collections, directors and other
 * participants, and a few answers of its own. Counts, totals and bring-forward are delegated to
 * whichever collections exist, and a missing one adds nothing. Copying is deep, so that a copy can
 * be edited apart from its source and later compared with it through HoldsWhatIsIn.
 */
#include <taxation/loans/CorpLoan.h>
#include <taxation/platform/Amounts.h>

#include <algorithm>

namespace Dovu::BusinessRules::Taxation {
namespace {

using Directors = CCorpLoanDirectorCollection;
using Participants = CCorpLoanParticipantCollection;

template <class Lines>
bool SameLines(const counted_ptr<Lines>& lines, const counted_ptr<Lines>& others) {
    // Two missing collections are the same, but a missing one differs from an empty one. Lines are
    // compared in order, so the same lines in another order also differ.
    if (!lines || !others) return !lines == !others;
    return std::ranges::equal(*lines, *others, [](const auto& line, const auto& other) { return *line == *other; });
}

}  // namespace

// Delegating to the default constructor gives every member a value before the assignment clears
// the page.
CCorpLoan::CCorpLoan(const CCorpLoan& other) : CCorpLoan() {
    *this = other;
}

CCorpLoan& CCorpLoan::operator=(const CCorpLoan& other) {
    if (this == &other) return *this;
    // The qualified call clears this class's part only, even when a derived page is being
    // assigned. Collections that the source lacks stay in place, but empty.
    CCorpLoan::Clear();
    CCorpBusinessObjectBase::operator=(other);
    CBusinessObjectBaseImpl::operator=(other);
    m_released = other.m_released;
    m_upgradeFinished = other.m_upgradeFinished;
    m_totalOutstanding = other.m_totalOutstanding;
    CopyCollections(other);
    // This has to follow Clear, which resets the flag.
    SetPopulated(true);
    return *this;
}

void CCorpLoan::CopyCollections(const CCorpLoan& other) {
    // A new collection replaces the handle, so anyone who still holds the old one keeps the
    // emptied collection, not the copy.
    if (other.m_directors) m_directors = counted_ptr(new Directors(*other.m_directors));
    if (other.m_participants) m_participants = counted_ptr(new Participants(*other.m_participants));
}

void CCorpLoan::DetachWithItsLines() {
    MarkDetached();
    // The lambda is generic because the two collections have different types. Nothing is released:
    // the page still holds its lines afterwards.
    const auto detach = [](auto& lines) {
        if (!lines) return;
        lines->MarkDetached();
        for (const auto& line : *lines) line->MarkDetached();
    };
    detach(m_directors);
    detach(m_participants);
}

bool CCorpLoan::HoldsWhatIsIn(const CCorpLoan& other) const {
    // Client, period and CTAP are not compared here, so the caller must pair the right pages.
    return m_released == other.m_released && m_upgradeFinished == other.m_upgradeFinished &&
           m_totalOutstanding == other.m_totalOutstanding && SameLines(m_directors, other.m_directors) &&
           SameLines(m_participants, other.m_participants);
}

void CCorpLoan::Clear() {
    if (m_directors) m_directors->Clear();
    // A page that is read again makes new collections, and imports afresh into them.
    if (m_participants) {
        m_participants->Clear();
        m_participants->SetLegacyImport(std::nullopt);
    }
    m_totalOutstanding = {};
    m_released = m_upgradeFinished = false;
    SetPopulated(false);
}

unsigned CCorpLoan::NumberOfItems(DirectorCount directors, ParticipantCount participants) const {
    // Each argument is a member function that is called on its collection. Two matching directors
    // and three matching participants give 5; a page not yet read gives 0.
    return (m_directors ? (*m_directors.*directors)() : 0) + (m_participants ? (*m_participants.*participants)() : 0);
}

unsigned CCorpLoan::NumberOfItemsWithData() const {
    return NumberOfItems(&Directors::NumberOfItemsWithData, &Participants::NumberOfItemsWithData);
}

unsigned CCorpLoan::NumberOfItemsWithOutstanding() const {
    return NumberOfItems(&Directors::NumberOfItemsWithOutstanding, &Participants::NumberOfItemsWithOutstanding);
}

unsigned CCorpLoan::NumberOfItemsWithRepaidWithin9Months() const {
    return NumberOfItems(&Directors::NumberOfItemsWithRepaidWithin9Months,
                         &Participants::NumberOfItemsWithRepaidWithin9Months);
}

unsigned CCorpLoan::NumberOfItemsWithRepaidAfter9Months() const {
    return NumberOfItems(&Directors::NumberOfItemsWithRepaidAfter9Months,
                         &Participants::NumberOfItemsWithRepaidAfter9Months);
}

bool CCorpLoan::HasDataTotalLoansOutstanding() const {
    // An overwrite with zero does not count as data.
    return m_totalOutstanding.IsOverwritten() && !IsZero(m_totalOutstanding.GetValue());
}

bool CCorpLoan::RequiredCT600A() const {
    // Lines with data but nothing outstanding do not by themselves make the page required,
    // although HasData is then true.
    return NumberOfItemsWithOutstanding() != 0 || m_released || HasDataTotalLoansOutstanding();
}

CCorpLoanTotals CCorpLoan::GetCorpLoansTotals() const {
    CCorpLoanTotals totals;
    // The tax details are set even when there are no collections to add.
    totals.SetupTaxDetails(GetClient(), GetPeriodRecNo(), GetCTAPNo());
    if (m_directors) totals += m_directors->GetCorpLoansTotals();
    if (m_participants) totals += m_participants->GetCorpLoansTotals();
    return totals;
}

void CCorpLoan::BringForward(counted_ptr<CCorpLoan> previous, bool reset) {
    if (!previous) return;
    // A collection that this page lacks is not created, so the page must have its collections
    // before this call.
    if (m_directors) m_directors->BringForward(previous->m_directors, reset);
    if (m_participants) m_participants->BringForward(previous->m_participants, reset);
}

void CCorpLoan::BringForwardReport(std::vector<CCorpLoanBFReportData>& report) const {
    if (m_directors) m_directors->BringForwardReport(report);
    if (m_participants) m_participants->BringForwardReport(report);
}

void CCorpLoan::ImportLegacyRecords(counted_ptr<CCorpLoan> legacy) {
    if (legacy) {
        // The total and the answer are taken first, because the record given to the participants
        // below is built from this page's new values. Directors are not imported.
        m_totalOutstanding = legacy->m_totalOutstanding;
        m_released = legacy->m_released;
        if (m_participants) {
            m_participants->ImportLegacyRecords(legacy->m_participants);
            m_participants->SetLegacyImport(Participants::LegacyImport{m_released, m_totalOutstanding});
        }
    }
    m_upgradeFinished = true;
}

}  // namespace Dovu::BusinessRules::Taxation
