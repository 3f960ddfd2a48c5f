/*
 * Prints a worked example for a partnership that trades for nine months: whether its turnover and
 * other income stay below the limit for the short boxes. The trading period factor is worked out
 * first, because the limit test takes it as an argument, and the narrative is read last, after the
 * test.
 */
#include "Demo.h"

namespace Demo {

void ShowPartnership() {
    constexpr int kTaxYear = 2025;
    constexpr qdt_DATE_VALUE kStart(1, 7, 2024);
    constexpr qdt_DATE_VALUE kEnd(31, 3, 2025);
    constexpr double kTurnover = 68'400;
    constexpr double kOtherIncome = 1'250;

    const double factor = Broker::GetBusinessTaxLegislation()->CalculateTradingPeriodFactor(
        kTaxYear, CompanyType::Partnership, kStart.day_number(), kEnd.day_number(), 0, 0, 0);

    // A calculation of its own, because the broker's keeps the narrative of every test.
    const auto calculation = CSA800Calculation::Create();
    const bool below = calculation->IsTurnoverBelowLimit(kStart, kEnd, kTaxYear, factor, kTurnover, kOtherIncome, true);

    Heading("Marsh & Reed, a partnership: 9 months to 31 March 2025");
    Line("Turnover and other income", calculation->CalculateTurnover(kTurnover, kOtherIncome));
    Line("Annual limit for the short boxes", calculation->GetLowerLimit(kTaxYear));
    Line("Full income and expenses needed", below ? "no" : "yes");
    Narrative(calculation->GetBelowLimitNarrative());
}

}  // namespace Demo
