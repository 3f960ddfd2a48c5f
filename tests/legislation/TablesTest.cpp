/*
 * Checks the tables of dates and figures in tax law, and the tests of a period against those
 * dates. An entry is looked up by a named key or by its plain number, and one that is absent gives
 * an empty date or 0, not a failure. The second test runs six period tests over one table of
 * cases, so that their boundaries can be compared. The last reaches the law through an account
 * period.
 */
#include <taxation/client/AccountPeriods.h>
#include <taxation/legislation/LegislationDates.h>
#include <taxation/legislation/LegislationValues.h>

#include <tests/support/Fixture.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

using Dates = CBusinessTaxLegislationDates;
using Values = CBusinessTaxLegislationValues;

TEST(LegislationTables, AreReachedByKeyOrByPlainNumber) {
    EXPECT_EQ(Dates::GetDate(121), Date(1, 4, 2015));
    EXPECT_EQ(Values::GetValue(8), 1'000'000);
    EXPECT_EQ(Values::GetNumber(CO2UPPERLIMIT_2021), 50);
    EXPECT_EQ(Values::GetPercentage(23), 0.3375);
    EXPECT_EQ(Values::GetPercentage(PAYABLETAXCREDITRATE20), 20);

    EXPECT_TRUE(Dates::GetDate(AIA2023DATE).is_empty() && Dates::GetDate(200).is_empty());
    EXPECT_EQ(Values::GetValue(AIACAP2023) + Values::GetPercentage(-1) + Values::GetNumber(11), 0);
}

TEST(LegislationTables, PeriodsAroundTheLossReformOf1April2017) {
    // Straddling needs a start strictly before the date and an end on or after it: 1 January to 1
    // April 2017 straddles 1 April, while 1 April 2017 to 31 March 2018 contains it without
    // straddling.
    const struct {
        const char* name;
        DateId id;
        qdt_DATE_VALUE start, end;
        bool straddles, startsAfter, startsOnOrAfter, endsOnOrAfter, contains;
    } cases[] = {
        {"ends the day before", LOSSESREFORMS_2017_STARTDATE, Date(1, 4, 2016), Date(31, 3, 2017), 0, 0, 0, 0, 0},
        {"ends on the day", LOSSESREFORMS_2017_STARTDATE, Date(1, 1, 2017), Date(1, 4, 2017), 1, 0, 0, 1, 1},
        {"starts on the day", LOSSESREFORMS_2017_STARTDATE, Date(1, 4, 2017), Date(31, 3, 2018), 0, 0, 1, 1, 1},
        {"starts the day after", LOSSESREFORMS_2017_STARTDATE, Date(2, 4, 2017), Date(1, 4, 2018), 0, 1, 1, 1, 0},
        {"a key without a date", AIA2023DATE, {}, Date(1, 4, 2030), 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Dates::DoesPeriodStraddleDate(c.id, c.start, c.end), c.straddles);
        EXPECT_EQ(Dates::DoesPeriodStartAfter(c.id, c.start), c.startsAfter);
        EXPECT_EQ(Dates::IsPeriodOnOrAfter(c.id, c.start), c.startsOnOrAfter);
        EXPECT_EQ(Dates::DoesPeriodEndOnOrAfter(c.id, c.end), c.endsOnOrAfter);
        EXPECT_EQ(Dates::IsDateWithinPeriod(c.id, c.start, c.end), c.contains);
        // For a period that ends no earlier than it starts, containing the date or starting after
        // it is the same as ending on or after it, so both share a column.
        EXPECT_EQ(Dates::DoesPeriodContainOrStartAfter(c.id, c.start, c.end), c.endsOnOrAfter);
    }
}

TEST(LegislationTables, EnvironmentalAllowancesBeganOn17April2002) {
    EXPECT_FALSE(CBrokerAccountPeriod::Create(1, 1, Day(16, 4, 2002), false)->QualifiesForEnvironmentalAllowance());
    EXPECT_TRUE(CBrokerAccountPeriod::Create(1, 1, Day(17, 4, 2002), false)->QualifiesForEnvironmentalAllowance());
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
