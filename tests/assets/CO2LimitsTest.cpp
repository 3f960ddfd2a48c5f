/*
 * Checks which pair of CO2 limits holds for a business type on a purchase date, and what follows
 * from it. The broker picks the limits from type and date; the limits object then sorts an
 * emission figure into a pool, judges the boxes a user has chosen and words the error message. The
 * tests follow that path, from the dates through the sorting to the text.
 */
#include <taxation/assets/CO2Limits.h>

#include <tests/support/Fixture.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

// The limits change on 1 April for every business within corporation tax, charitable and other companies
// among them, and on 6 April only for partnerships, LLPs and sole traders.
TEST(CO2LimitsTest, TheLimitsChangeWithTheYearOfTheBusiness) {
    // Holds the limits of the period before the row being tested. It starts at zero for both,
    // which is what a purchase before April 2009 must give.
    std::pair before(0, 0);
    for (const auto& [year, upper, lower] :
         {std::tuple(2009, 160, 110), {2013, 130, 95}, {2015, 130, 75}, {2018, 110, 50}, {2021, 50, 0}}) {
        for (const auto& [companyType, day] : {std::pair(1, 1), {2, 6}, {4, 1}, {7, 6}, {8, 1}, {9, 1}}) {
            // Asked for the day before a change and for the day itself, so an error of one day
            // either way fails. For 2013, type 1 gives 160 and 110 on 31 March and 130 and 95 on 1
            // April, while type 2 keeps 160 and 110 until 5 April.
            const auto limitsOn = [type = companyType](qdt_DATE_VALUE date) {
                const auto limits = Broker::GetCO2Limits(type, date);
                return std::pair(limits->GetUpperLimit(), limits->GetLowerLimit());
            };
            EXPECT_EQ(limitsOn(Date(day, 4, year) - 1), before) << year;
            EXPECT_EQ(limitsOn(Date(day, 4, year)), std::pair(upper, lower)) << year;
        }
        // Moved on after the inner loop, since all the business types of a row are compared with
        // the same earlier figures. The rows must therefore stay in date order.
        before = {upper, lower};
    }
}

TEST(CO2LimitsTest, ACharitableCompanyTakesTheDatesOfCorporationTax) {
    // The dates fall where the two calendars disagree. On 2 April 2021 the dates of a partnership
    // would still give 110 and 50, which puts 80 g/km in the general pool and 40 g/km within 100%.
    const struct {
        const char* name;
        qdt_DATE_VALUE bought;
        int co2;
        AssetTypeFlag pool;
    } cases[] = {
        {"80 g/km on 2 April 2021, above the 50 g/km of 1 April 2021", Date(2, 4, 2021), 80,
         ASSET_TYPE_SPECIAL_RATE_POOL},
        {"40 g/km on 2 April 2021: from 1 April 2021 only no emissions has 100%", Date(2, 4, 2021), 40,
         ASSET_TYPE_GENERAL_POOL},
        {"100 g/km on 1 April 2009, within the 110 g/km of 100%", Date(1, 4, 2009), 100, ASSET_TYPE_FYA100},
    };
    for (const auto& c : cases) {
        for (const int companyType :
             {CompanyType::Other, CompanyType::LimitedCharity, CompanyType::UnincorporatedCharity}) {
            EXPECT_EQ(Broker::GetCO2Limits(companyType, c.bought)->GetAssetTypeFlag(c.co2), c.pool)
                << c.name << ", company type " << companyType;
        }
    }
}

TEST(CO2LimitsTest, EachFigureHasOneRightChoice) {
    const auto limits = Broker::GetCO2Limits(1, Date(1, 6, 2010));
    // In June 2010 the limits are 160 and 110, and both belong to the lower band: 110 still has
    // 100% and 160 is still general. A figure of -1 goes to the special rate pool, not to the 100%
    // band that its size suggests.
    for (const auto& [co2, pool] : {std::pair(-1, 1), {0, 3}, {110, 3}, {111, 2}, {160, 2}, {161, 1}}) {
        SCOPED_TRACE(co2);
        EXPECT_EQ(limits->GetAssetTypeFlag(co2), pool);
        // The result is 0 when the choice is right, and otherwise the pool that the figure belongs
        // in. For 111 g/km this special rate choice returns 2, and the general pool choice on the
        // next line returns 0.
        EXPECT_EQ(limits->ValidateC02EmissionFlags(co2, false, false, true, false), pool == 1 ? 0 : pool);
        EXPECT_EQ(limits->ValidateC02EmissionFlags(co2, false, true, false, false), pool == 2 ? 0 : pool);
        EXPECT_EQ(limits->ValidateC02EmissionFlags(co2, false, true, false, true), pool == 3 ? 0 : pool);
        // Special rate together with 100% is right for no figure here, so the proper pool comes
        // back even for 161.
        EXPECT_EQ(limits->ValidateC02EmissionFlags(co2, false, false, true, true), pool);
        // With the first flag set, the figure is not held against the pools at all.
        EXPECT_EQ(limits->ValidateC02EmissionFlags(co2, true, false, false, false), 0);
    }
    EXPECT_TRUE(limits->IsCO2ValueSet(10'000'000));
    EXPECT_FALSE(limits->IsCO2ValueSet(10'000'001));
}

TEST(CO2LimitsTest, Messages) {
    const auto message = [](int companyType, int year, AssetTypeFlag flag) {
        return Broker::GetCO2Limits(companyType, Date(1, 6, year))->GetCO2EmissionErrorMessage(flag);
    };
    const std::string opening = "Legislation dictates that vehicles purchased on or after ";
    EXPECT_EQ(message(1, 2010, ASSET_TYPE_SPECIAL_RATE_POOL),
              opening +
                  "01/04/2009 but before 01/04/2013 with emissions\n"
                  " above 160g/km must be allocated to the special rate pool.");
    EXPECT_EQ(message(3, 2015, ASSET_TYPE_SPECIAL_RATE_POOL),
              opening +
                  "06/04/2015 with emissions above\n"
                  " 130g/km must be allocated to the special rate pool unless private usage applies.");
    // A business of type 4 is within corporation tax, and takes its dates.
    EXPECT_EQ(message(4, 2014, ASSET_TYPE_GENERAL_POOL),
              opening +
                  "01/04/2013 but before 01/04/2015 with emissions\n"
                  "up to 130g/km or less but more than 95g/km must be allocated to the general pool.");
    // The latest limits have no closing date, so the text has no "but before" part. The line
    // breaks belong to the expected text, and their place differs between messages.
    EXPECT_EQ(message(1, 2022, ASSET_TYPE_GENERAL_POOL),
              opening +
                  "01/04/2021 with emissions up to\n"
                  "50g/km or less but more than 0g/km must be allocated to the general pool.");
    EXPECT_EQ(message(1, 2008, ASSET_TYPE_GENERAL_POOL), "");
    EXPECT_THAT(message(1, 2008, ASSET_TYPE_FYA100), testing::StartsWith("This vehicle is entitled to 100 percent"));
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
