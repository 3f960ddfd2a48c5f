/*
 * Checks how account periods get their start dates, which are worked out on reading from the end
 * dates and the business's own dates. Periods go into the store through the fixture and come back
 * through Broker, which caches a collection for each client, or through a cursor that reads one
 * period at a time. Bad dates are tested on both sides: refused when entered, and treated as a
 * failed read when already stored. The last test follows the cache through the events that refresh
 * or drop it.
 */
#include <taxation/client/AccountPeriods.h>
#include <taxation/client/TradingDates.h>
#include <taxation/platform/records/BusinessRecords.h>

#include <tests/support/Fixture.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr int kInterimPeriod = 2;

/// Annual periods to 31 December 2020 and 2021, entered out of order, and an interim one between.
class AccountPeriodsTest : public TaxationTest {
protected:
    const KOMA_INT_REF client = AddBusiness({.tradeBegun = Day(1, 3, 2020)});
    // Members are initialised in the order of declaration, so this period has the lowest record
    // number and the 2020 one the highest. A start date taken from record order instead of end
    // dates would fail, and later tests count new numbers on from `first`.
    const long second = AddAccountPeriod(client, Day(31, 12, 2021));
    const long interim = AddAccountPeriod(client, Day(30, 6, 2021), kInterimPeriod);
    const long first = AddAccountPeriod(client, Day(31, 12, 2020));
};

TEST_F(AccountPeriodsTest, TheFirstPeriodStartsAtIncorporationOrTradeOrAYearBack) {
    const struct {
        const char* name;
        long incorporated, tradeBegun, end, start;
        bool generated;
    } cases[] = {
        {"incorporation wins, even when later", Day(1, 5, 2020), Day(1, 3, 2020), Day(31, 12, 2020), Day(1, 5, 2020),
         false},
        {"start of trade", 0, Day(1, 3, 2020), Day(31, 12, 2020), Day(1, 3, 2020), false},
        {"neither", 0, 0, Day(31, 12, 2020), Day(1, 1, 2020), true},
        {"neither, to a leap day", 0, 0, Day(29, 2, 2024), Day(1, 3, 2023), true},
    };
    // With neither date known, the start is the day after the same date a year earlier, and is
    // marked as generated. For 29 February 2024 there is no such day in 2023, so 28 February
    // serves and the period starts on 1 March 2023.
    for (const auto& c : cases) {
        const KOMA_INT_REF business = AddBusiness({.incorporated = c.incorporated, .tradeBegun = c.tradeBegun});
        const long recNo = AddAccountPeriod(business, c.end);
        const auto period = Broker::GetAccountPeriods(business)->GetAccountPeriod(recNo);
        EXPECT_EQ(period->GetStartDate(), c.start) << c.name;
        EXPECT_EQ(period->GetGeneratedFirstAPStartDate(), c.generated) << c.name;
    }
}

TEST_F(AccountPeriodsTest, EachPeriodFollowsTheLastOneKept) {
    // Start dates are chained after the filter has run. Without the interim period, the 2021 one
    // follows 31 December 2020 and starts on 1 January; with it, the same period follows 30 June
    // and starts on 1 July.
    EXPECT_EQ(Broker::GetAccountPeriods(client)->GetAccountPeriod(second)->GetStartDate(), Day(1, 1, 2021));
    EXPECT_FALSE(Broker::GetAccountPeriods(client)->GetAccountPeriod(interim));
    EXPECT_EQ(Broker::GetAccountPeriodsAll(client)->GetAccountPeriod(second)->GetStartDate(), Day(1, 7, 2021));
}

TEST_F(AccountPeriodsTest, ThereAreNoneWhileTheTradingDatesCannotBeRead) {
    BreakTable("BusinessBase");
    // A failed read still returns a collection, empty and unpopulated, with a single report. It
    // must not be served again once the table can be read, which the last line of the test checks.
    const auto periods = Broker::GetAccountPeriods(client);
    EXPECT_FALSE(periods->IsPopulated());
    EXPECT_EQ(periods->Size(), 0);
    EXPECT_THAT(TakeReports(), testing::SizeIs(1));

    MendTable("BusinessBase");
    EXPECT_EQ(Broker::GetAccountPeriods(client)->GetAccountPeriod(first)->GetStartDate(), Day(1, 3, 2020));
}

// A period runs from the day after the one before it ends, and the first from incorporation or the start of trade.
TEST_F(AccountPeriodsTest, AnImpossiblePeriodIsRefusedWithAReportAndStoresNothing) {
    const KOMA_INT_REF incorporated = AddBusiness({.incorporated = Day(1, 6, 2020), .tradeBegun = Day(1, 3, 2020)});
    const struct {
        const char* name;
        KOMA_INT_REF client;
        long end;
    } cases[] = {
        {"ends the day before trade began", client, Day(29, 2, 2020)},
        {"ends the day before incorporation, though trade began earlier", incorporated, Day(31, 5, 2020)},
        {"ends the day after the calendar", client, Day(31, 12, 9999) + 1},
        {"ends on no day", client, -1},
        {"ends with another annual period", client, Day(31, 12, 2021)},
        {"ends with the interim period", client, Day(30, 6, 2021)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AddAccountPeriod(row.client, row.end), 0);
        // Taking the reports also empties the list, so each row sees only its own.
        EXPECT_THAT(TakeReports(), testing::ElementsAre(testing::Field(&ErrorReport::source, "Setup")));
    }
    EXPECT_EQ(Broker::GetAccountPeriodsAll(client)->Size(), 3);
    EXPECT_EQ(Broker::GetAccountPeriodsAll(incorporated)->Size(), 0);

    // A period may start and end on the same day. The number directly after `first` shows that
    // none of the refusals above used one up.
    EXPECT_EQ(AddAccountPeriod(incorporated, Day(1, 6, 2020)), first + 1) << "a period of the day of incorporation";
    EXPECT_EQ(AddAccountPeriod(client, Day(31, 12, 9999)), first + 2) << "a period to the last day of the calendar";
}

TEST_F(AccountPeriodsTest, ABusinessWithADateOutsideTheCalendarIsRefusedWithAReport) {
    const NewBusiness cases[] = {
        {.incorporated = -1},
        {.tradeBegun = Day(31, 12, 9999) + 1},
        {.tradeEnded = -5},
    };
    for (const NewBusiness& business : cases) {
        EXPECT_EQ(AddBusiness(business), KOMA_INT_REF());
        EXPECT_THAT(TakeReports(), testing::ElementsAre(testing::Field(&ErrorReport::source, "Setup")));
    }
    EXPECT_EQ(AddBusiness({}).InternalId(), client.InternalId() + 1) << "no number was taken";
}

// The largest day number that the store can hold would overflow as the day after it, where a next period starts.
TEST_F(AccountPeriodsTest, ADateStoredOutsideTheCalendarIsAFaultOfTheRead) {
    const struct {
        const char* name;
        const char* sql;
    } cases[] = {
        {"a period's end", "UPDATE AccountPeriod SET End_date = 9223372036854775807 WHERE Client = "},
        {"the start of trade", "UPDATE BusinessBase SET Date_trade_begun = -1 WHERE Business_no = "},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row damages a business of its own, so the first row's bad dates cannot cause the
        // second row's failure.
        const KOMA_INT_REF business = AddBusiness({.tradeBegun = Day(1, 3, 2020)});
        AddAccountPeriod(business, Day(31, 12, 2020));
        AddAccountPeriod(business, Day(31, 12, 2021));
        Sql(row.sql + std::to_string(business.InternalId()));
        EXPECT_FALSE(Broker::GetAccountPeriods(business)->IsPopulated());
        // There is one report even for the first row, whose statement spoils the end dates of both
        // periods.
        EXPECT_THAT(TakeReports(), testing::ElementsAre(testing::Field(
                                       &ErrorReport::message, testing::HasSubstr("which is no date of the calendar"))));
    }
}

TEST_F(AccountPeriodsTest, Lookups) {
    const auto periods = Broker::GetAccountPeriods(client);
    // Both ends of a period belong to it: 31 December 2020 is still the first period and the next
    // day is the second. The day before trade began belongs to none and gives null.
    EXPECT_EQ(periods->GetAccountPeriodByDate(Day(31, 12, 2020))->GetPeriodRecNo(), first);
    EXPECT_EQ(periods->GetAccountPeriodByDate(Day(1, 1, 2021))->GetPeriodRecNo(), second);
    EXPECT_FALSE(periods->GetAccountPeriodByDate(Day(29, 2, 2020)));
    EXPECT_EQ(periods->GetNextAccountPeriod(first)->GetPeriodRecNo(), second);
    EXPECT_EQ(periods->GetPreviousAccountPeriod(second)->GetPeriodRecNo(), first);
    EXPECT_FALSE(periods->GetPreviousAccountPeriod(first) || periods->GetNextAccountPeriod(second));
    EXPECT_THROW(periods->GetAccountPeriodFromIndex(-1), std::out_of_range);

    // The period asked about is left out of its own predecessors, so only the first remains.
    const auto previous = periods->GetPreviousAccountPeriods(static_cast<int>(second));
    ASSERT_EQ(previous->Size(), 1);
    EXPECT_TRUE(previous->GetAccountPeriodFromIndex(0)->Compare(periods->GetAccountPeriod(first)));
}

TEST_F(AccountPeriodsTest, PeriodsAgainstTaxYears) {
    const auto period = CBrokerAccountPeriod::Create(1, Day(5, 4, 2020), Day(6, 4, 2021), false);
    // Tax years start on 6 April. The period's first day is the last of 2019-20 and its last day
    // is the first of 2021-22, so with 2020-21 between them it touches three.
    EXPECT_EQ(period->GetNumberOfTaxYearsInPeriod(), 3);
    EXPECT_EQ(period->GetUIPeriodRepresentation(), "6/4/2021");
    EXPECT_EQ(period->MakeAccountPeriodStartDateFromDate(Day(6, 4, 2020)), Day(5, 4, 2020));
    // The result is the latest 5 April strictly before the date given, so 5 April 2018 itself goes
    // back to 2017, while 6 April 2020 goes back one day.
    EXPECT_EQ(period->MakeAccountPeriodStartDateFromDate(Day(5, 4, 2018)), Day(5, 4, 2017));
    EXPECT_EQ(period->MakeAccountPeriodStartDateFromDate(0), Day(5, 4, 1900));

    AddAccountPeriod(client, Day(5, 4, 2022));
    EXPECT_TRUE(Broker::GetAccountPeriods(client)->DoesFirstAccountingPeriodEndInTaxYear(Date(1, 2, 2022)));
    EXPECT_FALSE(Broker::GetAccountPeriods(client)->DoesFirstAccountingPeriodEndInTaxYear(Date(1, 2, 2021)));
}

TEST_F(AccountPeriodsTest, TheCursorStaysWithinAPeriodType) {
    const auto id = static_cast<unsigned long>(client.InternalId());
    qper_BAP_FCB cursor;
    qper_BAP period;
    // The interim period also covers this date, but the search is for annual periods only, and
    // stepping back from the result keeps to that type.
    ASSERT_TRUE(cursor.find_for_date(id, Day(1, 2, 2021), false, kAnnualPeriod, period));
    EXPECT_EQ(period.BAP(), second);
    ASSERT_TRUE(cursor.previous_period(period, period));
    EXPECT_EQ(period.BAP(), first);
    // The same object is passed as input and output, so the cursor must be done with the old
    // period before it overwrites it. When there is nothing earlier, the call fails and leaves the
    // object invalid instead of on its old record.
    EXPECT_FALSE(cursor.previous_period(period, period) || period.is_valid());
    EXPECT_FALSE(cursor.find_for_date(id, Day(29, 2, 2020), false, kAnnualPeriod, period));
    EXPECT_FALSE(cursor.find_for_date(id, Day(1, 1, 2022), false, kAnnualPeriod, period));
    EXPECT_TRUE(period.assign(static_cast<unsigned long>(interim)) && period.period_end_date() == Day(30, 6, 2021));
}

TEST_F(AccountPeriodsTest, TheCacheIsStaleUntilAnEventRefreshesOrDropsIt) {
    const auto periods = Broker::GetAccountPeriods(client);
    const auto dates = Broker::GetTradingDates(client);
    EXPECT_FALSE(Broker::IsRefreshRequired(client));

    AddAccountPeriod(client, Day(31, 12, 2022));
    EXPECT_TRUE(Broker::IsRefreshRequired(client));
    // A new record makes the cache stale but does not reload it: there are still two periods until
    // the event arrives. The event then refills the same object, so the pointer taken at the start
    // sees three.
    EXPECT_EQ(Broker::GetAccountPeriods(client)->Size(), 2);
    Broker::Event(Broker::EVENT_ACCOUNT_PERIODS_CHANGED, client);
    EXPECT_EQ(periods->Size(), 3);
    EXPECT_FALSE(Broker::IsRefreshRequired(client));

    Sql("UPDATE BusinessBase SET Date_trade_ended = " + std::to_string(Day(30, 6, 2022)));
    EXPECT_TRUE(Broker::IsRefreshRequired(client));
    Broker::Event(Broker::EVENT_CLIENT_DETAILS_CHANGED, client);
    EXPECT_EQ(dates->GetDateTradeCeased(), Day(30, 6, 2022));

    Broker::Event(Broker::EVENT_PERIOD_STRUCTURE_CHANGED, {});
    // This event drops the cached object instead of refilling it. Holding the old pointer keeps
    // its address from being reused, so the inequality is a real test, and its contents stay
    // readable.
    EXPECT_NE(Broker::GetAccountPeriods(client), periods);
    EXPECT_EQ(periods->Size(), 3);
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
