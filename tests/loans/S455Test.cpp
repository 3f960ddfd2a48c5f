/*
 * Checks how the loans on a company's page become split dates, rates, tax and relief, and how
 * those figures survive being saved and read again. Tests call StartCompany where the CTAP's dates
 * matter; the others run on the fixture's own CTAP, which is unsplit and taxed at 33.75%. Loans
 * enter through Lend, or through Post for a director's ledger, and results come mostly from
 * GetCorpLoansTotals, called again after a change to the page. Where a test writes to the store, a
 * broker event or Restart comes before the figures are read back.
 */
#include <tests/loans/LoanFixture.h>

#include <string>
#include <vector>

namespace Dovu::BusinessRules::Taxation {
namespace {

using S455Test = LoanTest;

TEST_F(S455Test, TheRatesAndTheSplitFollowTheCTAPsDates) {
    constexpr qdt_DATE_VALUE kApril2016 = Date(6, 4, 2016), kApril2022 = Date(6, 4, 2022);
    // An empty split date with a pre-split rate of 0 means that one rate covers the whole CTAP.
    // Otherwise the split date is the first day of the new rate, so a CTAP that starts on that day
    // is not split, while one that ends on it is. Rows that leave out the type get S455 from the
    // member's default.
    const struct {
        const char* name;
        long start, end;
        qdt_DATE_VALUE split;
        double preSplitRate, rate;
        TaxChargeableType type = TAX_CHARGEABLE_S455;
    } cases[] = {
        {"starts before the 2010 Act", Day(31, 3, 2010), Day(30, 3, 2011), {}, 0, 0.25, TAX_CHARGEABLE_S419},
        {"starts with the 2010 Act", Day(1, 4, 2010), Day(31, 3, 2011), {}, 0, 0.25},
        {"ends the day before the 2016 change", Day(6, 4, 2015), Day(5, 4, 2016), {}, 0, 0.25},
        {"ends on it", Day(7, 4, 2015), Day(6, 4, 2016), kApril2016, 0.25, 0.325},
        {"starts on it", Day(6, 4, 2016), Day(5, 4, 2017), {}, 0, 0.325},
        // The rate is that of the tax year in which the loan is made, so the change of 2022 falls on 6 April,
        // not on 1 April: a CTAP that starts from 1 to 5 April 2022 is split, and one that ends then is not.
        {"ends on 31 March 2022", Day(1, 4, 2021), Day(31, 3, 2022), {}, 0, 0.325},
        {"ends on 5 April 2022", Day(6, 4, 2021), Day(5, 4, 2022), {}, 0, 0.325},
        {"ends on 6 April 2022", Day(7, 4, 2021), Day(6, 4, 2022), kApril2022, 0.325, 0.3375},
        {"starts on 1 April 2022", Day(1, 4, 2022), Day(31, 3, 2023), kApril2022, 0.325, 0.3375},
        {"starts on 5 April 2022", Day(5, 4, 2022), Day(4, 4, 2023), kApril2022, 0.325, 0.3375},
        {"starts on 6 April 2022", Day(6, 4, 2022), Day(5, 4, 2023), {}, 0, 0.3375},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        StartCompany(row.start, row.end);
        // The totals are taken before this row lends anything, so the rates, split date and type
        // have to come from the CTAP's dates and not from a line.
        const CCorpLoanTotals totals = Page()->GetCorpLoansTotals();
        EXPECT_EQ(totals.GetDateToSplitTax(), row.split);
        EXPECT_EQ(totals.GetTaxRatePreSpllt(), row.preSplitRate);
        EXPECT_EQ(totals.GetTaxRate(), row.rate);
        EXPECT_EQ(totals.GetTaxChargeableType(), row.type);

        // A line carries the CTAP's dates and split date itself, and they must agree with those of
        // the page's totals.
        const auto line = Lend("Line", 1);
        EXPECT_EQ(line->GetDateToSplitTax(), row.split);
        EXPECT_EQ(line->GetCtapStartDate().day_number(), row.start);
        EXPECT_EQ(line->GetCtapEndDate().day_number(), row.end);
    }
}

// A director's loans in the CTAP from 1 April 2022 to 31 March 2023 bear the rate of the tax year in which each
// was made: 32.5% up to 5 April 2022, 33.75% from 6 April.
TEST_F(S455Test, ALoanMadeFrom1To5April2022BearsTheRateOf2021To2022) {
    const struct {
        const char* working;
        std::vector<long> lentOn;
        double preSplit, postSplit, tax;
    } cases[] = {
        {"10,000 x 32.5%, not x 33.75% = 3,375", {Day(2, 4, 2022)}, 10'000, 0, 3'250},
        {"10,000 x 32.5% + 10,000 x 33.75%", {Day(4, 4, 2022), Day(7, 4, 2022)}, 10'000, 10'000, 6'625},
        {"10,000 x 33.75%", {Day(6, 4, 2022)}, 0, 10'000, 3'375},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.working);
        StartCompany(Day(1, 4, 2022), Day(31, 3, 2023));
        const Director ames = AddDirector("Ames");
        // The loans reach the director's line as dated postings, not as typed amounts, so the date
        // of each posting decides the side of the split. Those of 4 and 7 April 2022 fall on
        // either side of the 6th: 3,250 + 3,375 = 6,625.
        for (const long date : c.lentOn) Post(ames, date, 10'000);
        EXPECT_EQ(LineOf(ames)->GetLoanOutstandingPreSplit().GetValue(), c.preSplit);
        EXPECT_EQ(LineOf(ames)->GetLoanOutstanding().GetValue(), c.postSplit);
        const CCorpLoanTotals totals = Page()->GetCorpLoansTotals();
        EXPECT_EQ(totals.GetTaxBeforeRelief(LOAN_TOTAL_PRE_SPLIT) + totals.GetTaxBeforeRelief(LOAN_TOTAL_POST_SPLIT),
                  c.tax);
        // Nothing is repaid here, so the tax due on the whole equals the tax of the two parts
        // before relief.
        EXPECT_EQ(totals.GetTaxDue(LOAN_TOTAL_WHOLE), c.tax);
    }
}

// A CTAP that ends from 1 to 5 April 2022 was once split, on a test of 1 April, and its lines stored as made
// before the split; every loan of such a CTAP was made before 6 April 2022. It is split no longer, and a stored
// file keeps its meaning: what was stored before the split counts, at the rate of 2021-22 in which it was lent.
TEST_F(S455Test, LoansStoredBeforeASplitThatNoLongerFallsCountAtTheRateOfTheirYear) {
    const std::string participants = "Corporations_CT600_A_LOAN_Participant";
    StartCompany(Day(6, 4, 2021), Day(5, 4, 2022));
    const Director ames = AddDirector("Ames");
    Post(ames, Day(1, 3, 2022), 4'000);
    Lend("Bell", 1);
    // The lines must be in the store before the SQL below, since an UPDATE adds no rows.
    ASSERT_TRUE(Loans()->EnsurePersisted());
    // There is no WHERE clause because Bell's is the one participant row. Her loan of 1 gives way
    // to 10,000 held as pre-split, with 2,000 repaid.
    Sql("UPDATE " + participants +
        " SET CT600_A_Loan_Participant_LoanOutstanding = 0, CT600_A_Loan_Participant_LoanOutstandingPreSplit = 10000,"
        " CT600_A_Loan_Participant_RepaidWithin9MonthPreSplit = 2000,"
        " CT600_A_Loan_Participant_RepaidWithin9MonthDatePreSplit = " +
        std::to_string(Day(1, 6, 2022)));
    Sql("UPDATE Corporations_CT600_A_LOAN_Director SET CT600_A_Loan_Director_RepaidWithin9MonthPreSplit = 1000,"
        " CT600_A_Loan_Director_RepaidWithin9MonthDatePreSplit = " +
        std::to_string(Day(1, 7, 2022)));
    // The SQL changed the store behind the objects in memory; the figures expected after this
    // event are those of the store.
    Broker::Event(Broker::EVENT_CLIENT_DETAILS_CHANGED, client);

    // 10,000 + 4,000 lent, x 32.5% = 4,550, not 4,000 x 32.5% = 1,300; less relief on the 2,000 and 1,000 repaid
    // within nine months, 3,000 x 32.5% = 975.
    const auto expectFigures = [&] {
        const CCorpLoanTotals totals = Page()->GetCorpLoansTotals();
        EXPECT_EQ(totals.GetTaxBeforeRelief(LOAN_TOTAL_WHOLE), 4'550);
        EXPECT_EQ(totals.GetTaxDue(LOAN_TOTAL_WHOLE), 4'550 - 975);
        EXPECT_EQ(Participants()->GetItem(0)->GetLoanOutstanding().GetValue(), 10'000);
        EXPECT_EQ(LineOf(ames)->GetRepaymentWithin9Months(), CCorpLoanRepayment(1'000, 0, Day(1, 7, 2022)));
    };
    expectFigures();

    // A save stores them as the CTAP's own figures, so that they count once.
    ASSERT_TRUE(Loans()->EnsurePersisted());
    // The amounts have moved from the pre-split columns to the ordinary ones, and the old columns
    // are cleared. Were they left filled, the next reading would add them again: 24,000 x 32.5% =
    // 7,800 instead of 4,550.
    EXPECT_EQ(Sql("SELECT CT600_A_Loan_Participant_LoanOutstanding, CT600_A_Loan_Participant_LoanOutstandingPreSplit, "
                  "CT600_A_Loan_Participant_RepaidWithin9Month, CT600_A_Loan_Participant_RepaidWithin9MonthPreSplit "
                  "FROM " +
                  participants),
              "10000.0|0.0|2000.0|0.0");
    Broker::Event(Broker::EVENT_CLIENT_DETAILS_CHANGED, client);
    expectFigures();
}

// The first total cannot tell the two methods apart, as rounding line by line also gives 0.34 +
// 0.34 + 1.35 = 2.03. The second can, once three more loans join the same page.
TEST_F(S455Test, TaxIsChargedOnTheTotalAndHalfAPennyRoundsUp) {
    for (const double amount : {1, 1, 4}) Lend("", amount);
    // 6 x 33.75% is 2.025.
    EXPECT_EQ(Page()->GetCorpLoansTotals().GetTaxBeforeRelief(LOAN_TOTAL_WHOLE), 2.03);
    // 9 x 33.75% is 3.0375; line by line it would be 5 x 0.34 + 1.35 = 3.05.
    for (const double amount : {1, 1, 1}) Lend("", amount);
    EXPECT_EQ(Page()->GetCorpLoansTotals().GetTaxBeforeRelief(LOAN_TOTAL_WHOLE), 3.04);
}

TEST_F(S455Test, EachPartOfASplitCTAPIsTaxedAndRelievedAtItsOwnRate) {
    StartCompany(Day(1, 1, 2016), Day(31, 12, 2016));
    const auto line = Lend("Ames", 20'000);
    // An amount brought forward bears no tax in this CTAP; it counts only towards what is carried
    // forward.
    line->SetBroughtForward(1'000);
    line->SetLoanOutstandingPreSplit(10'000);
    // The values are the amount repaid, the amount released and the date. Both amounts earn
    // relief: (3,000 + 1,000) x 25% = 1,000 before the split, and (1,500 + 500) x 32.5% = 650
    // after it.
    line->SetRepaymentWithin9MonthsPreSplit({3'000, 1'000, 0});
    line->SetRepaymentWithin9Months({1'500, 500, 0});
    line->SetRepaymentAfter9MonthsPreSplit({300, 100, 0});
    line->SetRepaymentAfter9Months({150, 50, 0});
    const CCorpLoanTotals totals = Page()->GetCorpLoansTotals();

    // Each row holds a pointer to a getter, so one loop can ask all of them for each part. Tax due
    // is tax less both reliefs: 2,500 - 1,000 - 100 = 1,400 and 6,500 - 650 - 65 = 5,785.
    const struct {
        const char* name;
        double (CCorpLoanTotals::*get)(LoanTotalType) const;
        double pre, post;
    } figures[] = {
        {"outstanding", &CCorpLoanTotals::GetTotalLoanOutstanding, 10'000, 20'000},
        {"repaid within", &CCorpLoanTotals::GetTotalRepaidWithin9Months, 3'000, 1'500},
        {"released within", &CCorpLoanTotals::GetTotalReleasedWithin9Months, 1'000, 500},
        {"repaid after", &CCorpLoanTotals::GetTotalRepaidAfter9Months, 300, 150},
        {"released after", &CCorpLoanTotals::GetTotalReleasedAfter9Months, 100, 50},
        {"tax", &CCorpLoanTotals::GetTaxBeforeRelief, 2'500, 6'500},
        {"relief within", &CCorpLoanTotals::GetReliefWithin9Months, 1'000, 650},
        {"relief after", &CCorpLoanTotals::GetReliefAfter9Months, 100, 65},
        {"tax due", &CCorpLoanTotals::GetTaxDue, 1'400, 5'785},
    };
    for (const auto& [name, get, pre, post] : figures) {
        EXPECT_EQ((totals.*get)(LOAN_TOTAL_PRE_SPLIT), pre) << name;
        EXPECT_EQ((totals.*get)(LOAN_TOTAL_POST_SPLIT), post) << name;
        EXPECT_EQ((totals.*get)(LOAN_TOTAL_WHOLE), pre + post) << name;
        // A value that is none of the three parts yields 0 rather than the figure of some part.
        EXPECT_EQ((totals.*get)(static_cast<LoanTotalType>(3)), 0) << name;
    }
    EXPECT_TRUE(totals.HasReliefAfter9Months());
    EXPECT_EQ(totals.GetTotalBroughtForward(), 1'000);
    // 1,000 brought forward + 30,000 lent - 6,600 repaid or released, within and after nine
    // months, over both parts.
    EXPECT_EQ(totals.GetTotalCarriedForward(), 24'400);
    // Adding to empty totals changes nothing, and adding the same totals twice doubles the 30,000.
    EXPECT_EQ((CCorpLoanTotals() + totals + totals).GetTotalLoanOutstanding(LOAN_TOTAL_WHOLE), 60'000);
}

TEST_F(S455Test, AnUnsplitCTAPIgnoresPreSplitAmountsAndMayOweANegativeTax) {
    const auto line = Lend("Ames", 400);
    line->SetRepaymentWithin9Months({1'200, 0, 0});
    line->SetLoanOutstandingPreSplit(9'000);
    line->SetRepaymentAfter9MonthsPreSplit({50, 0, 0});
    // 400 - 1,200 = -800, with no floor at zero; the pre-split 9,000 is left out. The tax due
    // follows it: 135 - 405 = -270.
    EXPECT_EQ(line->GetCarriedForward(), -800);
    EXPECT_EQ(Page()->GetCorpLoansTotals().GetTaxDue(LOAN_TOTAL_WHOLE), -270);
    EXPECT_FALSE(Page()->GetCorpLoansTotals().HasReliefAfter9Months());
    EXPECT_EQ(Page()->NumberOfItemsWithRepaidWithin9Months(), 1u);
    // The 50 repaid after nine months is a pre-split amount, so it neither gives relief nor makes
    // the line count.
    EXPECT_EQ(Page()->NumberOfItemsWithRepaidAfter9Months(), 0u);

    ASSERT_TRUE(Loans()->EnsurePersisted());
    Restart();
    // The ignored 9,000 does not survive the save: the line reads back with a default pre-split
    // amount.
    EXPECT_EQ(Participants()->GetItem(0)->GetLoanOutstandingPreSplit(), LoanAmount());
}

// The floor at zero applies to each amount entered, not to the result: tax due may still be
// negative, as in 337.50 - 1,012.50 = -675.
TEST_F(S455Test, ALoanOrARepaymentBelowZeroCountsAsZero) {
    const struct {
        const char* name;
        double lent;
        CCorpLoanRepayment within;
        double tax, relief, taxDue;
    } cases[] = {
        {"a loan of -5,000 owes nothing", -5'000, {}, 0, 0, 0},
        {"a repayment of -2,000 gives no relief", 1'000, {-2'000, 0, 0}, 337.50, 0, 337.50},
        {"a release of -1,000 takes nothing from what was repaid", 1'000, {3'000, -1'000, 0}, 337.50, 1'012.50, -675},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Populating again drops the unsaved line of the row before. If it stayed, the third row
        // would be taxed on two loans of 1,000, 675 instead of 337.50.
        ASSERT_TRUE(Page()->EnsurePopulated(true));
        Lend("Ames", row.lent)->SetRepaymentWithin9Months(row.within);
        const CCorpLoanTotals totals = Page()->GetCorpLoansTotals();
        EXPECT_EQ(totals.GetTaxBeforeRelief(LOAN_TOTAL_WHOLE), row.tax);
        EXPECT_EQ(totals.GetReliefWithin9Months(LOAN_TOTAL_WHOLE), row.relief);
        EXPECT_EQ(totals.GetTaxDue(LOAN_TOTAL_WHOLE), row.taxDue);
    }

    // In a split CTAP each part counts on its own: -10,000 before the change takes nothing from 20,000 after it.
    StartCompany(Day(1, 1, 2016), Day(31, 12, 2016));
    const auto line = Lend("Ames", 20'000);
    line->SetLoanOutstandingPreSplit(-10'000);
    // Netting the parts would give 6,500 - 2,500 = 4,000.
    EXPECT_EQ(Page()->GetCorpLoansTotals().GetTaxDue(LOAN_TOTAL_WHOLE), 6'500);
}

// Having data and being required are separate answers. A release requires the page without
// counting as data, while an amount brought forward is data that does not require it.
TEST_F(S455Test, ThePageIsRequiredForALoanAReleaseOrAnOverwrittenTotal) {
    const struct {
        const char* name;
        void (*enter)(CCorpLoan& page, CCorpLoanParticipant& line);
        bool hasData, required;
    } cases[] = {
        {"calculated total", [](auto& page, auto&) { page.SetTotalLoansOutstanding(5); }, false, false},
        {"typed total", [](auto& page, auto&) { page.SetTotalLoansOutstanding(LoanAmount::Overwritten(5)); }, true,
         true},
        {"release", [](auto& page, auto&) { page.SetReleasedDuringReturnPeriod(true); }, false, true},
        {"brought forward", [](auto&, auto& line) { line.SetBroughtForward(5); }, true, false},
        {"loan", [](auto&, auto& line) { line.SetLoanOutstanding(5); }, true, true},
    };
    for (const auto& row : cases) {
        ASSERT_TRUE(Page()->EnsurePopulated(true));
        // A new line is added for each row, even where only the page is changed, so the calculated
        // total also shows that an empty line neither counts as data nor makes the page required.
        row.enter(*Page(), *Participants()->AddNewItem());
        EXPECT_EQ(Page()->HasData(), row.hasData) << row.name;
        EXPECT_EQ(Page()->RequiredCT600A(), row.required) << row.name;
    }
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
