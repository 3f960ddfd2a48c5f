#include <taxation/corptax/ExchangeRate.h>
#include <taxation/loans/PostingDirectorLoanCollection.h>

#include <tests/loans/LoanFixture.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr DOVU_ACCOUNT kBroughtForward{728, 1};
constexpr long kMark = CPostingRecord::kRefersToPreviousPeriod;
constexpr long kJune = Day(1, 6, 2023);

class PostingsTest : public LoanTest {
protected:
    double Outstanding(const Director& director, CTAPNo ctap = CTAP_FIRST) const {
        return LineOf(director, ctap)->GetLoanOutstanding().GetValue();
    }

    std::vector<double> Amounts(const Director& director) const {
        std::vector<double> amounts;
        for (const auto& posting : LineOf(director)->GetPostingCollection()) amounts.push_back(posting.get_amount());
        return amounts;
    }
};

TEST_F(PostingsTest, ADirectorHasThePeriodsPostingsOnTheirOwnLoanAccounts) {
    const Director ames = AddDirector("Ames"), bell = AddDirector("Bell");
    Post(ames, Day(31, 12, 2022), 1);
    Post(ames, Day(1, 1, 2023), 2);
    Post(ames, Day(31, 12, 2023), 3, {730, 25});
    Post(ames, Day(1, 1, 2024), 4);
    Post(ames, kJune, 5, {727, 6});
    Post(ames, kJune, 6, {729, 2});
    Post(bell, kJune, 7);
    AddPosting({AddBusiness({}), ames.person, {727, 2}, kJune, 8});
    EXPECT_THAT(Amounts(ames), testing::ElementsAre(2, 3));
}

TEST_F(PostingsTest, TheLedgersFieldsAndThePeriodsEntryAreHandedOn) {
    const Director ames = AddDirector("Ames");
    const long entry = AddPostingEntry(client, period);
    NewPosting entered{client, ames.person, {727, 3}, kJune, -12.34, std::string(300, 'n')};
    std::memcpy(entered.details.doc_mnemonic, "JNLS", 4);
    std::memcpy(entered.details.vat_desc, "Zero", 4);
    entered.details.de_account = {692, 1};
    entered.details.flags = 5;
    entered.details.list_vat = 1.5;
    entered.details.sector_activity_order_num = 9;
    const long number = AddPosting(entered);

    const auto postings = Broker::GetPostingDirectorLoanCollection(client, period, ames.person, 0);
    EXPECT_EQ(postings->GetPostingEntry(), static_cast<unsigned long>(entry));
    ASSERT_THAT(postings->GetCollection(), testing::SizeIs(1));
    const CPostingRecord& posting = postings->GetCollection()[0];
    EXPECT_EQ(posting.get_number(), number);
    EXPECT_EQ(posting.get_narrative(), std::string(250, 'n'));
    EXPECT_EQ(posting.get_doc_mnemonic(), "JNL");
    EXPECT_EQ(posting.get_vat_desc(), "Zero");
    EXPECT_EQ(posting.get_de_account(), (DOVU_ACCOUNT{692, 1}));
    EXPECT_EQ(posting.get_flags(), 5);
    EXPECT_EQ(posting.get_list_vat(), 1.5);
    EXPECT_EQ(posting.get_sector_activity_order_num(), 9);

    EXPECT_FALSE(Broker::GetPostingDirectorLoanCollection(client, period + 1, ames.person, 0)->IsPopulated());
    EXPECT_EQ(ap_update_account_posting_flags(client.InternalId(), 0, number + 1, 0), 0);
}

TEST_F(PostingsTest, OnlyACreditBroughtForwardCountsAndItComesFirst) {
    const Director inCredit = AddDirector("Ames"), inDebit = AddDirector("Bell"), lender = AddDirector("Cole");
    for (const auto& [director, opening] : {std::pair(inCredit, -300), {inDebit, 300}, {lender, -5'000}}) {
        Post(director, kJune, 1'000);
        Post(director, Day(1, 1, 2023), opening, kBroughtForward);
        Post(director, Day(1, 1, 2023), 100, {727, 1});
    }
    EXPECT_THAT(Amounts(inCredit), testing::ElementsAre(-300, 100, 1'000));
    EXPECT_EQ(Outstanding(inCredit), 800);
    EXPECT_EQ(Outstanding(inDebit), 1'000);
    EXPECT_EQ(Outstanding(lender), 0);
}

// A loan is made on the day the director's account goes into debit, at the rate of that tax year, so a credit
// brought forward is met by the drawings in date order: here by the 300 drawn on 5 April 2022 before the 200 of
// 6 April. Until the rows marked, it met the later drawings first and moved the loan into the lower rate.
TEST_F(PostingsTest, InASplitCTAPACreditBroughtForwardMeetsTheDrawingsInDateOrder) {
    const struct {
        double broughtForward, before, from, preSplit, postSplit;
    } cases[] = {
        {-100, 300, 200, 200, 200},  // was 300 and 100
        {-200, 300, 200, 100, 200},  // was 300 and 0
        {-350, 300, 200, 0, 150},    // was 150 and 0
        {-900, 300, 200, 0, 0},
        {-100, 300, 0, 200, 0},
        {-100, 300, -50, 150, 0},
        {400, 300, 200, 300, 200},
        // A credit in one part repays the loans of the other: what is owed at the end is 250 and 0.
        {0, 300, -50, 250, 0},
        {0, -300, 200, 0, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        StartCompany(Day(1, 1, 2022), Day(31, 12, 2022));
        const Director ames = AddDirector("Ames");
        Post(ames, Day(1, 1, 2022), row.broughtForward, kBroughtForward);
        Post(ames, Day(5, 4, 2022), row.before);
        Post(ames, Day(6, 4, 2022), row.from);
        EXPECT_EQ(LineOf(ames)->GetLoanOutstandingPreSplit().GetValue(), row.preSplit);
        EXPECT_EQ(Outstanding(ames), row.postSplit);
    }
}

TEST_F(PostingsTest, AcrossASplitS455IsChargedOnlyOnWhatIsOwedAtTheEnd) {
    struct Entry {
        long date;
        double amount;
        bool marked = false;
        DOVU_ACCOUNT account{727, 2};
    };
    const struct {
        const char* name;
        int year;
        std::vector<Entry> postings;
        double preSplit, postSplit, tax;
    } cases[] = {
        // Nothing is owed at the end of 2016, so nothing is charged; each part alone would charge 10,000 x 25%.
        {"lent before 6 April 2016, repaid after",
         2016,
         {{Day(1, 3, 2016), 10'000}, {Day(1, 5, 2016), -10'000}},
         0,
         0,
         0},
        // 6,000 owed, lent before the change: 6,000 x 25%.
        {"lent before 6 April 2016, part repaid after",
         2016,
         {{Day(1, 3, 2016), 10'000}, {Day(1, 5, 2016), -4'000}},
         6'000,
         0,
         1'500},
        // 6,000 owed, lent after the change: 6,000 x 32.5%.
        {"repaid before 6 April 2016, lent after",
         2016,
         {{Day(1, 3, 2016), -4'000}, {Day(1, 5, 2016), 10'000}},
         0,
         6'000,
         1'950},
        // 2,000 owed: 2,000 x 33.75% = 675, not 5,000 x 33.75% = 1,687.50.
        {"a credit before 6 April 2022, a loan after",
         2022,
         {{Day(1, 3, 2022), -3'000}, {Day(1, 5, 2022), 5'000}},
         0,
         2'000,
         675},
        // The marked repayment is of an earlier period's loan: 8,000 x 33.75% = 2,700, not 3,000 x 33.75%.
        {"a marked repayment after 6 April 2022",
         2022,
         {{Day(1, 5, 2022), -5'000, true}, {Day(1, 6, 2022), 8'000}},
         0,
         8'000,
         2'700},
        // 8,000 x 32.5%.
        {"a marked repayment before 6 April 2022",
         2022,
         {{Day(1, 2, 2022), 8'000}, {Day(1, 3, 2022), -5'000, true}},
         8'000,
         0,
         2'600},
        // Brought forward -1,000, lent 4,000, repaid 1,000: 2,000 owed, all lent before the change, at 32.5%.
        {"a credit brought forward and a repayment after 6 April 2022",
         2022,
         {{Day(1, 1, 2022), -1'000, false, kBroughtForward}, {Day(1, 3, 2022), 4'000}, {Day(1, 5, 2022), -1'000}},
         2'000,
         0,
         650},
        // A repayment repays the earliest loans first: the 5,000 of 1 June repays the 3,000 of 1 March and 2,000 of
        // the 4,000 of 1 May, so 2,000 lent after the change is owed. 2,000 x 33.75%, not 2,000 x 32.5% = 650.
        {"lent before and after 6 April 2022, part repaid after",
         2022,
         {{Day(1, 3, 2022), 3'000}, {Day(1, 5, 2022), 4'000}, {Day(1, 6, 2022), -5'000}},
         0,
         2'000,
         675},
        // The account is clear on 1 May, so the 6,000 of 1 June is a new loan: 6,000 x 32.5%, not 6,000 x 25%.
        {"lent before 6 April 2016, repaid after and lent again",
         2016,
         {{Day(1, 3, 2016), 10'000}, {Day(1, 5, 2016), -10'000}, {Day(1, 6, 2016), 6'000}},
         0,
         6'000,
         1'950},
        // Brought forward -1,000: the 4,000 of 1 March lends 3,000, which the 3,000 of 1 June repays, and the 3,000
        // of 1 May is owed. 3,000 x 33.75%, not 3,000 x 32.5% = 975.
        {"a credit brought forward, loans either side of 6 April 2022 and a repayment after",
         2022,
         {{Day(1, 1, 2022), -1'000, false, kBroughtForward},
          {Day(1, 3, 2022), 4'000},
          {Day(1, 5, 2022), 3'000},
          {Day(1, 6, 2022), -3'000}},
         0,
         3'000,
         1'012.50},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        StartCompany(Day(1, 1, row.year), Day(31, 12, row.year));
        const Director ames = AddDirector("Ames");
        for (const Entry& entry : row.postings) Post(ames, entry.date, entry.amount, entry.account);
        auto& postings = LineOf(ames)->GetPostingCollection();
        for (const Entry& entry : row.postings) {
            if (!entry.marked) continue;
            std::ranges::find(postings, entry.amount, &CPostingRecord::get_amount)->set_flags(kMark);
        }
        EXPECT_EQ(LineOf(ames)->GetLoanOutstandingPreSplit().GetValue(), row.preSplit);
        EXPECT_EQ(Outstanding(ames), row.postSplit);
        EXPECT_EQ(Page()->GetCorpLoansTotals().GetTaxDue(LOAN_TOTAL_WHOLE), row.tax);
    }
}

// A director's balance at the end of a CTAP is where the next CTAP of the period starts, as it would be at the
// start of the next period of account: a credit meets the drawings in date order, and a debit was charged where
// it was lent. So the tax does not depend on where the boundary of a CTAP falls. A marked posting still moves the
// balance.
TEST_F(PostingsTest, ACreditAtTheEndOfACTAPMeetsTheLoansOfTheNextCTAPOfThePeriod) {
    struct Entry {
        long date;
        double amount;
        DOVU_ACCOUNT account{727, 2};
        bool marked = false;
    };
    const struct {
        const char* working;
        long start, end;
        std::vector<Entry> postings;
        double preSplit, outstanding, tax;
    } cases[] = {
        {"2,000 still in credit, so nothing is lent: not 3,000 x 33.75% = 1,012.50",
         Day(1, 1, 2023),
         Day(30, 6, 2024),
         {{Day(1, 3, 2023), -5'000}, {Day(1, 3, 2024), 3'000}},
         0,
         0,
         0},
        {"8,000 drawn against a credit of 5,000 lends 3,000: 3,000 x 33.75%",
         Day(1, 1, 2023),
         Day(30, 6, 2024),
         {{Day(1, 3, 2023), -5'000}, {Day(1, 3, 2024), 8'000}},
         0,
         3'000,
         1'012.50},
        {"a debit of 3,000 was charged in the first CTAP: 1,000 x 33.75%",
         Day(1, 1, 2023),
         Day(30, 6, 2024),
         {{Day(1, 3, 2023), 3'000}, {Day(1, 3, 2024), 1'000}},
         0,
         1'000,
         337.50},
        {"a debit brought forward and repaid leaves nothing in credit: 3,000 x 33.75%",
         Day(1, 1, 2023),
         Day(30, 6, 2024),
         {{Day(1, 1, 2023), 5'000, {728, 1}}, {Day(1, 3, 2023), -5'000, {727, 2}, true}, {Day(1, 3, 2024), 3'000}},
         0,
         3'000,
         1'012.50},
        // The second CTAP, 1/1/2022 to 30/6/2022, is split on 6 April. The credit of 5,000 meets the drawings
        // in date order: the 2,000 of 1 March, then 3,000 of the 4,000 of 1 May, when the account goes into
        // debit by 1,000. 1,000 x 33.75%, not 1,000 x 32.5% = 325 as when the credit met the later loan first.
        {"across 6 April 2022 the credit meets the drawings in date order: 1,000 x 33.75%",
         Day(1, 1, 2021),
         Day(30, 6, 2022),
         {{Day(1, 3, 2021), -5'000}, {Day(1, 3, 2022), 2'000}, {Day(1, 5, 2022), 4'000}},
         0,
         1'000,
         337.50},
        // The second CTAP, 1/1/2016 to 30/6/2016, is split on 6 April 2016: the credit of 50,000 meets the 40,000
        // of 1 March and 10,000 of the 40,000 of 1 May. 30,000 x 32.5%, not 30,000 x 25% = 7,500.
        {"across 6 April 2016 the credit meets the drawings in date order: 30,000 x 32.5%",
         Day(1, 1, 2015),
         Day(30, 6, 2016),
         {{Day(1, 3, 2015), -50'000}, {Day(1, 3, 2016), 40'000}, {Day(1, 5, 2016), 40'000}},
         0,
         30'000,
         9'750},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.working);
        StartCompany(c.start, c.end);
        const Director ames = AddDirector("Ames");
        for (const Entry& entry : c.postings) {
            const long number = Post(ames, entry.date, entry.amount, entry.account);
            if (entry.marked) {
                ASSERT_EQ(ap_update_account_posting_flags(client.InternalId(), 0, number, kMark), 1);
            }
        }
        EXPECT_EQ(LineOf(ames, CTAP_SECOND)->GetLoanOutstandingPreSplit().GetValue(), c.preSplit);
        EXPECT_EQ(Outstanding(ames, CTAP_SECOND), c.outstanding);
        EXPECT_EQ(Page(CTAP_SECOND)->GetCorpLoansTotals().GetTaxDue(LOAN_TOTAL_WHOLE), c.tax);
    }

    // The same ledger over two periods of twelve months, the credit brought forward into the second, gives the same.
    StartCompany(Day(1, 1, 2023), Day(31, 12, 2023));
    period = AddAccountPeriod(client, Day(31, 12, 2024));
    const Director ames = AddDirector("Ames");
    Post(ames, Day(1, 1, 2024), -5'000, kBroughtForward);
    Post(ames, Day(1, 3, 2024), 3'000);
    EXPECT_EQ(Outstanding(ames), 0);
}

TEST_F(PostingsTest, TheExchangeRateConvertsThePostingsOnce) {
    const Director ames = AddDirector("Ames");
    Post(ames, kJune, 1'001);
    for (const auto& [rate, pounds] : {std::pair(2.0, 501), {1.25, 801}, {0, 1'001}}) {
        const auto exchange = Broker::GetExchangeRate(client, period, CTAP_FIRST);
        exchange->SetExchangeRate(rate);
        ASSERT_TRUE(exchange->EnsurePersisted());
        Broker::Event(Broker::EVENT_CLIENT_DETAILS_CHANGED, client);
        EXPECT_EQ(Outstanding(ames), pounds) << rate;
        ASSERT_TRUE(Loans()->EnsurePersisted());
    }
}

// At the least exchange rate, a millionth, a drawing of 10 billion would be 10^16 pounds, more than a double holds
// to the penny: the page is not read, and the report names the posting and the rate, not a column of the page.
TEST_F(PostingsTest, APostingThatTheRateMakesTooLargeIsAFaultOfTheRead) {
    const Director ames = AddDirector("Ames");
    Post(ames, kJune, 1e10);
    const auto exchange = Broker::GetExchangeRate(client, period, CTAP_FIRST);
    exchange->SetExchangeRate(kLeastExchangeRate);
    ASSERT_TRUE(exchange->EnsurePersisted());
    Broker::Event(Broker::EVENT_CLIENT_DETAILS_CHANGED, client);

    const auto unread = Loans();
    EXPECT_FALSE(unread->IsPopulated());
    EXPECT_TRUE(unread->ReadFaulted());
    EXPECT_THAT(TakeReports(), testing::ElementsAre(testing::Field(
                                   &ErrorReport::message,
                                   testing::HasSubstr("10000000000 at the exchange rate 1e-06 is 1e+16 pounds"))));
    EXPECT_FALSE(unread->EnsurePersisted());
    TakeReports();

    exchange->SetExchangeRate(1.25);
    ASSERT_TRUE(exchange->EnsurePersisted());
    Broker::Event(Broker::EVENT_CLIENT_DETAILS_CHANGED, client);
    EXPECT_EQ(Outstanding(ames), 8'000'000'000);
}

TEST_F(PostingsTest, ThePreviousPeriodMarkHoldsOnlyOnALaterCreditAndSurvivesASave) {
    const Director ames = AddDirector("Ames");
    Post(ames, Day(1, 1, 2023), -100, kBroughtForward);
    Post(ames, kJune, 1'000);
    Post(ames, kJune, -400);
    EXPECT_EQ(Outstanding(ames), 500);
    for (auto& posting : LineOf(ames)->GetPostingCollection()) posting.set_flags(kMark | 1);
    EXPECT_EQ(Outstanding(ames), 900);

    RefuseWrites("LedgerPosting", "row.amount = -400");
    EXPECT_FALSE(Loans()->EnsurePersisted());
    EXPECT_THAT(TakeReports(), testing::SizeIs(1));
    EXPECT_EQ(Sql("SELECT sum(flags) FROM LedgerPosting"), "0");
    AllowWrites("LedgerPosting");
    ASSERT_TRUE(Loans()->EnsurePersisted());

    // Only the mark is the library's to store: the other bits that the host set on the postings are not.
    EXPECT_EQ(Sql("SELECT flags FROM LedgerPosting ORDER BY Number"), "0\n0\n33554432");
    Restart();
    EXPECT_EQ(Outstanding(ames), 900);
}

TEST_F(PostingsTest, ASaveChangesOnlyTheMarkAndKeepsWhatTheLedgerSetSinceTheRead) {
    const Director ames = AddDirector("Ames");
    const auto post = [&](double amount) {
        NewPosting posting{client, ames.person, {727, 2}, kJune, amount};
        posting.details.flags = 4;
        return AddPosting(posting);
    };
    const long loan = post(1'000), repayment = post(-400), settled = post(-100);
    auto& postings = LineOf(ames)->GetPostingCollection();

    // After the read, the ledger sets a bit of its own on two postings and clears one on the third.
    ASSERT_EQ(ap_update_account_posting_flags(client.InternalId(), 0, loan, 12), 1);
    ASSERT_EQ(ap_update_account_posting_flags(client.InternalId(), 0, repayment, 12), 1);
    ASSERT_EQ(ap_update_account_posting_flags(client.InternalId(), 0, settled, 0), 1);
    postings.at(1).set_flags(postings.at(1).get_flags() | kMark);
    ASSERT_TRUE(Loans()->EnsurePersisted());
    const auto stored = [&] { return Sql("SELECT Number, flags FROM LedgerPosting ORDER BY Number"); };
    const auto row = [](long number, long flags) { return std::to_string(number) + "|" + std::to_string(flags); };
    EXPECT_EQ(stored(), row(loan, 12) + "\n" + row(repayment, 12 | kMark) + "\n" + row(settled, 0));

    // Clearing the mark again leaves the ledger's bits as they are then.
    ASSERT_EQ(ap_update_account_posting_flags(client.InternalId(), 0, repayment, 8 | kMark), 1);
    postings.at(1).set_flags(4);
    ASSERT_TRUE(Loans()->EnsurePersisted());
    EXPECT_EQ(stored(), row(loan, 12) + "\n" + row(repayment, 8) + "\n" + row(settled, 0));
}

TEST_F(PostingsTest, NeitherTheNextPeriodNorAnEarlierTermOfOfficeUndoesAMark) {
    const Director ames = AddDirector("Ames", 1, Day(1, 1, 2023));
    AddInvolvement({client, ames.person, Day(1, 1, 2015), Day(31, 12, 2018), 2});
    Post(ames, kJune, -400);
    const auto next = Broker::GetCorpLoansCollection(client, AddAccountPeriod(client, Day(31, 12, 2024)));

    LineOf(ames)->GetPostingCollection().at(0).set_flags(kMark);
    ASSERT_TRUE(Loans()->EnsurePersisted());
    ASSERT_TRUE(next->EnsurePersisted());
    Restart();
    EXPECT_TRUE(LineOf(ames)->GetPostingCollection().at(0).IsRefersToPreviousPeriodSet());
}

TEST_F(PostingsTest, TwoTermsOfOfficeInOneCTAPAreTaxedOnce) {
    const Director ames = AddDirector("Ames", 1, Day(1, 9, 2023));
    AddInvolvement({client, ames.person, Day(1, 1, 2015), Day(31, 3, 2023), 2});
    Post(ames, Day(1, 2, 2023), 1'000);
    Post(ames, Day(1, 10, 2023), -400);
    EXPECT_EQ(Page()->GetCorpLoansTotals().GetTotalLoanOutstanding(LOAN_TOTAL_WHOLE), 600);

    LineOf(ames)->GetPostingCollection().at(1).set_flags(kMark);
    ASSERT_TRUE(Loans()->EnsurePersisted());
    Restart();
    EXPECT_EQ(Outstanding(ames), 1'000);
    EXPECT_EQ(Page()->GetCorpLoansTotals().GetTaxDue(LOAN_TOTAL_WHOLE), 337.5);
}

TEST_F(PostingsTest, ClearDirectorPostingsBringsInNewPostingsAndDirectors) {
    const Director ames = AddDirector("Ames");
    Post(ames, kJune, 1'000);
    const auto held = LineOf(ames);
    Post(ames, kJune, 200);
    const Director bell = AddDirector("Bell");
    EXPECT_EQ(Outstanding(ames), 1'000);

    EXPECT_TRUE(Broker::clearDirectorPostings(client));
    EXPECT_EQ(Page()->GetCorpLoansTotals().GetTaxDue(LOAN_TOTAL_WHOLE), 405);
    EXPECT_TRUE(LineOf(bell));
    EXPECT_EQ(held->GetLoanOutstanding().GetValue(), 1'000);
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
