#include <taxation/client/MultipleTrades.h>
#include <taxation/corptax/AboveTheLine.h>
#include <taxation/corptax/CorpLossesCalculation.h>
#include <taxation/corptax/CorpTaxAccountPeriods.h>
#include <taxation/corptax/CorpTradingLosses.h>
#include <taxation/corptax/PeriodData.h>
#include <taxation/corptax/Reconciliation.h>
#include <taxation/platform/records/TaxRatesRecords.h>

#include <tests/support/RoundTrip.h>

#include <vector>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr KOMA_INT_REF kClient{ClientKind::Business, 12};
constexpr long kPeriod = 5;
constexpr long kTrade = 3;
constexpr double kPenny = 0.01;

using TradingLossesTest = TaxationTest;
using LossesCalculationTest = TaxationTest;

counted_ptr<CCorpTradingLosses> Read(CTAPNo ctap = CTAP_FIRST) {
    return counted_ptr(CCorpTradingLosses::Create(kClient, kPeriod, ctap, kTrade));
}

TEST_F(TradingLossesTest, RoundTripsInEveryCTAP) {
    for (const CTAPNo ctap : {CTAP_FIRST, CTAP_SECOND, CTAP_THIRD, CTAP_FOURTH}) {
        EXPECT_FALSE(Read(ctap)->IsPopulated());
        ExpectRoundTrip([&] { return Read(ctap); },
                        EACH_FIELD_OF(TRADING_LOSSES_PERIOD_FIELDS(TEST_FIELD) TRADING_LOSSES_RETURN_FIELDS(TEST_FIELD)
                                          TEST_FIELD(bool, NoS393AClaim)));
    }
    EXPECT_FALSE(Broker::GetCorporationTradingLosses(kClient, kPeriod, CTAP_FIRST, 0)->IsPopulated());
}

const ProcessWork<TradingLossesTest, double> kBringForward([](TradingLossesTest&, double loss) {
    const auto losses = Read();
    losses->SetBroughtForward(loss);
    return losses->EnsurePersisted();
});

// Two hosts read the CTAP while nothing is stored, and one brings forward a loss of 111: the other's saves,
// with no edits or with only a surrender to the group, leave it.
TEST_F(TradingLossesTest, ASaveOfAnEmptyPageKeepsTheLossThatAnotherHostBroughtForward) {
    const auto unedited = Read();
    const auto surrendering = Read();
    ASSERT_FALSE(unedited->IsPopulated());
    InAnotherProcess(kBringForward, 111.0);

    EXPECT_TRUE(unedited->EnsurePersisted());
    surrendering->SetLessBfwdSurrenderedToGroup(11);
    EXPECT_TRUE(surrendering->EnsurePersisted());
    Restart();
    EXPECT_EQ(Read()->GetBroughtForward(), 111);
    EXPECT_EQ(Read()->GetLessBfwdSurrenderedToGroup(), 11);

    // Emptied by the host that stored it, the record goes.
    const auto stored = Read();
    stored->SetBroughtForward(0);
    stored->SetLessBfwdSurrenderedToGroup(0);
    ASSERT_TRUE(stored->EnsurePersisted());
    EXPECT_EQ(Sql("SELECT count(*) FROM BusinessTaxAP_bus_tax_ctap1"), "0");
}

// Host B holds a loss of 111 brought forward, as it read it or as it stored it itself, which host A then clears, so
// that the record goes. B's surrender to the group, and each save after it, is written over a blank record, as on a
// page that two hosts begin at once.
TEST_F(TradingLossesTest, ASaveOfAPageThatAnotherHostEmptiedBringsBackNothingThatItCleared) {
    for (const bool readAgain : {true, false}) {
        Restart();
        const auto stored = Read();
        stored->SetBroughtForward(111);
        ASSERT_TRUE(stored->EnsurePersisted());
        const auto surrendering = readAgain ? Read() : stored;
        ASSERT_EQ(surrendering->GetBroughtForward(), 111);
        InAnotherProcess(kBringForward, 0.0);
        ASSERT_EQ(Sql("SELECT count(*) FROM BusinessTaxAP_bus_tax_ctap1"), "0");

        surrendering->SetLessBfwdSurrenderedToGroup(11);
        EXPECT_TRUE(surrendering->EnsurePersisted());
        surrendering->SetLessBfwdSurrenderedToGroup(12);
        EXPECT_TRUE(surrendering->EnsurePersisted());
        Restart();
        EXPECT_EQ(Read()->GetBroughtForward(), 0);
        EXPECT_EQ(Read()->GetLessBfwdSurrenderedToGroup(), 12);
        Sql("DELETE FROM BusinessTaxAP_bus_tax_ctap1");
    }
}

TEST_F(TradingLossesTest, TheLossesAndThePeriodRecordKeepEachOthersColumns) {
    for (const CTAPNo ctap : {CTAP_FIRST, CTAP_SECOND}) {
        const auto losses = Read(ctap);
        losses->SetBroughtForward(100);
        losses->SetAmountToCarryForwardOverridden(true);
        losses->SetLessBfwdSurrenderedToGroup(1);
        losses->SetLessBroughtForwardUtilisedAgainstOtherMultipleTradesIncome(2);
        const auto period = CPeriodData::Create(kPeriod, ctap, kTrade, false);
        period->SetLoss_bf(200);
        period->SetGp_add(700);

        const bool lossesLast = ctap == CTAP_SECOND;
        ASSERT_TRUE(lossesLast ? period->EnsurePersisted() && losses->EnsurePersisted()
                               : losses->EnsurePersisted() && period->EnsurePersisted());
        ASSERT_TRUE(losses->EnsurePopulated(true) && period->EnsurePopulated(true));
        EXPECT_TRUE(losses->GetAmountToCarryForwardOverridden());
        EXPECT_EQ(losses->GetLessBfwdSurrenderedToGroup(), 1);
        EXPECT_EQ(losses->GetLessBroughtForwardUtilisedAgainstOtherMultipleTradesIncome(), 2);
        EXPECT_EQ(period->GetGp_add(), 700);
        EXPECT_EQ(losses->GetBroughtForward(), lossesLast ? 100 : 200);
    }
}

TEST_F(TradingLossesTest, TheLossBroughtForwardIsSetAgainstTheProfit) {
    for (const auto& [profit, used] : {std::pair(300, 300), {800, 500}, {-200, 0}}) {
        const auto page = Read();
        page->SetBroughtForward(500);
        page->SetTradingProfitLoss(profit);
        ASSERT_TRUE(page->EnsurePersisted());
        EXPECT_EQ(Read()->GetLessUtilizedAginstTradingIncome(), used);
    }
}

// From 1 April 2017 a company may set the losses it brought forward against its trading profits only up to
// its deductions allowance of 5,000,000, cut by days in a short CTAP, and half of the profits above that. A CTAP
// that straddles 1 April 2017 counts as two, with its profits apportioned by days: the part before is not
// restricted, and the part from 1 April has the allowance of its days. Figures to the penny.
TEST_F(TradingLossesTest, TheLossBroughtForwardIsSetAgainstTheProfitUpToTheDeductionsAllowance) {
    const struct {
        const char* working;
        long start, end;
        double broughtForward, profit, used;
    } kCases[] = {
        {"5,000,000 + 50% x 15,000,000", Day(1, 1, 2021), Day(31, 12, 2021), 20e6, 20e6, 12.5e6},
        {"5,000,000 + 50% x 1,000,000", Day(1, 1, 2021), Day(31, 12, 2021), 20e6, 6e6, 5.5e6},
        {"all within the allowance", Day(1, 1, 2021), Day(31, 12, 2021), 20e6, 4e6, 4e6},
        {"less loss than that", Day(1, 1, 2021), Day(31, 12, 2021), 3e6, 20e6, 3e6},
        {"73 days: 1,000,000 + 50% x 19,000,000", Day(1, 1, 2021), Day(14, 3, 2021), 20e6, 20e6, 10.5e6},
        {"from 1 April 2017 itself", Day(1, 4, 2017), Day(31, 3, 2018), 20e6, 20e6, 12.5e6},
        {"ended the day before", Day(1, 4, 2016), Day(31, 3, 2017), 20e6, 20e6, 20e6},
        // 20,000,000 x 1/365 = 54,794.52 unrestricted; of the 19,945,205.48 after, 4,986,301.37 (364/365 of the
        // allowance) + 50% x 14,958,904.11. Not the whole 20,000,000.
        {"begun the day before: 54,794.52 + 4,986,301.37 + 7,479,452.05", Day(31, 3, 2017), Day(30, 3, 2018), 20e6,
         20e6, 12'520'547.94},
        // 90 days before: 4,931,506.85; 275 days after: 15,068,493.15, and an allowance of 3,767,123.29.
        {"4,931,506.85 + 3,767,123.29 + 50% x 11,301,369.86", Day(1, 1, 2017), Day(31, 12, 2017), 20e6, 20e6,
         14'349'315.07},
        {"the loss runs out first", Day(1, 1, 2017), Day(31, 12, 2017), 10e6, 20e6, 10e6},
    };
    for (const auto& c : kCases) {
        const auto client = AddBusiness({.incorporated = c.start});
        const long period = AddAccountPeriod(client, c.end);
        const auto read = [&] { return counted_ptr(CCorpTradingLosses::Create(client, period, CTAP_FIRST, 0)); };
        const auto page = read();
        page->SetBroughtForward(c.broughtForward);
        page->SetTradingProfitLoss(c.profit);
        ASSERT_TRUE(page->EnsurePersisted());
        EXPECT_NEAR(read()->GetLessUtilizedAginstTradingIncome(), c.used, kPenny) << c.working;
    }
}

// A company has one cap however many trades it has: the sum of the losses that its trades set off may not pass its
// relevant maximum, the deductions allowance and half of the profits of all its trades above it (CTA 2010
// s269ZB(2), s269ZF), and each trade's losses go only against its own profits (s45(4)(b), s45B). In the calendar
// year 2021, with 20,000,000 of profits in each trade, the maximum is 5,000,000 + 50% x 35,000,000 = 22,500,000.
// Where the cap binds, the trades with losses share it in proportion to what each could set off.
TEST_F(TradingLossesTest, TheCompanysTradesShareOneCap) {
    struct Trade {
        double broughtForward, profit, used;
    };
    const struct {
        const char* working;
        std::vector<Trade> trades;
        long start = Day(1, 1, 2021), end = Day(31, 12, 2021);
    } kCases[] = {
        // A trade with profits and no losses leaves the whole of the cap to the other: not 11,250,000, its share
        // of the allowance and half of its own profits above it, as when each trade had its own part of the cap.
        {"20,000,000 is within 22,500,000", {{20e6, 20e6, 20e6}, {0, 20e6, 0}}},
        {"21,000,000 is within 22,500,000: not 11,250,000 and 1,000,000", {{20e6, 20e6, 20e6}, {1e6, 20e6, 1e6}}},
        {"40,000,000 could be set off: 22,500,000 shared half and half",
         {{20e6, 20e6, 11.25e6}, {20e6, 20e6, 11.25e6}}},
        // 5,000,000 + 50% x 35,000,000 = 22,500,000 again, and 20,000,000 and 10,000,000 could be set off:
        // 22,500,000 x 2/3 and x 1/3, not 16,875,000 and 5,625,000, shares in proportion to the profits.
        {"22,500,000 shared 15,000,000 and 7,500,000", {{20e6, 30e6, 15e6}, {20e6, 10e6, 7.5e6}}},
        {"profits of 4,000,000 in all are within the allowance", {{20e6, 3e6, 3e6}, {20e6, 1e6, 1e6}}},
        {"a trade with a loss has no profits: 5,000,000 + 50% x 15,000,000", {{20e6, 20e6, 12.5e6}, {20e6, -5e6, 0}}},
        // 5,000,000 + 50% x 25,000,000 = 17,500,000; 10,000,000 + 6,000,000 + 2,000,000 = 18,000,000 could be set
        // off, so each gets 17,500,000 x its part of 18,000,000.
        {"three trades: 9,722,222.22, 5,833,333.33 and 1,944,444.44",
         {{10e6, 20e6, 9'722'222.22}, {6e6, 6e6, 5'833'333.33}, {2e6, 4e6, 1'944'444.44}}},
        // Across 1 April 2017, 90 days of 365 before it: trade 1 sets off 4,931,506.85 against its profits before,
        // and claims 15,068,493.15 of those from, within the company's maximum of 3,767,123.29 (275 days of the
        // allowance) + 50% x (30,136,986.30 - 3,767,123.29) = 16,952,054.79.
        {"across 1 April 2017: 4,931,506.85 + 15,068,493.15",
         {{20e6, 20e6, 20e6}, {0, 20e6, 0}},
         Day(1, 1, 2017),
         Day(31, 12, 2017)},
    };
    for (const auto& c : kCases) {
        const auto client = AddBusiness({.incorporated = c.start});
        const long period = AddAccountPeriod(client, c.end);
        const auto read = [&](long trade) {
            return counted_ptr(CCorpTradingLosses::Create(client, period, CTAP_FIRST, trade));
        };
        for (long trade = 1; trade <= std::ssize(c.trades); ++trade) {
            Broker::GetMultipleTradesCollection(client)->Add(
                CBrokerMultipleTrade::Create(client, trade, "", "", {}, {}));
            const auto page = read(trade);
            page->SetBroughtForward(c.trades[trade - 1].broughtForward);
            page->SetTradingProfitLoss(c.trades[trade - 1].profit);
            ASSERT_TRUE(page->EnsurePersisted());
        }
        for (long trade = 1; trade <= std::ssize(c.trades); ++trade) {
            EXPECT_NEAR(read(trade)->GetLessUtilizedAginstTradingIncome(), c.trades[trade - 1].used, kPenny)
                << c.working << ", trade " << trade;
        }
    }
}

// The expenditure credit is a receipt of the trade of the CTAP for which it is claimed, once. What a later
// CTAP brings forward, and what a group member surrenders to the company, are no receipt of that CTAP.
TEST_F(TradingLossesTest, TheExpenditureCreditComesOffTheLossOfItsOwnCTAPAlone) {
    CTaxRates_DefaultDAO rates;
    rates.SetStart_date(Day(1, 4, 2017));
    rates.SetMain_ctax(19);
    ASSERT_TRUE(rates.Update());
    const auto client = AddBusiness({.incorporated = Day(1, 1, 2021)});
    const long period = AddAccountPeriod(client, Day(30, 6, 2022));
    const auto carriedForward = [&](CTAPNo number) {
        const auto ctap = Broker::GetCorpTaxAccountPeriodCollection(client, period)->GetCTAP(number);
        const auto losses = Broker::GetCorporationTradingLosses(client, period, number, 0);
        losses->SetLossesArisingInTheCTAP(100'000);
        losses->CalculateAmountToCarryForward(qdt_DATE_VALUE(ctap->GetStartDate()), qdt_DATE_VALUE(ctap->GetEndDate()));
        return losses->GetAmountToCarryForward();
    };

    // 13% of 100,000 is 13,000. Less 2,470 of notional tax at 19%, the 10,530 left is all carried forward under a
    // cap of 0, and the notional tax with it.
    const auto first = Broker::GetAboveTheLine(client, period, CTAP_FIRST, 0);
    first->SetPreApril2020QualifyingExpenditure(100'000);
    ASSERT_TRUE(first->EnsurePersisted() && first->BringForwardToNextCTAPs());
    const auto second = Broker::GetAboveTheLine(client, period, CTAP_SECOND, 0);
    ASSERT_EQ(second->GetBfwdExpenditureCredit(), 10'530);
    ASSERT_EQ(second->GetNotionalTaxBfwd(), 2'470);
    EXPECT_EQ(carriedForward(CTAP_FIRST), 100'000 - 13'000);
    EXPECT_EQ(carriedForward(CTAP_SECOND), 100'000) << "not 87,000 again";

    second->SetSurrenderedByGroupMember(5'000);
    ASSERT_TRUE(second->EnsurePersisted());
    EXPECT_EQ(carriedForward(CTAP_SECOND), 100'000) << "nor 5,000 less for what was surrendered";
}

// The expenditure credit is for expenditure from 1 April 2013, so a CTAP of 2011 has none to take off its loss.
TEST_F(TradingLossesTest, ACTAPBeforeTheExpenditureCreditBeganCarriesForwardItsWholeLoss) {
    const struct {
        const char* working;
        long start, end;
        double carriedForward;
    } kCases[] = {
        {"100,000, not 100,000 less a credit of 10%", Day(1, 1, 2011), Day(31, 12, 2011), 100'000},
        {"100,000 less a credit of 10%", Day(1, 4, 2013), Day(31, 3, 2014), 90'000},
    };
    CTaxRates_DefaultDAO rates;  // the notional tax on the credit of 2013
    rates.SetStart_date(Day(1, 4, 2013));
    rates.SetMain_ctax(23);
    ASSERT_TRUE(rates.Update());
    for (const auto& c : kCases) {
        const auto client = AddBusiness({.incorporated = c.start});
        const long period = AddAccountPeriod(client, c.end);
        const auto credit = Broker::GetAboveTheLine(client, period, CTAP_FIRST, 0);
        credit->SetPreApril2020QualifyingExpenditure(100'000);
        ASSERT_TRUE(credit->EnsurePersisted());
        const auto losses = Broker::GetCorporationTradingLosses(client, period, CTAP_FIRST, 0);
        losses->SetLossesArisingInTheCTAP(100'000);
        losses->CalculateAmountToCarryForward(qdt_DATE_VALUE(c.start), qdt_DATE_VALUE(c.end));
        EXPECT_EQ(losses->GetAmountToCarryForward(), c.carriedForward) << c.working;
    }
}

// A payable credit is paid for loss given up, and is never below 0: a loss of 100,000 carries forward no more
// than 100,000. A tax adjustment may go either way.
TEST_F(TradingLossesTest, APayableCreditBelowNothingGivesNoLossBack) {
    const qdt_DATE_VALUE start = Date(1, 1, 2022), end = Date(31, 12, 2022);
    const struct {
        const char* working;
        void (CReconciliation::*enter)(double);
        double amount, carriedForward;
    } kCases[] = {
        {"not -14,500 / 14.5% = -100,000", &CReconciliation::SetRAndDAndVaccTaxCreditPostLegislation, -14'500, 100'000},
        {"not -1,600 / 16% = -10,000", &CReconciliation::SetSchDITaxCredit, -1'600, 100'000},
        {"not -1,267 / 12.67% = -10,000", &CReconciliation::SetCapAllowTaxCredit, -1'267, 100'000},
        {"an adjustment of -500 adds 500", &CReconciliation::SetTaxAdjustment, -500, 100'500},
    };
    for (const auto& c : kCases) {
        const auto reconciliation =
            CReconciliation::Create(kClient, kPeriod, CTAP_FIRST, start.day_number(), end.day_number(), kTrade);
        (*reconciliation.*c.enter)(c.amount);
        ASSERT_TRUE(reconciliation->EnsurePersisted());
        const auto page = Read();
        page->SetLossesArisingInTheCTAP(100'000);
        page->CalculateAmountToCarryForward(start, end);
        EXPECT_EQ(page->GetAmountToCarryForward(), c.carriedForward) << c.working;
        (*reconciliation.*c.enter)(0);
        ASSERT_TRUE(reconciliation->EnsurePersisted());
    }
}

TEST_F(TradingLossesTest, WithNothingForThePeriodRecordTheSaveIsFalseButStoresTheRest) {
    const auto page = Read();
    page->SetLessUtilizedAgainstInvestIncome(40);
    EXPECT_FALSE(page->EnsurePersisted());
    EXPECT_FALSE(page->EnsurePopulated(true));
    EXPECT_EQ(page->GetLessUtilizedAgainstInvestIncome(), 40);
    EXPECT_EQ(Sql("SELECT Sequence, SchdDIII_D1BroughtForward FROM Corporations_SchdDIII"), "0|40.0");
}

TEST_F(TradingLossesTest, CarriesForwardAcross1April2017) {
    const qdt_DATE_VALUE start = Date(1, 1, 2017), end = Date(31, 12, 2017);
    const auto reconciliation =
        Broker::GetReconciliation(kClient, kPeriod, CTAP_FIRST, start.day_number(), end.day_number(), kTrade);
    reconciliation->SetCapAllowTaxCredit(190);  // For a loss of 1,000.
    ASSERT_TRUE(reconciliation->EnsurePersisted());
    reconciliation->SetCapAllowTaxCredit(1);

    const auto page = Read();
    page->SetBroughtForward(10'000);
    page->SetBroughtForwardPre2017(10'000);
    page->SetLessUtilizedAginstTradingIncome(700);
    page->SetLessUtilizedAgainstTradingIncomePre2017(700);
    page->SetLessUtilizedAgainstInvestIncome(300);
    page->SetLessUtilizedAgainstInvestIncomePre2017(300);
    page->SetLessUtilizedAgainstNonTradeIncome(40);
    page->SetLessBroughtForwardUtilisedAgainstOtherMultipleTradesIncome(20);
    page->SetLessBfwdSurrenderedToGroup(10);
    page->SetLossesArisingInTheCTAP(36'500);
    page->SetBroughtBack(5);
    page->SetLessUtilizedAgainstTotalProfits(2'000);
    page->SetLossCarriedBack(1'000);
    page->SetSurrenderedToGroup(500);
    page->SetLessUnavailableToCarryForward(100);
    page->SetAmountToCarryForwardOverridden(true);
    const auto carriedForward = [&] {
        page->CalculateAmountToCarryForward(start, end);
        return std::tuple(page->GetAmountToCarryForward(), page->GetAmountToCarryForwardPre2017(),
                          page->GetAmountToCarryForwardPost2017());
    };

    // 9,000 of the earlier loss is left. Of the 9,000 that arose in the first 90 days, 4,600 is used.
    EXPECT_THAT(carriedForward(), testing::FieldsAre(40'835, 13'400, 27'435));
    EXPECT_FALSE(page->GetAmountToCarryForwardOverridden());
    EXPECT_EQ(reconciliation->GetCapAllowTaxCredit(), 1);

    page->SetSurrenderedToGroup(40'500);
    BreakTable("Corporations_CT600_TaxRecon");
    EXPECT_THAT(carriedForward(), testing::FieldsAre(40'835, 13'400, 27'435)) << "a fault changes nothing";
    EXPECT_THAT(TakeReports(), testing::SizeIs(1));
    MendTable("Corporations_CT600_TaxRecon");
    EXPECT_THAT(carriedForward(), testing::FieldsAre(835, 835, 0));

    page->SetSurrenderedToGroup(50'000);
    EXPECT_THAT(carriedForward(), testing::FieldsAre(0, 0, 0));
}

// The part of the loss carried forward that arose before 1 April 2017 is a part of the total: never
// below 0 nor above the total, and the rest arose later.
TEST_F(TradingLossesTest, ThePre2017PartLiesBetweenNothingAndTheTotal) {
    const struct {
        const char* working;
        double arising, broughtForward, broughtForwardPre2017, usedPre2017;
        double total, pre2017, post2017;
    } kCases[] = {
        {"a pre-2017 share of -3,650 x 90/365 = -900 is no loss", -3'650, 0, 0, 0, 0, 0, 0},
        {"1,000 less 3,000 used is -2,000, so none of the 5,000 is pre-2017", 0, 5'000, 1'000, 3'000, 5'000, 0, 5'000},
        {"1,000 less 300 used", 0, 5'000, 1'000, 300, 5'000, 700, 4'300},
    };
    for (const auto& c : kCases) {
        const auto page = Read();
        page->SetLossesArisingInTheCTAP(c.arising);
        page->SetBroughtForward(c.broughtForward);
        page->SetBroughtForwardPre2017(c.broughtForwardPre2017);
        page->SetLessUtilizedAgainstTradingIncomePre2017(c.usedPre2017);
        page->CalculateAmountToCarryForward(Date(1, 1, 2017), Date(31, 12, 2017));
        EXPECT_THAT(std::tuple(page->GetAmountToCarryForward(), page->GetAmountToCarryForwardPre2017(),
                               page->GetAmountToCarryForwardPost2017()),
                    testing::FieldsAre(c.total, c.pre2017, c.post2017))
            << c.working;
    }
}

TEST_F(LossesCalculationTest, ALossArisingIsSplitByDays) {
    const struct {
        qdt_DATE_VALUE start, end;
        double share, incurred;
    } kCases[] = {
        {Date(1, 4, 2016), Date(31, 3, 2017), 3'653, 300},
        {Date(1, 1, 2017), Date(31, 12, 2017), 901, 300},
        {Date(1, 4, 2017), Date(31, 3, 2018), 0, 500},
    };
    for (const auto& c : kCases) {
        const auto losses = Broker::GetCorpLossesCalculation(c.start, c.end);
        EXPECT_EQ(losses->CalcPropertyLossesCFwdPre(100, 3'653, 1, 2, 4), 93 + c.share);
        EXPECT_EQ(losses->CalcLoanRelationshipDeficitsCFwdPre(100, 30, 3'653, 1, 2, 4, 8, 16),
                  70 + std::max(0.0, c.share - 31));
        EXPECT_EQ(losses->CalcNonTradingFixedAssetsLossesIncurred(500, 200), c.incurred);
        EXPECT_EQ(losses->CalcNonTradingFixedAssetsLossesIncurred(-10, 200), 0);
    }
}

TEST_F(LossesCalculationTest, EachAmountTakesWhatIsLeft) {
    const auto losses = Broker::GetCorpLossesCalculation(Date(1, 1, 2017), Date(31, 12, 2017));
    EXPECT_EQ(losses->CalcManagementExpensesCFwdPre(60, 40, 30, -20), 90);
    EXPECT_EQ(losses->CalcNonTradingFixedAssetsCFwdPre(60, 40, 130, -20), 0);
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
