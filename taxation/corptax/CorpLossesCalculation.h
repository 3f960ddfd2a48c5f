#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/legislation/BusinessTaxLegislation.h>
#include <taxation/platform/Date.h>

#include <initializer_list>

namespace Dovu::BusinessRules::Taxation {

/// Losses that arose before 1 April 2017 are carried forward under the old rules, apart from the rest. Each
/// "CFwdPre" gives that part of one kind of loss at the end of a CTAP, in pounds.
///
/// A loss arising in a CTAP that straddles the date is split by days, to the nearest pound. The amounts that
/// follow it in a call are set against its earlier part, in order, until nothing of that is left.
class DOVU_API CCorpLossesCalculation final : public CStatelessObject {
public:
    static counted_ptr<CCorpLossesCalculation> Create(const qdt_DATE_VALUE& ctapStart, const qdt_DATE_VALUE& ctapEnd);

    /// These two are negative when more of the loss brought forward was used than there was.
    double CalcTradingLossesCFwdPre(double broughtForward, double usedAgainstInvestmentIncome,
                                    double usedAgainstTradingIncome, double arising, double usedAgainstTotalProfits,
                                    double carriedBack, double surrenderedToGroup, double taxCreditAdjustment,
                                    double unavailable) const;
    double CalcLoanRelationshipDeficitsCFwdPre(double broughtForward, double broughtForwardUsed, double arising,
                                               double first, double second, double third, double fourth,
                                               double fifth) const;

    /// Here the amounts are set against the loss brought forward as well.
    double CalcPropertyLossesCFwdPre(double broughtForward, double arising, double first, double second,
                                     double third) const;

    /// The same, with the part that arose before the date given rather than split by days.
    double CalcManagementExpensesCFwdPre(double broughtForward, double arisingBefore, double first,
                                         double second) const;
    double CalcNonTradingFixedAssetsCFwdPre(double broughtForward, double arisingBefore, double first,
                                            double second) const {
        return CalcManagementExpensesCFwdPre(broughtForward, arisingBefore, first, second);
    }

    /// 0 without a loss. The deduction applies only to a CTAP that starts before the date.
    double CalcNonTradingFixedAssetsLossesIncurred(double loss, double deduction) const;

private:
    CCorpLossesCalculation(const qdt_DATE_VALUE& ctapStart, const qdt_DATE_VALUE& ctapEnd);

    double Pre2017Share(double arising) const;
    static double Remaining(double available, std::initializer_list<double> amounts);
    static void UtiliseAvailableAgainstAmount(double& available, double amount);

    LossesLegislationType m_legislationType;
    double m_pre2017Fraction = 0;
};

}  // namespace Dovu::BusinessRules::Taxation
