/*
 * Fills a posting from the ledger's data, copies it and keeps track of its mark for the previous
 * period. The raw flags stay in the record, while `get_flags` decides whether the mark shows. That
 * visible mark is compared with the one last read or stored, so a save can tell what changed.
 */
#include <taxation/loans/PostingDirectorLoanCollection.h>
#include <taxation/loans/PostingRecord.h>
#include <taxation/platform/Transaction.h>

#include <algorithm>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr int kBroughtForwardSubAccount = 1;

}  // namespace

CPostingRecord::CPostingRecord(const CPostingRecord& other) : CBusinessObjectBase(other) {
    *this = other;
}

CPostingRecord& CPostingRecord::operator=(const CPostingRecord& other) {
    if (this == &other) return *this;
    CBusinessObjectBase::operator=(other);
    m_number = other.m_number;
    m_postedAmount = other.m_postedAmount;
#define COPY_FIELD(Type, Name) m_##Name = other.m_##Name;
    // A copy gets its own mark as read, so a running save that is undone changes only the posting
    // it noted.
    POSTING_FIELDS(COPY_FIELD)
    m_markAsRead = std::make_shared<bool>(*other.m_markAsRead);
    return *this;
}

CPostingRecord& CPostingRecord::operator=(const TLD_POSTING_DATA& data) {
    m_number = data.number;
    m_postedAmount = data.amount;
// The fields come first, because the mark below depends on amount, account and flags.
#define TAKE_FIELD(Type, Name) m_##Name = PostingField(data.Name);
    POSTING_FIELDS(TAKE_FIELD)
    m_markAsRead = std::make_shared<bool>(IsRefersToPreviousPeriodSet());
    return *this;
}

void CPostingRecord::NoteMarkStored() {
    // The lambda must capture the old mark before it is overwritten. It shares the pointer, not
    // the posting.
    IfUndone([markAsRead = m_markAsRead, before = *m_markAsRead] { *markAsRead = before; });
    *m_markAsRead = IsRefersToPreviousPeriodSet();
}

long CPostingRecord::get_flags() const {
    // With flags 0x2000001, an amount of -50 on sub-account 2 gives 0x2000001, and an amount of 50
    // gives 1.
    const bool canBeMarked = HasCreditBalance() && !IsDirectorsBroughtForwardPosting();
    return canBeMarked ? m_flags : m_flags & ~kRefersToPreviousPeriod;
}

bool CPostingRecord::IsDirectorsBroughtForwardPosting() const {
    return m_account.subAccount == kBroughtForwardSubAccount &&
           std::ranges::count(CPostingDirectorLoanCollection::m_loanDirectorsAccount, m_account) != 0;
}

bool CPostingRecord::IsDateInPeriod(std::pair<long, long> period) const {
    const auto [start, end] = period;
    return start <= m_date && m_date <= (end == 0 ? kLargestLong : end);
}

}  // namespace Dovu::BusinessRules::Taxation
