#include <taxation/assets/AIAAllocation.h>
#include <taxation/assets/AIALimitCalculation.h>

#include <tests/support/Fixture.h>

#include <array>

namespace Dovu::BusinessRules::Taxation {
namespace {

using CompanyType::LimitedCompany;
using CompanyType::Partnership;

struct Period {
    int companyType;
    qdt_DATE_VALUE start, end;
};

constexpr Period kNoChange{LimitedCompany, Date(1, 1, 2017), Date(31, 12, 2017)};
constexpr Period kRise{LimitedCompany, Date(1, 7, 2018), Date(30, 6, 2019)};
constexpr Period kFall{LimitedCompany, Date(1, 7, 2015), Date(30, 6, 2016)};
constexpr Period kTwoChanges{LimitedCompany, Date(1, 3, 2012), Date(28, 2, 2013)};
constexpr Period kLongWithTwoChanges{Partnership, Date(1, 1, 2012), Date(30, 6, 2013)};
constexpr Period kTwoRises{CompanyType::SoleTrade, Date(1, 12, 2012), Date(31, 5, 2014)};
constexpr Period kRiseOnTheLastDay{LimitedCompany, Date(2, 1, 2018), Date(1, 1, 2019)};
constexpr Period kFallOnTheLastDay{CompanyType::SoleTrade, Date(2, 1, 2015), Date(1, 1, 2016)};

counted_ptr<CAIALimitCalculation> Calculator() {
    return Broker::GetAIALimitCalculation();
}

double LimitOf(const Period& p, const counted_ptr<CAIALimitCalculation>& calculator = Calculator()) {
    return calculator->GetAIALimit(p.companyType, p.start, p.start, p.end);
}

TEST(AIALimitTest, ApportionsTheYearlyLimitsAndShowsItsWorkings) {
    const struct {
        Period period;
        double limit;
        std::string narrative;  // With # for the pound sign.
    } cases[] = {
        {kNoChange, 200'000, "365/365 x #200000 = #200000 \nCTAP AIA Limit: #200000"},
        {kRise, 596'714,
         "184/365 x #200000 = #100822 \n90/365 x #1000000 = #246576 \n91/365 x #1000000 = #249316 \n"
         "CTAP AIA Limit: #596714"},
        // A charitable company is within corporation tax: its year, too, begins on 1 April.
        {{CompanyType::LimitedCharity, kRise.start, kRise.end},
         596'714,
         "184/365 x #200000 = #100822 \n90/365 x #1000000 = #246576 \n91/365 x #1000000 = #249316 \n"
         "CTAP AIA Limit: #596714"},
        {kTwoChanges, 67'741,
         "31/365 x #100000 = #8494 \n275/365 x #25000 = #18836 \n59/365 x #250000 = #40411 \n"
         "CTAP AIA Limit: #67741"},
        {kLongWithTwoChanges, 168'647,
         "96/366 x #100000 = #26230 \n270/366 x #25000 = #18443 \n95/365 x #250000 = #65069 \n"
         "86/365 x #250000 = #58905 \nAIA Limit: #168647"},
        {{LimitedCompany, Date(1, 4, 2019), Date(1, 4, 2020)},
         1'000'000,
         "367/366 x #1000000 = #1002733 \nCTAP AIA Limit: #1000000"},
        {{Partnership, Date(1, 4, 2019), Date(30, 9, 2020)},
         1'501'370,
         "366/366 x #1000000 = #1000000 \n183/365 x #1000000 = #501370 \nAIA Limit: #1501370"},
        {{Partnership, Date(1, 5, 2017), Date(1, 5, 2017)}, 548, "1/365 x #200000 = #548 \nAIA Limit: #548"},
        // The last day of the period is at the limit that begins on it.
        {kRiseOnTheLastDay, 202'193,
         "364/365 x #200000 = #199453 \n1/365 x #1000000 = #2740 \nCTAP AIA Limit: #202193"},
        {kFallOnTheLastDay, 499'179, "364/365 x #500000 = #498631 \n1/365 x #200000 = #548 \nAIA Limit: #499179"},
    };
    for (auto c : cases) {
        const auto calculator = Calculator();
        EXPECT_EQ(LimitOf(c.period, calculator), c.limit);
        std::ranges::replace(c.narrative, '#', '\xA3');
        EXPECT_EQ(calculator->GetCalculationNarrative(), c.narrative);
    }
    const Period& fall = kFallOnTheLastDay;
    EXPECT_EQ(Calculator()->GetAIALimit(fall.companyType, fall.start, fall.end, fall.end), 548);
}

class AIAOverrideTest : public TaxationTest {};

// No limit is below nothing: an override of -5,000 is refused, and the period keeps the law's 596,714.
TEST_F(AIAOverrideTest, CanOnlyLowerTheLimitAndNeverBelowNothing) {
    const auto calculator = Calculator();
    EXPECT_EQ(calculator->GetAIALimit(1, kRise.start, kRise.end, true, 0), 0);
    EXPECT_THAT(TakeReports(), testing::IsEmpty());
    EXPECT_EQ(calculator->GetAIALimit(1, kRise.start, kRise.end, true, -5'000), 596'714);
    EXPECT_THAT(TakeReports(), testing::ElementsAre(
                                   testing::Field(&ErrorReport::message, testing::HasSubstr("\xA3-5000 is not used"))));
}

TEST(AIALimitTest, AnOverrideCanOnlyLowerTheLimit) {
    const auto calculator = Calculator();
    EXPECT_EQ(calculator->GetAIALimit(1, kRise.start, kRise.end, true, 1'000.5), 1'001);
    EXPECT_EQ(calculator->GetAIALimit(1, kRise.start, kRise.end, true, 600'000), 596'714);
    calculator->SetRemove2019RateChange(true);
    EXPECT_EQ(calculator->GetAIALimit(1, kRise.start, kRise.end, false, 0), 200'000);
}

TEST(AIALimitTest, MeasuresAPeriodAgainstOneChange) {
    const auto change = CRateChange::Create(200'000, 1'000'000, Date(1, 1, 2019));
    const auto limit = [&](qdt_DATE_VALUE start, qdt_DATE_VALUE end) {
        return Calculator()->GetAIALimit(1, change, start, end);
    };
    EXPECT_EQ(limit(Date(1, 1, 2008), Date(31, 12, 2008)), 0);
    EXPECT_EQ(limit(Date(1, 1, 2017), Date(30, 6, 2017)), 99'179);
    EXPECT_EQ(limit(kRise.start, kRise.end), 100'822 + 246'576 + 249'316);
    EXPECT_EQ(limit(Date(1, 1, 2021), Date(31, 12, 2021)), 1'000'000);
}

TEST(AIALimitTest, APurchaseHasTheLimitOfItsLimitPeriod) {
    // 11, 22 and 33 have been claimed in FY1 to FY3.
    const struct {
        const char* name;
        Period period;
        qdt_DATE_VALUE bought;
        double available;
    } cases[] = {
        {"no change", kNoChange, kNoChange.end, 200'000 - 11},
        {"before a rise", kRise, Date(31, 12, 2018), 200'000 - 11},
        {"on a rise", kRise, Date(1, 1, 2019), 596'714 - 22},
        {"before a fall", kFall, Date(31, 12, 2015), 251'367 + 2 * 49'727 - 11},
        {"on a fall", kFall, Date(1, 1, 2016), 2 * 49'727 - 22},
        // Before the fall of 1 April 2012 that the rise of 1 January 2013 follows, the limit as if the rise had
        // not been made: 31/365 of 100,000 + 334/365 of 25,000, each rounded up.
        {"before two changes", kTwoChanges, Date(31, 3, 2012), 8'494 + 22'877 - 11},
        {"before a partnership's two changes: 36/365 of 100,000 + 329/365 of 25,000",
         {Partnership, kTwoChanges.start, kTwoChanges.end},
         Date(5, 4, 2012),
         9'864 + 22'535 - 11},
        {"between them: 334/365 of 25,000", kTwoChanges, Date(31, 12, 2012), 22'877 - 22},
        {"after them", kTwoChanges, Date(1, 1, 2013), 67'741 - 33},
        {"at the end of a long period", kLongWithTwoChanges, kLongWithTwoChanges.end, 168'647 - 33},
        {"second change on the last day: 276/366 of 25,000",
         {1, Date(2, 1, 2012), Date(1, 1, 2013)},
         Date(1, 6, 2012),
         18'853 - 22},
        // Longer than a year, with the second change on the last day: FY3 is that day, as it is the
        // last two days of a period that ends a day later. FY2 has 25,000 a year over FY2 and FY3,
        // and FY3 the limit of the whole period: 183/366 of 100,000 + 183/366 and 93/365 of 25,000.
        {"a long period ending on the second change: 276/366 of 25,000",
         {1, Date(1, 10, 2011), Date(1, 1, 2013)},
         Date(1, 6, 2012),
         18'853 - 22},
        // The last day is at 250,000: 183/366 of 100,000, 183/366 and 92/365 of 25,000, and 1/365 of 250,000.
        {"on that change",
         {1, Date(1, 10, 2011), Date(1, 1, 2013)},
         Date(1, 1, 2013),
         50'000 + 12'500 + 6'302 + 685 - 33},
        {"a day longer: 277/366 of 25,000", {1, Date(1, 10, 2011), Date(2, 1, 2013)}, Date(1, 6, 2012), 18'921 - 22},
        // Across the rises of 1 January 2013 and 6 April 2014, what is bought before the second has the limit of
        // the whole period as if it had not been made (FA 2014 Sch 2), FA 2013's: 86/365 of 25,000 + 461/365 of
        // 250,000 = 5,891 + 315,754, or unrounded 321,643.84.
        {"between a sole trader's two rises",
         {CompanyType::SoleTrade, Date(7, 10, 2012), Date(6, 4, 2014)},
         Date(1, 6, 2013),
         5'891 + 315'754 - 22},
        {"before a rise on the last day", kRiseOnTheLastDay, Date(31, 12, 2018), 200'000 - 11},
        {"on a rise on the last day", kRiseOnTheLastDay, kRiseOnTheLastDay.end, 202'193 - 22},
        {"before a fall on the last day", kFallOnTheLastDay, Date(31, 12, 2015), 499'179 - 11},
        {"on a fall on the last day: 1/365 of 200,000", kFallOnTheLastDay, kFallOnTheLastDay.end, 548 - 22},
        // What is bought before the rise of April 2014 gets no more than the period would have had without it
        // (FA 2014 Sch 2): FA 2013's 250,000 to 31 December 2014 and 25,000 after, each line rounded up.
        // 59/365 and 275/365 of 250,000 + 31/365 of 25,000 = 40,411 + 188,357 + 2,124; by the law unrounded,
        // 250,000 x 334/365 + 25,000 x 31/365 = 230,890.41.
        {"before the rise of 2014 in a year to 31 January 2015",
         {LimitedCompany, Date(1, 2, 2014), Date(31, 1, 2015)},
         Date(31, 3, 2014),
         40'411 + 188'357 + 2'124 - 11},
        // 5/365 and 270/365 of 250,000 + 90/365 of 25,000 = 3,425 + 184,932 + 6,165
        {"before a partnership's rise of 2014 in a year to 31 March 2015",
         {Partnership, Date(1, 4, 2014), Date(31, 3, 2015)},
         Date(5, 4, 2014),
         3'425 + 184'932 + 6'165 - 11},
        // 1/365 and 270/365 of 250,000 + 94/365 of 25,000 = 685 + 184,932 + 6,439
        {"before a sole trader's rise of 2014 in a year to 4 April 2015",
         {CompanyType::SoleTrade, Date(5, 4, 2014), Date(4, 4, 2015)},
         Date(5, 4, 2014),
         685 + 184'932 + 6'439 - 11},
        // A year that ends by 31 December 2014 is at 250,000 throughout.
        {"before the rise of 2014 in a year to 31 December 2014",
         {LimitedCompany, Date(1, 1, 2014), Date(31, 12, 2014)},
         Date(31, 3, 2014),
         250'000 - 11},
        {"after the period", kRise, kRise.end + 1, 0},
        {"before a long period", {1, Date(1, 1, 2020), Date(30, 6, 2021)}, Date(31, 12, 2019), 0},
    };
    for (const auto& [name, p, bought, available] : cases) {
        EXPECT_EQ(Calculator()->GetAmountAvailableToClaim(bought, LimitOf(p), p.start, p.end, p.companyType, 10, 20, 30,
                                                          1, 2, 3),
                  available)
            << name;
    }
}

TEST(AIALimitTest, EitherOfTheDetailsCanBeExceeded) {
    const auto roomy = CAIADetails::Create(1'000, 0, 0), tight = CAIADetails::Create(1'000, 600, 300);
    EXPECT_FALSE(Calculator()->HasAIALimitBeenExceeded(roomy, tight, 150, 50));
    EXPECT_TRUE(Calculator()->HasAIALimitBeenExceeded(roomy, tight, 151, 50));
    EXPECT_TRUE(Calculator()->HasAIALimitBeenExceeded(tight, {}, 401, 900));
}

TEST(AIAAllocationTest, SharesTheLimitBetweenPoolsAndLimitPeriods) {
    using Amounts = std::array<double, 6>;  // The special-rate pool in FY1 to FY3, then the general pool.
    const struct {
        const char* name;
        Period period;
        Amounts already, spent, claimed;
        double specialLeft, generalLeft;
    } cases[] = {
        {"no change", kNoChange, {}, {150'000, 0, 0, 100'000}, {150'000, 0, 0, 50'000}, 0, 50'000},
        {"mostly used", kNoChange, {90'000, 0, 0, 100'000}, {15'000, 0, 0, 7'000}, {10'000}, 5'000, 7'000},
        {"a rise",
         kRise,
         {},
         {250'000, 100'000, 0, 50'000, 200'000},
         {200'000, 100'000, 0, 0, 200'000},
         50'000,
         50'000},
        {"a rise favours the later", kRise, {}, {0, 0, 0, 200'000, 500'000}, {0, 0, 0, 96'714, 500'000}, 0, 103'286},
        {"a fall", kFall, {}, {0, 30'000, 0, 200'000, 200'000}, {0, 30'000, 0, 200'000, 69'454}, 0, 130'546},
        {"a fall favours the earlier", kFall, {}, {0, 0, 0, 300'000, 90'000}, {0, 0, 0, 300'000, 50'821}, 0, 39'179},
        // Only what is bought on the last day has the higher limit; what is bought before has the limit as if
        // the rise had not been made.
        {"a rise on the last day",
         kRiseOnTheLastDay,
         {},
         {0, 0, 0, 300'000, 1'000'000},
         {0, 0, 0, 0, 202'193},
         0,
         1'097'807},
        {"before a rise on the last day", kRiseOnTheLastDay, {}, {0, 0, 0, 300'000}, {0, 0, 0, 200'000}, 0, 100'000},
        {"a fall on the last day", kFallOnTheLastDay, {}, {0, 0, 0, 0, 1'000}, {0, 0, 0, 0, 548}, 0, 452},
        // Across the fall of April 2012 and the rise of January 2013, what is bought before the rise shares the
        // limit as if it had not been made, 31,371, and what is bought between the two has no more than 334/365
        // of 25,000, 22,877. The special-rate pool takes 20,000 + 10,000, which leaves 1,371.
        {"two changes",
         kTwoChanges,
         {},
         {20'000, 10'000, 0, 0, 20'000, 30'000},
         {20'000, 10'000, 0, 0, 1'371, 30'000},
         0,
         18'629},
        {"two changes, bought before both", kTwoChanges, {}, {0, 0, 0, 100'000}, {0, 0, 0, 31'371}, 0, 68'629},
        // Across the rises of January 2013 and April 2014, only what is bought before the first is held to
        // 25,000 a year: 31/365 + 516/365 of 25,000, 2,124 + 35,343 = 37,467. What is bought between them shares
        // with it the limit of the whole period as if the second rise had not been made, which counts the month
        // before the first rise at 25,000 (FA 2014 Sch 2): 31/365 of 25,000 + 516/365 of 250,000 = 2,124 +
        // 353,425 = 355,549, not the 353,425 of the days from the first rise alone. The whole period has 2,124 +
        // 65,069 + 163,699 + 86,302 + 76,713 = 393,907.
        {"two rises, bought between them", kTwoRises, {}, {0, 0, 0, 0, 1'000'000}, {0, 0, 0, 0, 355'549}, 0, 644'451},
        {"two rises, bought before and between",
         kTwoRises,
         {},
         {0, 0, 0, 100'000, 340'000},
         {0, 0, 0, 15'549, 340'000},
         0,
         84'451},
        {"two rises, bought in each",
         kTwoRises,
         {},
         {0, 0, 0, 20'000, 100'000, 300'000},
         {0, 0, 0, 0, 93'907, 300'000},
         0,
         26'093},
    };
    for (const auto& [name, p, already, spent, claimed, specialLeft, generalLeft] : cases) {
        SCOPED_TRACE(name);
        const auto a = Broker::GetAIAAllocation();
        a->Initialise(p.companyType, p.start.day_number(), p.end.day_number(), already[0], already[1], already[2],
                      already[3], already[4], already[5], spent[0], spent[1], spent[2], spent[3], spent[4], spent[5], 0,
                      0, 0, false, 0);
        a->Calculate();
        EXPECT_EQ(
            (Amounts{a->GetSpecialPoolFY1Claimed(), a->GetSpecialPoolFY2Claimed(), a->GetSpecialPoolFY3Claimed(),
                     a->GetGeneralPoolFY1Claimed(), a->GetGeneralPoolFY2Claimed(), a->GetGeneralPoolFY3Claimed()}),
            claimed);
        EXPECT_EQ(a->GetSpecialPoolAddition(), specialLeft);
        EXPECT_EQ(a->GetGeneralPoolAddition(), generalLeft);
    }
}

TEST(AIAAllocationTest, TheAIACoversOrdinaryExpenditureFirstAndThe40PercentAllowanceTakesTheRest) {
    // A company's year to 31 March 2010 has an AIA limit of 50,000 and no change of it; what it buys in
    // that year and does not cover by the AIA has the 40% first-year allowance. The AIA goes to the
    // special-rate pool first, then to the ordinary expenditure of the general pool, and only then to
    // the 40% expenditure. So every pound ends in the AIA, the 40% allowance or a pool:
    //   20,000 ordinary, 45,000 at 40%: AIA 20,000 + 30,000; 45,000 - 30,000 = 15,000 at 40%.
    //   60,000 ordinary, 10,000 at 40%: AIA 50,000 on the ordinary; 10,000 to the pool, 10,000 at 40%.
    //   20,000 ordinary, 25,000 at 40%: all 45,000 in the AIA.
    //   30,000 special, 10,000 ordinary, 30,000 at 40%: AIA 30,000 + 10,000 + 10,000; 20,000 at 40%.
    //   An override of 45,000, 70,000 at 40%: AIA 45,000; 25,000 at 40%.
    const struct {
        const char* name;
        double special, ordinary, at40, overrideLimit;
        double generalClaimed, at40Left, generalLeft;
    } cases[] = {
        {"the 40% expenditure beyond what the AIA leaves", 0, 20'000, 45'000, 0, 50'000, 15'000, 0},
        {"ordinary expenditure beyond the limit", 0, 60'000, 10'000, 0, 50'000, 10'000, 10'000},
        {"all within the limit", 0, 20'000, 25'000, 0, 45'000, 0, 0},
        {"the special-rate pool first", 30'000, 10'000, 30'000, 0, 20'000, 20'000, 0},
        {"what the override leaves", 0, 0, 70'000, 45'000, 45'000, 25'000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto a = Broker::GetAIAAllocation();
        a->Initialise(1, Day(1, 4, 2009), Day(31, 3, 2010), 0, 0, 0, 0, 0, 0, c.special, 0, 0, c.ordinary, 0, 0, c.at40,
                      0, 0, c.overrideLimit > 0, c.overrideLimit);
        a->Calculate();
        EXPECT_EQ(a->GetGeneralPoolClaimed(), c.generalClaimed);
        EXPECT_EQ(a->GetGeneralPoolFYA40Addition(), c.at40Left);
        EXPECT_EQ(a->GetGeneralPoolAddition(), c.generalLeft);
        EXPECT_EQ(a->GetSpecialPoolClaimed() + a->GetSpecialPoolAddition(), c.special);
        EXPECT_EQ(a->GetGeneralPoolClaimed() + a->GetGeneralPoolFYA40Addition() + a->GetGeneralPoolAddition(),
                  c.ordinary + c.at40);
    }
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
