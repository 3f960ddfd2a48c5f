#include <taxation/client/AccountPeriods.h>
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/corptax/ExchangeRate.h>
#include <taxation/loans/PostingDirectorLoanCollection.h>
#include <taxation/platform/Amounts.h>
#include <taxation/platform/Transaction.h>

#include <algorithm>
#include <iterator>
#include <map>

namespace Dovu::BusinessRules::Taxation {

void CPostingDirectorLoanCollection::Clear() {
    m_postings.clear();
    SetPopulated(false);
}

bool CPostingDirectorLoanCollection::Populate() {
    static const std::vector<DOVU_ACCOUNT> accounts(std::begin(m_loanDirectorsAccount),
                                                    std::end(m_loanDirectorsAccount));
    const auto period = GetPeriod();
    if (!period) return false;

    unsigned long postingEntry = GetPostingEntry();
    std::vector<TLD_POSTING_DATA> postings;
    if (ap_get_account_postings_for_pdo(GetClient().InternalId(), &postingEntry, &accounts,
                                        GetInvolvement().InternalId(), period->GetEndDate(), &postings) == 0) {
        return false;
    }
    m_postings.assign(postings.begin(), postings.end());
    SetPostingEntry(postingEntry);
    return true;
}

bool CPostingDirectorLoanCollection::Persist() {
    return SaveEach(m_postings, [this](const CPostingRecord& posting) {
        return ap_update_account_posting_flags(GetClient().InternalId(), GetPostingEntry(), posting.get_number(),
                                               posting.get_flags()) == 1;
    });
}

counted_ptr<CBrokerAccountPeriod> CPostingDirectorLoanCollection::GetPeriod() const {
    return Broker::GetAccountPeriods(GetClient())->GetAccountPeriod(GetPeriodRecNo());
}

void CPostingDirectorLoanCollection::GetActivePostingCollectionView(std::vector<CPostingRecord>& out, long start,
                                                                    long end, CTAPNo ctap) const {
    std::vector<CPostingRecord> view;
    GetPostingCollectionView(view, start, end, ctap);
    GetActivePostingCollectionWithSubAccountGreaterThanOne(out, view);
    GetActivePostingCollectionWithSubAccountOneAndOverallCredit(out, view);
}

void CPostingDirectorLoanCollection::GetPostingCollectionView(std::vector<CPostingRecord>& out, long start, long end,
                                                              CTAPNo ctap) const {
    const double rate = Broker::GetExchangeRate(GetClient(), GetPeriodRecNo(), ctap)->GetExchangeRate();
    for (const CPostingRecord& posting : m_postings) {
        if (!posting.IsDateInPeriod({start, end})) continue;
        out.emplace_back(posting).AdjustAmountByExchangeRate(rate > 0 ? rate : 1);
    }
}

void CPostingDirectorLoanCollection::GetActivePostingCollectionWithSubAccountGreaterThanOne(
    std::vector<CPostingRecord>& out, const std::vector<CPostingRecord>& view) const {
    std::ranges::remove_copy_if(view, std::back_inserter(out), &CPostingRecord::IsDirectorsBroughtForwardPosting);
}

// A debit brought forward was taxed in the period in which it was lent; a credit reduces this period's loans.
void CPostingDirectorLoanCollection::GetActivePostingCollectionWithSubAccountOneAndOverallCredit(
    std::vector<CPostingRecord>& out, const std::vector<CPostingRecord>& view) const {
    std::vector<CPostingRecord> broughtForward;
    std::ranges::copy_if(view, std::back_inserter(broughtForward), &CPostingRecord::IsDirectorsBroughtForwardPosting);
    double balance = 0;
    for (const CPostingRecord& posting : broughtForward) balance += posting.get_amount();
    if (IsNegative(balance)) out.insert(out.begin(), broughtForward.begin(), broughtForward.end());
}

void CPostingDirectorLoanCollection::UpdateFromPostingCollectionView(const std::vector<CPostingRecord>& view) {
    std::map<long, const CPostingRecord*> byNumber;
    for (const CPostingRecord& posting : view) byNumber[posting.get_number()] = &posting;
    for (CPostingRecord& posting : m_postings) {
        if (const auto found = byNumber.find(posting.get_number()); found != byNumber.end()) posting = *found->second;
    }
}

counted_ptr<CPostingDirectorLoanCollection> CPostingsFactory::CreatePostingDirectorLoanCollection(
    const KOMA_INT_REF& client, long periodRecNo, const KOMA_INT_REF& involvement, unsigned long postingEntry) {
    return counted_ptr(new CPostingDirectorLoanCollection(client, periodRecNo, involvement, postingEntry));
}

}  // namespace Dovu::BusinessRules::Taxation
