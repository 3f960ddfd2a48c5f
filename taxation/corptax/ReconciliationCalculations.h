#pragma once

#include <taxation/platform/Amounts.h>

namespace Dovu::BusinessRules::Taxation {

/// Turns a payable tax credit back into the loss that was surrendered for it. Every result is rounded down
/// to whole pounds.
class DOVU_API CReconciliationCalculations {
public:
    static double CalculateCapitalAllowancesTaxCreditAdjustment(double credit) {
        return RoundedDown(credit * 100 / kFirstYearCreditPerCent);
    }
    static double CalculateLandAndRemediationTaxCreditAdjustment(double credit) {
        return RoundedDown(credit * 100 / kLandRemediationCreditPerCent);
    }
    static double RoundSurTaxLoss(double amount) { return RoundedDown(amount); }
    static double RoundTaxAdjustment(double amount) { return RoundedDown(amount); }

private:
    static constexpr double kFirstYearCreditPerCent = 19;
    static constexpr double kLandRemediationCreditPerCent = 16;

    static double RoundedDown(double amount) { return nqround(amount, 0, kRoundDown); }
};

}  // namespace Dovu::BusinessRules::Taxation
