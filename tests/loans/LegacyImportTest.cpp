/*
 * Checks that loans kept in the older CT600 records are taken into the participants and their page
 * once. The older rows stay in their tables, so what prevents a second import is a mark stored
 * when the page or its participants are saved. Until then a restart imports afresh. The tests
 * write the older rows directly, trigger the import by the first access to a page, and use Restart
 * to tell what was stored from what was merely in memory.
 */
#include <taxation/corptax/CTAPPage.h>
#include <taxation/platform/records/LoanRecords.h>

#include <tests/loans/LoanFixture.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

// Writes rows of the older records for the first CTAP of the fixture's current client and period.
// Rows must be stored before the page is first read, or the import has already run without them.
class LegacyImportTest : public LoanTest {
protected:
    // Callers name Record, since it can't be deduced from a lambda. A failed ASSERT leaves this
    // function alone and not the test that called it.
    template <class Record>
    void Store(long sequence, const std::function<void(Record&)>& fill) {
        Record record;
        AddressCTAP(record, {client, period, CTAP_FIRST});
        record.SetSequence(sequence);
        fill(record);
        ASSERT_TRUE(record.Update());
    }

    void OldLoan(const std::string& name, double amount) {
        Store<CCorporations_CT600_LOANS2DAO>(++m_lines, [&](auto& record) {
            record.SetCT600_AssociateName(name);
            record.SetCT600_LoanAmount(amount);
        });
    }

    void OldRelief(const std::string& name, const CCorpLoanRepayment& repayment) {
        Store<CCorporations_CT600_LoansRelief2DAO>(++m_lines, [&](auto& record) {
            record.SetCT600_LoansRelief2_Name(name);
            record.SetCT600_LoansRelief2_AmountRepaid(repayment.GetRepaid());
            record.SetCT600_LoansRelief2_AmountReleased(repayment.GetReleased());
            record.SetCT600_LoansRelief2_Date(repayment.GetDate());
        });
    }

private:
    // Loans and reliefs draw on one counter, so sequences in a table are unique and rising but may
    // have gaps: three loans and then three reliefs take 1 to 3 and 4 to 6.
    long m_lines = 0;
};

TEST_F(LegacyImportTest, LinesOfOneNameAreAddedUpIntoOneParticipant) {
    OldLoan("Ames", 1'000.5);
    OldLoan("Nothing owed", 0);
    OldLoan("Ames", 2'000);
    OldRelief("Ames", {100.4, 10, Day(1, 8, 2024)});
    OldRelief("Ames", {200.4, 20, Day(1, 3, 2024)});
    // Names are matched with regard to case, so this makes a second participant, who has repaid 5
    // and borrowed nothing and so carries forward -5. The line of 0 above makes none.
    OldRelief("AMES", {5, 0, 0});
    for (const long line : {1, 2}) {
        Store<CCorporations_CT600_Part3Loans2DAO>(line, [&](auto& record) {
            record.SetCT600_Part3Loans2_Name("Ames");
            record.SetCT600_Part3Loans2_AmountRepaid(40);
            record.SetCT600_Part3Loans2_AmountReleased(3);
            record.SetCT600_Part3Loans2_Date(Day(1, 1, 2025) + line);
        });
    }
    Store<CCorporations_CT600_Part4LoansDAO>(0, [](auto& record) { record.SetCT600_Part4Loans_TotalA12(7'499.5); });

    ASSERT_EQ(Participants()->GetNumberOfItems(), 2u);
    const auto ames = Participants()->GetFirstItemWithName("Ames");
    EXPECT_EQ(ames->GetLoanOutstanding(), LoanAmount(3'001));
    // Repayments are rounded before they are added: 100 + 200 = 300, where 300.8 would round to
    // 301. The later of the two dates is kept, whichever line comes first.
    EXPECT_EQ(ames->GetRepaymentWithin9Months(), CCorpLoanRepayment(300, 30, Day(1, 8, 2024)));
    EXPECT_EQ(ames->GetRepaymentAfter9Months(), CCorpLoanRepayment(80, 6, Day(3, 1, 2025)));
    EXPECT_EQ(Participants()->GetItem(1)->GetCarriedForward(), -5);
    // The older total comes in as an overwrite, rounded from 7,499.5, and so stands apart from the
    // sum of the lines.
    EXPECT_EQ(Page()->GetTotalLoansOutstanding(), LoanAmount::Overwritten(7'500));
}

TEST_F(LegacyImportTest, TheRecordsAreImportedOnceAndOnlyOnce) {
    OldLoan("Ames", 1'000);
    // The forced second read must replace the imported line and not add another.
    ASSERT_TRUE(Page()->EnsurePopulated(true));
    EXPECT_EQ(Participants()->GetNumberOfItems(), 1u);

    RefuseWrites("Corporations_CT600_A_LOAN_Participant");
    // The refused save must not leave the import marked as done, or the loan would be lost at the
    // restart below. The first run therefore imports again, and the second reads what the first
    // stored.
    EXPECT_FALSE(Loans()->EnsurePersisted());
    EXPECT_THAT(TakeReports(), testing::SizeIs(1));
    AllowWrites("Corporations_CT600_A_LOAN_Participant");
    for (int run = 0; run < 2; ++run) {
        Restart();
        EXPECT_EQ(Participants()->GetNumberOfItems(), 1u);
        ASSERT_TRUE(Loans()->EnsurePersisted());
    }

    // The older row still exists, so an import that ran whenever the list was empty would bring
    // the removed loan back.
    Participants()->Remove(1);
    ASSERT_TRUE(Loans()->EnsurePersisted());
    Restart();
    EXPECT_FALSE(Page()->HasData());
}

TEST_F(LegacyImportTest, SavingTheParticipantsWithoutTheirPageRecordsTheImport) {
    const long nextPeriod = AddAccountPeriod(client, Day(31, 12, 2024));
    OldLoan("Ames", 1'000);
    Store<CCorporations_CT600_Part4LoansDAO>(0, [](auto& record) { record.SetCT600_Part4Loans_TotalA12(4'000); });
    Store<CCorporations_CT600_LOANS1DAO>(0, [](auto& record) { record.SetCT600_LoansReleased(1); });
    // The first save records the import, so it must store the page's total and answer too, though
    // only the participants are saved. The later rounds must neither double the loan nor lose
    // those figures.
    for (int save = 0; save < 3; ++save) {
        ASSERT_TRUE(Participants()->EnsurePersisted());
        Restart();
    }
    EXPECT_EQ(Participants()->GetNumberOfItems(), 1u);
    // 1,000 x 33.75%.
    EXPECT_EQ(Page()->GetCorpLoansTotals().GetTaxDue(LOAN_TOTAL_WHOLE), 337.5);
    EXPECT_EQ(Page()->GetTotalLoansOutstanding(), LoanAmount::Overwritten(4'000));
    EXPECT_TRUE(Page()->GetReleasedDuringReturnPeriod());

    // Once the page is stored, a save of its participants does not put back what the import gave the page.
    period = nextPeriod;
    // This loan belongs to the next period, whose import has not yet run.
    OldLoan("Bell", 500);
    Page()->SetTotalLoansOutstanding(LoanAmount::Overwritten(2'500));
    ASSERT_TRUE(Page()->EnsurePersisted());
    ASSERT_TRUE(Participants()->EnsurePersisted());
    Restart();
    EXPECT_EQ(Page()->GetTotalLoansOutstanding(), LoanAmount::Overwritten(2'500));
    EXPECT_EQ(Participants()->GetNumberOfItems(), 1u);
}

TEST_F(LegacyImportTest, ReadingTheParticipantsAgainBeforeTheSaveKeepsTheOlderLoans) {
    OldLoan("Ames", 1'000);
    Participants()->GetFirstItemWithName("Ames")->SetName("Ames Trust");
    // The forced read discards the unsaved name and must offer the older loan again, since nothing
    // has recorded its import.
    ASSERT_TRUE(Participants()->EnsurePopulated(true));
    ASSERT_TRUE(Page()->EnsurePersisted());
    Restart();
    // The older loan is taken in once, as it stands in the older records: 1,000 x 33.75%.
    ASSERT_EQ(Participants()->GetNumberOfItems(), 1u);
    EXPECT_EQ(Participants()->GetItem(0)->GetName(), "Ames");
    EXPECT_EQ(Page()->GetCorpLoansTotals().GetTaxDue(LOAN_TOTAL_WHOLE), 337.5);
}

TEST_F(LegacyImportTest, AnImportedLineIsSavedAloneOnlyOnceTheImportIsRecorded) {
    OldLoan("Ames", 1'000);
    const std::vector<std::pair<std::string, std::function<bool()>>> recordings = {
        {"the participants", [this] { return Participants()->EnsurePersisted(); }},
        {"the page", [this] { return Page()->EnsurePersisted(); }},
    };
    for (const auto& [saved, record] : recordings) {
        SCOPED_TRACE(saved);
        // Stored alone, the line would leave the older loan to be taken in again: two lines and 675 of tax.
        const auto imported = Participants()->GetFirstItemWithName("Ames");
        // A single line can't record the import, so its save is refused with a report that names
        // the two saves that can.
        EXPECT_FALSE(imported->EnsurePersisted());
        EXPECT_THAT(TakeReports(),
                    ElementsAre(testing::Field(&ErrorReport::message,
                                               testing::HasSubstr("save its page or its participants"))));
        Restart();
        ASSERT_EQ(Participants()->GetNumberOfItems(), 1u);
        // 1,000 x 33.75%.
        EXPECT_EQ(Page()->GetCorpLoansTotals().GetTaxDue(LOAN_TOTAL_WHOLE), 337.5);

        ASSERT_TRUE(record());
        const auto line = Participants()->GetFirstItemWithName("Ames");
        line->SetLoanOutstanding(LoanAmount(2'000));
        // With the import recorded, the line can be saved by itself.
        ASSERT_TRUE(line->EnsurePersisted());
        Restart();
        ASSERT_EQ(Participants()->GetNumberOfItems(), 1u);
        // 2,000 x 33.75%.
        EXPECT_EQ(Page()->GetCorpLoansTotals().GetTaxDue(LOAN_TOTAL_WHOLE), 675);

        // A new company gives the next way of recording an import that has not been recorded yet.
        StartCompany(Day(1, 1, 2023), Day(31, 12, 2023));
        OldLoan("Ames", 1'000);
    }
}

TEST_F(LegacyImportTest, TheReleasedAnswerAloneIsImported) {
    // An answer of -1 counts as yes, as 1 does in an earlier test. It makes the page required
    // without giving it data.
    Store<CCorporations_CT600_LOANS1DAO>(0, [](auto& record) { record.SetCT600_LoansReleased(-1); });
    EXPECT_TRUE(Page()->RequiredCT600A());
    EXPECT_FALSE(Page()->HasData());
}

TEST_F(LegacyImportTest, RecordsThatCouldNotBeReadAreImportedLater) {
    OldLoan("Ames", 1'000);
    BreakTable("Corporations_CT600_LOANS2");
    EXPECT_FALSE(Page()->GetUpgradeFinish());
    EXPECT_THAT(TakeReports(), testing::SizeIs(1));
    MendTable("Corporations_CT600_LOANS2");

    // There is no restart here: the failed import is tried again at the next access, now that the
    // table can be read.
    EXPECT_EQ(Participants()->GetNumberOfItems(), 1u);
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
