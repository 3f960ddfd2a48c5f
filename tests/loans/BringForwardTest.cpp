/*
 * Checks how what is owed at the end of one CTAP or period of account becomes the opening figure
 * of the next. Postings and entered lines feed a page's totals, UpdateLoanData carries them from
 * page to page within a period, and BringForward carries them from one collection, page or list of
 * participants to another. The tests also fix how lines are matched, when an overwrite gives way,
 * and what happens when the source is missing or can't be read.
 */
#include <tests/loans/LoanFixture.h>

#include <utility>
#include <vector>

namespace Dovu::BusinessRules::Taxation {
namespace {

using BringForwardTest = LoanTest;
using Report = std::vector<std::pair<std::string, double>>;

Report ReportOf(const CCorpLoansCollection& loans) {
    std::vector<CCorpLoanBFReportData> lines;
    loans.BringForwardReport(lines);
    Report report;
    for (const auto& line : lines) report.emplace_back(line.GetName(), line.GetAmount());
    return report;
}

// The 18 months make two CTAPs, the calendar year 2022 and the six months to 30 June 2023. The
// figures are checked as first worked out, again after a save and a fresh read, and then as the
// opening figures of the next period of account.
TEST_F(BringForwardTest, EighteenMonthsFromTheLedgerToTheTaxAndOnIntoTheNextPeriod) {
    StartCompany(Day(1, 1, 2022), Day(30, 6, 2023));
    const long nextPeriod = AddAccountPeriod(client, Day(30, 6, 2024));
    // Bell left office the day before the period starts. The line is read-only and its 7,000 stays
    // out of the page's totals, though the report still lists it.
    const Director retired = AddDirector("Bell", 2, Day(1, 1, 2015), Day(31, 12, 2021));
    const Director ames = AddDirector("Ames", 1);
    Post(retired, Day(1, 6, 2022), 7'000);
    Post(ames, Day(1, 1, 2022), -1'000, {727, 1});
    Post(ames, Day(1, 2, 2022), 10'000);
    Post(ames, Day(1, 9, 2022), 21'000);
    Post(ames, Day(1, 3, 2023), 4'000);

    // The first CTAP ends on 31 December 2022, so 31 August 2023 is within nine months of it and 1
    // November 2023 is not.
    LineOf(ames)->SetRepaymentWithin9MonthsPreSplit({2'000, 0, Day(31, 8, 2023)});
    const auto trust = Participants()->AddNewItem(AddTrust("Ames Trust"));
    trust->SetLoanOutstanding(4'000);
    trust->SetRepaymentAfter9Months({0, 800, Day(1, 11, 2023)});
    Loans()->UpdateLoanData();

    const auto expectFigures = [&] {
        EXPECT_EQ(Page()->GetDirectors()->GetItem(0), LineOf(ames));
        EXPECT_TRUE(LineOf(retired)->GetReadOnly());
        EXPECT_EQ(Page()->NumberOfItemsWithData(), 2u);

        // The credit of 1,000 brought forward meets the drawings in date order, so the first, of 1 February,
        // lends 9,000 at 32.5%; 21,000 and the trust's 4,000 at 33.75%; less relief on 2,000 and on 800. Not
        // 10,000 and 24,000, as when the credit met the later loans first.
        const CCorpLoanTotals first = Page()->GetCorpLoansTotals();
        EXPECT_EQ(first.GetTaxBeforeRelief(LOAN_TOTAL_WHOLE), 2'925 + 8'437.50);
        EXPECT_EQ(first.GetTaxDue(LOAN_TOTAL_WHOLE), 11'362.50 - 650 - 270);
        // Ames owes 9,000 + 21,000 - 2,000 = 28,000, and the trust 4,000 - 800 = 3,200.
        EXPECT_EQ(first.GetTotalCarriedForward(), 28'000 + 3'200);

        const CCorpLoanTotals second = Page(CTAP_SECOND)->GetCorpLoansTotals();
        EXPECT_EQ(second.GetTotalBroughtForward(), 31'200);
        // Tax falls on the 4,000 lent in this CTAP, at 33.75%, and not again on the 31,200 brought
        // forward.
        EXPECT_EQ(second.GetTaxDue(LOAN_TOTAL_WHOLE), 1'350);
        EXPECT_FALSE(Page(CTAP_THIRD));
        EXPECT_EQ(ReportOf(*Loans()), (Report{{"Ames", 32'000}, {"Bell", 7'000}, {"Ames Trust", 3'200}}));
    };
    expectFigures();

    // Holding the old objects keeps their addresses from being reused, so the comparisons below
    // prove that the second check runs on newly read ones.
    const auto saved = Loans();
    const auto savedPage = Page();
    ASSERT_TRUE(saved->EnsurePersisted());
    Broker::Event(Broker::EVENT_CLIENT_DETAILS_CHANGED, client);
    ASSERT_NE(Loans(), saved);
    ASSERT_NE(Page(), savedPage);
    expectFigures();

    // The fixture's accessors look up by this member, so from here Loans, Page and LineOf mean the
    // next period; saved is still the earlier one.
    period = nextPeriod;
    ASSERT_TRUE(Loans()->BringForward(saved));
    ASSERT_TRUE(Loans()->EnsurePersisted());
    Restart();
    EXPECT_EQ(LineOf(ames)->GetBroughtForward().GetValue(), 32'000);
    // Ames's 32,000 and the trust's 3,200; Bell's 7,000 is left out here too.
    EXPECT_EQ(Page()->GetCorpLoansTotals().GetTotalBroughtForward(), 35'200);
    EXPECT_FALSE(Page()->RequiredCT600A());
}

TEST_F(BringForwardTest, ParticipantsAreMatchedByReference) {
    const KOMA_INT_REF owing = AddTrust("Owing"), settled = AddTrust("Settled"), gone = AddTrust("Gone");
    Participants()->AddNewItem(owing)->SetLoanOutstanding(500);
    Participants()->AddNewItem(settled);
    Participants()->AddNewItem(gone);
    Lend("Unreferenced", 300);
    // A reference already in the list is refused with null, so a second line for one participant
    // needs the route used in the next test.
    EXPECT_FALSE(Participants()->AddNewItem(owing));
    EXPECT_EQ(ReportOf(*Loans()), (Report{{"Owing", 500}, {"Settled", 0}, {"Gone", 0}}));

    const auto next = CreateCorpLoanParticipantCollection(client, period, CTAP_SECOND);
    for (const KOMA_INT_REF& reference : {settled, AddTrust("New"), KOMA_INT_REF(3, 99)}) {
        next->AddNewItem(reference)->SetBroughtForward(77);
    }
    // With no previous list nothing is changed, even with a reset asked for: three lines of 77
    // remain.
    next->BringForward({}, true);
    EXPECT_EQ(next->GetCorpLoansTotals().GetTotalBroughtForward(), 231);

    next->BringForward(Participants(), false);
    Report lines;
    for (const auto& line : *next) lines.emplace_back(line->GetName(), line->GetBroughtForward().GetValue());
    // Settled is matched and takes its 0, and New has no earlier line and drops to 0. The
    // reference that yields no name keeps its 77. Owing had no line here and gains one, while
    // Gone, owing nothing, does not.
    EXPECT_EQ(lines, (Report{{"Settled", 0}, {"New", 0}, {"", 77}, {"Owing", 500}}));
}

TEST_F(BringForwardTest, LinesForOneParticipantBringForwardTheirSum) {
    const KOMA_INT_REF trust = AddTrust("Ames Trust");
    const struct {
        const char* name;
        double first, second;
        int linesEntered;
        std::vector<double> broughtForward;
    } cases[] = {
        {"100 and 200 give a line of 300", 100, 200, 0, {300}},
        {"the line entered takes 300", 100, 200, 1, {300}},
        {"of two lines entered, the first takes 300 and the other none of it", 100, 200, 2, {300, 0}},
        {"lent 100 and repaid 100 give no line", 100, -100, 0, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const auto previous = CreateCorpLoanParticipantCollection(client, period, CTAP_FIRST);
        for (const double amount : {row.first, row.second}) {
            const auto line = previous->AddNewItem();
            // Setting the reference after the line is added allows two lines for one participant.
            line->SetParticipantRef(trust);
            line->SetLoanOutstanding(amount);
        }
        const auto next = CreateCorpLoanParticipantCollection(client, period, CTAP_SECOND);
        for (int entered = 0; entered < row.linesEntered; ++entered) {
            const auto line = next->AddNewItem();
            line->SetParticipantRef(trust);
            // The 77 is there to be replaced: a line that still showed it would have been passed
            // over.
            line->SetBroughtForward(77);
        }
        next->BringForward(previous, false);
        std::vector<double> broughtForward;
        for (const auto& line : *next) broughtForward.push_back(line->GetBroughtForward().GetValue());
        EXPECT_EQ(broughtForward, row.broughtForward);
    }
}

TEST_F(BringForwardTest, AnOverwriteStaysUnlessItIsReset) {
    StartCompany(Day(1, 1, 2023), Day(30, 6, 2024));
    const Director ames = AddDirector("Ames");
    Post(ames, Day(1, 6, 2023), 900);
    const auto later = LineOf(ames, CTAP_SECOND);
    later->SetBroughtForward(LoanAmount::Overwritten(50));

    Loans()->UpdateLoanData();
    EXPECT_EQ(later->GetBroughtForward().GetValue(), 50);
    // The reset drops the overwrite of 50, and the 900 of the first CTAP shows.
    Page(CTAP_SECOND)->BringForward(Page(), true);
    EXPECT_EQ(later->GetBroughtForward(), LoanAmount(900));

    // Once the earlier line is gone, the later one must fall to 0 and not keep the 900 it was
    // given.
    Page()->GetDirectors()->Remove(ames.involvementNo);
    Loans()->UpdateLoanData();
    EXPECT_EQ(later->GetBroughtForward(), LoanAmount(0));
}

TEST_F(BringForwardTest, APeriodThatCouldNotBeReadIsNotBroughtForward) {
    const auto next = Broker::GetCorpLoansCollection(client, AddAccountPeriod(client, Day(31, 12, 2024)));
    const auto line = next->GetCorpLoanForCTAP(CTAP_FIRST)->GetOtherParticipants()->AddNewItem(AddTrust("Owing"));
    line->SetBroughtForward(500);

    // The table breaks before Loans() is first asked for, so the source fails to read while the
    // target is already in memory. The target must keep its 500, not take the failure for a debt
    // of nothing.
    BreakTable("Corporations_CT600_A_LOAN_Participant");
    EXPECT_FALSE(next->BringForward(Loans()));
    EXPECT_THAT(TakeReports(), testing::SizeIs(1));
    EXPECT_EQ(line->GetBroughtForward().GetValue(), 500);
}

TEST_F(BringForwardTest, AMissingPageBreaksTheChain) {
    Participants()->AddNewItem(AddTrust("Owing"))->SetLoanOutstanding(500);
    const auto third = CreateCorpLoan(client, period, CTAP_THIRD);
    ASSERT_TRUE(third->EnsurePopulated());
    // There is no second page, so the 500 owed on the first has no way to reach the third.
    Loans()->SetCorpLoanForCTAP(CTAP_THIRD, third);
    Loans()->UpdateLoanData();
    EXPECT_FALSE(third->HasData());

    // No account period was added under this number. Such a collection can neither receive nor
    // supply figures, and a null source is refused as well.
    const auto noPeriod = Broker::GetCorpLoansCollection(client, period + 1);
    EXPECT_FALSE(noPeriod->IsPopulated());
    EXPECT_FALSE(noPeriod->BringForward(Loans()));
    EXPECT_FALSE(Loans()->BringForward(noPeriod));
    EXPECT_FALSE(Loans()->BringForward({}));
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
