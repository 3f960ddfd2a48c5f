/*
 * Checks how a UITF 40 adjustment is spread over the periods that tax it, for trades, sole traders
 * and companies, and how that spread is stored, copied and read back. Most tests call Spread,
 * which enters a total and overrides and then runs Compute, and compare what Taxed collects with
 * fixed amounts. A company's child periods are the CTAPs inside its periods of account, and the
 * rule of a CTAP picks its slice. Trades mostly come through the Broker, which keeps the object
 * between calls, so a change made through one call is seen by the next.
 */
#include <taxation/partnership/UITF40AdjustmentCTax.h>
#include <taxation/partnership/UITF40AdjustmentTrades.h>

#include <tests/support/Fixture.h>

#include <map>

namespace Dovu::BusinessRules::Taxation::BusinessTax {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Amounts = std::vector<double>;

// Child periods are numbered from 1, so element 0 is child period 1. A company gives one amount
// for each CTAP, not for each period of account: Company() has six periods and yields seven
// amounts.
Amounts Taxed(CUITF40Adjustment& adjustment) {
    Amounts amounts;
    for (int i = 1; i <= adjustment.GetNumberOfChildPeriods(); ++i)
        amounts.push_back(adjustment.GetChildPeriod(i)->GetTaxedAmount());
    return amounts;
}

// The keys of the overrides are child period numbers. A child that is not named keeps what it
// held, so a second call on the same object adds to the earlier overrides unless Reset comes
// between.
void Spread(CUITF40Adjustment& adjustment, double total, const std::map<int, double>& overrides = {}) {
    adjustment.SetTotalAdjustment(total);
    for (const auto& [child, amount] : overrides) {
        adjustment.GetChildPeriod(child)->SetOverrideAmount(amount);
        adjustment.GetChildPeriod(child)->SetUseOverride(true);
    }
    // Last, because a slice depends on the total and on the overrides before it: 100 in the first
    // year leaves more for the later ones.
    adjustment.Compute();
}

class UITF40Test : public TaxationTest {
protected:
    // Asks the Broker at each call and holds no pointer, so the first call after a restart or an
    // event gets a trade that is read again.
    auto Trade() { return Broker::GetTradesUITF40(client); }

    /// Twelve months to 2005, eighteen to mid-2007 in two CTAPs, and four more years, the last not real.
    CUITF40AdjustmentCTax Company() {
        // Child period 1 is period 101, 2 and 3 are the CTAPs of 102, and 4 to 7 are periods 103
        // to 106. The override keys and expected amounts of the tests follow this numbering.
        CUITF40AdjustmentCTax company(client, 0);
        const auto addYear = [&](int index, long start, long end, int days, UITF40Rule rule) {
            // GetCTAP finds a CTAP by its period and by the second argument here, 6, or 7 for the
            // second CTAP of 102. The false passed for index 6 marks period 106 as not real, and
            // Persist stores no row for it.
            company.AddAccountPeriod(100 + index, index, start, end, index != 6)->AddCTAP(1, 6, days, start, end, rule);
        };
        addYear(1, Day(1, 1, 2005), Day(31, 12, 2005), 365, Rule10_2);
        auto* longPeriod = company.AddAccountPeriod(102, 2, Day(1, 1, 2006), Day(30, 6, 2007), true);
        longPeriod->AddCTAP(1, 6, 365, Day(1, 1, 2006), Day(31, 12, 2006), Rule10_2);
        // These are 181 days set against a year of 365, so the slice is scaled: of a total of
        // 9,000 it is 3,000 x 181 / 365 = 1,487.67, charged as 1,488.
        longPeriod->AddCTAP(2, 7, 365, Day(1, 1, 2007), Day(30, 6, 2007), Rule10_2);
        addYear(3, Day(1, 7, 2007), Day(30, 6, 2008), 366, Rule10_2);
        addYear(4, Day(1, 7, 2008), Day(30, 6, 2009), 365, RuleThirdOrBalance);
        addYear(5, Day(1, 7, 2009), Day(30, 6, 2010), 365, RuleThirdOrBalance);
        addYear(6, Day(1, 7, 2010), Day(30, 6, 2011), 365, RuleFinalBalance);
        return company;
    }

    /// A period of account of twelve months from 1 January 2006 for each rule, each a CTAP of its own.
    CUITF40AdjustmentCTax FullYears(const std::vector<UITF40Rule>& rules) {
        CUITF40AdjustmentCTax company(client, 0);
        qdt_DATE_VALUE start = Date(1, 1, 2006);
        for (int index = 1; index <= std::ssize(rules); ++index) {
            // The end and the length of the year are both taken from the same start, so a year
            // with a 29 February counts 366 days of 366 and its slice is still a whole third.
            const qdt_DATE_VALUE end = Anniversary(start) - 1;
            company.AddAccountPeriod(100 + index, index, start.day_number(), end.day_number(), true)
                ->AddCTAP(1, 6, DaysInYearFrom(start), start.day_number(), end.day_number(), rules[index - 1]);
            start = end + 1;
        }
        return company;
    }

    // The test that changes practice relies on this number: the first business added there must be
    // given the same one.
    const KOMA_INT_REF client = AddBusiness({.companyType = CompanyType::Partnership});
};

// A third of 1,000 is charged as 333 twice, and the third year takes 1,000 - 666 = 334. After two
// lean years, 100 + 100 + 333 + 333 leaves 134 for the fifth. An override may pass the total, as
// 1,100 of 1,000 does, and the later years then charge nothing rather than a negative amount.
TEST_F(UITF40Test, ATradesSpreadIsStoredAndReadBack) {
    const struct {
        const char* name;
        double total;
        std::map<int, double> overrides;
        Amounts taxed;
    } cases[] = {
        {"the third year takes the odd pound", 1000, {}, {333, 333, 334, 0, 0, 0}},
        {"thirds that round up", 1001, {}, {334, 334, 333, 0, 0, 0}},
        {"two lean years", 1000, {{1, 100}, {2, 100}}, {100, 100, 333, 333, 134, 0}},
        {"five lean years", 1000, {{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}}, {10, 20, 30, 40, 50, 850}},
        {"most paid at once", 1000, {{1, 900}}, {900, 100, 0, 0, 0, 0}},
        {"overpaid", 1000, {{1, 1100}}, {1100, 0, 0, 0, 0, 0}},
        // More than the default is an election: the later years are worked as if the total were less by the
        // additional amount. 1,500 is 500 above a third of 3,000, so the thirds that follow are of 2,500.
        {"an election in the first year", 3000, {{1, 1500}}, {1500, 833, 667, 0, 0, 0}},
        // 3,000 is 1,000 above a third of 6,000; the thirds that follow are of 5,000, 1,667 to the pound. The
        // lean second year adds nothing to the election.
        {"an election, then a lean year", 6000, {{1, 3000}, {2, 500}}, {3000, 500, 1667, 833, 0, 0}},
    };
    for (const auto& [name, total, overrides, taxed] : cases) {
        SCOPED_TRACE(name);
        // The Broker still holds the trade of the previous case with its overrides, which would
        // otherwise carry over into a case that names fewer.
        Trade()->Reset();
        Spread(*Trade(), total, overrides);
        EXPECT_EQ(Taxed(*Trade()), taxed);
        // Comparing the first amount is enough: where it does not pass the total, the amounts of
        // the case add up to the total exactly.
        EXPECT_EQ(Trade()->DoTotalPaymentsExceedTotalAdjustment(), taxed[0] > total);
        ASSERT_TRUE(Trade()->Persist());
        Restart();
        // Compute is not called after the restart, so the taxed amounts have to come back with the
        // read itself.
        EXPECT_EQ(Taxed(*Trade()), taxed);
    }
}

TEST_F(UITF40Test, TheFirstYearFollowsThePeriodThatContains22June2005) {
    // The tax year 2005-06 ends on 5 April 2006, so a period that ends one day later moves the
    // first year on to 2006-07.
    const std::pair<long, const char*> cases[] = {{Day(5, 4, 2006), "2005-06"}, {Day(6, 4, 2006), "2006-07"}};
    for (const auto& [periodEnd, label] : cases) {
        const auto business = AddBusiness({});
        AddAccountPeriod(business, periodEnd);
        const auto trade = Broker::GetTradesUITF40(business);
        EXPECT_EQ(trade->GetPeriod(1)->GetString(), label);
        EXPECT_FALSE(trade->DataPresent());
        // The business has one period of account, and without an earlier one it does not qualify.
        EXPECT_FALSE(trade->QualifiesForUITF40Adjustment(2006));
    }

    // A first year alone counts as data, with no total entered. After the save and the read, 2012
    // is the sixth year counted from 2007, and 2006, before the first, gives null.
    Trade()->SetFirstYearOfAdjustment(2007);
    EXPECT_TRUE(Trade()->DataPresent());
    ASSERT_TRUE(Trade()->Persist() && Trade()->Populate());
    EXPECT_EQ(Trade()->GetPeriodByTaxYear(2012), Trade()->GetPeriod(6));
    EXPECT_EQ(Trade()->GetPeriodByTaxYear(2006), nullptr);
}

TEST_F(UITF40Test, ATradeWithAnEarlierPeriodQualifies) {
    AddAccountPeriod(client, Day(30, 9, 2004));
    AddAccountPeriod(client, Day(30, 9, 2005));
    // The years tried lie on both sides of the two limits: 2005 and 2012 qualify, 2004 and 2013 do
    // not.
    for (const long year : {2004, 2005, 2012, 2013}) {
        EXPECT_EQ(Trade()->QualifiesForUITF40Adjustment(year), year == 2005 || year == 2012) << year;
    }
    qdt_DATE_VALUE start, end;
    // No period is entered for 2008. The answer starts the day after the last one entered, which
    // ends on 30 September 2005, and runs for twelve months.
    Trade()->GetUITF40QualifyingPeriod(2008, start, end);
    EXPECT_EQ(start, Date(1, 10, 2005));
    EXPECT_EQ(end, Date(30, 9, 2006));
}

TEST_F(UITF40Test, TheNarrativeAndTheChecksOfTheScreen) {
    const auto trade = Trade();
    // With no adjustment entered the narrative is empty, not a line of zeros.
    EXPECT_EQ(trade->GetAdditionalInformation(2006, 0, 0.0), "");
    Spread(*trade, 9000, {{2, 3500}});
    // The pound sign needs a literal of its own: a hex escape takes in all the hex digits that
    // follow, so \xA3 and 9000 written together would be read as one escape.
    EXPECT_EQ(trade->GetAdditionalInformation(2006, 0, 0.0),
              "UITF 40 adjustment: Total adjustment \xA3"
              "9000, total charged this year \xA3"
              "3000, to be charged in future years \xA3"
              "6000");
    // The second year is overridden to 3,500, which leaves 9,000 - 3,000 - 3,500 = 2,500. Of the
    // 3,500, 1,200.40 goes to ex partners, shown as 1,200, and the other 2,299.60 is shown as
    // 2,300.
    EXPECT_EQ(trade->GetAdditionalInformation(2007, 1, 1200.4),
              "UITF 40 adjustment: Total adjustment \xA3"
              "9000, total charged this year \xA3"
              "3500, charged this year allocated to current partners \xA3"
              "2300, charged this year allocated to ex partners \xA3"
              "1200, to be charged in future years \xA3"
              "2500");
    // The first year is 2006 and the sixth 2011, so 2012 has nothing to tell.
    EXPECT_EQ(trade->GetAdditionalInformation(2012, 0, 0.0), "");
    EXPECT_EQ(trade->GetTotalUntaxedStatement(2007), "Total untaxed at end of 2007  tax year");

    // The excess is what the override charges above the default: 3,500 - 3,000.
    EXPECT_EQ(trade->GetPeriod(2)->GetExcessAmount(), 500);
    EXPECT_EQ(trade->TotalUntaxedAtEndOfPeriod(2), 2500);
    // An override may equal the total but not pass it, even by a penny.
    EXPECT_TRUE(trade->ValidateOverrideAmount(9000));
    EXPECT_FALSE(trade->ValidateOverrideAmount(9000.01));
    // The limit itself does not count as low: 18,000 gives false and one pound less gives true.
    EXPECT_FALSE(trade->LowProfitsCheckForPeriod(1, 18'000));
    EXPECT_TRUE(trade->LowProfitsCheckForPeriod(1, 17'999));
}

TEST_F(UITF40Test, EachProprietorHasAnAdjustmentApartFromThePartnerships) {
    // Overriding the first third of 200 to 50 leaves 600 - 450 = 150 for the fourth year. The
    // adjustment is found again by client and proprietor together.
    CUITF40AdjustmentSoleTrader first(client, {ClientKind::Person, 7}, 0);
    Spread(first, 600, {{1, 50}});
    ASSERT_TRUE(first.Persist());

    CUITF40AdjustmentSoleTrader same(client, first.GetProprietor(), 0), other(client, {ClientKind::Person, 8}, 0);
    // Populate also succeeds for proprietor 8, for whom nothing is stored, so success alone does
    // not mean that there is data.
    ASSERT_TRUE(same.Populate() && other.Populate());
    EXPECT_THAT(Taxed(same), ElementsAre(50, 200, 200, 150, 0, 0));
    EXPECT_FALSE(other.DataPresent());
    EXPECT_FALSE(Trade()->DataPresent());
}

TEST_F(UITF40Test, TheBrokerKeepsATradeUntilItsEventAndNeverAFailedRead) {
    Spread(*Trade(), 900);
    ASSERT_TRUE(Trade()->Persist());
    EXPECT_EQ(Broker::EstimatedMemoryUsed(), 564 + 5 + 241);
    // The save has to come before the event, which makes the Broker drop the trade it keeps: the
    // next call reads the store.
    Broker::Event(Broker::EVENT_UITF40_CHANGED, client);

    BreakTable("UITF40AdjustmentPatnership");
    EXPECT_EQ(Trade()->GetTotalAdjustment(), 0);
    EXPECT_THAT(TakeReports(), Not(IsEmpty()));
    // The estimate is lower than before the event because the blank trade of the failed read is
    // not kept. That is why the next call, with no further event, reads again and finds 900.
    EXPECT_EQ(Broker::EstimatedMemoryUsed(), 564);
    MendTable("UITF40AdjustmentPatnership");
    EXPECT_EQ(Trade()->GetTotalAdjustment(), 900);
}

TEST_F(UITF40Test, CopiesOwnTheirPeriods) {
    Spread(*Trade(), 900, {{1, 100}});
    const counted_ptr clone(CUITF40AdjustmentTrades::Clone(*Trade()));
    const counted_ptr assigned(CUITF40AdjustmentTrades::Create({}));
    *assigned = *Trade();
    *assigned = *assigned.get();
    // Blanks the source: a copy that shared its periods would now show zeros in place of 100, 300,
    // 300 and 200.
    Trade()->Reset();
    EXPECT_THAT(Taxed(*clone), ElementsAre(100, 300, 300, 200, 0, 0));
    EXPECT_EQ(Taxed(*assigned), Taxed(*clone));

    auto company = Company();
    Spread(company, 9000);
    const Amounts taxed = Taxed(company);
    // The target already has periods and CTAPs of its own, so the assignment must replace them and
    // not add to them.
    CUITF40AdjustmentCTax copy(company), other = Company();
    other = company;
    company.Reset();
    EXPECT_EQ(Taxed(copy), taxed);
    EXPECT_EQ(Taxed(other), taxed);
    EXPECT_EQ(other.GetTotalAdjustment(), 9000);
}

// Without overrides, 3,000 + 3,000 + 1,488 leaves 1,512 for child 4. With 500 and 1,000 in the
// first two, children 4 and 5 take full thirds, and 9,000 - 8,988 = 12 is left for child 6.
TEST_F(UITF40Test, ACompanysSpreadIsStoredAndReadBack) {
    // The short CTAP takes 181/365 of a third: 1,487.67.
    const std::pair<std::map<int, double>, Amounts> cases[] = {
        {{}, {3000, 3000, 1488, 1512, 0, 0, 0}},
        {{{1, 500}, {2, 1000}}, {500, 1000, 1488, 3000, 3000, 12, 0}},
        {{{1, 100}, {3, 200}, {4, 300}, {5, 400}, {6, 500}}, {100, 3000, 200, 300, 400, 500, 4500}},
    };
    for (const auto& [overrides, taxed] : cases) {
        auto company = Company();
        Spread(company, 9000, overrides);
        EXPECT_EQ(Taxed(company), taxed);
        EXPECT_EQ(company.GetNumberOfPeriods(), 6);
        ASSERT_TRUE(company.Persist());

        // Company() supplies the periods, dates and rules afresh. Populate brings back the total
        // and the overrides, from which Compute works the slices again.
        auto read = Company();
        ASSERT_TRUE(read.Populate());
        read.Compute();
        EXPECT_EQ(Taxed(read), taxed);
    }
    // Three saves leave six rows, so a later save replaces the rows of an earlier one. Child 7 has
    // none, as its period 106 is not real.
    EXPECT_EQ(Sql("SELECT count(*), max(AccountPeriod) FROM UITF40AdjustmentCorporationCTAP"), "6|105");
}

// A company may elect to bring more into charge too, and the later thirds are then of the total less the
// additional amount: 1,500 is 500 above a third of 3,000, so the thirds that follow are of 2,500, and the third
// CTAP takes what remains. An amount below the default is no election.
TEST_F(UITF40Test, ACompanysElectionLeavesLessForTheLaterThirds) {
    const std::vector<UITF40Rule> rules = {Rule10_2,           Rule10_2,           Rule10_2,
                                           RuleThirdOrBalance, RuleThirdOrBalance, RuleFinalBalance};
    const struct {
        const char* working;
        std::map<int, double> overrides;
        Amounts taxed;
    } cases[] = {
        {"1,500, then 2,500 / 3 = 833, then 3,000 - 2,333 = 667, not 1,000 and 500",
         {{1, 1'500}},
         {1'500, 833, 667, 0, 0, 0}},
        {"500 is below the default of 1,000: thirds of 3,000", {{1, 500}}, {500, 1'000, 1'000, 500, 0, 0}},
    };
    for (const auto& c : cases) {
        auto company = FullYears(rules);
        Spread(company, 3'000, c.overrides);
        EXPECT_EQ(Taxed(company), c.taxed) << c.working;
    }
}

TEST_F(UITF40Test, TheLastThirdTakesTheRestOnlyWhenTheThreeYearsAreOver) {
    // Three years from the start of the first CTAP, 1 January 2006, end on 31 December 2008. A
    // second CTAP that ends that day takes all the rest, 667; one that ends a day earlier takes
    // its third, 333, and leaves 334 to the next.
    const std::pair<long, Amounts> cases[] = {{Day(30, 12, 2008), {333, 333, 334}}, {Day(31, 12, 2008), {333, 667, 0}}};
    for (const auto& [end, taxed] : cases) {
        CUITF40AdjustmentCTax company;
        company.GetPeriod(1)->AddCTAP(1, 6, 365, Day(1, 1, 2006), Day(31, 12, 2006), Rule10_2);
        // Counted back from its end to make 365 days, so it is a full year in both cases and is
        // not scaled. It starts in January 2008, and no CTAP covers 2007.
        company.GetPeriod(2)->AddCTAP(1, 6, 365, end - 364, end, Rule10_2);
        company.GetPeriod(3)->AddCTAP(1, 6, 365, end + 1, end + 365, RuleThirdOrBalance);
        Spread(company, 1000);
        EXPECT_EQ(Taxed(company), taxed);
    }
}

// The last CTAP takes whatever remains untaxed, however short it is; a third is scaled by its CTAP's days.
TEST_F(UITF40Test, TheFinalBalanceIsAllThatRemainsUntaxed) {
    const struct {
        const char* working;
        UITF40Rule firstRule;
        std::map<int, double> overrides;
        double total;
        Amounts taxed;
    } cases[] = {
        {"3,000 less 500, not 181/365 of it", RuleNoDefaultA, {{1, 500}}, 3'000, {500, 2'500}},
        {"the pence stay", RuleNoDefaultA, {{1, 500}}, 3'000.40, {500, 2'500.40}},
        {"184/365 of a third of 3,000 is 504.11, and 2,496 remains", Rule10_2, {}, 3'000, {504, 2'496}},
    };
    for (const auto& c : cases) {
        CUITF40AdjustmentCTax company(client, 0);
        company.AddAccountPeriod(101, 1, Day(1, 7, 2010), Day(31, 12, 2010), true)
            ->AddCTAP(1, 6, 365, Day(1, 7, 2010), Day(31, 12, 2010), c.firstRule);
        company.AddAccountPeriod(102, 2, Day(1, 1, 2011), Day(30, 6, 2011), true)
            ->AddCTAP(1, 6, 365, Day(1, 1, 2011), Day(30, 6, 2011), RuleFinalBalance);
        Spread(company, c.total, c.overrides);
        EXPECT_EQ(Taxed(company), c.taxed) << c.working;
        EXPECT_EQ(company.TotalUntaxedAtEndOfPeriod(2), 0) << c.working;
    }
}

// The final balance is charged in the CTAP that carries it, though CTAPs that take no part follow it.
TEST_F(UITF40Test, TheFinalBalanceIsChargedWhereItsRuleIs) {
    const std::vector<UITF40Rule> trade = {Rule10_2,           Rule10_2,           Rule10_2,
                                           RuleThirdOrBalance, RuleThirdOrBalance, RuleFinalBalance};
    auto withOneUnused = trade;
    withOneUnused.push_back(RuleNotUsed);
    // Each amount is below the default of 1,000, so none is an election that would make the later
    // thirds smaller.
    const std::map<int, double> leanYears = {{1, 500}, {2, 500}, {3, 500}, {4, 500}, {5, 500}};

    // 3,000 less five lean years of 500 leaves 500.
    auto six = FullYears(trade);
    Spread(six, 3000, leanYears);
    EXPECT_THAT(Taxed(six), ElementsAre(500, 500, 500, 500, 500, 500));
    auto seven = FullYears(withOneUnused);
    Spread(seven, 3000, leanYears);
    EXPECT_THAT(Taxed(seven), ElementsAre(500, 500, 500, 500, 500, 500, 0));
}

// Each CTAP's slice is rounded to whole pounds, but together they never charge more than the total: a CTAP
// whose rounded slice would pass it takes what remains, pence and all. A third of 1,000.60 is 334.
TEST_F(UITF40Test, RoundedSlicesNeverChargeMoreThanTheTotal) {
    const struct {
        const char* working;
        std::vector<UITF40Rule> rules;
        Amounts taxed;
    } cases[] = {
        {"the last third takes 1,000.60 less 668, not 333",
         {Rule10_2, Rule10_2, Rule10_2, RuleFinalBalance},
         {334, 334, 332.60, 0}},
        {"a third capped by what remains takes the same",
         {Rule10_2, Rule10_2, Rule10_2, Rule10_2},
         {334, 334, 332.60, 0}},
        {"the balance after a third is 666.60, not 667",
         {Rule10_2, RuleThirdOrBalance, RuleFinalBalance},
         {334, 666.60, 0}},
    };
    for (const auto& c : cases) {
        auto company = FullYears(c.rules);
        Spread(company, 1'000.60);
        EXPECT_EQ(Taxed(company), c.taxed) << c.working;
        // The amounts add up to exactly 1,000.60. Three slices of 334 would make 1,002 and pass
        // the total.
        EXPECT_FALSE(company.DoTotalPaymentsExceedTotalAdjustment()) << c.working;
    }
}

TEST_F(UITF40Test, APeriodOfTwoCTAPsIsShownAsTheirSum) {
    auto company = Company();
    Spread(company, 9000);
    auto* period = company.GetPeriodByPeriodRecNo(102);
    // The two CTAPs of period 102 give 3,000 + 1,488 = 4,488, and with the 3,000 of period 101
    // that leaves 1,512 of the 9,000.
    EXPECT_EQ(period->GetTaxedAmount(), 4488);
    EXPECT_EQ(company.TotalUntaxedAtEndOfPeriod(2), 1512);
    EXPECT_EQ(company.GetTotalUntaxedStatement(102), "Total untaxed at end of: 30/06/2007");
    // A period of two CTAPs takes no override itself; the overrides are set on its CTAPs, and the
    // CTAP button is shown for it.
    EXPECT_FALSE(period->GetAllowOverride());
    EXPECT_TRUE(company.GetShowCTAPButtonForPeriod(2));
    EXPECT_FALSE(company.GetShowCTAPButtonForPeriod(1));
    EXPECT_EQ(company.GetCTAP(102, 7), company.GetChildPeriod(3));

    // The pointer to the period stays valid when the spread is worked again. With one CTAP
    // overridden, the period shows the overridden 100, without the default of the other CTAP.
    Spread(company, 9000, {{3, 100}});
    EXPECT_EQ(period->GetTaxedAmount(), 100);
}

TEST_F(UITF40Test, ACompanySurvivesCTAPsThatAreMissingOrUnused) {
    auto company = Company();
    // A year of no days must not be divided by: the CTAP is charged nothing.
    company.GetCTAP(101, 6)->SetNumberOfDaysInYear(0);
    company.GetCTAP(104, 6)->SetRuleUsed(RuleNotUsed);
    Spread(company, 9000, {{5, 700}});
    // Child 5 stays at 0 in spite of its override of 700, because its rule is RuleNotUsed. Child 4
    // takes all that is left, 9,000 - 3,000 - 1,488 = 4,512.
    EXPECT_THAT(Taxed(company), ElementsAre(0, 3000, 1488, 4512, 0, 0, 0));

    // Numbers that match nothing give null, RuleNotUsed, false or 0, and asking for them adds no
    // period: there are still six.
    EXPECT_EQ(company.GetCTAP(999, 6), nullptr);
    EXPECT_EQ(company.GetRuleByPeriod(8), RuleNotUsed);
    EXPECT_FALSE(company.LowProfitsCheckForPeriod(0, -1));
    EXPECT_FALSE(company.GetShowCTAPButtonForPeriod(0));
    EXPECT_EQ(company.TotalUntaxedAtEndOfPeriod(50), 0);
    EXPECT_EQ(company.GetNumberOfPeriods(), 6);
}

TEST_F(UITF40Test, ACompanyStoresOnePeriodOrEverythingOrNothing) {
    const std::string stored =
        "SELECT TotalAdjustment FROM UITF40AdjustmentCorporationTotal UNION ALL "
        "SELECT OverrideAmount FROM UITF40AdjustmentCorporationCTAP";
    auto company = Company();
    Spread(company, 9000, {{1, 100}, {2, 200}, {3, 300}});
    // Writes the two CTAPs of period 102 alone: neither the total of 9,000 nor the 100 of period
    // 101 appears in the store.
    ASSERT_TRUE(company.PersistAllCTAPsInPeriod(2));
    EXPECT_EQ(Sql(stored), "200.0\n300.0");

    // Refuses one row in the middle of the company. If a save kept the rows it had written before
    // the refusal, the 9,000 or the 100 would show up below.
    RefuseWrites("UITF40AdjustmentCorporationCTAP", "row.AccountPeriod = 104");
    EXPECT_FALSE(company.Persist());
    EXPECT_THAT(TakeReports(), Not(IsEmpty()));
    EXPECT_EQ(Sql(stored), "200.0\n300.0");
}

// The next practice numbers its clients from the start again, so its first client has this one's number. An
// adjustment read or made here would be saved as that client's, with this client's total and overrides.
TEST_F(UITF40Test, AnAdjustmentHeldAcrossAChangeOfPracticeIsNotSavedIntoTheNewOne) {
    const counted_ptr trade(CUITF40AdjustmentTrades::Create(client));
    CUITF40AdjustmentSoleTrader soleTrade(client, {ClientKind::Person, 7}, 0);
    auto company = Company();
    Spread(*trade, 900);
    Spread(soleTrade, 600);
    Spread(company, 9000, {{1, 100}});
    // The clone is made anew at each call, so it shows that a copy is bound to the same practice
    // as the trade it is taken from.
    const auto saves = [&] {
        const counted_ptr clone(CUITF40AdjustmentTrades::Clone(*trade));
        return std::vector{trade->Persist(), clone->Persist(), soleTrade.Persist(), company.Persist(),
                           company.PersistAllCTAPsInPeriod(1)};
    };
    Restart();
    // The same directory spelt with a separator at its end still counts as the same practice.
    SetDataDirectory(DataDirectory() / "");
    EXPECT_THAT(saves(), Each(true)) << "the same practice, opened again";

    SetDataDirectory(DataDirectory() / "next practice");
    ASSERT_EQ(AddBusiness({.companyType = CompanyType::Partnership}), client);
    EXPECT_THAT(saves(), Each(false));
    const auto refused = testing::Field(&ErrorReport::message, testing::HasSubstr("data directory"));
    // One report for each of the five saves.
    EXPECT_THAT(TakeReports(), ElementsAre(refused, refused, refused, refused, refused));

    const counted_ptr quaysideTrade(CUITF40AdjustmentTrades::Create(client));
    CUITF40AdjustmentSoleTrader quaysideSoleTrade(client, soleTrade.GetProprietor(), 0);
    auto quaysideCompany = Company();
    // Objects made in the new practice read blanks, so none of the refused saves reached its
    // store.
    ASSERT_TRUE(quaysideSoleTrade.Populate() && quaysideCompany.Populate());
    EXPECT_FALSE(quaysideTrade->DataPresent() || quaysideSoleTrade.DataPresent());
    EXPECT_EQ(quaysideCompany.GetTotalAdjustment(), 0);
    EXPECT_FALSE(quaysideCompany.GetChildPeriod(1)->GetUseOverride());

    // Reading again binds the held objects to the new practice, and from then on their saves go
    // through.
    ASSERT_TRUE(trade->Populate() && soleTrade.Populate() && company.Populate());
    EXPECT_EQ(company.GetTotalAdjustment(), 0) << "read again, it is the new practice's adjustment";
    Spread(*trade, 300);
    EXPECT_THAT(saves(), Each(true));
    EXPECT_EQ(counted_ptr(CUITF40AdjustmentTrades::Create(client))->GetTotalAdjustment(), 300);
}

// A read that failed leaves the adjustment blank; saved, the blanks would replace the stored spread.
TEST_F(UITF40Test, AnAdjustmentThatCouldNotBeReadIsNotSavedUntilItIsReadAgain) {
    Spread(*Trade(), 900, {{2, 400}});
    ASSERT_TRUE(Trade()->Persist());
    auto company = Company();
    Spread(company, 9000, {{1, 100}});
    ASSERT_TRUE(company.Persist());

    const counted_ptr trade(CUITF40AdjustmentTrades::Create(client));
    auto unread = Company();
    BreakTable("UITF40AdjustmentPatnership");
    BreakTable("UITF40AdjustmentCorporationTotal");
    EXPECT_FALSE(trade->Populate() || unread.Populate());
    MendTable("UITF40AdjustmentPatnership");
    MendTable("UITF40AdjustmentCorporationTotal");
    // Clears the reports of the failed reads, so that the three counted below are those of the
    // saves.
    TakeReports();

    // The tables work again by now, so the refusals come from the failed read that the objects
    // remember.
    EXPECT_FALSE(trade->Persist() || unread.Persist() || unread.PersistAllCTAPsInPeriod(1));
    EXPECT_THAT(TakeReports(), testing::SizeIs(3));
    ASSERT_TRUE(trade->Populate() && unread.Populate());
    EXPECT_EQ(trade->GetTotalAdjustment(), 900);
    EXPECT_EQ(trade->GetChildPeriod(2)->GetOverrideAmount(), 400);
    EXPECT_EQ(unread.GetTotalAdjustment(), 9000);
    EXPECT_TRUE(trade->Persist() && unread.Persist());
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation::BusinessTax
