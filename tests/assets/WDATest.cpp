/*
 * Checks capital allowance sums against figures worked by hand, using the calculators that Broker
 * hands out. The fixture supplies one calculator and the calendar year 2019, during which the
 * special rate changes. Many results therefore turn on how days are split and on the stage at
 * which an amount is rounded.
 */
#include <taxation/assets/CapitalAllowancesCalculation.h>
#include <taxation/assets/WDACalculation.h>

#include <tests/support/Fixture.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

class WDATest : public testing::Test {
protected:
    const counted_ptr<CWDACalculation> wda = Broker::GetWDACalculation();
    const qdt_DATE_VALUE start = Date(1, 1, 2019), end = Date(31, 12, 2019);
};

TEST_F(WDATest, RatesFollowTheKindOfBusiness) {
    // 8% for 90 days of a company's year and 95 of a partnership's, then 6%.
    EXPECT_DOUBLE_EQ(wda->CalculateWDA(10'000, 3, start, end, false, 1, wda->GetSpecialRateChangeType(1)), 650);
    // 95 days at 8% and 270 at 6% average 6.5205%. The rate itself goes up to 6.53% before it is
    // applied, as the partnership case of 2,648 bears out; the company's 6.4932% likewise becomes
    // 6.5%.
    EXPECT_DOUBLE_EQ(wda->CalculateWDA(10'000, 3, start, end, false, 7, wda->GetSpecialRateChangeType(7)), 653);
    EXPECT_DOUBLE_EQ(wda->CalculateWDARateForPeriod(1, start, end, false, 1, wda->GetGeneralRateChangeType(1)), 0.18);
    EXPECT_DOUBLE_EQ(wda->CalculateWDARateForPeriod(1, start, end, true, 1, GeneralWDACorporations), 0.25);
    EXPECT_EQ(wda->CalculateWDARateForPeriod(2, start, end, false, 1, GeneralWDACorporations), 0);
    EXPECT_NEAR(wda->GetStructuresAndBuildingsWDARate(start, end, 1, false), 0.02, 1e-12);
    EXPECT_NEAR(wda->GetStructuresAndBuildingsWDARate(start, end, 1, true), 0.1, 1e-12);
}

TEST_F(WDATest, ApportionsByDays) {
    EXPECT_EQ(wda->CalculateWDA(730, start, end, start - 10), 730);
    // Only days from the last argument to the period's end count: 1 to 31 December is 31 of 365
    // days, and 730 x 31 / 365 = 62. An earlier date never gives more than the full 730.
    EXPECT_EQ(wda->CalculateWDA(730, start, end, Date(1, 12, 2019)), 62);
    EXPECT_EQ(wda->CalculateWDA(730, start, end, end + 1), 0);
    EXPECT_EQ(wda->CalculateWDA(730, start, start - 1, start), 0);
}

TEST_F(WDATest, TheSpecialPoolRoundsEachAmountAndThenTheAllowanceUp) {
    // 10,001 + 2,000 + 400 + 30 + 8 - 1,000 - 200 - 50 - 9 = 11,180, at 6.5%, is 726.70.
    EXPECT_EQ(wda->CalculatePeriodWDASpecialPool(start, end, 10'000.5, 2'000, 1'000, 200, 400, 30, 50, 8, 9, 1), 727);
    // Each amount goes to the nearest pound first, so this is 1,000 + 0 at 6.5%, or 65. Adding
    // before rounding would make 1,001, whose 65.07 goes up to 66.
    EXPECT_EQ(wda->CalculatePeriodWDASpecialPool(start, end, 1'000.4, 0.4, 0, 0, 0, 0, 0, 0, 0, 1), 65);
    EXPECT_EQ(wda->CalculatePeriodWDASpecialPool(start, end, 1'001, 0, 0, 0, 0, 0, 0, 0, 0, 1), 66);
    EXPECT_EQ(wda->CalculatePeriodWDASpecialPool(start, end, 100, 0, 900, 0, 0, 0, 0, 0, 0, 1), 0);
}

TEST_F(WDATest, APartnershipAsset) {
    // The value is 40,001 + 600 - 50 - 6 = 40,545 in whole pounds, and 41,544.60 exactly.
    const struct {
        const char* name;
        bool exact, standardRate, specialRate;
        qdt_DATE_VALUE car, start;
        double allowance;
    } cases[] = {
        {"the host's rate", false, false, false, {}, start, 4'055},
        {"exact amounts", true, false, false, {}, start, 4'154.46},
        {"the standard rate", false, true, false, {}, start, 10'136},
        {"the special rate of 6.53%", false, true, true, {}, start, 2'648},
        {"half the cap of 1992", false, true, false, Date(1, 1, 1992), Date(5, 4, 2014), 1'000},
        {"half the later cap", false, true, false, Date(5, 4, 2009), Date(5, 4, 2014), 1'500},
        {"a later car", false, true, false, Date(6, 4, 2009), Date(5, 4, 2014), 10'136},
        {"a later period", false, true, false, Date(5, 4, 2009), Date(6, 4, 2014), 10'136},
    };
    // Here the allowance goes to the nearest pound, not up: 25% of 40,545 is 10,136.25 and gives
    // 10,136. The 0.5 halves a cap of 2,000 or 3,000, which the rows show ending for cars after 5
    // April 2009 and for periods starting after 5 April 2014.
    for (const auto& c : cases) {
        EXPECT_NEAR(wda->CalculatePartnershipPeriodWDA(0, 40'000.6, 500, 400, 300, 200, 600, 40, 60, 130, 170, 50, 6,
                                                       !c.car.is_empty(), c.standardRate, c.car, 0, false, c.exact, 0.5,
                                                       2, 0.1, c.specialRate, c.start, end),
                    c.allowance, 1e-6)
            << c.name;
    }
}

TEST_F(WDATest, Sums) {
    EXPECT_EQ(wda->CalculateWDVCF(100, 200, 300, 400, 1, 2, 3, 4, 5), 985);
    EXPECT_EQ(wda->CalculateWDVCF(100, 18, 500, 50), 82);
    // When the first amount is zero the last two replace it: 500 - 50 - 18 = 432. Otherwise they
    // have no effect.
    EXPECT_EQ(wda->CalculateWDVCF(0, 18, 500, 50), 432);
    EXPECT_FALSE(wda->UseFYA(0, true, true, 0));
    EXPECT_TRUE(wda->UseFYA(0, false, false, 0x20));

    const auto sums = Broker::GetCapitalAllowancesCalculation();
    EXPECT_EQ(sums->CalculateOPMWDA({{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}}), 120);
    // Both start at 1 to prove that both are written, the unused one with 0.
    double allowance = 1, charge = 1;
    sums->GetAllowanceOrCharge(-250, allowance, charge);
    EXPECT_EQ(std::pair(allowance, charge), std::pair(250.0, 0.0));
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
