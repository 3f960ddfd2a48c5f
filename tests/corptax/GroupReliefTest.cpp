/*
 * Checks that group relief values survive saving, copying, restarts and database faults. Page asks
 * the Broker for the shared object of a tax period, and StoreProfit changes and saves the one for
 * the first period. Because the Broker hands out the same object again, a value that could not be
 * saved is still there on the next request. The fault tests rely on this, and on the order in
 * which a table is broken, used and mended.
 */
#include <taxation/corptax/GroupReliefValues.h>

#include <tests/support/RoundTrip.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr const char* kTable = "Corporations_GroupReliefValues";

class GroupReliefTest : public TaxationTest {
public:
    counted_ptr<CGroupReliefValues> Page(CTAPNo ctap = CTAP_FIRST) {
        return Broker::GetGroupReliefValues(client, 5, ctap);
    }

    bool StoreProfit(double profit) {
        const auto page = Page();
        page->SetProfitWithoutGroupRelief(profit);
        return page->EnsurePersisted();
    }

    // The same in every instance of the fixture, so work run in another process reaches the same
    // record.
    const KOMA_INT_REF client{ClientKind::Business, 12};
};

// The lambda captures nothing; the fixture and the profit reach it as arguments.
const ProcessWork<GroupReliefTest, double> kStoreProfit([](GroupReliefTest& test, double profit) {
    return test.StoreProfit(profit);
});

TEST_F(GroupReliefTest, RoundTrips) {
    ExpectRoundTrip([&] { return CGroupReliefValues::Create(client, 5, CTAP_THIRD); },
                    EACH_FIELD(GROUP_RELIEF_VALUES_FIELDS));
}

TEST_F(GroupReliefTest, WhatOneProcessStoresTheNextReads) {
    InAnotherProcess(kStoreProfit, 1234.56);

    EXPECT_EQ(Page()->GetProfitWithoutGroupRelief(), 1234.56);
    EXPECT_EQ(Page(), Page());
    EXPECT_FALSE(Page(CTAP_SECOND)->IsPopulated());
    // CTAP_FIRST is stored as number 6. The single row also shows that asking for the second
    // period stored nothing.
    EXPECT_EQ(Sql("SELECT BusinessNumber, AccountPeriod, CTAPNumber, RecordType, Sequence, ProfitLessGroupRelief "
                  "FROM Corporations_GroupReliefValues"),
              "12|5|6|250|0|1234.56");
}

TEST_F(GroupReliefTest, CloneAndCopyTakeTheValues) {
    ASSERT_TRUE(StoreProfit(100));
    const auto clone = Page()->Clone();
    EXPECT_FALSE(clone->IsPopulated());
    clone->SetProfitWithoutGroupRelief(clone->GetProfitWithoutGroupRelief() + 1);
    EXPECT_EQ(Page()->GetProfitWithoutGroupRelief(), 100);

    const auto other = Page(CTAP_SECOND);
    other->Copy(clone);
    // An empty pointer leaves the values as they are, so 101 from the clone remains, under the
    // page's own period number.
    other->Copy({});
    EXPECT_EQ(other->GetProfitWithoutGroupRelief(), 101);
    EXPECT_EQ(other->GetCTAPNo(), CTAP_SECOND);
}

TEST_F(GroupReliefTest, ARefusedSaveIsReportedAndCanBeTriedAgain) {
    ASSERT_TRUE(StoreProfit(100));
    RefuseWrites(kTable);
    EXPECT_FALSE(StoreProfit(200));
    EXPECT_THAT(TakeReports(), testing::SizeIs(1));

    AllowWrites(kTable);
    // The shared page still holds the refused 200, so saving again needs no new value. Restart
    // then makes sure that the figure comes from the database.
    EXPECT_TRUE(Page()->EnsurePersisted());
    Restart();
    EXPECT_EQ(Page()->GetProfitWithoutGroupRelief(), 200);
}

TEST_F(GroupReliefTest, AFailedReadIsReportedAndItsBlanksAreNeverSaved) {
    ASSERT_TRUE(StoreProfit(100));
    BreakTable(kTable);
    const auto page = Page();
    EXPECT_FALSE(page->IsPopulated());
    EXPECT_THAT(TakeReports(), testing::SizeIs(1));

    MendTable(kTable);
    // The table works again, but this page was never read, and saving its blanks would overwrite
    // the stored 100.
    EXPECT_FALSE(page->EnsurePersisted());
    EXPECT_THAT(TakeReports(), testing::SizeIs(1));

    // This request reads the shared page again, which is why the same pointer can be saved on the
    // next line.
    EXPECT_EQ(Page()->GetProfitWithoutGroupRelief(), 100);
    EXPECT_TRUE(page->EnsurePersisted());
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
