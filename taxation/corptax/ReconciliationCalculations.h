#pragma once

#include <taxation/platform/Amounts.h>

namespace Dovu::BusinessRules::Taxation {

/// Turns a payable tax credit back into the loss that was surrendered for it. Every result is rounded down
/// to whole pounds. A credit is paid for loss given up and is never below 0, so one entered below 0 counts as 0.
class DOVU_API CReconciliationCalculations {
public:
    /// `creditPerCent` is the first-year credit's rate for the CTAP: 19%, and two-thirds of the main rate,
    /// 12.67%, for one that begins on or after 1 April 2018.
    static double CalculateCapitalAllowancesTaxCreditAdjustment(double credit, double creditPerCent) {
        return RoundedDown(NotBelowZero(credit) * 100 / creditPerCent);
    }
    /// At 19%, the rate for a CTAP that begins before 1 April 2018.
    static double CalculateCapitalAllowancesTaxCreditAdjustment(double credit) {
        return CalculateCapitalAllowancesTaxCreditAdjustment(credit, kFirstYearCreditPerCentBefore2018);
    }
    static double CalculateLandAndRemediationTaxCreditAdjustment(double credit) {
        return RoundedDown(NotBelowZero(credit) * 100 / kLandRemediationCreditPerCent);
    }
    static double RoundSurTaxLoss(double amount) { return RoundedDown(amount); }
    static double RoundTaxAdjustment(double amount) { return RoundedDown(amount); }

private:
    static constexpr double kFirstYearCreditPerCentBefore2018 = 19;
    static constexpr double kLandRemediationCreditPerCent = 16;

    static double RoundedDown(double amount) { return nqround(amount, 0, kRoundDown); }
};

}  // namespace Dovu::BusinessRules::Taxation
