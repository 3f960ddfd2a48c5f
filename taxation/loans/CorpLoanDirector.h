#pragma once

#include <taxation/loans/CorpLoanParticipant.h>
#include <taxation/loans/PostingRecord.h>

#include <vector>

namespace Dovu::BusinessRules::Taxation {

/// A director's line of the CT600A page. The loan outstanding comes from the postings on the director's
/// loan accounts, unless the user overwrites it; a credit that an earlier CTAP of the period leaves on them
/// meets the CTAP's loans. The line is read-only when the director was not in office during the CTAP. Of two
/// terms of office within one CTAP, only the later has the postings.
class DOVU_API CCorpLoanDirector : public CCorpLoanParticipant, public LoanStorage<CCorpLoanDirector> {
    using Storage = LoanStorage<CCorpLoanDirector>;

public:
    CCorpLoanDirector() = default;
    CCorpLoanDirector(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap, long involvementNo)
        : CCorpLoanParticipant(client, periodRecNo, ctap, involvementNo) {}

    /// Also compares the order number, but not the postings.
    bool operator==(const CCorpLoanDirector& other) const;

    /// Also resets the order number, the postings and the balance from earlier CTAPs. Only reading the
    /// collection fills them in again.
    void Clear() override;
    bool Populate() override { return PopulateImpl(this); }
    /// Also stores the flags of the postings.
    bool Persist() override { return PersistImpl(this); }
    bool Delete() override { return DeleteImpl(this); }

    // A director is stored through a strategy of its own, not through the participant's.
    using Storage::DeleteImpl;
    using Storage::GetImpl;
    using Storage::IsSetForCall;
    using Storage::PersistImpl;
    using Storage::PopulateImpl;
    using Storage::SetImpl;

    /// The line's sequence number.
    long GetInvolvementNo() const { return GetSequenceNumber(); }
    void SetInvolvementNo(long number) { SetSequenceNumber(number); }
    long GetDirectorOrderNumber() const { return m_orderNumber; }
    void SetDirectorOrderNumber(long number) { m_orderNumber = number; }
    /// The line's participant reference.
    KOMA_INT_REF GetDirectorClientRef() const { return GetParticipantRef(); }
    void SetDirectorClientRef(const KOMA_INT_REF& reference) { SetParticipantRef(reference); }

    /// The line's own copy of the CTAP's postings, in pounds.
    const std::vector<CPostingRecord>& GetPostingCollection() const { return m_postings; }
    std::vector<CPostingRecord>& GetPostingCollection() { return m_postings; }

    /// What the earlier CTAPs of the period leave on the director's loan accounts, in pounds. A credit, below 0,
    /// meets this CTAP's loans as a credit brought forward does; a debit was charged where it was lent, and
    /// counts for nothing here. Reading the collection sets it; 0 in the first CTAP.
    double GetBalanceFromEarlierCTAPs() const { return m_balanceFromEarlierCTAPs; }
    void SetBalanceFromEarlierCTAPs(double balance) { m_balanceFromEarlierCTAPs = balance; }

    /// The calculated value follows the postings, and is never below 0.
    LoanAmount GetLoanOutstanding() const override;
    LoanAmount GetLoanOutstandingPreSplit() const override;

protected:
    /// Both leave out the postings that are marked as referring to the previous period.
    double GetDirectorLoanTotal() const;
    double GetDirectorLoanTotalPreSplit() const;
    /// What is owed at the end, net of a credit brought forward or left by an earlier CTAP, in its parts lent
    /// before and from the split date: the credits meet the drawings in date order and a repayment repays the
    /// earliest loans, so the part from the split date is what was owed up to what was drawn from it. Neither is
    /// below 0; both 0 unless the line is split.
    void CalcPreAndPostSplitTotals(double& pre, double& post) const;

private:
    /// The credit that the earlier CTAPs of the period leave; 0 or below.
    double CreditFromEarlierCTAPs() const;

    long m_orderNumber = 0;
    std::vector<CPostingRecord> m_postings;
    double m_balanceFromEarlierCTAPs = 0;
};

}  // namespace Dovu::BusinessRules::Taxation
