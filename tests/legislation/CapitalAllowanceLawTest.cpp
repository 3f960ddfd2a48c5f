/*
 * Pins the dates, rates and limits of the capital allowance rules, mainly by asking one shared law
 * object about the days on either side of a change. Most tests walk a table of cases or a range of
 * numbers, so a new rule usually means a new row. The type of business often decides the date:
 * from 2004 the changes tested here fall on 1 April for companies and on 6 April for partnerships.
 * The tests depend on no order among themselves, since they only put questions to the law.
 */
#include <taxation/legislation/AssetCodes.h>
#include <taxation/legislation/AssetGroup.h>
#include <taxation/legislation/BusinessTaxLegislation.h>
#include <taxation/legislation/TaxLegislation.h>

#include <tests/support/Fixture.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

using CompanyType::LimitedCompany;
using CompanyType::Partnership;

constexpr BusinessSize kSmall = BUSINESS_SIZE_SMALL;
constexpr BusinessSize kMedium = BUSINESS_SIZE_MEDIUM;
constexpr BusinessSize kLarge = BUSINESS_SIZE_LARGE;

// Being const, it lets the tests call only its const queries.
const CBusinessTaxLegislation law;

TEST(FirstYearAllowances, RatesOnEitherSideOfEachChange) {
    using Rates = std::vector<double>;  // Small, medium, large, size not recorded.
    // Each row's rates before the change repeat the rates from the change in the row above, so the
    // rows form one unbroken history. A new change has to be fitted in on both sides.
    const struct {
        qdt_DATE_VALUE company, partnership;
        Rates before, from;
    } changes[] = {
        {Date(2, 7, 1997), Date(2, 7, 1997), {0, 0, 0, 0}, {50, 50, 0, 0}},
        {Date(2, 7, 1998), Date(2, 7, 1998), {50, 50, 0, 0}, {40, 40, 0, 40}},
        {Date(1, 4, 2004), Date(6, 4, 2004), {40, 40, 0, 40}, {50, 40, 0, 40}},
        {Date(1, 4, 2005), Date(6, 4, 2005), {50, 40, 0, 40}, {40, 40, 0, 40}},
        {Date(1, 4, 2006), Date(6, 4, 2006), {40, 40, 0, 40}, {50, 40, 0, 40}},
        {Date(1, 4, 2008), Date(6, 4, 2008), {50, 40, 0, 40}, {0, 0, 0, 0}},
        {Date(1, 4, 2009), Date(6, 4, 2009), {0, 0, 0, 0}, {40, 40, 40, 40}},
        {Date(1, 4, 2010), Date(6, 4, 2010), {40, 40, 40, 40}, {0, 0, 0, 0}},
    };
    const auto ratesOn = [](qdt_DATE_VALUE date, int companyType) {
        Rates rates;
        // The sizes must keep the order of the columns in the table, as the rates are compared by
        // position.
        for (const BusinessSize size : {kSmall, kMedium, kLarge, BUSINESS_SIZE_NOT_RECORDED}) {
            rates.push_back(law.GetFYARateForDate(size, date.day_number(), companyType));
        }
        return rates;
    };
    // From the AIA's start, the days without any of these allowances follow the same dates of the business's tax.
    const auto withoutFYA = [](qdt_DATE_VALUE date, const Rates& rates) {
        // The year matters as well as the rates: on 1 July 1997 all four are 0 but the answer is
        // false, while on 1 April 2008 a company has the same four zeros and the answer is true.
        return date.year() >= 2008 && rates == Rates{0, 0, 0, 0};
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.company.string_value().str());
        // The day before a change must still have the old rates and the day itself the new ones,
        // so a limit that is one day out fails on one of these lines.
        EXPECT_EQ(ratesOn(c.company - 1, LimitedCompany), c.before);
        EXPECT_EQ(ratesOn(c.company, LimitedCompany), c.from);
        EXPECT_EQ(ratesOn(c.partnership - 1, Partnership), c.before);
        EXPECT_EQ(ratesOn(c.partnership, Partnership), c.from);
        // A charitable company is expected to change on the companies' date, not on the
        // partnerships'.
        for (const int companyType : {LimitedCompany, CompanyType::LimitedCharity}) {
            EXPECT_EQ(law.IsInPeriodWithoutFYA(companyType, c.company - 1), withoutFYA(c.company - 1, c.before));
            EXPECT_EQ(law.IsInPeriodWithoutFYA(companyType, c.company), withoutFYA(c.company, c.from));
        }
        EXPECT_EQ(law.IsInPeriodWithoutFYA(Partnership, c.partnership - 1), withoutFYA(c.partnership - 1, c.before));
        EXPECT_EQ(law.IsInPeriodWithoutFYA(Partnership, c.partnership), withoutFYA(c.partnership, c.from));
    }
}

TEST(FirstYearAllowances, OnAssetsBoughtInAPeriodOf2009) {
    // The defaults describe plant that a medium-sized company buys for the general pool, and a row
    // sets only what departs from that. Designated initialisers must follow the order in which the
    // members are declared.
    const struct {
        const char* name;
        double rate;
        // This is later than both 1 April and 6 April 2009, so the default date lies in the 40%
        // window for companies and partnerships alike. The rows dated 2 April fall between the
        // two.
        long purchased = Day(1, 5, 2009);
        int companyType = LimitedCompany;
        BusinessSize size = kMedium;
        long group = kPlantAndMachineryGroup;
        char pool = AssetPool::General;
        int options = 0;
        // A 'Y' in the second flag gives 100% even with a 'Y' in the first, a large company and a
        // purchase outside the period. It gives nothing when the company type is 0.
        char noFYA = 'N', fya100 = 'N';
    } cases[] = {
        {.name = "plant", .rate = 40},
        {.name = "a company's window is open", .rate = 40, .purchased = Day(2, 4, 2009)},
        {.name = "a partnership's is not", .rate = 0, .purchased = Day(2, 4, 2009), .companyType = Partnership},
        {.name = "bought after the period", .rate = 0, .purchased = Day(1, 1, 2010)},
        // FA 2009 s24 gave 40% to businesses of every size, but not to special rate expenditure (s24(2)).
        {.name = "a large company", .rate = 40, .size = kLarge},
        {.name = "a large company, the first day", .rate = 40, .purchased = Day(1, 4, 2009), .size = kLarge},
        {.name = "a large sole trader", .rate = 40, .purchased = Day(6, 4, 2009), .companyType = 3, .size = kLarge},
        {.name = "the special-rate pool", .rate = 0, .size = kSmall, .pool = AssetPool::SpecialRate},
        {.name = "a sole trader's special-rate pool", .rate = 0, .companyType = 3, .pool = AssetPool::SpecialRate},
        {.name = "a large company before the window", .rate = 0, .purchased = Day(31, 3, 2009), .size = kLarge},
        {.name = "a patent", .rate = 0, .group = 148},
        {.name = "a car", .rate = 0, .group = kCarsGroup},
        {.name = "a van", .rate = 40, .group = kCarsGroup, .pool = 'M', .options = AssetOption::CarRulesDontApply},
        {.name = "in the motor pool", .rate = 0, .pool = 'M'},
        {.name = "not claimed", .rate = 0, .noFYA = 'Y'},
        {.name = "100% overrides", .rate = 100, .purchased = 1, .size = kLarge, .noFYA = 'Y', .fya100 = 'Y'},
        {.name = "a zero-emission car", .rate = 100, .group = kCarsGroup, .options = AssetOption::ZeroEmissionsCar},
        {.name = "no company type", .rate = 0, .companyType = 0, .fya100 = 'Y'},
        {.name = "the last company type", .rate = 40, .companyType = 11},
        {.name = "past the last", .rate = 0, .companyType = 12},
    };
    for (const auto& c : cases) {
        // Every row uses the calendar year 2009 as its period. A purchase on 1 January 2010 is
        // still inside the companies' 40% window, so its rate of 0 comes from the end of the
        // period.
        EXPECT_EQ(law.GetFYARate(c.purchased, c.pool, c.group, c.noFYA, c.fya100, c.options, Day(1, 1, 2009),
                                 Day(31, 12, 2009), false, c.companyType, c.size),
                  c.rate)
            << c.name;
    }
}

TEST(FirstYearAllowances, WindowsInAPeriod) {
    const struct {
        BusinessSize size;
        int companyType;
        qdt_DATE_VALUE start, end;
        // The two flags follow different rules. A single day at 40% is enough for the first, as
        // with a small company's period that starts on 31 March 2004. The second needs a period
        // that starts before a 50% window and ends after it: 1 April 2004 to 1 April 2005 gives
        // false, and starting one day earlier gives true.
        bool has40, has50;
    } cases[] = {
        {kSmall, LimitedCompany, Date(1, 4, 2004), Date(31, 3, 2005), false, false},
        {kSmall, LimitedCompany, Date(31, 3, 2004), Date(31, 3, 2005), true, false},
        {kSmall, LimitedCompany, Date(1, 4, 2004), Date(1, 4, 2005), true, false},
        {kSmall, LimitedCompany, Date(31, 3, 2004), Date(1, 4, 2005), true, true},
        {kSmall, Partnership, Date(6, 4, 2006), Date(6, 4, 2008), false, false},
        {kSmall, Partnership, Date(5, 4, 2006), Date(6, 4, 2008), true, true},
        {kMedium, Partnership, Date(5, 4, 2006), Date(6, 4, 2008), true, false},
        {kMedium, LimitedCompany, Date(1, 7, 1997), Date(1, 7, 1998), false, false},
        {kMedium, LimitedCompany, Date(1, 7, 1997), Date(2, 7, 1998), true, true},
        {kMedium, LimitedCompany, Date(1, 4, 2008), Date(31, 3, 2009), false, false},
        {kMedium, Partnership, Date(5, 4, 2008), Date(31, 3, 2009), true, false},
        {kLarge, LimitedCompany, Date(1, 1, 1997), Date(31, 3, 2009), false, false},
        {kLarge, LimitedCompany, Date(1, 1, 2009), Date(1, 4, 2009), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start.string_value().str() + " to " + c.end.string_value().str());
        EXPECT_EQ(law.DoDatesContainFYA40Period(c.size, c.start.day_number(), c.end.day_number(), c.companyType),
                  c.has40);
        EXPECT_EQ(law.DoDatesContainFYA50Period(c.size, c.start, c.end, c.companyType), c.has50);
    }
}

TEST(FirstYearAllowances, OptionsThatGive100PerCentOrABoxOnTheReturn) {
    int fya100 = 0, onReturn = 0;
    // Tries each of the sixteen single-bit options and collects those accepted in a mask, so one
    // comparison catches an option wrongly added as well as one left out.
    for (int bit = 1; bit <= 0x8000; bit *= 2) {
        if (law.IsAssetOfFYA100Type(bit)) fya100 |= bit;
        if (law.IsAssetTypeOnCT600(bit)) onReturn |= bit;
    }
    EXPECT_EQ(fya100, 0x29E2);
    // The two masks differ: 0x80 gives 100% but has no box, while 0x200, 0x400 and 0x1000 have a
    // box without giving 100%.
    EXPECT_EQ(onReturn, 0x3F62);
    EXPECT_FALSE(law.IsAssetTypeOnCT600(AssetOption::ResearchAndDevelopment | AssetOption::SuperDeduction));
    // The super-deduction's 130 does not count as a first-year allowance rate here.
    EXPECT_TRUE(law.GetIsFYA(40) && law.GetIsFYA(50) && law.GetIsFYA(100) && !law.GetIsFYA(130));
}

TEST(Cars, TheRulesOf2009ReplaceThePoolType) {
    EXPECT_EQ(law.GetMotorCarLegislationType(LimitedCompany, Day(31, 3, 2009), true, 0), 0);
    EXPECT_EQ(law.GetMotorCarLegislationType(LimitedCompany, Day(1, 4, 2009), true, 0), 2);
    // With 1 as the last argument the result goes from 2 to 4 for a company, and below from 1 to 3
    // for a partnership. A false third argument gives 0 even after the change.
    EXPECT_EQ(law.GetMotorCarLegislationType(LimitedCompany, Day(1, 4, 2009), true, 1), 4);
    EXPECT_EQ(law.GetMotorCarLegislationType(LimitedCompany, Day(1, 4, 2009), false, 1), 0);
    EXPECT_EQ(law.GetMotorCarLegislationType(Partnership, Day(5, 4, 2009), true, 0), 0);
    EXPECT_EQ(law.GetMotorCarLegislationType(Partnership, Day(6, 4, 2009), true, 0), 1);
    EXPECT_EQ(law.GetMotorCarLegislationType(Partnership, Day(6, 4, 2009), true, 1), 3);

    EXPECT_TRUE(law.IsCar(Partnership, Date(5, 4, 2009), AssetPool::None, 136, 1));
    EXPECT_FALSE(law.IsCar(Partnership, Date(5, 4, 2009), AssetPool::General, 136, 0));
    // Only the date differs from the line above, so this pair isolates the change on 6 April.
    EXPECT_TRUE(law.IsCar(Partnership, Date(6, 4, 2009), AssetPool::General, 136, 0));

    EXPECT_EQ(law.GetCO2MotorPoolsLegislationBegins(LimitedCompany), Date(1, 4, 2009));
    // A charitable company is within corporation tax, and takes its dates.
    EXPECT_EQ(law.GetCO2MotorPoolsLegislationBegins(CompanyType::LimitedCharity), Date(1, 4, 2009));
    EXPECT_EQ(law.GetMotorCarLegislationType(CompanyType::LimitedCharity, Day(1, 4, 2009), true, 0), 2);
    // A limited liability partnership takes the partnerships' date, in spite of its limited
    // liability.
    EXPECT_EQ(law.GetCO2MotorPoolsLegislationBegins(CompanyType::LimitedLiabilityPartnership), Date(6, 4, 2009));
}

TEST(Cars, TheExpensiveCarCapRoseOn11March1992) {
    EXPECT_EQ(law.GetExpensiveCarWDACap(Day(10, 3, 1992)), 2000);
    EXPECT_EQ(law.GetExpensiveCarWDACap(Day(11, 3, 1992)), 3000);
    // A day number of 0 gets the later cap, although it sorts before the change.
    EXPECT_EQ(law.GetExpensiveCarWDACap(0), 3000);
}

TEST(AnnualInvestmentAllowance, OnlyPartnershipsAndSoleTradersFollowTheTaxYear) {
    // The range runs from 0 to 12 to take in a number on either side of the valid types, 1 to 11.
    // Both of those follow the companies' dates.
    for (int type = 0; type <= 12; ++type) {
        SCOPED_TRACE(type);
        const bool taxYear = type == 2 || type == 3 || type == 7;
        const int day = taxYear ? 6 : 1;
        EXPECT_EQ(law.GetAIAAdditions40PercentLegislationStartDate(type), Date(day, 4, 2009));
        // The end date is the last day of the window, not the day after: 31 March 2010 for
        // companies and 5 April 2010 for the three tax-year types.
        EXPECT_EQ(law.GetAIAAdditions40PercentLegislationEndDate(type), Date(day, 4, 2010) - 1);
        // Every business within corporation tax takes the companies' limits, and so the companies' limits
        // without the rise of 2019 where that is asked for.
        EXPECT_EQ(law.GetAIARateChangeType(type, true), taxYear ? 5 : 11);
        // A period that ends the day before the allowance starts is outside it, and one more day
        // brings it in.
        EXPECT_FALSE(law.GetAIARelevantForPeriod(type, Day(1, 1, 2008), Day(day, 4, 2008) - 1));
        EXPECT_TRUE(law.GetAIARelevantForPeriod(type, Day(1, 1, 2008), Day(day, 4, 2008)));
    }
    EXPECT_EQ(law.GetAIARateChangeType(LimitedCompany, false), AIACorporations);
    EXPECT_FALSE(law.GetAIARelevantForPeriod(LimitedCompany, 0, 0));
}

TEST(AnnualInvestmentAllowance, TheSpecialLimitIsFor2019Only) {
    const auto limit = Broker::GetTaxLegislation();
    EXPECT_TRUE(limit->IsOverPartnershipAndSoleTradeSpecialAIALimit(400'000.01, 2019));
    // Exactly 400,000 is not over the limit, though a penny more is. In 2020 even 500,000 is not.
    EXPECT_FALSE(limit->IsOverPartnershipAndSoleTradeSpecialAIALimit(400'000, 2019));
    EXPECT_FALSE(limit->IsOverPartnershipAndSoleTradeSpecialAIALimit(500'000, 2020));
}

TEST(SuperDeduction, TapersOverAPeriodThatStraddlesItsEnd) {
    EXPECT_EQ(law.GetSuperDeductionRate(Date(1, 4, 2022), Date(31, 3, 2023)), 130);
    // The extra 30 points are shared out by days before 1 April 2023. This period has 364 such
    // days out of 365, giving about 129.92, and the next has 31 + 28 + 31 = 90, giving about
    // 107.40. Writing 30.0 keeps the division from being cut to a whole number.
    EXPECT_DOUBLE_EQ(law.GetSuperDeductionRate(Date(2, 4, 2022), Date(1, 4, 2023)), 100 + 30.0 * 364 / 365);
    EXPECT_DOUBLE_EQ(law.GetSuperDeductionRate(Date(1, 1, 2023), Date(31, 12, 2023)), 100 + 30.0 * 90 / 365);
    EXPECT_EQ(law.GetSuperDeductionRate(Date(1, 4, 2023), Date(31, 3, 2024)), 100);
}

TEST(AssetGroups, HaveAMeaningInLaw) {
    using testing::ElementsAre;
    // Lists every group number below 1000 that satisfies the rule, in rising order, so an
    // unexpected group fails the test just as a missing one does.
    const auto groupsWhere = [](const auto& holds) {
        std::vector<int> groups;
        for (int group = 0; group < 1000; ++group) {
            if (holds(group)) groups.push_back(group);
        }
        return groups;
    };
    const qdt_DATE_VALUE in2022 = Date(1, 1, 2022), in2024 = Date(1, 1, 2024);
    // The result is dereferenced for all thousand numbers, so the broker has to return an object
    // even for a number that belongs to no group.
    EXPECT_THAT(groupsWhere([](int g) { return Broker::GetAssetGroup(g)->IsPatentAndLicences(); }),
                ElementsAre(148, 503));
    EXPECT_THAT(groupsWhere([&](int g) { return law.ZeroEmissionsCarsApplies(LimitedCompany, in2022, g); }),
                ElementsAre(136, 141, 525));
    EXPECT_THAT(groupsWhere([&](int g) { return law.SuperDeductionOrFYA50Applies(in2022, g, false); }),
                ElementsAre(505, 522, 523, 524, 526));
    EXPECT_THAT(groupsWhere([&](int g) { return law.FullExpensingFYA50orFYA100Applies(in2024, g, true); }),
                ElementsAre(505, 522, 523, 524, 525, 526));
    EXPECT_THAT(
        groupsWhere([&](int g) { return law.QualifiedAsECAForPlantAndMachineFreeport(LimitedCompany, in2022, g); }),
        ElementsAre(523));
    // Group 523 qualifies for a company on this same date, so the refusal here comes from the type
    // of business.
    EXPECT_FALSE(law.QualifiedAsECAForPlantAndMachineFreeport(Partnership, in2022, 523));
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
