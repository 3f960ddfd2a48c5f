#include <taxation/loans/CorpLoanDBAccess.h>
#include <taxation/loans/CorpLoansCollection.h>

#include <tests/support/Fixture.h>

#include <initializer_list>
#include <string>

namespace Dovu::BusinessRules::Taxation {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

constexpr long kMark = CPostingRecord::kRefersToPreviousPeriod;

/// Two hosts share the practice of a close company whose period of account is 2023, taxed at 33.75%. The
/// company is entered in the test's body: a process that a test starts makes its fixture again.
class SeveralWritersTest : public TaxationTest {
public:
    static counted_ptr<CCorpLoan> Page(long client, long period) {
        return Broker::GetCorpLoan({ClientKind::Business, client}, period, CTAP_FIRST);
    }

    static void Lend(const counted_ptr<CCorpLoan>& page, long lines, double amount) {
        for (long line = 0; line < lines; ++line)
            page->GetOtherParticipants()->AddNewItem()->SetLoanOutstanding(amount);
    }

    static double TaxDue(const counted_ptr<CCorpLoan>& page) {
        return page->GetCorpLoansTotals().GetTaxDue(LOAN_TOTAL_WHOLE);
    }

    static std::vector<double> Lent(const counted_ptr<CCorpLoan>& page) {
        std::vector<double> amounts;
        for (const auto& line : *page->GetOtherParticipants()) amounts.push_back(line->GetLoanOutstanding().GetValue());
        return amounts;
    }

    /// The director's only line, whose posting of -4,000 is the one that can be marked.
    static counted_ptr<CCorpLoanDirector> Director(const counted_ptr<CCorpLoan>& page) {
        return page->GetDirectors()->GetItem(0);
    }

    static CPostingRecord& Repayment(const counted_ptr<CCorpLoan>& page) {
        auto& postings = Director(page)->GetPostingCollection();
        return *std::ranges::find(postings, -4'000.0, &CPostingRecord::get_amount);
    }

protected:
    void StartCompany() {
        client = AddBusiness({.name = "Close Ltd", .incorporated = Day(1, 1, 2023)});
        period = AddAccountPeriod(client, Day(31, 12, 2023));
    }

    /// Lines of these amounts, and nothing else on the page.
    void StoreLent(std::initializer_list<double> amounts) {
        const auto entered = Page(client.InternalId(), period);
        for (const double amount : amounts) Lend(entered, 1, amount);
        ASSERT_TRUE(entered->EnsurePersisted());
        Restart();
    }

    /// The lines of 1,000, 2,000 and 3,000 as this host reads them, before one host removes the second and another
    /// lends 9,000 on a new line, which takes its number.
    counted_ptr<CCorpLoan> ReadAsAnotherLineTakesTheSecondsNumber();

    /// What a host that starts now reads: the amounts of the lines, and the tax due on the page.
    void ExpectStored(const std::vector<double>& lent, double taxDue) {
        Restart();
        const auto stored = Page(client.InternalId(), period);
        EXPECT_EQ(Lent(stored), lent);
        EXPECT_DOUBLE_EQ(TaxDue(stored), taxDue);
    }

    /// A director who owes 11,000 less a credit of 4,000 in the period, and lines of 1,000 and 2,000.
    void StorePage() {
        const KOMA_INT_REF director = AddPerson({.surname = "Dee"});
        AddInvolvement({client, director});
        AddPosting({client, director, {727, 2}, Day(1, 3, 2023), 11'000});
        AddPosting({client, director, {727, 2}, Day(1, 6, 2023), -4'000});
        const auto page = Page(client.InternalId(), period);
        Lend(page, 1, 1'000);
        Lend(page, 1, 2'000);
        ASSERT_TRUE(page->EnsurePersisted());
        Restart();
    }

    KOMA_INT_REF client;
    long period = 0;
};

const ProcessWork<SeveralWritersTest, long, long, long, double> kLend([](SeveralWritersTest&, long client, long period,
                                                                         long lines, double amount) {
    const auto page = SeveralWritersTest::Page(client, period);
    SeveralWritersTest::Lend(page, lines, amount);
    return page->EnsurePersisted();
});

// The first line becomes 5,000, the second goes, the director repays 1,000 within nine months, and the
// credit of 4,000 is marked as repaying a loan of the previous period.
const ProcessWork<SeveralWritersTest, long, long> kEdit([](SeveralWritersTest&, long client, long period) {
    const auto page = SeveralWritersTest::Page(client, period);
    const auto participants = page->GetOtherParticipants();
    participants->GetItem(0)->SetLoanOutstanding(5'000);
    participants->Remove(participants->GetItem(1)->GetSequenceNumber());
    SeveralWritersTest::Director(page)->SetRepaymentWithin9Months({1'000, 0, Day(1, 3, 2024)});
    auto& repayment = SeveralWritersTest::Repayment(page);
    repayment.set_flags(repayment.get_flags() | kMark);
    return page->EnsurePersisted();
});

const ProcessWork<SeveralWritersTest, long, long> kRemoveSecondLine([](SeveralWritersTest&, long client, long period) {
    const auto page = SeveralWritersTest::Page(client, period);
    const auto participants = page->GetOtherParticipants();
    participants->Remove(participants->GetItem(1)->GetSequenceNumber());
    return page->EnsurePersisted();
});

counted_ptr<CCorpLoan> SeveralWritersTest::ReadAsAnotherLineTakesTheSecondsNumber() {
    StartCompany();
    StoreLent({1'000, 2'000, 3'000});
    const auto page = Page(client.InternalId(), period);
    EXPECT_THAT(Lent(page), ElementsAre(1'000, 2'000, 3'000));
    InAnotherProcess(kRemoveSecondLine, client.InternalId(), period);
    InAnotherProcess(kLend, client.InternalId(), period, 1, 9'000);
    return page;
}

// A third host's change to the removed line must not land on the new one.
TEST_F(SeveralWritersTest, AChangeToALineThatAnotherHostRemovedNeverLandsOnTheLineThatTookItsNumber) {
    const auto page = ReadAsAnotherLineTakesTheSecondsNumber();
    page->GetOtherParticipants()->GetItem(1)->SetLoanOutstanding(2'500);
    EXPECT_FALSE(page->EnsurePersisted());
    EXPECT_THAT(TakeReports(), ElementsAre(Field(&ErrorReport::message,
                                                 "loan participant 2 of CTAP 1 of period " + std::to_string(period) +
                                                     " of client " + ClientText(client) +
                                                     " was removed by another host, and another line now holds "
                                                     "its number")));

    // 1,000 + 9,000 + 3,000 = 13,000 at 33.75%.
    Restart();
    const auto stored = Page(client.InternalId(), period);
    EXPECT_THAT(Lent(stored), ElementsAre(1'000, 9'000, 3'000));
    EXPECT_EQ(stored->GetOtherParticipants()->GetItem(1)->GetSequenceNumber(), 2);
    EXPECT_DOUBLE_EQ(TaxDue(stored), 4'387.50);
}

// Nor may its removal of the line that it read delete the new one.
TEST_F(SeveralWritersTest, ARemovalNeverDeletesTheLineThatTookTheNumberOfTheRemovedOne) {
    const auto page = ReadAsAnotherLineTakesTheSecondsNumber();
    page->GetOtherParticipants()->Remove(2);
    EXPECT_TRUE(page->EnsurePersisted());

    // 1,000 + 9,000 + 3,000 = 13,000 at 33.75%.
    ExpectStored({1'000, 9'000, 3'000}, 4'387.50);
}

// One host adds a line of 500 that takes number 3 and removes it unsaved, while another stores 5,000 as line 3.
TEST_F(SeveralWritersTest, ARemovalOfALineThatWasNeverStoredDeletesNothingStored) {
    StartCompany();
    StoreLent({1'000, 2'000});
    const auto page = Page(client.InternalId(), period);
    const auto added = page->GetOtherParticipants()->AddNewItem();
    added->SetName("Cat");
    added->SetLoanOutstanding(500);
    ASSERT_EQ(added->GetSequenceNumber(), 3);

    InAnotherProcess(kLend, client.InternalId(), period, 1, 5'000);
    page->GetOtherParticipants()->Remove(3);
    EXPECT_TRUE(page->EnsurePersisted());

    // 1,000 + 2,000 + 5,000 = 8,000 at 33.75%.
    ExpectStored({1'000, 2'000, 5'000}, 2'700);
}

/// Another program, which knows nothing of line identities, deletes the second line and stores one of 9,000 in
/// its place, so that the new line has the identity of none.
const ProcessWork<SeveralWritersTest> kReplaceSecondLineUnidentified([](SeveralWritersTest& test) {
    test.Sql(
        "CREATE TEMP TABLE Line AS SELECT * FROM Corporations_CT600_A_LOAN_Participant WHERE Sequence = 2;"
        "DELETE FROM Corporations_CT600_A_LOAN_Participant WHERE Sequence = 2;"
        "UPDATE Line SET CT600_A_Loan_Participant_Name = 'Zed', CT600_A_Loan_Participant_LoanOutstanding = 9000;"
        "INSERT INTO Corporations_CT600_A_LOAN_Participant SELECT * FROM Line;");
    return true;
});

// As a store written before lines had identities holds them, or another program that ignores them.
TEST_F(SeveralWritersTest, ALineStoredWithoutAnIdentityIsWrittenOnlyWhileItIsAsItWasRead) {
    StartCompany();
    StoreLent({1'000, 2'000, 3'000});
    Sql("UPDATE Corporations_CT600_A_LOAN_Participant SET LineIdentity = 0");
    const auto page = Page(client.InternalId(), period);

    InAnotherProcess(kReplaceSecondLineUnidentified);
    page->GetOtherParticipants()->GetItem(0)->SetLoanOutstanding(1'500);
    page->GetOtherParticipants()->GetItem(1)->SetLoanOutstanding(2'500);
    EXPECT_FALSE(page->EnsurePersisted());
    EXPECT_THAT(TakeReports(),
                ElementsAre(Field(&ErrorReport::message,
                                  "loan participant 2 of CTAP 1 of period " + std::to_string(period) + " of client " +
                                      ClientText(client) + " changed in the store since it was read")));
    Restart();
    EXPECT_THAT(Lent(Page(client.InternalId(), period)), ElementsAre(1'000, 9'000, 3'000));

    // A line that is as it was read is written, and takes an identity: 1,500 + 9,000 + 3,000 = 13,500 at 33.75%.
    Restart();
    const auto again = Page(client.InternalId(), period);
    again->GetOtherParticipants()->GetItem(0)->SetLoanOutstanding(1'500);
    EXPECT_TRUE(again->EnsurePersisted());
    EXPECT_EQ(Sql("SELECT Sequence, LineIdentity != 0 FROM Corporations_CT600_A_LOAN_Participant"), "1|1\n2|0\n3|0");
    Restart();
    EXPECT_DOUBLE_EQ(TaxDue(Page(client.InternalId(), period)), 4'556.25);
}

TEST_F(SeveralWritersTest, ANewLineNeverReplacesOneThatAnotherHostStored) {
    StartCompany();
    const auto page = Page(client.InternalId(), period);
    ASSERT_EQ(page->GetOtherParticipants()->GetNumberOfItems(), 0);

    InAnotherProcess(kLend, client.InternalId(), period, 3, 10'000);
    Lend(page, 2, 20'000);
    EXPECT_FALSE(page->EnsurePersisted());
    EXPECT_THAT(TakeReports(), ElementsAre(Field(&ErrorReport::message,
                                                 "loan participant 1 of CTAP 1 of period " + std::to_string(period) +
                                                     " of client " + ClientText(client) + " is already stored")));

    // Only the other host's lines: 30,000 at 33.75%.
    Restart();
    const auto stored = Page(client.InternalId(), period);
    EXPECT_THAT(Lent(stored), ElementsAre(10'000, 10'000, 10'000));
    EXPECT_DOUBLE_EQ(TaxDue(stored), 10'125);
}

// A host reads lines 1 and 2, adds line 3, and reads it as hosts read any object, after another host has stored a line
// of 5,000 as 3: the new line shows nothing of it, and its save is refused.
TEST_F(SeveralWritersTest, ANewLineReadsNothingOfTheLineThatAnotherHostStoredUnderItsNumber) {
    StartCompany();
    StoreLent({1'000, 2'000});
    const auto page = Page(client.InternalId(), period);
    const auto added = page->GetOtherParticipants()->AddNewItem();
    ASSERT_EQ(added->GetSequenceNumber(), 3);

    InAnotherProcess(kLend, client.InternalId(), period, 1, 5'000);
    EXPECT_TRUE(added->EnsurePopulated());
    EXPECT_EQ(added->GetLoanOutstanding().GetValue(), 0);
    added->SetName("Cat");
    added->SetLoanOutstanding(500);
    EXPECT_FALSE(page->EnsurePersisted());
    EXPECT_THAT(TakeReports(), ElementsAre(Field(&ErrorReport::message, HasSubstr("is already stored"))));

    // 1,000 + 2,000 + 5,000 = 8,000 at 33.75%.
    ExpectStored({1'000, 2'000, 5'000}, 2'700);
}

TEST_F(SeveralWritersTest, ANewLineNeverReplacesOneSavedFromAnotherClone) {
    StartCompany();
    const auto first = Broker::GetCorpLoansCollection(client, period)->Clone();
    const auto second = Broker::GetCorpLoansCollection(client, period)->Clone();
    Lend(first->GetCorpLoanForCTAP(CTAP_FIRST), 1, 2'000);
    ASSERT_TRUE(first->EnsurePersisted());

    Lend(second->GetCorpLoanForCTAP(CTAP_FIRST), 1, 3'000);
    EXPECT_FALSE(second->EnsurePersisted());
    EXPECT_THAT(TakeReports(), ElementsAre(Field(&ErrorReport::message, HasSubstr("is already stored"))));

    Restart();
    EXPECT_THAT(Lent(Page(client.InternalId(), period)), ElementsAre(2'000));
}

TEST_F(SeveralWritersTest, ASaveWithNoEditsLeavesWhatAnotherHostStored) {
    StartCompany();
    StorePage();
    const auto page = Page(client.InternalId(), period);
    ASSERT_THAT(Lent(page), ElementsAre(1'000, 2'000));
    // 11,000 - 4,000 + 1,000 + 2,000 = 10,000 at 33.75%.
    ASSERT_DOUBLE_EQ(TaxDue(page), 3'375);

    InAnotherProcess(kEdit, client.InternalId(), period);
    const std::string before = Sql("SELECT * FROM Corporations_CT600_A_LOAN_Participant") + "\n" +
                               Sql("SELECT * FROM Corporations_CT600_A_LOAN_Director") + "\n" +
                               Sql("SELECT Number, flags FROM LedgerPosting");
    EXPECT_TRUE(page->EnsurePersisted());
    EXPECT_EQ(Sql("SELECT * FROM Corporations_CT600_A_LOAN_Participant") + "\n" +
                  Sql("SELECT * FROM Corporations_CT600_A_LOAN_Director") + "\n" +
                  Sql("SELECT Number, flags FROM LedgerPosting"),
              before);

    // The marked credit repays an earlier loan, so 11,000 is owed: with 5,000 lent, 16,000 at 33.75% is
    // 5,400, less relief of 337.50 on the 1,000 repaid within nine months.
    Restart();
    const auto stored = Page(client.InternalId(), period);
    EXPECT_THAT(Lent(stored), ElementsAre(5'000));
    EXPECT_EQ(Director(stored)->GetRepaymentWithin9Months().GetRepaid(), 1'000);
    EXPECT_TRUE(Repayment(stored).IsRefersToPreviousPeriodSet());
    EXPECT_DOUBLE_EQ(TaxDue(stored), 5'062.50);
}

TEST_F(SeveralWritersTest, WhereBothHostsChangeALineTheLaterSaveWins) {
    StartCompany();
    StorePage();
    const auto page = Page(client.InternalId(), period);
    InAnotherProcess(kEdit, client.InternalId(), period);
    page->GetOtherParticipants()->GetItem(0)->SetLoanOutstanding(7'000);
    ASSERT_TRUE(page->EnsurePersisted());

    // 7,000 lent, and 11,000 owed by the director with the credit still marked: 18,000 at 33.75% is 6,075,
    // less 337.50 of relief.
    Restart();
    const auto stored = Page(client.InternalId(), period);
    EXPECT_THAT(Lent(stored), ElementsAre(7'000));
    EXPECT_TRUE(Repayment(stored).IsRefersToPreviousPeriodSet());
    EXPECT_DOUBLE_EQ(TaxDue(stored), 5'737.50);
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
