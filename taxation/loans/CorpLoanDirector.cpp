#include <taxation/loans/CorpLoanDirector.h>
#include <taxation/platform/Amounts.h>

#include <algorithm>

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

/// s455 is charged on what the director owes at the end of the CTAP, at the rate of the tax year in which each
/// loan still owed was made. A loan is made on the day the account goes into debit, so a credit brought forward
/// or posted meets the drawings in the order of their dates, and a repayment repays the earliest loans first: what
/// is owed at the end is always the latest drawings. So the loans made from the split date are what is owed, up
/// to what was drawn from it, and the rest was lent before. A debit brought forward was charged in the period in
/// which it was lent.
void SplitWhatIsOwed(double owed, double drawnFromTheSplit, double& pre, double& post) {
    post = std::min(NotBelowZero(owed), drawnFromTheSplit);
    pre = NotBelowZero(owed) - post;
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

    double broughtForward = CreditFromEarlierCTAPs(), movements = 0, drawnFromTheSplit = 0;
    for (const CPostingRecord& posting : m_postings) {
        if (!Counts(posting)) continue;
        const double amount = posting.get_amount();
        if (posting.IsDirectorsBroughtForwardPosting()) {
            broughtForward += amount;
            continue;
        }
        movements += amount;
        if (posting.get_date() >= GetDateToSplitTax().day_number()) drawnFromTheSplit += NotBelowZero(amount);
    }
    SplitWhatIsOwed(std::min(broughtForward, 0.0) + movements, drawnFromTheSplit, pre, post);
}

}  // namespace Dovu::BusinessRules::Taxation
