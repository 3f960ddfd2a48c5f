/*
 * Adds up loans and repayments in three slots, one for the whole CTAP and one for each side of a
 * change of rate, and works out tax from the sums. `AddLine` fills either the whole slot or the
 * two split ones, and `GetTotal` joins the two when a split whole is asked for. Rates are applied
 * only when a tax figure is read, so amounts may be added before or after `SetupTaxDetails`.
 */
#include <taxation/legislation/LegislationDates.h>
#include <taxation/loans/CorpLoanParticipant.h>
#include <taxation/loans/CorpLoanTotals.h>
#include <taxation/loans/detail/S455Terms.h>
#include <taxation/platform/Amounts.h>

#include <algorithm>

namespace Dovu::BusinessRules::Taxation {
namespace {

// The enum can hold any int that a host passes, so this is tested before the number is used as an
// index.
constexpr bool IsPart(LoanTotalType type) {
    return LOAN_TOTAL_WHOLE <= type && type <= LOAN_TOTAL_POST_SPLIT;
}

// Nothing lent below 0 is a loan to a participator, and nothing repaid or released below 0 is a repayment:
// such an amount counts as 0, so that neither the tax nor a relief is ever below 0.
double Counted(double amount) {
    return std::max(amount, 0.0);
}

// The two amounts are floored apart: -50 repaid and 80 released count as 80, not 30.
CCorpLoanRepayment Counted(const CCorpLoanRepayment& repayment) {
    return {Counted(repayment.GetRepaid()), Counted(repayment.GetReleased()), repayment.GetDate()};
}

}  // namespace

void CCorpLoanTotals::SetupTaxDetails(KOMA_INT_REF client, long periodRecNo, CTAPNo ctap) {
    const S455Terms terms = S455TermsOf({client, periodRecNo, ctap});
    const bool under2010Act = CBusinessTaxLegislationDates::IsPeriodOnOrAfter(LTD2010STARTDATE, terms.start);
    m_chargeableType = under2010Act ? TAX_CHARGEABLE_S455 : TAX_CHARGEABLE_S419;
    m_rate = terms.rate;
    // The split fields are filled but never cleared here, and an empty date is what `HasSplitTax`
    // goes by.
    if (terms.IsSplit()) {
        m_dateToSplitTax = terms.splitDate;
        m_preSplitRate = terms.preSplitRate;
    }
}

void CCorpLoanTotals::AddLine(const CCorpLoanParticipant& line) {
    const auto add = [this](LoanTotalType type, const LoanAmount& outstanding, const CCorpLoanRepayment& lineWithin,
                            const CCorpLoanRepayment& lineAfter) {
        const CCorpLoanRepayment within = Counted(lineWithin), after = Counted(lineAfter);
        m_LoanOutstanding[type] += Counted(outstanding.GetValue());
        m_RepaidWithin9Months[type] += within.GetRepaid();
        m_ReleasedWithin9Months[type] += within.GetReleased();
        m_RepaymentWithin9Months[type] += within.GetTotal();
        m_RepaidAfter9Months[type] += after.GetRepaid();
        m_ReleasedAfter9Months[type] += after.GetReleased();
        m_RepaymentAfter9Months[type] += after.GetTotal();
    };
    if (line.HasSplitTax()) {
        add(LOAN_TOTAL_PRE_SPLIT, line.GetLoanOutstandingPreSplit(), line.GetRepaymentWithin9MonthsPreSplit(),
            line.GetRepaymentAfter9MonthsPreSplit());
    }
    // On a split line the plain getters give the part from the change of rate on. The line never
    // goes into the whole slot as well.
    add(line.HasSplitTax() ? LOAN_TOTAL_POST_SPLIT : LOAN_TOTAL_WHOLE, line.GetLoanOutstanding(),
        line.GetRepaymentWithin9Months(), line.GetRepaymentAfter9Months());
    m_broughtForward += line.GetBroughtForward().GetValue();
    m_carriedForward += line.GetCarriedForward();
}

CCorpLoanTotals& CCorpLoanTotals::operator+=(const CCorpLoanTotals& other) {
    for (const LoanTotalType type : {LOAN_TOTAL_WHOLE, LOAN_TOTAL_PRE_SPLIT, LOAN_TOTAL_POST_SPLIT}) {
// The getter is used for the other side so that its whole slot receives the joined sum. If that
// side is split into 100 and 200, the slots here gain 300, 100 and 200: an unsplit left side reads
// 300 from the first, and a split one reads 100 + 200 and ignores it.
#define ADD_TOTAL(Name) m_##Name[type] += other.GetTotal##Name(type);
        LOAN_SPLIT_TOTALS(ADD_TOTAL)
    }
    m_broughtForward += other.m_broughtForward;
    m_carriedForward += other.m_carriedForward;
    return *this;
}

double CCorpLoanTotals::GetTotal(const Parts& total, LoanTotalType type) const {
    if (type == LOAN_TOTAL_WHOLE && HasSplitTax()) return total[LOAN_TOTAL_PRE_SPLIT] + total[LOAN_TOTAL_POST_SPLIT];
    return IsPart(type) ? total[type] : 0;
}

void CCorpLoanTotals::SetTotal(double value, Parts& total, LoanTotalType type) {
    if (IsPart(type)) total[type] = value;
}

// s455 is charged on the page's totals, once for each rate, never line by line.
double CCorpLoanTotals::CalcTax(const Parts& total, LoanTotalType type) const {
    // The parts are joined before rounding, so a split whole may differ by a penny from its
    // rounded parts: 10.004 and 10.004 each read as 10.00, but together as 20.01.
    const Parts tax{total[LOAN_TOTAL_WHOLE] * m_rate, total[LOAN_TOTAL_PRE_SPLIT] * m_preSplitRate,
                    total[LOAN_TOTAL_POST_SPLIT] * m_rate};
    return nqround(GetTotal(tax, type), 2, kRoundNearest);
}

double CCorpLoanTotals::GetTaxDue(LoanTotalType type) const {
    return GetTaxBeforeRelief(type) - GetReliefWithin9Months(type) - GetReliefAfter9Months(type);
}

bool CCorpLoanTotals::HasReliefAfter9Months() const {
    if (!IsZero(GetReliefAfter9Months(LOAN_TOTAL_WHOLE))) return true;
    // The setters accept amounts below 0, so two parts may cancel out in the whole, as 50 and -50
    // do, while each still holds a relief.
    return HasSplitTax() &&
           AnyNonZero({GetReliefAfter9Months(LOAN_TOTAL_PRE_SPLIT), GetReliefAfter9Months(LOAN_TOTAL_POST_SPLIT)});
}

}  // namespace Dovu::BusinessRules::Taxation
