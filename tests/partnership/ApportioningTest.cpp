#include <taxation/partnership/PartnershipApportioning.h>

#include <tests/support/Fixture.h>

#include <array>
#include <bit>
#include <cstring>

namespace Dovu::BusinessRules::Taxation {
namespace {

class ApportioningTest : public TaxationTest {
protected:
    counted_ptr<CPartnershipApportioning> Began(long commencement, const std::vector<long>& periodEnds,
                                                bool requested = true) {
        client = AddBusiness({.companyType = CompanyType::Partnership});
        for (const long end : periodEnds) AddAccountPeriod(client, end);
        return counted_ptr(CPartnershipApportioning::Create(client, commencement, requested));
    }

    /// 73 of its first period's 365 days, a fifth, fall in tax year 2010.
    auto WithAFifthIn2010() { return Began(Day(23, 1, 2010), {Day(22, 1, 2011)}); }

    KOMA_INT_REF client;
};

/// A host record of filler bytes, with `amount` in each run of {first byte, count}.
template <class Record>
auto Bytes(const std::vector<std::pair<int, int>>& runs, double amount) {
    std::array<unsigned char, sizeof(Record)> bytes;
    bytes.fill(0x41);
    for (const auto& [first, count] : runs) {
        for (int i = 0; i < count; ++i) std::memcpy(bytes.data() + first + 8 * i, &amount, sizeof amount);
    }
    return bytes;
}

TEST_F(ApportioningTest, TheRatioOfATaxYear) {
    const struct {
        const char* name;
        long began;
        std::vector<long> periodEnds;
        long year, countEnd, periodEnd;
        double ratio;
    } cases[] = {
        {"first year", Day(1, 1, 2010), {Day(31, 12, 2010)}, 2010, 0, 0, 95.0 / 365},
        {"first year, given dates",
         Day(1, 1, 2010),
         {Day(31, 12, 2010)},
         2010,
         Day(31, 1, 2010),
         Day(30, 6, 2010),
         31.0 / 181},
        {"a period ends in the year", Day(1, 1, 2010), {Day(31, 12, 2010)}, 2011, 0, 0, 1},
        {"first year of a long period", Day(1, 1, 2010), {Day(30, 6, 2011)}, 2010, 0, 0, 95.0 / 546},
        {"second year of a long period", Day(1, 1, 2010), {Day(30, 6, 2011)}, 2011, 0, 0, 365.0 / 546},
        // A period is taken whole in the tax year in which it ends, whatever its length. The law takes the twelve
        // months to its date from a long period (365/546 here), and the first twelve months from a short first
        // one with the next (all of the first, and 153/366 of the period to 30/4/2012): the host combines those.
        {"the year a long period ends", Day(1, 1, 2010), {Day(30, 6, 2011)}, 2012, 0, 0, 1},
        {"the year a short first period ends", Day(1, 10, 2010), {Day(30, 4, 2011), Day(30, 4, 2012)}, 2012, 0, 0, 1},
        {"a change of date skips a leap year",
         Day(1, 1, 2010),
         {Day(31, 3, 2011), Day(30, 4, 2012)},
         2012,
         0,
         0,
         366.0 / 396},
        {"ceased in the skipped year",
         Day(1, 1, 2010),
         {Day(31, 3, 2011), Day(30, 4, 2012)},
         2012,
         Day(1, 2, 2012),
         Day(1, 2, 2012),
         1},
        // A period of 900 days, 14/12/2009 to 31/5/2012, runs through two tax years before the one in which it
        // ends: each takes its own days of the period, 14/12/2009 to 5/4/2010 and then the whole of 2010-11.
        {"first year of a period of 900 days", Day(14, 12, 2009), {Day(31, 5, 2012)}, 2010, 0, 0, 113.0 / 900},
        {"second year of a period of 900 days", Day(14, 12, 2009), {Day(31, 5, 2012)}, 2011, 0, 0, 365.0 / 900},
        {"third year of a period of 900 days", Day(14, 12, 2009), {Day(31, 5, 2012)}, 2012, 0, 0, 366.0 / 900},
        {"before apportioning began", Day(1, 1, 2005), {Day(31, 12, 2005)}, 2005, 0, 0, 1},
        {"the year it began", Day(1, 1, 2006), {Day(31, 12, 2006)}, 2006, 0, 0, 95.0 / 365},
        {"no commencement date, first period", 0, {Day(30, 6, 2011)}, 2011, 0, 0, 1},
        {"no commencement date, later period", 0, {Day(31, 3, 2011), Day(30, 4, 2012)}, 2012, 0, 0, 366.0 / 396},
        {"no periods", Day(1, 1, 2010), {}, 2010, 0, 0, 1},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Began(c.began, c.periodEnds)->ApportioningRatio(c.year, c.countEnd, c.periodEnd), c.ratio)
            << c.name;
    }
    EXPECT_EQ(Began(Day(1, 1, 2010), {Day(31, 12, 2010)}, false)->ApportioningRatio(2010, 0, 0), 1);
}

// Nothing arises before the trade begins. A trade begun on 14 December 2009, with a first period of 900 days to
// 31 May 2012, has nothing in 2008-09: not 365/900 of that period, and no apportioning to do.
TEST_F(ApportioningTest, ATaxYearBeforeTheTradeBeganHasNothing) {
    const auto firm = Began(Day(14, 12, 2009), {Day(31, 5, 2012)});
    const struct {
        long year;
        bool requiresApportioning;
        double ratio;
    } cases[] = {{2008, false, 0}, {2009, false, 0}, {2010, true, 113.0 / 900}};
    for (const auto& c : cases) {
        EXPECT_EQ(firm->TaxYearRequiresApportioning(c.year), c.requiresApportioning) << c.year;
        EXPECT_DOUBLE_EQ(firm->ApportioningRatio(c.year, 0, 0), c.ratio) << c.year;
    }
    EXPECT_EQ(firm->ApportioningRatioAIA(Day(1, 1, 2008), Day(31, 5, 2012), 2008), 0);
    TLD_1300_CAPITAL_ALLOWANCES figures{};
    figures.annualInvestmentAllowance = 10'000;
    firm->Apportion(figures, 2008, Day(1, 1, 2008), Day(31, 5, 2012));
    EXPECT_EQ(double{figures.annualInvestmentAllowance}, 0);
}

TEST_F(ApportioningTest, APeriodThatEndedBeforeTheBusinessBecameAPartnershipDoesNotCount) {
    const auto apportioning = Began(Day(1, 10, 2010), {Day(30, 6, 2010), Day(31, 3, 2011)});
    AddInvolvement({.business = client, .involved = AddPerson({}), .started = Day(1, 1, 2005)});
    EXPECT_TRUE(apportioning->AnyPeriodEndDatesInTaxYear(2011));
    AddInvolvement({.business = client, .involved = AddPerson({}), .started = Day(1, 10, 2010)});
    EXPECT_FALSE(apportioning->AnyPeriodEndDatesInTaxYear(2011));
    EXPECT_TRUE(apportioning->AnyPeriodEndDatesInTaxYearIgnorePShipChange(2011));
}

// The AIA of a period that straddles 6 April 2008 has a ratio of its own in a tax year that needs
// apportioning: a share, never below 0 nor above 1. In a year that needs none it is 1, as the general
// ratio is. Both firms began on 1 January 2008; the first made up its accounts to 31 December 2008 and
// the second to 30 June 2009.
TEST_F(ApportioningTest, TheAIAOfAPeriodThatStraddlesItsStartHasItsOwnRatio) {
    const auto calendar2008 = Began(Day(1, 1, 2008), {Day(31, 12, 2008)});
    const auto toJune2009 = Began(Day(1, 1, 2008), {Day(30, 6, 2009)});
    const struct {
        const char* working;
        const counted_ptr<CPartnershipApportioning>& firm;
        long periodStart, periodEnd, year;
        double ratio;
    } cases[] = {
        {"1/1/2008 to 5/4/2008 of 366 days", calendar2008, Day(1, 1, 2008), Day(31, 12, 2008), 2008, 96.0 / 366},
        {"6/4/2007 to 5/4/2008 of 550 days", calendar2008, Day(1, 3, 2007), Day(31, 8, 2008), 2008, 366.0 / 550},
        {"2008-09 has a period end: 1, not 365 / 270", calendar2008, Day(1, 1, 2008), Day(31, 12, 2008), 2009, 1},
        {"the period ended before 2009-10: 0, not 365 / -95", calendar2008, Day(1, 1, 2008), Day(31, 12, 2008), 2010,
         0},
        {"the period ends early in 2009-10: 1, not 365 / 86", calendar2008, Day(1, 1, 2008), Day(30, 6, 2009), 2010, 1},
        {"starts on 6 April 2008", calendar2008, Day(6, 4, 2008), Day(31, 12, 2008), 2008, 0},
        {"ends on 6 April 2008", calendar2008, Day(1, 1, 2008), Day(6, 4, 2008), 2008, 0},
        {"1/1/2008 to 5/4/2008 of 547 days", toJune2009, Day(1, 1, 2008), Day(30, 6, 2009), 2008, 96.0 / 547},
        {"365 days of 2008-09 over 6/4/2008 to 30/6/2009", toJune2009, Day(1, 1, 2008), Day(30, 6, 2009), 2009,
         365.0 / 451},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.firm->ApportioningRatioAIA(c.periodStart, c.periodEnd, c.year), c.ratio) << c.working;
    }

    // 1,000.49 x 96/366 is 262.42; 10,000 x 96/366 is 2,622.95. Where the AIA ratio is 0, the general one serves.
    for (const auto& [year, aia, total] :
         {std::tuple(2008, 2'623, 262 + 2'623), {2009, 10'000, 11'000}, {2010, 10'000, 11'000}}) {
        TLD_1300_CAPITAL_ALLOWANCES figures{};
        figures.allowancePlant = 1000.49;
        figures.annualInvestmentAllowance = 10'000;
        calendar2008->Apportion(figures, year, Day(1, 1, 2008), Day(31, 12, 2008));
        EXPECT_EQ(double{figures.annualInvestmentAllowance}, aia) << year;
        EXPECT_EQ(double{figures.allowanceTotal}, total) << year;
    }
}

TEST_F(ApportioningTest, TotalsAreAddedUpFromTheRoundedAmounts) {
    const auto apportioning = WithAFifthIn2010();

    using Allowances = std::array<double, 18>;
    auto allowances = std::bit_cast<TLD_1300_CAPITAL_ALLOWANCES>(
        Allowances{7, 12, 17, 22, 27, 32, 37, 42, 47, 52, 57, 62, 67, 72, 77, 82, 0, 0});
    apportioning->Apportion(allowances, 2010, Day(23, 1, 2010), Day(22, 1, 2011));
    EXPECT_EQ(std::bit_cast<Allowances>(allowances),
              (Allowances{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 87, 49}));

    using Income = TLD_1300_INCOME_AND_EXPENSES;
    auto income = std::bit_cast<Income>(Bytes<Income>({{2, 37}}, 102));
    income.turnover = 5000;
    apportioning->Apportion(income, 2010);
    auto expected = Bytes<Income>({{2, 37}}, 20);
    const std::pair<int, double> others[] = {{0, 1000}, {1, 940}, {19, 260}, {36, 260}};
    for (const auto& [place, amount] : others) std::memcpy(expected.data() + 2 + 8 * place, &amount, sizeof amount);
    EXPECT_EQ(std::bit_cast<decltype(expected)>(income), expected);
}

TEST_F(ApportioningTest, OnlyTheAmountsOfAHostRecordChange) {
    const auto expectScaled = [&]<class Record>(Record record, const std::vector<std::pair<int, int>>& runs) {
        record = std::bit_cast<Record>(Bytes<Record>(runs, 1003));
        WithAFifthIn2010()->Apportion(record, 2010);
        const auto expected = Bytes<Record>(runs, 201);
        EXPECT_EQ(std::memcmp(&record, expected.data(), sizeof record), 0);
    };
    expectScaled(TLD_VOSP_TOTALS{}, {{0, 18}});
    expectScaled(TLD_VOSP_SA_PROPERTY{}, {{0, 15}, {124, 11}, {212, 12}, {316, 2}, {336, 7}});
}

TEST_F(ApportioningTest, AFailedReadIsReportedAndNotThrown) {
    EXPECT_TRUE(WithAFifthIn2010()->IsPopulated());
    BreakTable("AccountPeriod");
    EXPECT_FALSE(counted_ptr(CPartnershipApportioning::Create(client, 0, true))->IsPopulated());
    EXPECT_THAT(TakeReports(), testing::SizeIs(1));
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
