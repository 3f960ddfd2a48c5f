#include <taxation/loans/CorpLoanDirector.h>
#include <taxation/platform/Amounts.h>

#include <algorithm>
#include <utility>

namespace Dovu::BusinessRules::Taxation {
namespace {

LoanAmount Recalculated(LoanAmount amount, double calculated) {
    amount.SetCalculatedValue(calculated);
    return amount;
}

/// A credit that the user has marked repays a loan of the previous period, not one of this CTAP.
bool Counts(const CPostingRecord& posting) {
    return !posting.IsRefersToPreviousPeriodSet();
}

/// Sets a credit against `first` and what is left of it against `second`; neither goes below 0, and what
/// is left after both is dropped.
void SetCreditAgainst(double credit, double& first, double& second) {
    first += credit;
    if (!IsNegative(first)) return;
    second = NotBelowZero(second + first);
    first = 0;
}

/// s455 is charged on what the director owes at the end of the CTAP, so the two parts together never
/// exceed it. A repayment from the split date on repays the earlier loans, and a credit before it meets
/// the later ones. A loan is made on the day the account goes into debit, at the rate of its tax year, so a
/// credit brought forward is met by the drawings in the order of their dates: those before the split first.
/// A debit brought forward was charged in the period in which it was lent.
void NetCredits(double broughtForward, double& pre, double& post) {
    if (IsNegative(pre)) SetCreditAgainst(std::exchange(pre, 0.0), post, pre);
    if (IsNegative(post)) SetCreditAgainst(std::exchange(post, 0.0), pre, post);
    if (IsNegative(broughtForward)) SetCreditAgainst(broughtForward, pre, post);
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
    m_balanceFromEarlierCTAPs = 0;
}

double CCorpLoanDirector::CreditFromEarlierCTAPs() const {
    return std::min(m_balanceFromEarlierCTAPs, 0.0);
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
        total = CreditFromEarlierCTAPs();
        for (const CPostingRecord& posting : m_postings) {
            if (Counts(posting)) total += posting.get_amount();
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

    double broughtForward = CreditFromEarlierCTAPs();
    for (const CPostingRecord& posting : m_postings) {
        if (!Counts(posting)) continue;
        if (posting.IsDirectorsBroughtForwardPosting()) {
            broughtForward += posting.get_amount();
        } else {
            (posting.get_date() < GetDateToSplitTax().day_number() ? pre : post) += posting.get_amount();
        }
    }
    NetCredits(broughtForward, pre, post);
}

}  // namespace Dovu::BusinessRules::Taxation
