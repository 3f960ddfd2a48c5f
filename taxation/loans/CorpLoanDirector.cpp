#include <taxation/loans/CorpLoanDirector.h>
#include <taxation/platform/Amounts.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

LoanAmount Recalculated(LoanAmount amount, double calculated) {
    amount.SetCalculatedValue(calculated);
    return amount;
}

/// A credit brought forward is set first against the later loans, which bear the higher rate, and then
/// against the earlier ones. What is left of it is dropped, and so is a debit brought forward.
void NetCredit(double broughtForward, double& pre, double& post) {
    if (!IsNegative(broughtForward)) return;
    post += broughtForward;
    if (!IsNegative(post)) return;
    pre = NotBelowZero(pre + post);
    post = 0;
}

}  // namespace

bool CCorpLoanDirector::operator==(const CCorpLoanDirector& other) const {
    return CCorpLoanParticipant::operator==(other) && GetImpl() == other.GetImpl() &&
           m_orderNumber == other.m_orderNumber;
}

void CCorpLoanDirector::Clear() {
    CCorpLoanParticipant::Clear();
    m_orderNumber = 0;
    m_postings.clear();
}

LoanAmount CCorpLoanDirector::GetLoanOutstanding() const {
    return Recalculated(CCorpLoanParticipant::GetLoanOutstanding(), GetDirectorLoanTotal());
}

LoanAmount CCorpLoanDirector::GetLoanOutstandingPreSplit() const {
    return Recalculated(CCorpLoanParticipant::GetLoanOutstandingPreSplit(), GetDirectorLoanTotalPreSplit());
}

double CCorpLoanDirector::GetDirectorLoanTotal() const {
    double total = 0;
    if (HasSplitTax()) {
        double pre = 0;
        CalcPreAndPostSplitTotals(pre, total);
    } else {
        for (const CPostingRecord& posting : m_postings) {
            if (!posting.IsRefersToPreviousPeriodSet()) total += posting.get_amount();
        }
    }
    return NotBelowZero(total);
}

double CCorpLoanDirector::GetDirectorLoanTotalPreSplit() const {
    double pre = 0, post = 0;
    CalcPreAndPostSplitTotals(pre, post);
    return NotBelowZero(pre);
}

void CCorpLoanDirector::CalcPreAndPostSplitTotals(double& pre, double& post) const {
    pre = post = 0;
    if (!HasSplitTax()) return;

    double broughtForward = 0;
    for (const CPostingRecord& posting : m_postings) {
        if (posting.IsDirectorsBroughtForwardPosting()) {
            broughtForward += posting.get_amount();
        } else {
            (posting.get_date() < GetDateToSplitTax().day_number() ? pre : post) += posting.get_amount();
        }
    }
    NetCredit(broughtForward, pre, post);
}

}  // namespace Dovu::BusinessRules::Taxation
