/*
 * Reads the postings of the directors' loan accounts for one involvement, hands out dated views of
 * them converted at an exchange rate, and writes one mark back to the ledger. `Populate` fills the
 * stored postings, and the views are copies, so working on a view changes nothing here. A mark
 * changed on a view reaches the ledger only once `UpdateFromPostingCollectionView` has taken it
 * back and `Persist` has then run.
 */
#include <taxation/client/AccountPeriods.h>
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/corptax/ExchangeRate.h>
#include <taxation/loans/PostingDirectorLoanCollection.h>
#include <taxation/platform/Amounts.h>
#include <taxation/platform/NumberText.h>
#include <taxation/platform/Transaction.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <string>

namespace Dovu::BusinessRules::Taxation {

// Marks that were changed but not saved are lost with the postings.
void CPostingDirectorLoanCollection::Clear() {
    m_postings.clear();
    SetPopulated(false);
}

bool CPostingDirectorLoanCollection::Populate() {
    // Read into a local list first, so a failed read leaves the postings held here as they were. A
    // successful one replaces them all, with any unsaved marks.
    std::vector<TLD_POSTING_DATA> postings;
    if (!ReadLedger(postings)) return false;
    m_postings.assign(postings.begin(), postings.end());
    return true;
}

// The ledger owns every bit of a posting's flags but the mark, and may have changed them since the read.
// So the flags are read again within the save, and only the mark is changed on what the ledger holds then,
// and only where it was changed here: another writer may have marked the posting since. A posting that the
// ledger no longer holds has no flags to change.
bool CPostingDirectorLoanCollection::Persist() {
    // With no mark changed, the save succeeds without touching the ledger.
    if (std::ranges::none_of(m_postings, &CPostingRecord::IsMarkChanged)) return true;
    return Save([this] {
        std::vector<TLD_POSTING_DATA> ledger;
        // Besides the flags, this read refreshes the posting entry that the update call below
        // passes on.
        if (!ReadLedger(ledger)) return false;
        std::map<long, long> ledgerFlags;
        for (const TLD_POSTING_DATA& posting : ledger) {
            // Copied, since a field of the packed record may lie at any address.
            ledgerFlags.emplace(PostingField(posting.number), PostingField(posting.flags));
        }

        return SaveEach(m_postings, [&](CPostingRecord& posting) {
            const auto held = ledgerFlags.find(posting.get_number());
            if (held == ledgerFlags.end() || !posting.IsMarkChanged()) return true;
            constexpr long kMark = CPostingRecord::kRefersToPreviousPeriod;
            // All bits come from the ledger but the mark, which comes from here. Were the mark the
            // bit 4, with 9 in the ledger and 6 here, the result would be 9 | 4 = 13.
            const long flags = (held->second & ~kMark) | (posting.get_flags() & kMark);
            // Nothing is written when the ledger already has the mark as it is wanted. Any result
            // of the update but 1 counts as a failure.
            if (flags != held->second && ap_update_account_posting_flags(GetClient().InternalId(), GetPostingEntry(),
                                                                         posting.get_number(), flags) != 1) {
                return false;
            }
            // Also reached when no write was needed, since the ledger then agrees with the mark
            // here. A posting that the ledger no longer holds returns earlier and is not noted as
            // stored.
            posting.NoteMarkStored();
            return true;
        });
    });
}

bool CPostingDirectorLoanCollection::ReadLedger(std::vector<TLD_POSTING_DATA>& postings) {
    // Built once, at the first call, and reused by later ones.
    static const std::vector<DOVU_ACCOUNT> accounts(std::begin(m_loanDirectorsAccount),
                                                    std::end(m_loanDirectorsAccount));
    const auto period = GetPeriod();
    // Without the period there is no end date to ask the ledger for.
    if (!period) return false;

    // The call takes the entry by address and may change it, so it works on a copy, which is kept
    // only when the read succeeds.
    unsigned long postingEntry = GetPostingEntry();
    if (ap_get_account_postings_for_pdo(GetClient().InternalId(), &postingEntry, &accounts,
                                        GetInvolvement().InternalId(), period->GetEndDate(), &postings) == 0) {
        return false;
    }
    SetPostingEntry(postingEntry);
    return true;
}

counted_ptr<CBrokerAccountPeriod> CPostingDirectorLoanCollection::GetPeriod() const {
    return Broker::GetAccountPeriods(GetClient())->GetAccountPeriod(GetPeriodRecNo());
}

void CPostingDirectorLoanCollection::GetActivePostingCollectionView(std::vector<CPostingRecord>& out, long start,
                                                                    long end, CTAPNo ctap) const {
    GetActivePostingCollectionViewAtRate(out, start, end, ConversionRateOf(GetClient(), GetPeriodRecNo(), ctap));
}

void CPostingDirectorLoanCollection::GetActivePostingCollectionViewAtRate(std::vector<CPostingRecord>& out, long start,
                                                                          long end, double conversionRate) const {
    // Both steps below filter this one view, so a posting reaches `out` at most once. Those not
    // brought forward go to the end; those brought forward, if they count, go to the front, ahead
    // of anything `out` held before the call.
    std::vector<CPostingRecord> view;
    GetPostingCollectionViewAtRate(view, start, end, conversionRate);
    GetActivePostingCollectionWithSubAccountGreaterThanOne(out, view);
    GetActivePostingCollectionWithSubAccountOneAndOverallCredit(out, view);
}

double CPostingDirectorLoanCollection::GetBalanceBefore(long date, CTAPNo ctap) const {
    return GetBalanceBeforeAtRate(date, ConversionRateOf(GetClient(), GetPeriodRecNo(), ctap));
}

double CPostingDirectorLoanCollection::GetBalanceBeforeAtRate(long date, double conversionRate) const {
    constexpr long kFirstDay = 1;
    // Days count from 1, so nothing can lie before the first one, and the range below would be
    // empty.
    if (date <= kFirstDay) return 0;
    std::vector<CPostingRecord> view;
    // The day itself is left out: for day 100 the view runs from 1 to 99. Postings brought forward
    // are included, unlike in the active views, where they may be dropped.
    GetPostingCollectionViewAtRate(view, kFirstDay, date - 1, conversionRate);
    double balance = 0;
    for (const CPostingRecord& posting : view) balance += posting.get_amount();
    return balance;
}

double CPostingDirectorLoanCollection::ConversionRateOf(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap) {
    const double rate = Broker::GetExchangeRate(client, periodRecNo, ctap)->GetExchangeRate();
    // A rate of 0, below 0 or not a number gives 1, so the views that are asked for by CTAP
    // convert only at rates above 0.
    return rate > 0 ? rate : 1;
}

void CPostingDirectorLoanCollection::GetPostingCollectionView(std::vector<CPostingRecord>& out, long start, long end,
                                                              CTAPNo ctap) const {
    GetPostingCollectionViewAtRate(out, start, end, ConversionRateOf(GetClient(), GetPeriodRecNo(), ctap));
}

void CPostingDirectorLoanCollection::GetPostingCollectionViewAtRate(std::vector<CPostingRecord>& out, long start,
                                                                    long end, double conversionRate) const {
    for (const CPostingRecord& posting : m_postings) {
        if (!posting.IsDateInPeriod({start, end})) continue;
        // Appends to `out` without clearing it. The copy is what gets converted, so the stored
        // posting keeps its amount and another call may use another rate.
        CPostingRecord& converted = out.emplace_back(posting);
        converted.AdjustAmountByExchangeRate(conversionRate);
        // No loan is worked from pounds that a double cannot hold to the penny: the fault is of what is stored.
        if (!(std::abs(converted.get_amount()) < kMoneyBound)) {
            // The negated test also catches an amount that is not a number, which a plain `>=`
            // would let through. `out` may already hold earlier postings when this is thrown, so
            // it is not a complete view.
            throw StorageError("LedgerPosting " + std::to_string(posting.get_number()) + " of " +
                               ExactText(posting.get_amount()) + " at the exchange rate " +
                               GeneralText(conversionRate, 6) + " is " + GeneralText(converted.get_amount(), 6) +
                               " pounds, past the largest amount held to the penny, so the loans are not read");
        }
    }
}

void CPostingDirectorLoanCollection::GetActivePostingCollectionWithSubAccountGreaterThanOne(
    std::vector<CPostingRecord>& out, const std::vector<CPostingRecord>& view) const {
    // What counts is whether the posting is a brought forward one, not a comparison of sub-account
    // numbers. The order of the view is kept.
    std::ranges::remove_copy_if(view, std::back_inserter(out), &CPostingRecord::IsDirectorsBroughtForwardPosting);
}

// A debit brought forward was taxed in the period in which it was lent; a credit reduces this period's loans.
void CPostingDirectorLoanCollection::GetActivePostingCollectionWithSubAccountOneAndOverallCredit(
    std::vector<CPostingRecord>& out, const std::vector<CPostingRecord>& view) const {
    std::vector<CPostingRecord> broughtForward;
    std::ranges::copy_if(view, std::back_inserter(broughtForward), &CPostingRecord::IsDirectorsBroughtForwardPosting);
    double balance = 0;
    for (const CPostingRecord& posting : broughtForward) balance += posting.get_amount();
    // Debits are above 0 and credits below, and the postings go in all together or not at all. 300
    // and -500 come to -200, so both are added; 500 and -300 come to 200, so neither is.
    if (IsNegative(balance)) out.insert(out.begin(), broughtForward.begin(), broughtForward.end());
}

void CPostingDirectorLoanCollection::UpdateFromPostingCollectionView(const std::vector<CPostingRecord>& view) {
    std::map<long, const CPostingRecord*> byNumber;
    for (const CPostingRecord& posting : view) {
        // Postings whose mark was not changed are left out, so the loop below does not touch their
        // stored counterparts. If a number occurs twice among the changed ones, the last counts.
        if (posting.IsMarkChanged()) byNumber[posting.get_number()] = &posting;
    }
    for (CPostingRecord& posting : m_postings) {
        // Matched by number, since a view may hold fewer postings than are stored, and in another
        // order.
        if (const auto found = byNumber.find(posting.get_number()); found != byNumber.end()) posting = *found->second;
    }
}

counted_ptr<CPostingDirectorLoanCollection> CPostingsFactory::CreatePostingDirectorLoanCollection(
    const KOMA_INT_REF& client, long periodRecNo, const KOMA_INT_REF& involvement, unsigned long postingEntry) {
    return counted_ptr(new CPostingDirectorLoanCollection(client, periodRecNo, involvement, postingEntry));
}

}  // namespace Dovu::BusinessRules::Taxation
