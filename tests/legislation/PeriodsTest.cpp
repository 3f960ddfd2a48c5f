/*
 * Checks how periods are cut into sub-periods and how days are turned into factors. The collection
 * obtained from the broker splits a period at the start of the tax year and at the period's
 * anniversary, and gives each part its days, the days it is measured against, its rate and its
 * factor. The remaining tests cover the helpers for such sums: factors by year, quotients of
 * amounts, day counts and the financial years a period touches. Their main concern is 29 February
 * and the edges of periods.
 */
#include <taxation/legislation/DateCalculations.h>
#include <taxation/legislation/FactorCalculation.h>
#include <taxation/legislation/PeriodCalculationInformation.h>
#include <taxation/legislation/PeriodFactorCalculation.h>
#include <taxation/legislation/TaxYearHelpers.h>

#include <tests/support/Fixture.h>

#include <tuple>

namespace Dovu::BusinessRules::Taxation {
namespace {

// From 1 December 2017 to 31 May 2019 the cuts fall on 1 April 2018 and on the anniversary, 1
// December 2018, giving 121, 244 and 182 days. The year start of 1 April 2019 makes no further
// cut.
TEST(SubPeriods, StartAtYearStartsAndTheAnniversary) {
    using Days = std::vector<std::pair<int, int>>;  // Of each sub-period, and that it is measured against.
    const struct {
        const char* name;
        int companyType, type;
        qdt_DATE_VALUE start, end;
        // A year start on the last day makes no cut, but an anniversary there leaves a part of one
        // day. When both fall on one day, an empty part of 0 days stays in the list, so callers
        // must accept zero. Types 9 and 10 measure the first year's parts against themselves or
        // against all 396 days, but the part after the anniversary against its own year.
        Days days;
    } cases[] = {
        {"a company", 1, 0, Date(1, 1, 2017), Date(31, 12, 2017), {{90, 365}, {275, 365}}},
        {"a charity", 9, 0, Date(1, 1, 2017), Date(31, 12, 2017), {{90, 365}, {275, 365}}},
        {"a partnership", 2, 1, Date(1, 1, 2017), Date(31, 12, 2017), {{95, 365}, {270, 365}}},
        {"a year start on the last day", 1, 0, Date(2, 4, 2011), Date(1, 4, 2012), {{366, 366}}},
        {"an anniversary on the last day", 1, 0, Date(1, 1, 2020), Date(1, 1, 2021), {{91, 366}, {275, 366}, {1, 365}}},
        {"both on one day", 1, 0, Date(1, 4, 2020), Date(30, 6, 2021), {{365, 365}, {0, 365}, {91, 365}}},
        {"a third year start", 1, 0, Date(1, 12, 2017), Date(31, 5, 2019), {{121, 365}, {244, 365}, {182, 365}}},
        {"against itself", 1, 9, Date(1, 1, 2019), Date(31, 1, 2020), {{90, 90}, {275, 275}, {31, 366}}},
        {"against the whole", 1, 10, Date(1, 1, 2019), Date(31, 1, 2020), {{90, 396}, {275, 396}, {31, 366}}},
    };
    for (const auto& c : cases) {
        const auto subPeriods = Broker::GetPeriodCalculationInformationCollection(c.companyType, c.start, c.end,
                                                                                  static_cast<RateChangeType>(c.type));
        Days days;
        for (const auto& each : *subPeriods)
            days.emplace_back(each->GetNumberOfDaysInSubperiod(), each->GetNumberOfDaysInSuppliedPeriod());
        EXPECT_EQ(days, c.days) << c.name;
    }
}

TEST(SubPeriods, CarryTheirRateAndFactor) {
    const auto in2012 = [](RateChangeType type) {
        return Broker::GetPeriodCalculationInformationCollection(1, Date(1, 1, 2012), Date(31, 12, 2012), type);
    };
    const auto general = in2012(GeneralWDACorporations);
    EXPECT_EQ(general->Get(0)->GetRateForPeriod(), 0.2);
    EXPECT_EQ(general->Get(1)->GetRateForPeriod(), 0.18);
    EXPECT_EQ(general->Get(1)->GetFactor(), 275.0 / 366);
    // A position past the end yields an empty pointer and no exception.
    EXPECT_FALSE(general->Get(2));
    // A type without changes is still cut into sub-periods, only with a rate of 0.
    EXPECT_EQ(in2012(RateChangeType{14})->Get(0)->GetRateForPeriod(), 0);
}

// The parts of 2020 belong to different years: 91 days to the year ending 31 March 2020, with 366
// days, and 275 to the next, with 365. The sum is therefore about 1.002 and not 1.
TEST(Factors, MeasureEachSubPeriodAgainstItsOwnYear) {
    const auto factors = Broker::GetPeriodFactorCalculation();
    EXPECT_EQ(factors->CalculatePartnershipFactorYear(Day(6, 4, 2019), Day(5, 4, 2020)), 1);
    EXPECT_DOUBLE_EQ(factors->CalculateFactorYear(1, Day(1, 1, 2020), Day(31, 12, 2020)), 91.0 / 366 + 275.0 / 365);
    // A period counts 366 days only if it contains 29 February: this one stops a day short of it,
    // the next consists of it.
    EXPECT_EQ(factors->CalculateNumberOfDaysToUse(Date(1, 3, 2019), Date(28, 2, 2020)), 365);
    EXPECT_EQ(factors->CalculateNumberOfDaysToUse(Date(29, 2, 2020), Date(29, 2, 2020)), 366);

    const std::vector<long> dates{Day(1, 1, 2020)};
    // Position 1 is one past the only date, which must give empty dates and, below, a factor of 0.
    EXPECT_TRUE(factors->GetStartDate(dates, 1).is_empty() && factors->GetEndDate(dates, 1, 99).is_empty());
    EXPECT_EQ(factors->GetFactorForPeriod(dates, 1, Date(1, 2, 2020)), 0);
}

// In these three cases the result lies 366 days on, so 28 February 2023 arrives at 29 February and
// not at 28 February 2024.
TEST(Factors, AYearMoreAtTheEndOfFebruary) {
    const CPeriodFactorCalculation factors;
    EXPECT_EQ(factors.CalculateYearMore(Day(28, 2, 2023)), Day(29, 2, 2024));
    EXPECT_EQ(factors.CalculateYearMore(Day(28, 2, 2024)), Day(28, 2, 2025));
    EXPECT_EQ(factors.CalculateYearMore(Day(29, 2, 2024)), Day(1, 3, 2025));
}

// Types 0 and 3 give 3 / 8 and type 2 gives 4 / 8. Both quotients are exact in binary, so plain
// equality works.
TEST(Factors, OfThreeAmounts) {
    for (const auto& [type, factor] : {std::pair(0, 0.375), {1, 3}, {2, 0.5}, {3, 0.375}}) {
        EXPECT_EQ(Broker::GetFactorCalculation(3, 4, 8, static_cast<FactorType>(type))->CalculateFactor(), factor);
    }
}

TEST(DayCounts, OfPeriodsAndYears) {
    const auto days = Broker::GetDateCalculations();
    EXPECT_EQ(days->DaysInPeriodInclusive(Date(1, 4, 2023), Date(31, 3, 2024)), 366);
    // Reversed dates count as 0 days, not as a negative number.
    EXPECT_EQ(days->DaysInPeriodInclusive(Date(31, 3, 2024), Date(1, 4, 2023)), 0);
    EXPECT_EQ(days->DaysInPeriodExclusive(Date(31, 3, 2024), Date(1, 4, 2023)), 0);
    // With one date the calendar year decides, so June 2024 has 366 although the twelve months
    // after it hold no 29 February. With two dates, a short period such as January 2024 is still
    // given the length of its whole year.
    EXPECT_EQ(days->GetNumberOfDaysInYear(Date(10, 6, 2024)), 366);
    EXPECT_EQ(days->GetNumberOfDaysInYear(Date(10, 6, 2023)), 365);
    EXPECT_EQ(days->GetNumberOfDaysInYear(Date(1, 3, 2024), Date(28, 2, 2025)), 365);
    EXPECT_EQ(days->GetNumberOfDaysInYear(Date(1, 3, 2023), Date(29, 2, 2024)), 366);
    EXPECT_EQ(days->GetNumberOfDaysInYear(Date(1, 1, 2024), Date(31, 1, 2024)), 366);
}

// The second year start is that of the year in which the period ends: a period from January 2022
// to June 2024 yields 1 April 2024 and passes over the years between. It is 0 when the period ends
// in the year it started in.
TEST(FinancialYears, InWhichAPeriodStartsAndEnds) {
    const auto years = [](long start, long end) {
        const auto dates = TaxYearHelpers::get_tax_years(start, end);
        return std::tuple(dates.FirstYearStart, dates.FirstYearEnd, dates.SecondYearStart);
    };
    EXPECT_EQ(years(Day(1, 4, 2023), Day(31, 3, 2024)), std::tuple(Day(1, 4, 2023), Day(31, 3, 2024), 0));
    EXPECT_EQ(years(Day(31, 3, 2023), Day(1, 4, 2023)), std::tuple(Day(1, 4, 2022), Day(31, 3, 2023), Day(1, 4, 2023)));
    EXPECT_EQ(years(Day(1, 1, 2022), Day(30, 6, 2024)), std::tuple(Day(1, 4, 2021), Day(31, 3, 2022), Day(1, 4, 2024)));
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
