#include <taxation/partnership/SA800Calculation.h>

#include <tests/support/Fixture.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

using SA800CalculationTest = TaxationTest;

TEST_F(SA800CalculationTest, TheLowerLimitOfEachYear) {
    const std::pair<int, double> limits[] = {
        {-1, 30'000},   {2009, 30'000}, {2010, 68'000}, {2011, 70'000}, {2012, 73'000}, {2013, 77'000}, {2014, 79'000},
        {2015, 81'000}, {2016, 82'000}, {2017, 83'000}, {2018, 85'000}, {2024, 85'000}, {2025, 90'000}, {2040, 90'000},
    };
    const auto calculation = Broker::GetSA800Calculation();
    for (const auto& [year, limit] : limits) EXPECT_EQ(calculation->GetLowerLimit(year), limit) << year;
    EXPECT_EQ(calculation->GetLowerLimitText(2018),
              "\xA3"
              "85K");
    EXPECT_TRUE(calculation->IsTurnoverBelowLimit(84'999.99, 85'000));
    EXPECT_FALSE(calculation->IsTurnoverBelowLimit(85'000, 85'000));
}

TEST_F(SA800CalculationTest, EachTestAddsItsWorkingToTheNarrative) {
    const auto calculation = CSA800Calculation::Create();
    EXPECT_TRUE(
        calculation->IsTurnoverBelowLimit(Date(1, 4, 2019), Date(30, 9, 2019), 2020, 0.5, 39'000.75, 999.25, true));
    calculation->Clear();
    EXPECT_FALSE(calculation->IsTurnoverBelowLimit(Date(1, 1, 2024), Date(31, 12, 2024), 2025, 1, 1'000'000, 0, false));
    EXPECT_EQ(calculation->GetBelowLimitNarrative(),
              "Accounting Period 01/04/2019 to 30/09/2019\n"
              "Tax Year: 2020\n"
              "Factor: 0.5\n"
              "Turnover: 39000.8\n"
              "Other Income: 999.25\n"
              "Lower Limit for 2020 is 85000\n"
              "Turnover - 39000.8 + 999.25 = 40000\n"
              "Apportioned Annual Turnover - (40000 / 183) x 366 = 80000\n"
              "80000 is less than 85000\n"
              "Turnover is below limit\n"
              "\n"
              "Accounting Period 01/01/2024 to 31/12/2024\n"
              "Tax Year: 2025\n"
              "Factor: 1\n"
              "Turnover: 1e+06\n"
              "Other Income: 0\n"
              "Lower Limit for 2025 is 90000\n"
              "Turnover - 1e+06 + 0 = 1e+06\n"
              "1e+06 is not less than 90000\n"
              "Turnover is not below limit\n"
              "\n");
}

// The sum shows the figure that is compared: 85,000.50 and 100 are 85,100.50, not the 85,100 of whole pounds.
TEST_F(SA800CalculationTest, TheSumInTheNarrativeIsTheFigureCompared) {
    const auto calculation = CSA800Calculation::Create();
    EXPECT_FALSE(calculation->IsTurnoverBelowLimit(Date(6, 4, 2023), Date(5, 4, 2024), 2024, 1, 85'000.5, 100, true));
    EXPECT_THAT(calculation->GetBelowLimitNarrative(),
                testing::HasSubstr("Turnover - 85000.5 + 100 = 85100.5\n85100.5 is not less than 85000\n"));
}

TEST_F(SA800CalculationTest, AShortPeriodIsScaledUpAndOneOfNoDaysIsNot) {
    const auto calculation = CSA800Calculation::Create();
    EXPECT_EQ(calculation->CalculateApportionedAnnualTurnover(7300, 2021, 0), 7300);
    EXPECT_EQ(calculation->GetBelowLimitNarrative(), "");
    EXPECT_EQ(calculation->CalculateApportionedAnnualTurnover(7300, 2021, 73), 36'500);
    EXPECT_FALSE(calculation->IsTurnoverBelowLimit(Date(1, 1, 2021), Date(14, 3, 2021), 2021, 0.2, 17'000, 0, true));
}

// The turnover of twelve months is the annual turnover, whatever the days of the period or of the tax year.
// Scaled by days, 85,100 over the 366 days of 2020 would be 84,867.49 a year of 365, and 84,800 over the
// 365 days of 2019 would be 85,032.33 a year of 366.
TEST_F(SA800CalculationTest, TwelveMonthsAreComparedAsTheyStand) {
    const struct {
        qdt_DATE_VALUE start, end;
        long taxYear;
        double turnover;
        bool below;
        const char* result;
    } cases[] = {
        {Date(1, 1, 2020), Date(31, 12, 2020), 2021, 85'100, false, "85100 is not less than 85000\n"},
        {Date(1, 1, 2019), Date(31, 12, 2019), 2020, 84'800, true, "84800 is less than 85000\n"},
    };
    for (const auto& c : cases) {
        const auto calculation = CSA800Calculation::Create();
        EXPECT_EQ(calculation->IsTurnoverBelowLimit(c.start, c.end, c.taxYear, 1, c.turnover, 0, true), c.below);
        EXPECT_THAT(calculation->GetBelowLimitNarrative(), testing::HasSubstr(c.result));
        EXPECT_THAT(calculation->GetBelowLimitNarrative(), testing::Not(testing::HasSubstr("Apportioned")));
    }
}

// The restriction of finance costs of residential property applies from 2017-18 and, from 2020-21, deducts none
// of them: before 2017-18 the whole cost is deducted, and from then on what is not deducted is left over for the
// reduction at the basic rate; from 2022-23 on, as in 2021-22, that is the whole cost.
TEST_F(SA800CalculationTest, TheDeductionOfFinanceCostsIsPhasedOut) {
    const struct {
        long year;
        double allowable, excess;
    } cases[] = {{2016, 1000, 0}, {2017, 1000, 0}, {2018, 750, 250}, {2019, 500, 500}, {2020, 250, 750},
                 {2021, 0, 1000}, {2022, 0, 1000}, {2023, 0, 1000},  {2026, 0, 1000}};
    for (const auto& expected : cases) {
        double allowable = -1, excess = -1;
        CSA800Calculation::Create()->CalcAllowableDeductionAndExcessFinanceCost(expected.year, 1000, allowable, excess);
        EXPECT_EQ(allowable, expected.allowable) << expected.year;
        EXPECT_EQ(excess, expected.excess) << expected.year;
    }
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
