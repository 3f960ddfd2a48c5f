#pragma once

#include <taxation/core/CorpBusinessObjectBase.h>
#include <taxation/loans/CorpLoanDBAccessBase.h>
#include <taxation/loans/CorpLoanRepayment.h>
#include <taxation/platform/Date.h>

#include <string>

namespace Dovu::BusinessRules::Taxation {

/// One line of the CT600A page: the loans to one participator, who is named by text or by a client reference.
///
/// When the CTAP straddles a change of the s455 rate the line is split: the pre-split amounts hold what
/// falls before the change, and the main ones the rest. Otherwise the pre-split amounts do not count.
/// The host sorts repayments into those made within nine months of the CTAP's end and those made later.
class DOVU_API CCorpLoanParticipant : public CCorpBusinessObjectBase, public LoanStorage<CCorpLoanParticipant> {
public:
    CCorpLoanParticipant() = default;
    /// Looks up the CTAP's dates and its split. `CreateCorpLoanParticipant` gives a line that can be stored.
    CCorpLoanParticipant(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap, long sequenceNumber);

    /// The sequence number, the split and the dates are not compared.
    bool operator==(const CCorpLoanParticipant& other) const;

    /// Resets only the reference and `IsPopulated`.
    void Clear() override;
    bool Populate() override { return PopulateImpl(this); }
    /// A line taken from the older loan records is not saved alone until a save of its page or its participants
    /// has recorded that they were taken: stored without that record, it would be taken in again beside itself.
    bool Persist() override { return PersistImpl(this); }
    bool Delete() override { return DeleteImpl(this); }

    /// Whether the line was taken from the older loan records. Copies keep it.
    bool IsFromLegacyImport() const { return m_fromLegacyImport; }
    void SetFromLegacyImport() { m_fromLegacyImport = true; }

    std::string GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    KOMA_INT_REF GetParticipantRef() const { return m_participantRef; }
    void SetParticipantRef(const KOMA_INT_REF& reference) { m_participantRef = reference; }

    /// Whether the reference is to a person, a business or a trust. Only such a line is brought forward.
    bool HasReference() const { return m_participantRef.InternalId() != 0 && CanWeAskForName(); }
    /// Takes the name of the client referred to, if there is such a client.
    virtual void UpdateNameFromRef();

    LoanAmount GetBroughtForward() const { return m_broughtForward; }
    void SetBroughtForward(const LoanAmount& amount) { m_broughtForward = amount; }

    /// Both parts of a split line together.
    virtual LoanAmount GetLoanOutstandingTotal() const;
    virtual LoanAmount GetLoanOutstanding() const { return m_outstanding; }
    virtual LoanAmount GetLoanOutstandingPreSplit() const { return m_outstandingPreSplit; }
    void SetLoanOutstanding(const LoanAmount& amount) { m_outstanding = amount; }
    void SetLoanOutstandingPreSplit(const LoanAmount& amount) { m_outstandingPreSplit = amount; }

    CCorpLoanRepayment GetRepaymentWithin9Months() const { return m_within; }
    CCorpLoanRepayment GetRepaymentWithin9MonthsPreSplit() const { return m_withinPreSplit; }
    CCorpLoanRepayment GetRepaymentAfter9Months() const { return m_after; }
    CCorpLoanRepayment GetRepaymentAfter9MonthsPreSplit() const { return m_afterPreSplit; }
    void SetRepaymentWithin9Months(const CCorpLoanRepayment& repayment) { m_within = repayment; }
    void SetRepaymentWithin9MonthsPreSplit(const CCorpLoanRepayment& repayment) { m_withinPreSplit = repayment; }
    void SetRepaymentAfter9Months(const CCorpLoanRepayment& repayment) { m_after = repayment; }
    void SetRepaymentAfter9MonthsPreSplit(const CCorpLoanRepayment& repayment) { m_afterPreSplit = repayment; }

    /// Both parts of a split line together.
    CCorpLoanRepayment GetRepaymentWithin9MonthsTotal() const;
    CCorpLoanRepayment GetRepaymentAfter9MonthsTotal() const;

    /// Brought forward and outstanding, less everything repaid or released.
    double GetCarriedForward() const;

    /// Whether any amount is other than 0; never for a read-only line.
    bool HasData() const;
    /// A read-only line can still answer these three with its pre-split amount.
    bool HasLoanOutstanding() const;
    bool HasRepaymentWithin9Months() const { return HasEither(m_within.GetTotal(), m_withinPreSplit.GetTotal()); }
    bool HasRepaymentAfter9Months() const { return HasEither(m_after.GetTotal(), m_afterPreSplit.GetTotal()); }

    bool HasSplitTax() const { return !m_dateToSplitTax.is_empty(); }
    /// The first day at the new rate; empty unless the line is split.
    const qdt_DATE_VALUE& GetDateToSplitTax() const { return m_dateToSplitTax; }
    /// Empty when the period has no such CTAP.
    const qdt_DATE_VALUE& GetCtapStartDate() const { return m_ctapStart; }
    const qdt_DATE_VALUE& GetCtapEndDate() const { return m_ctapEnd; }

protected:
    bool CanWeAskForName() const;

private:
    friend class CCorpLoanParticipantCollection;  // Which makes new lines, that count as read.

    bool HasEither(double amount, double preSplitAmount) const;

    LoanAmount m_broughtForward;
    LoanAmount m_outstanding;
    LoanAmount m_outstandingPreSplit;
    std::string m_name;
    CCorpLoanRepayment m_within;
    CCorpLoanRepayment m_withinPreSplit;
    CCorpLoanRepayment m_after;
    CCorpLoanRepayment m_afterPreSplit;
    KOMA_INT_REF m_participantRef;
    qdt_DATE_VALUE m_dateToSplitTax;
    qdt_DATE_VALUE m_ctapStart;
    qdt_DATE_VALUE m_ctapEnd;
    bool m_fromLegacyImport = false;
};

}  // namespace Dovu::BusinessRules::Taxation
