#include <taxation/loans/PostingDirectorLoanCollection.h>
#include <taxation/loans/PostingRecord.h>

#include <algorithm>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr int kBroughtForwardSubAccount = 1;

}  // namespace

CPostingRecord& CPostingRecord::operator=(const TLD_POSTING_DATA& data) {
    m_number = data.number;
    m_postedAmount = data.amount;
#define TAKE_FIELD(Type, Name) m_##Name = PostingField(data.Name);
    POSTING_FIELDS(TAKE_FIELD)
    return *this;
}

long CPostingRecord::get_flags() const {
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
