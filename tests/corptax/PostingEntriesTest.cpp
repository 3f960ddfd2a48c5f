/*
 * Checks which posting entries a client's collection counts, and that finding none is a successful
 * read. Entries are added first, then looked up through the Broker by client and chart.
 */
#include <taxation/corptax/PostingEntries.h>
#include <taxation/platform/records/PostingEntryRecords.h>

#include <tests/support/Fixture.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

using PostingEntriesTest = TaxationTest;

TEST_F(PostingEntriesTest, APostedPeriodHasAnEntryInItsOwnClientsCollection) {
    const KOMA_INT_REF client = AddBusiness({.chart = "LTD1"}), other = AddBusiness({.chart = "LTD1"});
    const long first = AddPostingEntry(client, 1), second = AddPostingEntry(client, 2),
               others = AddPostingEntry(other, 3);
    ASSERT_NE(first, 0);
    // Adding an entry again for the same period returns the number it already has, so the
    // collection below holds 2 entries and not 3.
    EXPECT_EQ(AddPostingEntry(client, 1), first);
    EXPECT_EQ(Broker::GetAPPosting(client, 2)->GetPostingEntryNumber(), second);

    const auto entries = Broker::GetBusinessTaxPostingEntryCollection(client, "LTD1");
    EXPECT_EQ(entries->Size(), 2);
    EXPECT_TRUE(entries->GetDoesSerialNoExist(first) && entries->GetDoesSerialNoExist(second));
    EXPECT_FALSE(entries->GetDoesSerialNoExist(others) || entries->GetDoesSerialNoExist(0));

    // This record shares the chart and posting code but has record type 3. The forced read must
    // leave it out, so the size stays 2.
    CBusinessTaxPostingBaseDAO noEntry;
    noEntry.SetChartName("LTD1");
    noEntry.SetPostingCode(entries->GetPostingCode());
    noEntry.SetRecord_type(3);
    ASSERT_TRUE(noEntry.Update() && entries->EnsurePopulated(true));
    EXPECT_EQ(entries->Size(), 2);
}

TEST_F(PostingEntriesTest, HavingNoEntriesCountsAsRead) {
    const KOMA_INT_REF client = AddBusiness({.chart = "LTD"});
    const auto posting = Broker::GetAPPosting(client, 1);
    ASSERT_NE(AddPostingEntry(client, 1), 0);
    // The posting was got before the entry was added, and this unforced call must leave its number
    // at 0.
    EXPECT_TRUE(posting->EnsurePopulated());
    EXPECT_EQ(posting->GetPostingEntryNumber(), 0);

    for (const char* chart : {"LTD", "NONE"}) {
        const auto entries = Broker::GetBusinessTaxPostingEntryCollection(client, chart);
        EXPECT_TRUE(entries->IsPopulated());
        EXPECT_EQ(entries->Size(), 0) << chart;
    }
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
