#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/platform/Date.h>

#include <string>

namespace Dovu::BusinessRules::Taxation {

/// The arithmetic of the partnership return (SA800). Amounts are in pounds, and a tax year is named by
/// the year in which it ends.
class DOVU_API CSA800Calculation final : public CStatelessObject {
public:
    static counted_ptr<CSA800Calculation> Create();

    // The sums of the return's boxes.
    double CalculateNetProfit(double a, double b, double less) const { return a + b - less; }
    double CalculateChangeOfBasis(double a, double b, double less) const { return a + b - less; }
    double CalculateTotalAdditions(double a, double b, double c) const { return a + b + c; }
    double CalculateTotalDisallowedValue(double a, double b, double c, double d) const { return a + b + c + d; }
    double CalculateTurnover(double a, double b, double c, double d, double e) const { return a + b + c + d + e; }
    double CalculateTurnover(double turnover, double otherIncome) const { return turnover + otherIncome; }
    double CalculateNetProfitForTaxPurposes(double a, double b, double less1, double less2) const {
        return a + b - (less1 + less2);
    }
    double CalculateExpenses(double a, double b, double c, double d, double less, double e) const {
        return a + b + c + d - less + e;
    }
    double CalculateThresholdForFullReturn(double threshold, double factor) const { return threshold * factor; }

    /// The annual turnover below which the short income and expenses boxes may be used.
    double GetLowerLimit(int taxYear) const;
    /// In thousands: a pound sign and "85K".
    std::string GetLowerLimitText(int taxYear) const;

    bool IsTurnoverBelowLimit(double turnover, double limit) const;

    /// Tests a period's turnover and other income against the year's limit, and adds the working to the
    /// narrative. `apportion` first scales those of a period that is not twelve months to a year. The factor
    /// is only printed.
    bool IsTurnoverBelowLimit(qdt_DATE_VALUE start, qdt_DATE_VALUE end, long taxYear, double factor, double turnover,
                              double otherIncome, bool apportion) const;

    /// Scales the turnover of so many days to the tax year, and adds the working to the narrative. A period
    /// of no days is not apportioned.
    double CalculateApportionedAnnualTurnover(double turnover, long taxYear, long days) const;

    /// The working of every test run on this object. Nothing empties it, so for the narrative of one test
    /// use a new object and not the broker's.
    std::string GetBelowLimitNarrative() const { return m_belowLimitNarrative; }

    /// Splits the finance costs of residential property into the part deducted and the excess left over for
    /// the reduction at the basic rate, as the deduction was phased out: all is deducted before tax year 2018,
    /// and none from 2021 on.
    void CalcAllowableDeductionAndExcessFinanceCost(long taxYear, double financeCost, double& allowable,
                                                    double& excess) const;

    bool Persist() override { return true; }

private:
    CSA800Calculation() = default;

    void Narrate(const std::string& line) const { m_belowLimitNarrative += line + '\n'; }

    mutable std::string m_belowLimitNarrative;
};

}  // namespace Dovu::BusinessRules::Taxation
