#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/legislation/RateChanges.h>

namespace Dovu::BusinessRules::Taxation {

/// Writing-down allowances (WDA) and written-down values (WDV), from figures that the host holds.
///
/// Rates are fractions, and both ends belong to a period. Amounts are pounds, not rounded unless a member
/// says so. What the `plus` and `less` amounts stand for is the host's: they are added and taken away.
class DOVU_API CWDACalculation final : public CStatelessObject {
public:
    static counted_ptr<CWDACalculation> Create();

    /// Partnerships, LLPs and sole traders have tables of their own.
    RateChangeType GetGeneralRateChangeType(int companyType) const;
    RateChangeType GetSpecialRateChangeType(int companyType) const;
    RateChangeType GetStructuresAndBuildingsRateChangeType(int companyType) const;

    /// The period's rate, as `CHybridRateCalculation` gives it.
    double GetWDARate(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end, RateChangeType type, int companyType,
                      bool patentLicence, bool freeport) const;
    double GetStructuresAndBuildingsWDARate(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end, int companyType,
                                            bool freeport) const;

    /// The same, and a value times it; both 0 for `POOL_TYPE_WITHOUT_WDA`.
    double CalculateWDARateForPeriod(int poolType, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                                     bool patentLicence, int companyType, RateChangeType type) const;
    double CalculateWDA(double value, int poolType, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                        bool patentLicence, int companyType, RateChangeType type) const;

    /// The share of the value for the period's days from `from` on.
    double CalculateWDA(double value, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                        const qdt_DATE_VALUE& from) const;

    double Calculate(double value, double less, double percent) const { return (value - less) * percent / 100; }
    double CalculateWDV(double plus1, double plus2, double plus3, double plus4, double plus5, double plus6,
                        double less1, double less2, double less3, double less4, double less5, double less6) const;
    double CalculateWDVCF(double plus1, double plus2, double plus3, double plus4, double less1, double less2,
                          double less3, double less4, double less5) const;

    /// The value brought forward, or for want of one the cost less `lessFromCost`, less the allowance.
    double CalculateWDVCF(double broughtForward, double allowance, double cost, double lessFromCost) const;

    /// True for an amount with both conditions, and for any asset whose additional flags give it 100%.
    bool UseFYA(double amount, bool firstCondition, bool secondCondition, int additionalFlags) const;

    /// The allowance on the special-rate pool, rounded up to pounds and never negative. Each amount is
    /// first rounded to the nearest pound.
    double CalculatePeriodWDASpecialPool(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end, double plus1,
                                         double plus2, double less1, double less2, double plus3, double plus4,
                                         double less3, double plus5, double less4, int companyType) const;

    /// The allowance on one asset of a partnership or sole trade; never negative.
    ///
    /// Unless either flag asks for exact amounts, only `plus1`, `plus6`, `less5` and `less6` count, and they
    /// and the result are rounded to the nearest pound. The rate is the period's special rate, or else the
    /// standard 25%, or else `rate`. Until April 2014, an expensive car from before April 2009 is held at
    /// the yearly cap times `capFactor`. The unnamed arguments have no effect.
    double CalculatePartnershipPeriodWDA(long, double plus1, double plus2, double plus3, double plus4, double plus5,
                                         double plus6, double less1, double less2, double less3, double less4,
                                         double less5, double less6, bool expensiveCar, bool useStandardRate,
                                         const qdt_DATE_VALUE& carDate, long, bool exactAmounts1, bool exactAmounts2,
                                         double capFactor, int companyType, double rate, bool useSpecialRate,
                                         const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;

private:
    CWDACalculation() = default;
};

}  // namespace Dovu::BusinessRules::Taxation
