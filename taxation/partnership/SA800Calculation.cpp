#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/legislation/BusinessTaxLegislation.h>
#include <taxation/legislation/detail/Calendar.h>
#include <taxation/partnership/SA800Calculation.h>
#include <taxation/platform/Amounts.h>
#include <taxation/platform/NumberText.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

struct LowerLimit {
    int fromTaxYear;
    double pounds;
};

// clang-format off
constexpr LowerLimit kLowerLimits[] = {
    {0, 30'000},
    {2010, 68'000},
    {2011, 70'000},
    {2012, 73'000},
    {2013, 77'000},
    {2014, 79'000},
    {2015, 81'000},
    {2016, 82'000},
    {2017, 83'000},
    {2018, 85'000},
    {2025, 90'000},
};

struct FinanceCostShare {
    long taxYear;
    double deductible;
};

constexpr FinanceCostShare kFinanceCostShares[] = {
    {2018, 0.75},
    {2019, 0.5},
    {2020, 0.25},
    {2021, 0},
    {2022, 0},
};
// clang-format on

// Six significant digits, so a million reads "1e+06".
std::string Short(double value) {
    return GeneralText(value, 6);
}

std::string Whole(double value) {
    return FixedText(value, 0);
}

// Twelve months end on the day before the anniversary of their start, however many days they have.
bool IsTwelveMonths(qdt_DATE_VALUE start, qdt_DATE_VALUE end) {
    return end == Anniversary(start) - 1;
}

}  // namespace

counted_ptr<CSA800Calculation> CSA800Calculation::Create() {
    return counted_ptr(new CSA800Calculation);
}

double CSA800Calculation::GetLowerLimit(int taxYear) const {
    double limit = kLowerLimits[0].pounds;
    for (const auto& [fromTaxYear, pounds] : kLowerLimits) {
        if (fromTaxYear <= taxYear) limit = pounds;
    }
    return limit;
}

std::string CSA800Calculation::GetLowerLimitText(int taxYear) const {
    return PoundsText(GetLowerLimit(taxYear) / 1000) + 'K';
}

bool CSA800Calculation::IsTurnoverBelowLimit(double turnover, double limit) const {
    return nqdoubcmp(turnover, limit) < 0;
}

bool CSA800Calculation::IsTurnoverBelowLimit(qdt_DATE_VALUE start, qdt_DATE_VALUE end, long taxYear, double factor,
                                             double turnover, double otherIncome, bool apportion) const {
    const double limit = GetLowerLimit(static_cast<int>(taxYear));
    const double total = CalculateTurnover(turnover, otherIncome);
    Narrate("Accounting Period " + start.string_value().str() + " to " + end.string_value().str());
    Narrate("Tax Year: " + std::to_string(taxYear));
    Narrate("Factor: " + Short(factor));
    Narrate("Turnover: " + Short(turnover));
    Narrate("Other Income: " + Short(otherIncome));
    Narrate("Lower Limit for " + std::to_string(taxYear) + " is " + Whole(limit));
    // In the form of the figure that is compared, which is not rounded to whole pounds.
    Narrate("Turnover - " + Short(turnover) + " + " + Short(otherIncome) + " = " + Short(total));

    // The turnover of twelve months is the annual turnover; only a period of another length is scaled to a year.
    const double annual = apportion && !IsTwelveMonths(start, end)
                              ? CalculateApportionedAnnualTurnover(total, taxYear, DaysFromTo(start, end))
                              : total;
    const bool below = IsTurnoverBelowLimit(annual, limit);
    Narrate(Short(annual) + (below ? " is less than " : " is not less than ") + Short(limit));
    Narrate(below ? "Turnover is below limit" : "Turnover is not below limit");
    Narrate("");
    return below;
}

double CSA800Calculation::CalculateApportionedAnnualTurnover(double turnover, long taxYear, long days) const {
    if (days <= 0) return turnover;

    const bool leapYear = Broker::GetBusinessTaxLegislation()->IsLeapYear(taxYear);
    const int daysInYear = leapYear ? kDaysInLeapYear : kDaysInCommonYear;
    const double annual = turnover / static_cast<double>(days) * daysInYear;
    Narrate("Apportioned Annual Turnover - (" + Short(turnover) + " / " + std::to_string(days) + ") x " +
            std::to_string(daysInYear) + " = " + Short(annual));
    return annual;
}

void CSA800Calculation::CalcAllowableDeductionAndExcessFinanceCost(long taxYear, double financeCost, double& allowable,
                                                                   double& excess) const {
    // Before the first year of the restriction the whole cost is deducted; each later year has the share of the
    // latest row on or before it, so none from 2020-21 on.
    double deductible = 1;
    for (const FinanceCostShare& share : kFinanceCostShares) {
        if (share.taxYear <= taxYear) deductible = share.deductible;
    }
    allowable = financeCost * deductible;
    excess = financeCost - allowable;
}

}  // namespace Dovu::BusinessRules::Taxation
