/*
 * Holds the arithmetic and the tests for one borrower's line. The constructor fixes the CTAP's
 * dates and its split date, and the split date then decides whether the pre-split amounts count in
 * the totals. The carried-forward balance and the data tests build on those totals and amounts.
 * Outstanding loans are read through virtual getters, so a derived line can calculate them.
 */
#include <taxation/client/Name.h>
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/loans/CorpLoanParticipant.h>
#include <taxation/loans/detail/S455Terms.h>
#include <taxation/platform/Amounts.h>

#include <tuple>

namespace Dovu::BusinessRules::Taxation {

CCorpLoanParticipant::CCorpLoanParticipant(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap,
                                           long sequenceNumber)
    : CCorpBusinessObjectBase(client, periodRecNo, ctap, sequenceNumber) {
    // Looked up only here; a default-constructed line has no split date and so counts as unsplit.
    const S455Terms terms = S455TermsOf(*this);
    m_dateToSplitTax = terms.splitDate;
    m_ctapStart = terms.start;
    m_ctapEnd = terms.end;
}

bool CCorpLoanParticipant::operator==(const CCorpLoanParticipant& other) const {
    const auto values = [](const CCorpLoanParticipant& line) {
        // Ties the stored members, not the virtual getters, so an amount that a derived class
        // calculates is not what gets compared.
        return std::tie(line.m_broughtForward, line.m_outstanding, line.m_outstandingPreSplit, line.m_name,
                        line.m_within, line.m_withinPreSplit, line.m_after, line.m_afterPreSplit,
                        line.m_participantRef);
    };
    return CCorpBusinessObjectBase::operator==(other) && GetImpl() == other.GetImpl() && values(*this) == values(other);
}

void CCorpLoanParticipant::Clear() {
    m_participantRef = {};
    SetPopulated(false);
}

bool CCorpLoanParticipant::CanWeAskForName() const {
    const int kind = m_participantRef.RecordType();
    return kind == ClientKind::Person || kind == ClientKind::Business || kind == ClientKind::Trust;
}

void CCorpLoanParticipant::UpdateNameFromRef() {
    if (!HasReference()) return;
    const auto name = Broker::GetName(m_participantRef);
    // When the client cannot be read, the name already on the line is kept.
    if (name->IsPopulated()) m_name = name->GetName();
}

LoanAmount CCorpLoanParticipant::GetLoanOutstandingTotal() const {
    return HasSplitTax() ? GetLoanOutstanding() + GetLoanOutstandingPreSplit() : GetLoanOutstanding();
}

CCorpLoanRepayment CCorpLoanParticipant::GetRepaymentWithin9MonthsTotal() const {
    return HasSplitTax() ? m_within + m_withinPreSplit : m_within;
}

CCorpLoanRepayment CCorpLoanParticipant::GetRepaymentAfter9MonthsTotal() const {
    return HasSplitTax() ? m_after + m_afterPreSplit : m_after;
}

double CCorpLoanParticipant::GetCarriedForward() const {
    // Not held at 0, so excess repayments give a negative balance. Unsplit, 1000 brought forward
    // plus 500 outstanding, less 300 and 200 repaid, carries 1000 forward.
    return m_broughtForward.GetValue() + GetLoanOutstandingTotal().GetValue() -
           GetRepaymentWithin9MonthsTotal().GetTotal() - GetRepaymentAfter9MonthsTotal().GetTotal();
}

bool CCorpLoanParticipant::HasData() const {
    if (GetReadOnly()) return false;
    // Each amount is tested by itself, because a sum could cancel out: 500 brought forward and 500
    // repaid carry 0 forward but are still data.
    return !IsZero(m_broughtForward.GetValue()) || HasLoanOutstanding() || HasRepaymentWithin9Months() ||
           HasRepaymentAfter9Months();
}

bool CCorpLoanParticipant::HasLoanOutstanding() const {
    return HasEither(GetLoanOutstanding().GetValue(), GetLoanOutstandingPreSplit().GetValue());
}

bool CCorpLoanParticipant::HasEither(double amount, double preSplitAmount) const {
    return (!GetReadOnly() && !IsZero(amount)) || (HasSplitTax() && !IsZero(preSplitAmount));
}

}  // namespace Dovu::BusinessRules::Taxation
