/*
 * Checks how an accounting period is cut into corporation tax periods, from the stored business
 * dates through to day counts and fractions. FirstPeriodOf stores a business and then one period
 * for it, because the period needs the client number, and returns the collection that the tests
 * read. One test calls zune080_get_ctap_dates directly instead, and the last covers periods that
 * yield no parts.
 */
#include <taxation/corptax/CorpTaxAccountPeriods.h>

#include <tests/support/Fixture.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

using CTAPTest = TaxationTest;

counted_ptr<CCorpTaxAccountPeriodCollection> FirstPeriodOf(const NewBusiness& business, long end) {
    const KOMA_INT_REF client = AddBusiness(business);
    return Broker::GetCorpTaxAccountPeriodCollection(client, AddAccountPeriod(client, end));
}

TEST_F(CTAPTest, EndsAtTwelveMonthsOrWhenTradeBeginsOrCeases) {
    using Expected = std::vector<std::pair<std::string, unsigned long>>;
    // In the last case the cuts come where trade begins on 1 March 2022, after twelve months on 28
    // February 2023 and where trade ceases on 30 April 2023. Only the parts outside the trade
    // carry a flag.
    const struct {
        const char* name;
        NewBusiness business;
        long end;
        Expected ctaps;
    } cases[] = {
        {"twelve months", {.incorporated = Day(1, 1, 2023)}, Day(31, 12, 2023), {{"01/01/2023 - 31/12/2023", 0}}},
        {"a year and a day from a leap day",
         {.incorporated = Day(29, 2, 2020)},
         Day(1, 3, 2021),
         {{"29/02/2020 - 28/02/2021", 0}, {"01/03/2021 - 01/03/2021", 0}}},
        {"trade spans the period exactly",
         {.tradeBegun = Day(1, 1, 2023), .tradeEnded = Day(31, 12, 2023)},
         Day(31, 12, 2023),
         {{"01/01/2023 - 31/12/2023", 0}}},
        {"trade begins and ceases",
         {.incorporated = Day(1, 1, 2022), .tradeBegun = Day(1, 3, 2022), .tradeEnded = Day(30, 4, 2023)},
         Day(30, 6, 2023),
         {{"01/01/2022 - 28/02/2022", kCTAPBeforeTradeBegins},
          {"01/03/2022 - 28/02/2023", 0},
          {"01/03/2023 - 30/04/2023", 0},
          {"01/05/2023 - 30/06/2023", kCTAPAfterTradeCeases}}},
    };
    for (const auto& c : cases) {
        const auto collection = FirstPeriodOf(c.business, c.end);
        Expected actual;
        // The loop ends at the first number for which GetCTAP returns null, so a surplus part
        // would show in the comparison too.
        for (CCTAPEnumerationSupport n(CTAP_FIRST); const auto ctap = collection->GetCTAP(n.enumVal()); n++) {
            actual.emplace_back(ctap->GetCTAPStringRepresentation(), ctap->GetFlags());
        }
        EXPECT_EQ(actual, c.ctaps) << c.name;
    }
}

TEST_F(CTAPTest, DayCountsAndFractionsOfEighteenMonths) {
    const auto ctaps =
        FirstPeriodOf({.incorporated = Day(1, 1, 2023), .tradeEnded = Day(31, 12, 2023)}, Day(30, 6, 2024));
    ASSERT_EQ(ctaps->NumberOfCTAPs(), 2);
    const auto first = ctaps->GetCTAP(CTAP_FIRST);
    // Trade ends on the same day as the first twelve months, so this part, 1 January to 30 June
    // 2024, has no trading days.
    const auto second = ctaps->GetCTAPBy1350RecordType(7);

    EXPECT_EQ(first->GetAnnualApportionment(), 1);
    EXPECT_EQ(first->GetTradingAPApportionment(), 1);
    EXPECT_EQ(second->GetDaysInPeriod(), 182);
    EXPECT_EQ(second->GatDaysInYear(), 366);
    EXPECT_EQ(second->GetDaysInAP(), 547);
    EXPECT_EQ(second->GetTradingDaysInAP(), 365);
    // January to June 2024 has 182 days, its year 366, and the whole period 365 + 182 = 547.
    EXPECT_DOUBLE_EQ(second->GetAnnualApportionment(), 182.0 / 366);
    EXPECT_DOUBLE_EQ(second->GetAPApportionment(), 182.0 / 547);
    EXPECT_EQ(second->GetTradingAPApportionment(), 0);
    EXPECT_EQ(second->GetParentAPStartDate(), Day(1, 1, 2023));
    EXPECT_EQ(second->GetAPRecordNo(), ctaps->GetPeriodRecNo());
    // Both ends of the range count, so sharing the single day 1 January 2024 is already an
    // overlap.
    EXPECT_TRUE(second->GetCTAPsOverlap(Day(1, 1, 2020), Day(1, 1, 2024)));
    EXPECT_FALSE(second->GetCTAPsOverlap(Day(1, 1, 2020), Day(31, 12, 2023)));
}

TEST_F(CTAPTest, AStartOfZeroAsksForTheStoredPeriod) {
    const KOMA_INT_REF client = AddBusiness({});
    AddAccountPeriod(client, Day(31, 12, 2022));
    AddAccountPeriod(client, Day(30, 9, 2023));

    const ZUNE_CTAP_DATA* ctaps = zune080_get_ctap_dates(&client, Day(30, 9, 2023), 0);
    ASSERT_TRUE(ctaps);
    // The stored period starts the day after the previous one ends, and a start date of 0 closes
    // the array.
    EXPECT_TRUE(ctaps[0].startDate == Day(1, 1, 2023) && ctaps[1].startDate == 0);
    // The end date must match a stored period exactly; one day early finds nothing.
    EXPECT_FALSE(zune080_get_ctap_dates(&client, Day(29, 9, 2023), 0));
}

TEST_F(CTAPTest, APeriodThatIsMissingOrTooLongHasNone) {
    EXPECT_FALSE(Broker::GetCorpTaxAccountPeriodCollection(AddBusiness({}), 99)->IsPopulated());
    EXPECT_EQ(FirstPeriodOf({.incorporated = Day(1, 1, 2015)}, Day(31, 12, 2023))->NumberOfCTAPs(), 0);
    // One report covers both lookups above, so one of them fails silently.
    EXPECT_THAT(TakeReports(), testing::SizeIs(1));
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
