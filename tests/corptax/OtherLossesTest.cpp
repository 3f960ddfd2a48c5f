/*
 * Checks three loss pages that each spread their fields over several database records, some of
 * them shared between pages. Read creates a fresh page for the second tax period, while the tests
 * that go through the Broker choose their own. Together the tests show that a page is read and
 * saved as a whole: a missing record empties it, and a refused one undoes the rest. Pages that
 * share a record must still leave each other's columns alone.
 */
#include <taxation/corptax/CorpLoanRelationDeficits.h>
#include <taxation/corptax/CorpOtherLosses.h>
#include <taxation/corptax/CorpPropertyLosses.h>

#include <tests/support/RoundTrip.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr KOMA_INT_REF kClient{ClientKind::Business, 12};
constexpr long kPeriod = 5;

using OtherLossesTest = TaxationTest;

template <class Page>
counted_ptr<Page> Read() {
    // Every call gives a new object, so a second Read sees what was saved and not what an earlier
    // page holds in memory.
    return counted_ptr(Page::Create(kClient, kPeriod, CTAP_SECOND));
}

TEST_F(OtherLossesTest, EveryPageRoundTrips) {
    ExpectRoundTrip(Read<CCorpLoanRelationDeficits>, EACH_FIELD_OF(LOAN_DEFICITS_SCHEDULE_DIII_FIELDS(TEST_FIELD)
                                                                       LOAN_DEFICITS_RELIEFS_FIELDS(TEST_FIELD)));
    ExpectRoundTrip(Read<CCorpOtherLosses>, EACH_FIELD_OF(OTHER_LOSSES_SCHEDULE_DVI_FIELDS(TEST_FIELD)
                                                              OTHER_LOSSES_ARISING_FIELDS(TEST_FIELD)));
    ExpectRoundTrip(Read<CCorpPropertyLosses>, EACH_FIELD_OF(PROPERTY_LOSSES_SCHEDULE_A_FIELDS(TEST_FIELD)
                                                                 PROPERTY_LOSSES_RELIEFS_FIELDS(TEST_FIELD)
                                                                     PROPERTY_LOSSES_SURRENDER_FIELDS(TEST_FIELD)));
}

TEST_F(OtherLossesTest, DeficitsAndPropertyLossesKeepEachOthersColumns) {
    for (const CTAPNo ctap : {CTAP_FIRST, CTAP_SECOND}) {
        const auto deficits = Broker::GetCorporationLoanRelationDeficits(kClient, kPeriod, ctap);
        const auto property = Broker::GetCorporationPropertyLosses(kClient, kPeriod, ctap);
        deficits->SetNonTradeDeficitsOriginal(1);
        deficits->SetGroupRelief(2);
        property->SetLessUtilised(3);
        property->SetLessSurrenderedToGroup(4);
        // The order is reversed for the second period, so each page once creates the shared rows
        // and once finds them already there. The && operator fixes which save runs first.
        ASSERT_TRUE(ctap == CTAP_FIRST ? deficits->EnsurePersisted() && property->EnsurePersisted()
                                       : property->EnsurePersisted() && deficits->EnsurePersisted());
    }
    // Two rows, one for each period, show that the pages met in the same row instead of adding
    // their own.
    EXPECT_EQ(Sql("SELECT CT600_NonTradeDeficits, CT600_ScheduleALosses FROM Corporations_CT600_DedRel"),
              "1.0|3.0\n1.0|3.0");
    EXPECT_EQ(Sql("SELECT CT600_ScheduleC1Part1_LoanRelationships, CT600_ScheduleC1Part1_ExcessScheduleA "
                  "FROM Corporations_CT600_ScheduleC1Part1"),
              "2.0|4.0\n2.0|4.0");
    // The 4 surrendered to the group is stored twice, here and in the schedule checked above.
    EXPECT_EQ(Sql("SELECT CT600_ScheduleALossesD_GS FROM Corporations_CT600_ScheduleALossesD"), "4.0\n4.0");
}

TEST_F(OtherLossesTest, APageWithOneRecordMissingReadsAsEmpty) {
    const auto page = Read<CCorpOtherLosses>();
    page->SetBroughtForward(100);
    ASSERT_TRUE(page->EnsurePersisted());
    EXPECT_EQ(Read<CCorpOtherLosses>()->GetBroughtForward(), 100);

    Sql("DELETE FROM Corporations_CT600_Losses");
    // Passing true reads again although the page already holds values. The failed read resets
    // them, so the earlier 100 does not linger.
    EXPECT_FALSE(page->EnsurePopulated(true));
    EXPECT_EQ(page->GetBroughtForward(), 0);
}

TEST_F(OtherLossesTest, ARefusedRecordUndoesTheOthers) {
    RefuseWrites("Corporations_CT600_ScheduleC1Part1");
    EXPECT_FALSE(Read<CCorpPropertyLosses>()->Persist());
    EXPECT_THAT(TakeReports(), testing::SizeIs(1));
    // The refused record is in another table, yet this one must stay empty too, because the
    // records are saved together or not at all.
    EXPECT_EQ(Sql("SELECT count(*) FROM Corporations_CT600_ScheduleALossesD"), "0");
}

TEST_F(OtherLossesTest, AFaultWhileThePageIsCreatedIsReportedNotThrown) {
    BreakTable("Corporations_CT600_Losses");
    // The Broker still returns a page that can be used, only unpopulated, so the fault shows in
    // IsPopulated and in the reports.
    EXPECT_FALSE(Broker::GetCorporationOtherLosses(kClient, kPeriod, CTAP_FIRST)->IsPopulated());
    EXPECT_THAT(TakeReports(), testing::Contains(testing::Field(&ErrorReport::line, 66)));
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
