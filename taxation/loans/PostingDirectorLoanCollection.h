#pragma once

#include <taxation/core/DataKeys.h>
#include <taxation/loans/PostingRecord.h>

#include <vector>

namespace Dovu::BusinessRules::Taxation {

class CBrokerAccountPeriod;

/// The postings on one director's loan accounts in a period of account. Only their flags are ever stored.
class DOVU_API CPostingDirectorLoanCollection : public CBusinessObjectBase, public CPostingDataKey {
public:
    /// The directors' loan accounts. Sub-account 1 of each holds the balance brought forward.
    static constexpr DOVU_ACCOUNT m_loanDirectorsAccount[] = {
        {727, 1}, {727, 2}, {727, 3}, {727, 4}, {727, 5}, {727, 21}, {727, 22}, {727, 23}, {727, 24}, {727, 25},
        {728, 1}, {728, 2}, {728, 3}, {728, 4}, {728, 5}, {728, 21}, {728, 22}, {728, 23}, {728, 24}, {728, 25},
        {730, 1}, {730, 2}, {730, 3}, {730, 4}, {730, 5}, {730, 21}, {730, 22}, {730, 23}, {730, 24}, {730, 25},
    };

    CPostingDirectorLoanCollection() = default;
    /// The involvement is the director's own client reference. Posting entry 0 asks for the period's.
    CPostingDirectorLoanCollection(const KOMA_INT_REF& client, long periodRecNo, const KOMA_INT_REF& involvement,
                                   unsigned long postingEntry)
        : CPostingDataKey(client, periodRecNo, involvement, postingEntry) {}

    /// Also resets `IsPopulated`.
    void Clear() override;
    /// False when the client has no such annual period. The key takes the posting entry that the ledger used.
    bool Populate() override;
    /// Stores the mark of each posting, `CPostingRecord::kRefersToPreviousPeriod`, and leaves the ledger's
    /// other flags as the ledger holds them at the save.
    bool Persist() override;

    const std::vector<CPostingRecord>& GetCollection() const { return m_postings; }
    /// An empty handle when the client has no such annual period.
    counted_ptr<CBrokerAccountPeriod> GetPeriod() const;

    /// Adds copies of the postings from `start` to `end` to `out`, converted to pounds at the CTAP's exchange
    /// rate. Those brought forward go to the front when together they are a credit, and are otherwise left out.
    void GetActivePostingCollectionView(std::vector<CPostingRecord>& out, long start, long end, CTAPNo ctap) const;

    /// The balance of the postings dated before `date`, converted to pounds at the CTAP's exchange rate: what
    /// the earlier CTAPs of the period leave on the director's accounts to the CTAP that starts on `date`.
    /// Below 0 it is a credit. Every posting counts, whatever its mark.
    double GetBalanceBefore(long date, CTAPNo ctap) const;

    /// What the CTAP's postings are multiplied by to give pounds: its exchange rate, or 1 where it has none. It reads
    /// the rate, so a reader of several directors' postings asks once and gives it to the two below.
    static double ConversionRateOf(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap);
    void GetActivePostingCollectionViewAtRate(std::vector<CPostingRecord>& out, long start, long end,
                                              double conversionRate) const;
    double GetBalanceBeforeAtRate(long date, double conversionRate) const;

    /// Takes back the postings of a view, matched by number, so that their flags can be stored.
    void UpdateFromPostingCollectionView(const std::vector<CPostingRecord>& view);

protected:
    void GetPostingCollectionView(std::vector<CPostingRecord>& out, long start, long end, CTAPNo ctap) const;
    void GetPostingCollectionViewAtRate(std::vector<CPostingRecord>& out, long start, long end,
                                        double conversionRate) const;
    void GetActivePostingCollectionWithSubAccountGreaterThanOne(std::vector<CPostingRecord>& out,
                                                                const std::vector<CPostingRecord>& view) const;
    void GetActivePostingCollectionWithSubAccountOneAndOverallCredit(std::vector<CPostingRecord>& out,
                                                                     const std::vector<CPostingRecord>& view) const;

private:
    /// The ledger's postings for the key, as they are now.
    bool ReadLedger(std::vector<TLD_POSTING_DATA>& postings);

    std::vector<CPostingRecord> m_postings;
};

/// Makes the collections of directors' postings.
class DOVU_API CPostingsFactory {
public:
    /// Not populated yet.
    static counted_ptr<CPostingDirectorLoanCollection> CreatePostingDirectorLoanCollection(
        const KOMA_INT_REF& client, long periodRecNo, const KOMA_INT_REF& involvement, unsigned long postingEntry);
};

}  // namespace Dovu::BusinessRules::Taxation
