#pragma once

#include <taxation/loans/CorpLoan.h>

#include <iterator>
#include <map>
#include <utility>
#include <vector>

namespace Dovu::BusinessRules::Taxation {

/// The CT600A pages of a period of account, one for each CTAP.
///
/// A copy shares no page or line with its source, and counts as populated. Bringing forward never drops
/// an overwrite, and stores nothing.
class DOVU_API CCorpLoansCollection : public CCorpBusinessObjectBase, public LoanStorage<CCorpLoansCollection> {
public:
    static constexpr CTAPNo periodIndexes[] = {CTAP_FIRST, CTAP_SECOND, CTAP_THIRD, CTAP_FOURTH};
    static constexpr int periodIndexesLen = std::ssize(periodIndexes);

    CCorpLoansCollection() = default;
    CCorpLoansCollection(const KOMA_INT_REF& client, long periodRecNo)
        : CCorpBusinessObjectBase(client, periodRecNo, CTAP_UNDEFINED) {}
    CCorpLoansCollection(const CCorpLoansCollection& other);
    CCorpLoansCollection& operator=(const CCorpLoansCollection& other);

    /// Also resets `IsPopulated`.
    void Clear() override;
    /// Takes the broker's pages, which are not read again if they are cached, and runs `UpdateLoanData`.
    /// False when the client has no such annual period.
    bool Populate() override { return PopulateImpl(this); }
    /// Refuses where a page or line that a save of a copy detached has been changed since it was detached or last
    /// refused: that change reaches no save.
    bool Persist() override;
    /// False: only single lines are deleted.
    bool Delete() override { return DeleteImpl(this); }

    /// Saves `edited` and then copies it over this collection, as assignment does. `edited` then knows what it
    /// stored, as any saved object does, so that saving it again writes only what changed since. When the save
    /// fails, this collection is left as it was, with the same pages, so that edits which the host then drops
    /// never reach a later save of this one. The pages and lines that the copies replace are detached
    /// (`IsDetached`).
    bool PersistCopyOf(CCorpLoansCollection& edited);

    virtual counted_ptr<CCorpLoansCollection> Clone() const { return counted_ptr(new CCorpLoansCollection(*this)); }

    /// An empty handle when the period has no such CTAP.
    counted_ptr<CCorpLoan> GetCorpLoanForCTAP(CTAPNo ctap) const;
    void SetCorpLoanForCTAP(CTAPNo ctap, counted_ptr<CCorpLoan> loan) { m_loans[ctap] = std::move(loan); }

    /// Brings each page forward from that of the CTAP just before it.
    void UpdateLoanData();

    /// Brings the first page forward from the last of the previous period; false when either is missing, or
    /// the previous period could not be read. `UpdateLoanData` then passes the amounts on to the later pages.
    bool BringForward(counted_ptr<CCorpLoansCollection> previous);

    /// Appends what the next period would bring forward from this one.
    void BringForwardReport(std::vector<CCorpLoanBFReportData>& report) const;

protected:
    void CopyMap(const std::map<CTAPNo, counted_ptr<CCorpLoan>>& loans);

private:
    counted_ptr<CCorpLoan> GetLastCorpLoan() const;

    std::map<CTAPNo, counted_ptr<CCorpLoan>> m_loans;
    /// Each page that a save of a copy detached, and a copy of it as it was then or at its last refusal.
    std::vector<std::pair<counted_ptr<CCorpLoan>, CCorpLoan>> m_detached;
};

}  // namespace Dovu::BusinessRules::Taxation
