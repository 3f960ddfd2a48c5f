#include <taxation/loans/CorpLoanDBAccessLegacy.h>
#include <taxation/platform/Transaction.h>

#include <tests/loans/LoanFixture.h>

#include <vector>

namespace Dovu::BusinessRules::Taxation {
namespace {

const std::string kDirectors = "Corporations_CT600_A_LOAN_Director";
const std::string kParticipants = "Corporations_CT600_A_LOAN_Participant";

class LoanStorageTest : public LoanTest {
protected:
    static LoanAmount Typed(double amount, double calculated) {
        LoanAmount typed = LoanAmount::Overwritten(amount);
        typed.SetCalculatedValue(calculated);
        return typed;
    }

    static void FillDistinct(CCorpLoanParticipant& line) {
        line.SetBroughtForward(Typed(1, 2));
        line.SetLoanOutstanding(Typed(3, 4));
        line.SetLoanOutstandingPreSplit(Typed(5, 6));
        line.SetRepaymentWithin9Months({7, 8, 9});
        line.SetRepaymentAfter9Months({10, 11, 12});
        line.SetRepaymentWithin9MonthsPreSplit({13, 14, 15});
        line.SetRepaymentAfter9MonthsPreSplit({16, 17, 18});
    }

    /// The columns of the one line in the table, from the sequence on.
    /// The columns after the key, without the identity of its line.
    std::string StoredLine(const std::string& table) {
        const std::string key = Sql("SELECT BusinessNumber, AccountPeriod, CTAPNumber, RecordType FROM " + table);
        const std::string row = Sql("SELECT * FROM " + table).substr(key.size() + 1);
        return row.substr(0, row.rfind('|'));
    }

    std::string StoredNames() { return Sql("SELECT Sequence, CT600_A_Loan_Participant_Name FROM " + kParticipants); }
};

TEST_F(LoanStorageTest, EveryFigureOfASplitPageRoundTrips) {
    StartCompany(Day(1, 1, 2022), Day(31, 12, 2022));
    const Director ames = AddDirector("Ames");
    Post(ames, Day(1, 1, 2022), 6);
    Post(ames, Day(1, 6, 2022), 4);
    const auto director = LineOf(ames);
    const auto participant = Lend("A client no longer", 0);
    participant->SetParticipantRef({ClientKind::Trust, 99});
    FillDistinct(*director);
    FillDistinct(*participant);
    Page()->SetReleasedDuringReturnPeriod(true);
    Page()->SetTotalLoansOutstanding(Typed(19, 20));
    ASSERT_TRUE(Loans()->EnsurePersisted());
    EXPECT_EQ(StoredLine(kDirectors),
              "1|1|2.0|1.0|1|4.0|3.0|1|7.0|8.0|9|10.0|11.0|12|6.0|5.0|1|13.0|14.0|15|16.0|17.0|18");

    Restart();
    EXPECT_EQ(*LineOf(ames), *director);
    // A participant's overwritten loans come back as plain amounts.
    EXPECT_NE(*Participants()->GetItem(0), *participant);
    participant->SetLoanOutstanding(3);
    participant->SetLoanOutstandingPreSplit(5);
    EXPECT_EQ(*Participants()->GetItem(0), *participant);
    EXPECT_TRUE(Page()->GetReleasedDuringReturnPeriod());
    EXPECT_EQ(Page()->GetTotalLoansOutstanding(), LoanAmount::Overwritten(19));
}

TEST_F(LoanStorageTest, ARefusedWriteOrDeleteUndoesTheSaveAndASecondAttemptCompletesIt) {
    for (const char* refused :
         {"row.Sequence = 2", "row.Sequence = 4", "row.CT600_A_Loan_Participant_Name = 'Later'"}) {
        SCOPED_TRACE(refused);
        Sql("DELETE FROM " + kParticipants);
        StartCompany(Day(1, 1, 2023), Day(30, 6, 2024));
        for (const char* name : {"A", "B", "C"}) Lend(name, 100);
        ASSERT_TRUE(Loans()->EnsurePersisted());

        Participants()->Remove(2);
        EXPECT_EQ(Lend("D", 100)->GetSequenceNumber(), 4);
        Page(CTAP_SECOND)->GetOtherParticipants()->AddNewItem()->SetName("Later");
        RefuseWrites(kParticipants, refused);
        EXPECT_FALSE(Loans()->EnsurePersisted());
        EXPECT_FALSE(Loans()->Persist());
        EXPECT_THAT(TakeReports(), testing::SizeIs(2));
        EXPECT_EQ(StoredNames(), "1|A\n2|B\n3|C");
        EXPECT_EQ(Participants()->GetNewSequenceNo(), 5);

        AllowWrites(kParticipants);
        EXPECT_TRUE(Loans()->EnsurePersisted());
        EXPECT_EQ(StoredNames(), "1|A\n3|C\n4|D\n1|Later");
        EXPECT_EQ(Participants()->GetNewSequenceNo(), 2);
    }
}

// A new line takes the lowest number that no line holds, whatever order the lines came in: one added with a
// number of its own leaves the numbers below it to the next new lines, and a removed line's number is free
// once its record is deleted.
TEST_F(LoanStorageTest, ANewLineTakesTheLowestNumberThatNoLineHolds) {
    const auto participants = Participants();
    for (const long number : {2, 5}) {
        participants->Add(CreateCorpLoanParticipant(client, period, CTAP_FIRST, number));
    }
    std::vector<long> numbers;
    for (int line = 0; line < 4; ++line) numbers.push_back(participants->AddNewItem()->GetSequenceNumber());
    EXPECT_EQ(numbers, (std::vector<long>{1, 3, 4, 6}));

    participants->Remove(3);
    EXPECT_EQ(participants->GetNewSequenceNo(), 7);
    ASSERT_TRUE(Loans()->EnsurePersisted());
    EXPECT_EQ(participants->AddNewItem()->GetSequenceNumber(), 3);
    EXPECT_EQ(participants->AddNewItem()->GetSequenceNumber(), 7);

    participants->Clear();
    EXPECT_EQ(participants->AddNewItem()->GetSequenceNumber(), 1);
}

// The next practice numbers its clients and periods from the start again, so its first client has this one's
// numbers. A line added to a page of this practice belongs to this practice's client.
TEST_F(LoanStorageTest, ALineAddedToAPageHeldAcrossAChangeOfPracticeIsNotSavedIntoTheNewOne) {
    const auto held = Participants();
    SetDataDirectory(DataDirectory() / "next practice");
    StartCompany(Day(1, 1, 2023), Day(31, 12, 2023));
    ASSERT_EQ(held->GetClient(), client);
    ASSERT_EQ(held->GetPeriodRecNo(), period);

    const auto line = held->AddNewItem();
    line->SetLoanOutstanding(50'000);
    EXPECT_FALSE(line->EnsurePersisted());
    Participants()->Add(line);
    EXPECT_FALSE(Loans()->EnsurePersisted());
    const auto refused = testing::Field(&ErrorReport::message, testing::HasSubstr("data directory"));
    EXPECT_THAT(TakeReports(), testing::ElementsAre(refused, refused));
    const auto stored = CreateCorpLoanParticipantCollection(client, period, CTAP_FIRST);
    ASSERT_TRUE(stored->EnsurePopulated());
    EXPECT_EQ(stored->GetNumberOfItems(), 0u);
}

TEST_F(LoanStorageTest, ACopyWhoseSaveFailsLeavesTheCollectionWithItsOwnPages) {
    Lend("A", 100);
    ASSERT_TRUE(Loans()->EnsurePersisted());
    const auto kept = Loans()->GetCorpLoanForCTAP(CTAP_FIRST);
    const CCorpLoan* page = kept.get();
    const auto edited = Loans()->Clone();
    edited->GetCorpLoanForCTAP(CTAP_FIRST)->GetOtherParticipants()->AddNewItem()->SetName("Cancelled");

    RefuseWrites(kParticipants);
    EXPECT_FALSE(Loans()->PersistCopyOf(*edited));
    EXPECT_THAT(TakeReports(), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(Loans()->GetCorpLoanForCTAP(CTAP_FIRST).get(), page);
    EXPECT_EQ(page->GetOtherParticipants()->GetNumberOfItems(), 1);
    EXPECT_TRUE(Loans()->IsPopulated());
    const auto held = page->GetOtherParticipants()->GetItem(0);
    EXPECT_FALSE(page->IsDetached() || held->IsDetached());

    AllowWrites(kParticipants);
    EXPECT_TRUE(Loans()->PersistCopyOf(*edited));
    EXPECT_EQ(StoredNames(), "1|A\n2|Cancelled");
    // The copies took their places, so a change to them would reach no save.
    EXPECT_TRUE(page->IsDetached() && page->GetOtherParticipants()->IsDetached() && held->IsDetached());
    EXPECT_FALSE(Loans()->GetCorpLoanForCTAP(CTAP_FIRST)->IsDetached());
}

// A C++ host's change to a line that the save of a copy detached meets no check on its way in: the save of the
// collection says that it is not saved, rather than true with 1,000 stored, and then stores what it holds.
TEST_F(LoanStorageTest, AChangeToALineThatASaveDetachedFailsTheNextSave) {
    const auto stored = [&] { return Sql("SELECT CT600_A_Loan_Participant_LoanOutstanding FROM " + kParticipants); };
    Lend("A", 1'000);
    ASSERT_TRUE(Loans()->EnsurePersisted());
    const auto held = Participants()->GetItem(0);
    const auto page = Page();
    const auto edited = Loans()->Clone();
    ASSERT_TRUE(Loans()->PersistCopyOf(*edited));
    EXPECT_TRUE(Loans()->EnsurePersisted());  // Nothing detached was changed.

    held->SetLoanOutstanding(5'000);
    EXPECT_FALSE(Loans()->EnsurePersisted());
    EXPECT_THAT(TakeReports(), testing::ElementsAre(testing::Field(&ErrorReport::message,
                                                                   testing::HasSubstr("the change is not saved"))));
    page->GetOtherParticipants()->AddNewItem()->SetName("B");
    EXPECT_FALSE(Loans()->EnsurePersisted());
    EXPECT_THAT(TakeReports(), testing::SizeIs(1));
    EXPECT_TRUE(Loans()->EnsurePersisted());
    EXPECT_EQ(stored(), "1000.0");
    EXPECT_EQ(StoredNames(), "1|A");
}

// A dialog that saves its copy and is then edited and saved again: the second save writes only what changed
// since the first, so its new line saves over its own record, and what another writer stored since stays.
TEST_F(LoanStorageTest, ACopySavedAgainWritesOnlyWhatChangedSinceItsLastSave) {
    Lend("A", 100);
    ASSERT_TRUE(Loans()->EnsurePersisted());
    const auto edited = Loans()->Clone();
    const auto participants = edited->GetCorpLoanForCTAP(CTAP_FIRST)->GetOtherParticipants();
    participants->GetItem(0)->SetName("B");
    const auto added = participants->AddNewItem();
    added->SetName("New");
    ASSERT_TRUE(Loans()->PersistCopyOf(*edited));
    EXPECT_EQ(StoredNames(), "1|B\n2|New");

    Sql("UPDATE " + kParticipants + " SET CT600_A_Loan_Participant_Name = 'Other' WHERE Sequence = 1");
    added->SetName("Renamed");
    EXPECT_TRUE(Loans()->PersistCopyOf(*edited));
    EXPECT_THAT(TakeReports(), testing::IsEmpty());
    EXPECT_EQ(StoredNames(), "1|Other\n2|Renamed");
    EXPECT_EQ(Loans()->GetCorpLoanForCTAP(CTAP_FIRST)->GetOtherParticipants()->GetItem(1)->GetName(), "Renamed");
}

// A dialog saves its copy inside a save of the host's that is then undone: the collection must then store all
// that it shows, and not only what the undone save left out of what it noted.
TEST_F(LoanStorageTest, ACopySavedInASaveThatIsUndoneLeavesNothingUnstored) {
    Lend("Ann", 1'000);
    Lend("Bob", 2'000);
    ASSERT_TRUE(Loans()->EnsurePersisted());
    const std::string before = StoredNames();
    const auto edited = Loans()->Clone();
    const auto participants = edited->GetCorpLoanForCTAP(CTAP_FIRST)->GetOtherParticipants();
    participants->GetItem(0)->SetName("Ann Ames");
    participants->Remove(participants->GetItem(1)->GetSequenceNumber());
    participants->AddNewItem()->SetName("Cy");

    EXPECT_THROW(Save([&]() -> bool {
                     EXPECT_TRUE(Loans()->PersistCopyOf(*edited));
                     throw std::runtime_error("the host's own write failed");
                 }),
                 std::runtime_error);
    ASSERT_EQ(StoredNames(), before);

    std::string shown;
    for (const auto& line : *Loans()->GetCorpLoanForCTAP(CTAP_FIRST)->GetOtherParticipants())
        shown += (shown.empty() ? "" : "\n") + std::to_string(line->GetSequenceNumber()) + "|" + line->GetName();
    EXPECT_TRUE(Loans()->EnsurePersisted());
    EXPECT_EQ(StoredNames(), shown);
}

TEST_F(LoanStorageTest, ALineThatCannotBeStoredFailsThePeriodsSave) {
    const counted_ptr withoutStrategy(new CCorpLoanParticipant(client, period, CTAP_FIRST, 1));
    Participants()->Add(withoutStrategy);
    EXPECT_FALSE(Loans()->EnsurePersisted());
    Participants()->Remove(1);
    EXPECT_FALSE(Loans()->EnsurePersisted());
}

TEST_F(LoanStorageTest, ACollectionMayGoBeforeTheHostsSaveCommits) {
    Lend("A", 100);
    ASSERT_TRUE(Loans()->EnsurePersisted());
    EXPECT_TRUE(Save([&] {
        const auto clone = Loans()->Clone();
        clone->GetCorpLoanForCTAP(CTAP_FIRST)->GetOtherParticipants()->Remove(1);
        return clone->EnsurePersisted();
    }));
    EXPECT_EQ(StoredNames(), "");
}

TEST_F(LoanStorageTest, ADirectorsLineGoesWithTheInvolvementButNotWithAFailedRead) {
    const Director ames = AddDirector("Ames"), bell = AddDirector("Bell");
    ASSERT_TRUE(Loans()->EnsurePersisted());

    BreakTable("Involvements_Default");
    Broker::clearDirectorPostings(client);
    const auto unread = Loans();
    EXPECT_FALSE(unread->IsPopulated());
    MendTable("Involvements_Default");
    EXPECT_FALSE(unread->Clone()->EnsurePersisted());
    EXPECT_THAT(TakeReports(), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(Sql("SELECT count(*) FROM " + kDirectors), "2");

    Sql("DELETE FROM Involvements_Default WHERE Involvement_no = " + std::to_string(ames.involvementNo));
    Broker::Event(Broker::EVENT_CLIENT_DETAILS_CHANGED, client);
    EXPECT_FALSE(LineOf(ames));
    ASSERT_TRUE(Loans()->EnsurePersisted());
    EXPECT_EQ(Sql("SELECT Sequence FROM " + kDirectors), std::to_string(bell.involvementNo));
}

// A host that follows the guide asks for a page and then its lines, whatever the read gave.
TEST_F(LoanStorageTest, APageOfLoansThatCouldNotBeReadIsGivenUnpopulatedAndRefusesItsSave) {
    Lend("A", 2'000);
    ASSERT_TRUE(Loans()->EnsurePersisted());
    const std::filesystem::path kept = ScratchDirectory() / "kept.db";
    Restart();
    std::filesystem::rename(DatabaseFile(), kept);
    std::filesystem::create_directory(DatabaseFile());  // where the store should be

    const auto unread = Page();
    ASSERT_TRUE(unread);
    EXPECT_FALSE(unread->IsPopulated());
    EXPECT_TRUE(unread->ReadFaulted());
    EXPECT_FALSE(unread->GetOtherParticipants());
    EXPECT_EQ(unread->GetCorpLoansTotals().GetTaxDue(LOAN_TOTAL_WHOLE), 0);
    EXPECT_FALSE(unread->EnsurePersisted());
    EXPECT_THAT(TakeReports(), testing::Not(testing::IsEmpty()));

    std::filesystem::remove(DatabaseFile());
    std::filesystem::rename(kept, DatabaseFile());
    Restart();
    EXPECT_EQ(Page()->GetCorpLoansTotals().GetTaxDue(LOAN_TOTAL_WHOLE), 675);  // 2,000 at 33.75%
}

TEST_F(LoanStorageTest, ACloneSharesNoLineAndCanBeAssignedBackAndSaved) {
    const Director ames = AddDirector("Ames");
    Post(ames, Day(1, 6, 2023), 900);
    Lend("A", 100);
    Lend("B", 200);
    ASSERT_TRUE(Loans()->EnsurePersisted());

    const auto clone = Loans()->Clone();
    EXPECT_TRUE(clone->IsPopulated());
    const auto page = clone->GetCorpLoanForCTAP(CTAP_FIRST);
    page->GetDirectors()->GetItem(0)->SetRepaymentWithin9Months({400, 0, 0});
    page->GetOtherParticipants()->GetItemBySequence(2)->SetLoanOutstanding(250);
    page->GetOtherParticipants()->Remove(1);
    EXPECT_EQ(Page()->GetCorpLoansTotals().GetTotalCarriedForward(), 1'200);

    *Loans() = *clone;
    page->Clear();
    EXPECT_EQ(Page()->GetCorpLoansTotals().GetTotalCarriedForward(), 750);
    ASSERT_TRUE(Loans()->EnsurePersisted());

    // Reading the collection again must not bring back the pages that the clone replaced.
    ASSERT_TRUE(Loans()->EnsurePopulated(true));
    ASSERT_TRUE(Loans()->EnsurePersisted());
    Restart();
    EXPECT_EQ(Page()->GetCorpLoansTotals().GetTotalCarriedForward(), 750);
}

TEST_F(LoanStorageTest, AssignmentGivesAStrategyOnlyToAnObjectThatHasNone) {
    const auto legacy = CreateCorpLoanLegacy(client, period, CTAP_FIRST);
    *legacy = *Page();
    EXPECT_FALSE(legacy->EnsurePersisted());

    CCorpLoan bare;
    EXPECT_FALSE(bare.EnsurePopulated());
    bare = *Page();
    EXPECT_TRUE(bare.EnsurePersisted());
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
