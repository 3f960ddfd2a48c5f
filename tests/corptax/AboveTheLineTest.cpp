#include <taxation/corptax/AboveTheLine.h>
#include <taxation/corptax/CompanyInformation.h>
#include <taxation/platform/records/TaxRatesRecords.h>

#include <tests/support/RoundTrip.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr double kNoise = 1e-6;

class AboveTheLineTest : public TaxationTest {
protected:
    // The ring-fence rate of 2021 is made up, so that a change of it can be seen.
    AboveTheLineTest() {
        const struct {
            int year;
            double main, ringFence;
        } kRates[] = {{2010, 28, 30}, {2011, 26, 30}, {2012, 24, 30}, {2013, 23, 30}, {2014, 21, 30},
                      {2015, 20, 30}, {2017, 19, 30}, {2021, 19, 40}, {2023, 25, 40}};
        for (const auto& rates : kRates) {
            CTaxRates_DefaultDAO record;
            record.SetStart_date(Day(1, 4, rates.year));
            record.SetMain_ctax(rates.main);
            record.SetInc_tax(20);
            record.SetRing_fenced_main(rates.ringFence);
            EXPECT_TRUE(record.Update());
        }
    }

    /// Enters a new company with this period of account, and gives the page of its first CTAP.
    counted_ptr<CAboveTheLine> NewPeriod(long start, long end, double expenditure = 0) {
        client = AddBusiness({.incorporated = start});
        period = AddAccountPeriod(client, end);
        const auto page = Page();
        page->SetPreApril2020QualifyingExpenditure(expenditure);
        return page;
    }

    counted_ptr<CAboveTheLine> Page(CTAPNo ctap = CTAP_FIRST) {
        return Broker::GetAboveTheLine(client, period, ctap, 0);
    }

    KOMA_INT_REF client;
    long period = 0;
};

TEST_F(AboveTheLineTest, RoundTrips) {
    NewPeriod(Day(1, 1, 2022), Day(31, 12, 2022));
    ExpectRoundTrip([&] { return CAboveTheLine::Create(client, period, CTAP_FIRST, 3); },
                    EACH_FIELD(ABOVE_THE_LINE_INPUT_FIELDS));
    EXPECT_FALSE(Page()->IsPopulated());
}

TEST_F(AboveTheLineTest, TheCreditAcrossEachChangeOfRate) {
    const struct {
        const char* name;
        long start, end;
        double pre2015, pre2020, post2020, credit, net;
    } kCases[] = {
        // The credit is for expenditure from 1 April 2013: a CTAP that ends before then has none, not 10%.
        {"before the credit began", Day(1, 1, 2011), Day(31, 12, 2011), 0, 100'000, 0, 0, 0},
        {"ends on 31 March 2013", Day(1, 4, 2012), Day(31, 3, 2013), 0, 100'000, 0, 0, 0},
        // 10,000 x (364 x 24% + 1 x 23%) / 365 = 2,399.7260, up: 2,399.73
        {"ends on 1 April 2013", Day(2, 4, 2012), Day(1, 4, 2013), 0, 100'000, 0, 10'000, 7'600.27},
        // 10,000 x (90 x 24% + 275 x 23%) / 365 = 2,324.6575, up: 2,324.66
        {"10%, taxed 90 days at 24% and 275 at 23%", Day(1, 1, 2013), Day(31, 12, 2013), 0, 100'000, 0, 10'000,
         7'675.34},
        {"taxed 90 days at 21%, 275 at 20%", Day(1, 1, 2015), Day(31, 12, 2015), 1e5, 2e5, 7, 32'000, 25'521.09},
        {"11%, taxed at 20%", Day(1, 4, 2015), Day(31, 3, 2016), 7, 100'000, 7, 11'000, 8'800},
        {"taxed at 4.93% + 14.32%", Day(1, 1, 2017), Day(31, 12, 2017), 0, 100'000, 0, 11'000, 8'882.50},
        {"six months, at 9.94% + 9.55%", Day(1, 1, 2017), Day(30, 6, 2017), 0, 100'000, 0, 11'000, 8'856.10},
        {"11% and 12%", Day(2, 4, 2017), Day(1, 1, 2018), 100'000, 200'000, 7, 35'000, 28'350},
        {"12% from its first day", Day(1, 1, 2018), Day(31, 12, 2018), 7, 100'000, 7, 12'000, 9'720},
        {"12% and 13%", Day(1, 1, 2020), Day(31, 12, 2020), 7, 100'000, 200'000, 38'000, 30'780},
        {"a negative part earns nothing", Day(1, 1, 2020), Day(31, 12, 2020), 0, -5, 200'000, 26'000, 21'060},
        {"negative expenditure earns nothing, not -130", Day(1, 4, 2022), Day(31, 3, 2023), 0, -1'000, 0, 0, 0},
        {"13%", Day(1, 4, 2022), Day(31, 3, 2023), 0, 200'000, 0, 26'000, 21'060},
        // Across 1 April 2023 the credit is a receipt of the whole CTAP, whatever the dates of the expenditure, so
        // it is taxed by days: 53,000 x (90 x 19% + 275 x 25%) / 365 = 12,465.8904, up: 12,465.90; not
        // 13,000 x 19% + 40,000 x 25%, which left 40,530.
        {"13% and 20%, taxed by days", Day(1, 1, 2023), Day(31, 12, 2023), 7, 100'000, 200'000, 53'000, 40'534.10},
        {"13% on what was spent before April, 13,000 x (90 x 19% + 275 x 25%) / 365 = 3,057.6712, up: 3,057.68",
         Day(1, 1, 2023), Day(31, 12, 2023), 0, 100'000, 0, 13'000, 9'942.32},
        {"20%, taxed at 25%", Day(1, 7, 2023), Day(30, 6, 2024), 0, 100'000, 0, 20'000, 15'000},
    };
    for (const auto& c : kCases) {
        const auto page = NewPeriod(c.start, c.end, c.pre2020);
        page->SetPreApril2015QualifyingExpenditure(c.pre2015);
        page->SetPostApril2020QualifyingExpenditure(c.post2020);
        EXPECT_NEAR(page->GetCalculatedTaxCredit(), c.credit, kNoise) << c.name;
        EXPECT_EQ(page->GetNetExpenditureCredit(), c.net) << c.name;
    }
}

TEST_F(AboveTheLineTest, ARingFenceTradeEarns49PerCentAndIsTaxedByDays) {
    CTaxRates_DefaultDAO midYear;
    midYear.SetStart_date(Day(1, 9, 2024));
    midYear.SetRing_fenced_main(50);
    ASSERT_TRUE(midYear.Update());

    const struct {
        long start, end;
        double net;
    } kCases[] = {
        {Day(1, 7, 2020), Day(30, 6, 2021), 33'078.36},  // 274 days at 30% and 91 at 40%
        {Day(1, 5, 2020), Day(31, 1, 2021), 34'300},
        {Day(1, 5, 2021), Day(31, 12, 2021), 29'400},
        {Day(1, 5, 2024), Day(31, 12, 2024), 24'500},  // The rate of its last day
    };
    for (const auto& c : kCases) {
        const auto page = NewPeriod(c.start, c.end, 100'000);
        page->SetRingFenceTradeFlag(true);
        EXPECT_NEAR(page->GetCalculatedTaxCredit(), 49'000, kNoise);
        EXPECT_EQ(page->GetNetExpenditureCredit(), c.net);
    }
}

TEST_F(AboveTheLineTest, WhatTheUserEntersReplacesTheRatesOfTheLaw) {
    const auto page = NewPeriod(Day(1, 1, 2020), Day(31, 12, 2020), 1000);
    page->SetPostApril2020QualifyingExpenditure(100);
    page->SetRdecRateOverrideFlag(true);
    page->SetRdecRatePreLegislationChangeDate(10);
    page->SetRdecRate(15);
    EXPECT_NEAR(page->GetCalculatedTaxCredit(), 100 + 15, kNoise);
    page->SetCalculatedTaxCreditPercentage(0.49);
    EXPECT_NEAR(page->GetCalculatedTaxCredit(), 490 + 15, kNoise);

    page->SetWorkSubcontractedByLargeCompany(700);
    page->SetSubsidisedAndCappedWork(300);
    EXPECT_EQ(page->GetCalculatedTaxCredit(), 1000);
    EXPECT_EQ(page->GetNetExpenditureCredit(), 810);
}

// A credit entered as one amount is the credit, whatever expenditure is entered beside it, and is taxed
// by days across 1 April 2023: 90 of its 365 days at 19% and 275 at 25%, rounded up to the penny.
TEST_F(AboveTheLineTest, ACreditEnteredAsOneAmountIsTaxedByDaysAcross1April2023) {
    const struct {
        const char* working;
        double subcontracted, subsidised, pre2020, post2020, credit, net;
    } kCases[] = {
        {"9,000 at 19% and 27,500 at 25%", 36'500, 0, 0, 0, 36'500, 36'500 - 1'710 - 6'875},
        {"1,000 x (90 x 19% + 275 x 25%) / 365 = 235.2055, up: 235.21", 1'000, 0, 0, 0, 1'000, 764.79},
        {"not 1,000 - 1,000 x 13% x 19%", 1'000, 0, 1'000, 0, 1'000, 764.79},
        {"not 1,000 - 100,000 x 13% x 19%", 1'000, 0, 100'000, 0, 1'000, 764.79},
        {"not 1,000 - 100,000 x 20% x 25%", 0, 1'000, 0, 100'000, 1'000, 764.79},
        {"subsidised work below 0 earns nothing: 1,000, not -2,000", 1'000, -3'000, 0, 0, 1'000, 764.79},
        {"subcontracted work below 0 earns nothing: 1,000, not -2,000", -3'000, 1'000, 0, 0, 1'000, 764.79},
    };
    for (const auto& c : kCases) {
        const auto page = NewPeriod(Day(1, 1, 2023), Day(31, 12, 2023), c.pre2020);
        page->SetPostApril2020QualifyingExpenditure(c.post2020);
        page->SetWorkSubcontractedByLargeCompany(c.subcontracted);
        page->SetSubsidisedAndCappedWork(c.subsidised);
        EXPECT_EQ(page->GetCalculatedTaxCredit(), c.credit) << c.working;
        EXPECT_EQ(page->GetNetExpenditureCredit(), c.net) << c.working;
    }
}

TEST_F(AboveTheLineTest, TheCompanyTypeDecidesTheRateOfTax) {
    const auto page = NewPeriod(Day(1, 1, 2022), Day(31, 12, 2022), 200'000);
    CCorporations_CT600_CompInfoDAO company;
    AddressCTAP(company, {client, period, CTAP_FIRST});
    company.SetCT600_CompInfo_CompanyType(1);
    ASSERT_TRUE(company.Update());
    EXPECT_EQ(page->GetNetExpenditureCredit(), 20'800);
}

// The tax is that of the CTAP's own days, also when the host has declared its period of account current:
// not 456 of that period's 547 days at 20% and 91 at 19%, which gave both CTAPs 8,818.70.
TEST_F(AboveTheLineTest, EachCTAPIsTaxedByItsOwnDays) {
    const auto first = NewPeriod(Day(1, 1, 2016), Day(30, 6, 2017), 100'000);
    const auto second = Page(CTAP_SECOND);
    second->SetPreApril2020QualifyingExpenditure(100'000);
    Broker::SetCurrentBusinessAccountPeriod(Day(1, 1, 2016), Day(30, 6, 2017), period);
    EXPECT_EQ(first->GetNetExpenditureCredit(), 8'800) << "11,000 less 20%, all of 2016";
    EXPECT_EQ(second->GetNetExpenditureCredit(), 8'856.10)
        << "11,000 less 90 and 91 of 181 days: 9.94% + 9.55% = 19.49%, 2,143.90";
}

TEST_F(AboveTheLineTest, TheStoredNetCreditWinsOnlyWhenOverridden) {
    ASSERT_TRUE(NewPeriod(Day(1, 1, 2022), Day(31, 12, 2022), 200'000)->EnsurePersisted());
    EXPECT_EQ(Sql("SELECT CalculatedTaxCredit, NetExpenditureCredit, ATLTaxCredit FROM Corporations_AboveTheLine"),
              "26000.0|21060.0|26000.0");

    Page()->SetPreApril2020QualifyingExpenditure(100'000);
    EXPECT_EQ(Page()->GetNetExpenditureCredit(), 10'530);
    EXPECT_EQ(Page()->Clone()->GetStoredNetExpenditureCredit(), 10'530);
    Page()->SetNetExpenditureCreditOverrideFlag(true);
    EXPECT_EQ(Page()->GetNetExpenditureCredit(), 21'060);
}

TEST_F(AboveTheLineTest, StepByStep) {
    const auto page = NewPeriod(Day(1, 1, 2022), Day(31, 12, 2022));
    EXPECT_FALSE(page->GetShouldPrintReport() || page->GetShouldPrintNotionalTaxReportSection());
    page->SetSubsidisedAndCappedWork(100);
    page->SetBfwdExpenditureCredit(20);
    page->SetDischargeAgainstCorporationTax(30);
    page->SetNetExpenditureCreditOverrideFlag(true);
    page->SetNetExpenditureCredit(60);
    page->SetPAYEAndClass1Liabilities(25);
    page->SetCorpTaxLiabilityDischargedAnyOtherPeriod(1);
    page->SetSurrenderedToGroup(2);
    page->SetUtilisedAgainstOtherLiabilityOnThisCTSelfAssessment(4);
    page->SetUsedToSettleOtherCompanyLiability(8);
    page->SetAmountsExtinguishedByS104S(16);
    page->SetNotionalTaxBfwd(10);
    page->SetSurrenderedByGroupMember(5);
    page->SetCorpTaxDischarged(3);
    page->SetNTaxCfwdSurrenderedToGroup(7);

    EXPECT_EQ(page->GetAmountRemaining(), 90);
    EXPECT_EQ(page->GetAvailableExpenditureCredit(), 60);
    EXPECT_EQ(page->GetExpenditureCreditCarriedForward(), 35);
    EXPECT_EQ(page->GetConditionalPayableTaxCredit(), 25 - 31);
    EXPECT_EQ(page->GetNotionalTaxCfwd(), 12 + 30 - 7);
    // The credit of this CTAP alone: not 100 + 5 + 20 + 10 = 135, what a group member surrendered and what was
    // brought forward with its notional tax, which are no receipt of this CTAP.
    EXPECT_EQ(page->GetAboveTheLineTaxCredit(), 100);
    EXPECT_TRUE(page->GetShouldPrintReport() && page->GetShouldPrintNotionalTaxReportSection());
    EXPECT_TRUE(page->HasATLCalculationChangeV3AffectedNotionalTaxWitheld());

    page->SetNetExpenditureCredit(95);
    EXPECT_EQ(page->GetAvailableExpenditureCredit(), 90);
    EXPECT_EQ(page->GetNotionalTaxCfwd(), 12) << "nothing is withheld, so nothing can be surrendered";
    EXPECT_FALSE(page->HasATLCalculationChangeV3AffectedNotionalTaxWitheld());

    page->SetATLTaxCreditOverrideFlag(true);
    page->SetAboveTheLineTaxCredit(1.234);
    EXPECT_EQ(page->GetAboveTheLineTaxCredit(), 1.234);
}

// A cap below 0 is no cap at all: nothing more can be carried forward than the 10,530 available.
TEST_F(AboveTheLineTest, APAYECapBelowNothingCountsAsNothing) {
    const auto page = NewPeriod(Day(1, 1, 2022), Day(31, 12, 2022), 100'000);
    page->SetPAYEAndClass1Liabilities(-1);
    EXPECT_EQ(page->GetAvailableExpenditureCredit(), 10'530);
    EXPECT_EQ(page->GetExpenditureCreditCarriedForward(), 10'530);
    EXPECT_EQ(page->GetAdjustedExpenditureCredit(), 0);
}

TEST_F(AboveTheLineTest, BringsForwardThroughThreeCTAPsAsOneSave) {
    const auto first = NewPeriod(Day(1, 4, 2021), Day(30, 9, 2023), 200'000);
    first->SetPAYEAndClass1Liabilities(10'000);
    const auto second = Page(CTAP_SECOND);
    second->SetPAYEAndClass1Liabilities(1'060);
    second->SetCorpTaxDischarged(940);
    ASSERT_TRUE(first->EnsurePersisted() && second->EnsurePersisted());
    const std::string stored = "SELECT BfwdExpenditureCredit, NotionalTaxBfwd FROM Corporations_AboveTheLine";

    RefuseWrites("Corporations_AboveTheLine", "row.CTAPNumber = 13");
    EXPECT_FALSE(first->BringForwardToNextCTAPs());
    EXPECT_THAT(TakeReports(), testing::SizeIs(1));
    EXPECT_EQ(Sql(stored), "0.0|0.0\n0.0|0.0");

    AllowWrites("Corporations_AboveTheLine");
    EXPECT_TRUE(first->BringForwardToNextCTAPs());
    EXPECT_EQ(Sql(stored), "0.0|0.0\n11060.0|4940.0\n10000.0|4000.0");

    EXPECT_EQ(first->GetPrevExpenditureCreditCfwd(0), 0);
    EXPECT_EQ(second->GetPrevExpenditureCreditCfwd(0), 11'060);
    const auto nextPeriod = CAboveTheLine::Create(client, period + 1, CTAP_FIRST, 0);
    EXPECT_EQ(nextPeriod->GetPrevNotionalTaxCfwd(period), 4'000);
    EXPECT_EQ(nextPeriod->GetPrevNotionalTaxCfwd(period + 2), 0);
}

TEST_F(AboveTheLineTest, BringingForwardKeepsTheChangesToAPageThatWasNeverStored) {
    const auto first = NewPeriod(Day(1, 4, 2021), Day(30, 9, 2022), 200'000);
    const auto second = Page(CTAP_SECOND);
    second->SetPAYEAndClass1Liabilities(500);
    ASSERT_TRUE(first->BringForwardToNextCTAPs() && second->EnsurePersisted());
    EXPECT_EQ(Sql("SELECT PAYEAndClass1Liabilities, BfwdExpenditureCredit FROM Corporations_AboveTheLine"),
              "500.0|21060.0");
}

TEST_F(AboveTheLineTest, ACTAPThatDoesNotExistHasNoCredit) {
    NewPeriod(Day(1, 1, 2022), Day(31, 12, 2022));
    const auto page = Page(CTAP_SECOND);
    page->SetPreApril2020QualifyingExpenditure(100'000);
    EXPECT_EQ(page->GetCalculatedTaxCreditPercentage(), 0);
    EXPECT_EQ(page->GetCalculatedTaxCredit(), 0);
    EXPECT_EQ(page->GetNetExpenditureCredit(), 0);
    EXPECT_TRUE(page->EnsurePersisted());
}

// A rate that the host has not stored is the law's main rate for the day, and is reported once for each
// financial year. For 2023: 17,200 x (90 x 19% + 275 x 25%) / 365 = 4,045.5342, up: 4,045.54; not 3,239.73,
// 0% for the first 90 days, nor 0 with no rate stored at all. The main rate of ring fence profits is 30%.
TEST_F(TaxationTest, ARateThatIsNotStoredIsTheLawsMainRateAndIsReported) {
    const struct {
        const char* name;
        std::vector<int> yearsStored;  // at 25%, and 40% for the ring fence
        bool ringFence;
        long start, end;
        double net;
        std::vector<const char*> reported;
    } kCases[] = {
        // clang-format off
        {"only 2023 stored", {2023}, false, Day(1, 1, 2023), Day(31, 12, 2023), 17'200 - 4'045.54,
         {"the financial year 2022, so the law's main rate, 19%"}},
        {"none stored", {}, false, Day(1, 1, 2023), Day(31, 12, 2023), 17'200 - 4'045.54,
         {"the financial year 2022, so the law's main rate, 19%",
          "the financial year 2023, so the law's main rate, 25%"}},
        {"stored rates stand", {2022, 2023}, false, Day(1, 1, 2023), Day(31, 12, 2023), 17'200 - 4'300, {}},
        // The main rates of 2012 to 2014 (FA 2012 ss5 and 6, FA 2013 s4), before the library's period rates begin:
        // 17,200 x (90 x 23% + 275 x 21%) / 365 = 3,696.8219, up: 3,696.83; and in a CTAP in which the credit
        // began, 17,200 x (90 x 24% + 275 x 23%) / 365 = 3,998.4110, up: 3,998.42.
        {"none stored in 2014", {}, false, Day(1, 1, 2014), Day(31, 12, 2014), 17'200 - 3'696.83,
         {"the financial year 2013, so the law's main rate, 23%",
          "the financial year 2014, so the law's main rate, 21%"}},
        {"none stored in 2013", {}, false, Day(1, 1, 2013), Day(31, 12, 2013), 17'200 - 3'998.42,
         {"the financial year 2012, so the law's main rate, 24%",
          "the financial year 2013, so the law's main rate, 23%"}},
        {"ring fence, 365 days at 30%", {}, true, Day(1, 7, 2020), Day(30, 6, 2021), 17'200 - 5'160,
         {"the financial year 2020, so the law's main rate of ring fence profits, 30%",
          "the financial year 2021, so the law's main rate of ring fence profits, 30%"}},
        {"ring fence, (274 x 30% + 91 x 40%) x 17,200 / 365 = 5,588.8219", {2021}, true, Day(1, 7, 2020),
         Day(30, 6, 2021), 11'611.18, {"the financial year 2020, so the law's main rate of ring fence profits"}},
        // clang-format on
    };
    for (const auto& c : kCases) {
        Sql("DELETE FROM TaxRates_Default");
        Restart();
        for (const int year : c.yearsStored) {
            CTaxRates_DefaultDAO record;
            record.SetStart_date(Day(1, 4, year));
            record.SetMain_ctax(25);
            record.SetRing_fenced_main(40);
            ASSERT_TRUE(record.Update());
        }
        const auto client = AddBusiness({.incorporated = c.start});
        const auto page = Broker::GetAboveTheLine(client, AddAccountPeriod(client, c.end), CTAP_FIRST, 0);
        page->SetWorkSubcontractedByLargeCompany(17'200);
        page->SetRingFenceTradeFlag(c.ringFence);
        EXPECT_NEAR(page->GetNetExpenditureCredit(), c.net, kNoise) << c.name;
        EXPECT_NEAR(page->GetNetExpenditureCredit(), c.net, kNoise) << c.name;
        EXPECT_TRUE(page->EnsurePersisted()) << c.name;
        const auto reports = TakeReports();
        ASSERT_EQ(reports.size(), c.reported.size()) << c.name;
        for (std::size_t i = 0; i < reports.size(); ++i) {
            EXPECT_THAT(reports[i].message, testing::HasSubstr(c.reported[i])) << c.name;
        }
    }
}

// A main rate that another program stored outside 0% to 100% is a fault of the read of the rates that names it,
// and no save of a figure worked from that year's rates is true; at 250% the credit of 17,200 was once all tax.
TEST_F(AboveTheLineTest, AStoredRateThatIsNoPercentageIsAFaultOfTheRead) {
    for (const char* stored : {"250", "-25", "1e300", "1e999"}) {
        Sql(std::string("UPDATE TaxRates_Default SET Main_ctax = ") + stored +
            " WHERE Start_date = " + std::to_string(Day(1, 4, 2021)));
        Restart();
        const auto page = NewPeriod(Day(1, 4, 2022), Day(31, 3, 2023));
        page->SetWorkSubcontractedByLargeCompany(17'200);
        EXPECT_NE(page->GetNetExpenditureCredit(), 0) << stored;
        EXPECT_FALSE(page->EnsurePersisted()) << stored;
        EXPECT_THAT(TakeReports(), testing::Contains(testing::Field(
                                       &ErrorReport::message, testing::HasSubstr("TaxRates_Default.Main_ctax is "))))
            << stored;
    }
    Sql("UPDATE TaxRates_Default SET Main_ctax = 19");
    Restart();
    const auto page = NewPeriod(Day(1, 4, 2022), Day(31, 3, 2023));
    page->SetWorkSubcontractedByLargeCompany(17'200);
    EXPECT_NEAR(page->GetNetExpenditureCredit(), 13'932, kNoise);  // 17,200 less 19%
    EXPECT_TRUE(page->EnsurePersisted());
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
