/*
 * Works out the pre-2017 part of the losses, deficits and expenses that a company carries forward
 * from one CTAP. The constructor settles the legislation type and the pre-2017 fraction from the
 * CTAP's dates, and the calculations only read them. Most share one pattern: take the pre-2017
 * share of what arose, then set the uses against it in turn without going below zero.
 */
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/corptax/CorpLossesCalculation.h>
#include <taxation/platform/Amounts.h>

namespace Dovu::BusinessRules::Taxation {

CCorpLossesCalculation::CCorpLossesCalculation(const qdt_DATE_VALUE& ctapStart, const qdt_DATE_VALUE& ctapEnd) {
    const auto legislation = Broker::GetBusinessTaxLegislation();
    m_legislationType = legislation->GetLossesLegislationType(ctapStart, ctapEnd);
    double post2017Fraction = 0;
    // Needs the type found just before. Only the pre-2017 fraction is kept.
    legislation->GetLossesLegislationCTAPFractions(m_legislationType, ctapStart, ctapEnd, m_pre2017Fraction,
                                                   post2017Fraction);
}

counted_ptr<CCorpLossesCalculation> CCorpLossesCalculation::Create(const qdt_DATE_VALUE& ctapStart,
                                                                   const qdt_DATE_VALUE& ctapEnd) {
    return counted_ptr(new CCorpLossesCalculation(ctapStart, ctapEnd));
}

double CCorpLossesCalculation::CalcTradingLossesCFwdPre(double broughtForward, double usedAgainstInvestmentIncome,
                                                        double usedAgainstTradingIncome, double arising,
                                                        double usedAgainstTotalProfits, double carriedBack,
                                                        double surrenderedToGroup, double taxCreditAdjustment,
                                                        double unavailable) const {
    // Uses of the new loss cannot eat into the amount brought forward. With 1000 brought forward,
    // 400 of it used, 800 arising at a fraction of 0.25 and other uses of 250, the share of 200
    // runs out and 600 is left.
    return broughtForward - usedAgainstTradingIncome - usedAgainstInvestmentIncome +
           Remaining(Pre2017Share(arising),
                     {usedAgainstTotalProfits, carriedBack, surrenderedToGroup, taxCreditAdjustment, unavailable});
}

double CCorpLossesCalculation::CalcLoanRelationshipDeficitsCFwdPre(double broughtForward, double broughtForwardUsed,
                                                                   double arising, double first, double second,
                                                                   double third, double fourth, double fifth) const {
    return broughtForward - broughtForwardUsed +
           Remaining(Pre2017Share(arising), {first, second, third, fourth, fifth});
}

double CCorpLossesCalculation::CalcPropertyLossesCFwdPre(double broughtForward, double arising, double first,
                                                         double second, double third) const {
    // Here both amounts form one pool, so the uses can also consume what was brought forward: 1000
    // plus a share of 200, less 1100 and 300, leaves 0.
    return Remaining(broughtForward + Pre2017Share(arising), {first, second, third});
}

double CCorpLossesCalculation::CalcManagementExpensesCFwdPre(double broughtForward, double arisingBefore, double first,
                                                             double second) const {
    // `arisingBefore` is taken whole; no fraction is applied to it.
    return Remaining(broughtForward + arisingBefore, {first, second});
}

double CCorpLossesCalculation::CalcNonTradingFixedAssetsLossesIncurred(double loss, double deduction) const {
    if (!IsPositive(loss)) return 0;
    // A loss of 500 with a deduction of 120 gives 500 under `LOSSES_FROM_REFORM` and 380
    // otherwise.
    return m_legislationType == LOSSES_FROM_REFORM ? loss : loss - deduction;
}

// Rounded before any use is set against it, so 1001 at 0.25 counts as 250.
double CCorpLossesCalculation::Pre2017Share(double arising) const {
    return NearestPound(arising * m_pre2017Fraction);
}

// Order matters once an amount is negative: from 100, using 120 and then -30 leaves 0, but -30 and
// then 120 leaves 10.
double CCorpLossesCalculation::Remaining(double available, std::initializer_list<double> amounts) {
    for (const double amount : amounts) UtiliseAvailableAgainstAmount(available, amount);
    return available;
}

// A negative amount adds to what is available, but not once that has run out.
void CCorpLossesCalculation::UtiliseAvailableAgainstAmount(double& available, double amount) {
    if (!IsPositive(available)) return;
    available -= amount;
    if (IsNegative(available)) available = 0;
}

}  // namespace Dovu::BusinessRules::Taxation
