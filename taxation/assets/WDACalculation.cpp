/*
 * Works out allowances and written-down values from the arguments alone and keeps nothing between
 * calls, so the order of calls does not matter. Rates that depend on the period come through
 * `GetWDARate`, which the methods with a pool type and the special-rate pool build on. Figures
 * stay unrounded except in the special-rate pool and in the partnership method, which rounds
 * unless exact amounts are asked for. Those two also stop at 0, while the others can give a
 * negative result.
 */
#include <taxation/assets/AssetPeriodCollection.h>
#include <taxation/assets/WDACalculation.h>
#include <taxation/assets/detail/AllowanceLaw.h>
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/legislation/HybridRateCalculation.h>
#include <taxation/legislation/LegislationValues.h>
#include <taxation/platform/Amounts.h>

#include <algorithm>
#include <initializer_list>

namespace Dovu::BusinessRules::Taxation {
namespace {

// Rounds each amount before adding, as 10.4 and 10.4 must give 20 here, where rounding their sum
// of 20.8 would give 21.
double SumOfWholePounds(std::initializer_list<double> amounts) {
    double sum = 0;
    for (const double amount : amounts) sum += NearestPound(amount);
    return sum;
}

}  // namespace

// The constructor is private, so the object has to be made inside a member.
counted_ptr<CWDACalculation> CWDACalculation::Create() {
    return counted_ptr(new CWDACalculation);
}

// The result only names a table. `GetWDARate` needs the company type as well, so pass the same one
// to both.
RateChangeType CWDACalculation::GetGeneralRateChangeType(int companyType) const {
    return IsPartnershipOrSoleTrade(companyType) ? GeneralWDAPartnerships : GeneralWDACorporations;
}

RateChangeType CWDACalculation::GetSpecialRateChangeType(int companyType) const {
    return IsPartnershipOrSoleTrade(companyType) ? SpecialWDAPartnerships : SpecialWDACorporations;
}

RateChangeType CWDACalculation::GetStructuresAndBuildingsRateChangeType(int companyType) const {
    return IsPartnershipOrSoleTrade(companyType) ? StructuresAndBuildingsPartnerships
                                                 : StructuresAndBuildingsCorporations;
}

// `Initialise` has to come first, because `CalculateHybridRate` takes no arguments and works from
// what it was given.
double CWDACalculation::GetWDARate(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end, RateChangeType type,
                                   int companyType, bool patentLicence, bool freeport) const {
    const auto hybrid = Broker::GetHybridRateCalculation();
    hybrid->Initialise(start, end, type, companyType, patentLicence, freeport);
    return hybrid->CalculateHybridRate();
}

double CWDACalculation::GetStructuresAndBuildingsWDARate(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                                                         int companyType, bool freeport) const {
    return GetWDARate(start, end, GetStructuresAndBuildingsRateChangeType(companyType), companyType, false, freeport);
}

double CWDACalculation::CalculateWDARateForPeriod(int poolType, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                                                  bool patentLicence, int companyType, RateChangeType type) const {
    // The pool type is tested first, so a pool without WDA asks for no rate at all, whatever its
    // dates. Other pools never get the freeport rate here.
    return poolType == POOL_TYPE_WITHOUT_WDA ? 0 : GetWDARate(start, end, type, companyType, patentLicence, false);
}

double CWDACalculation::CalculateWDA(double value, int poolType, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                                     bool patentLicence, int companyType, RateChangeType type) const {
    // A negative value gives a negative allowance.
    return value * CalculateWDARateForPeriod(poolType, start, end, patentLicence, companyType, type);
}

double CWDACalculation::CalculateWDA(double value, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                                     const qdt_DATE_VALUE& from) const {
    // Taking the later date keeps days before the period out of the share, so a `from` before
    // `start` gives the whole value. With 3650 for a calendar year of 365 days and `from` on 1
    // July, 184 days count and the result is 1840.
    const long days = DaysFromTo(std::max(start, from), end);
    // A `from` after the end gives 0. So does a period that ends before it starts, which means the
    // division is reached only with a positive number of days below the line.
    return days > 0 ? value * static_cast<double>(days) / static_cast<double>(DaysFromTo(start, end)) : 0;
}

double CWDACalculation::CalculateWDV(double plus1, double plus2, double plus3, double plus4, double plus5, double plus6,
                                     double less1, double less2, double less3, double less4, double less5,
                                     double less6) const {
    // Nothing stops the result at 0, so larger `less` amounts give a negative value.
    return plus1 + plus2 + plus3 + plus4 + plus5 + plus6 - less1 - less2 - less3 - less4 - less5 - less6;
}

double CWDACalculation::CalculateWDVCF(double plus1, double plus2, double plus3, double plus4, double less1,
                                       double less2, double less3, double less4, double less5) const {
    return plus1 + plus2 + plus3 + plus4 - less1 - less2 - less3 - less4 - less5;
}

double CWDACalculation::CalculateWDVCF(double broughtForward, double allowance, double cost,
                                       double lessFromCost) const {
    // The cost counts only when nothing positive was brought forward. With a cost of 1200, 200
    // less from it and an allowance of 180, a value of 0 brought forward gives 820, and one of 500
    // gives 320.
    return (IsPositive(broughtForward) ? broughtForward : cost - lessFromCost) - allowance;
}

bool CWDACalculation::UseFYA(double amount, bool firstCondition, bool secondCondition, int additionalFlags) const {
    // The flags are looked up only when the first test fails, and they can give true even for an
    // amount of 0. A negative amount passes the first test like a positive one.
    return (amount != 0 && firstCondition && secondCondition) || Law()->IsAssetOfFYA100Type(additionalFlags);
}

double CWDACalculation::CalculatePeriodWDASpecialPool(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                                                      double plus1, double plus2, double less1, double less2,
                                                      double plus3, double plus4, double less3, double plus5,
                                                      double less4, int companyType) const {
    // The parameters mix `plus` and `less` amounts in their order, so match callers by position
    // and not by number.
    const double pool =
        SumOfWholePounds({plus1, plus2, plus3, plus4, plus5}) - SumOfWholePounds({less1, less2, less3, less4});
    const double rate = GetWDARate(start, end, GetSpecialRateChangeType(companyType), companyType, false, false);
    // Rounds up after the rate is applied: a pool of 1001 at 0.06 gives 60.06, and so 61. A
    // negative pool ends as 0.
    return NotBelowZero(nqround(pool * rate, 0, kRoundUp));
}

double CWDACalculation::CalculatePartnershipPeriodWDA(
    long, double plus1, double plus2, double plus3, double plus4, double plus5, double plus6, double less1,
    double less2, double less3, double less4, double less5, double less6, bool expensiveCar, bool useStandardRate,
    const qdt_DATE_VALUE& carDate, long, bool exactAmounts1, bool exactAmounts2, double capFactor, int companyType,
    double rate, bool useSpecialRate, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const {
    // One flag is enough to make the whole calculation exact, both the value and the result.
    const bool exact = exactAmounts1 || exactAmounts2;
    const double value =
        exact ? CalculateWDV(plus1, plus6, plus2, plus3, plus4, plus5, less1, less2, less3, less4, less5, less6)
              : SumOfWholePounds({plus1, plus6}) - SumOfWholePounds({less5, less6});
    // The special rate wins when both flags are set. The caller's `rate` is replaced in either
    // case and counts only when neither is set. The company type has no other use in this method
    // than this lookup.
    if (useSpecialRate) {
        rate = GetWDARate(start, end, SpecialWDAPartnerships, companyType, false, false);
    } else if (useStandardRate) {
        rate = CBusinessTaxLegislationValues::GetPercentage(TAXSTD_DEPREC);
    }

    double allowance = value * rate;
    // Both dates are exclusive, so a car dated on the first, or a period starting on the second,
    // is not capped. A period that starts before the second date and runs past it is capped
    // throughout. Were the cap 3000 and the factor 0.5, an allowance of 2000 would come down to
    // 1500.
    if (expensiveCar && carDate < LawDate(CA2009TRADESSTARTDATE) && start < LawDate(CA2014TRADESSTARTDATE)) {
        allowance = std::min(allowance, Law()->GetExpensiveCarWDACap(carDate) * capFactor);
    }
    // Rounding follows the cap, so a capped allowance is in whole pounds too.
    return NotBelowZero(exact ? allowance : NearestPound(allowance));
}

}  // namespace Dovu::BusinessRules::Taxation
