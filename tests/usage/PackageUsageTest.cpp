/*
 * Checks which clients the package usage lists name for a year, and that the record file and the
 * record classes work on the same stored rows. Non-resident clients come from their records,
 * limited company clients from AddPackageClient, and the business tax list joins the two.
 */
#include <taxation/platform/RecordFile.h>
#include <taxation/usage/ClientDataFlags.h>
#include <taxation/usage/PackageUsage.h>
#include <taxation/usage/Telemetry.h>

#include <tests/usage/NonResidentRecords.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

using testing::ElementsAre;
using PackageUsageTest = TaxationTest;

TEST_F(PackageUsageTest, TheListAndTheCounterFindARecordOfTheYearUnderAnyType) {
    const struct {
        std::vector<TypeAndYear> records;
        // True where some record has exactly the year 2024, whatever its type; years on both sides
        // of it are not enough.
        bool listed;
    } cases[] = {
        {{}, false},
        {{{1, 2023}, {1, 2024}, {1, 2025}}, true},
        {{{1, 2023}, {1, 2025}}, false},
        {{{1, 2024}, {1, 2024}, {2, 2024}}, true},
        {{{1, 2010}, {1, 2030}, {2, 2025}, {3, 2022}, {3, 2024}}, true},
        {{{7, 2023}}, false},
        {{{7, 2024}}, true},
        {{{1, 2025}}, false},
    };
    std::list<KOMA_INT_REF> expected;
    for (const auto& c : cases) {
        const KOMA_INT_REF business = AddNonResident(c.records);
        if (c.listed) expected.push_back(business);
    }
    // Compares order as well: clients come in the order they were added, and the one with three
    // records of 2024 appears once.
    EXPECT_EQ(Broker::GetNonResidentPackageUsage(2024)->GetClientsInUse(), expected);
    EXPECT_EQ(NONRES_GetTotalNumberOfClients(2024), 4);
}

TEST_F(PackageUsageTest, ABusinessInBothListsCountsOnce) {
    // No clients is a valid, populated answer, unlike the unreadable list in the next test. It
    // must not stick either, since 2024 is asked for again below.
    EXPECT_TRUE(Broker::GetBusinessTaxPackageUsage(2024)->IsPopulated());
    EXPECT_EQ(Broker::GetBusinessTaxPackageUsage(2024)->GetNumberOfClientsInUse(), 0);

    const KOMA_INT_REF company = AddBusiness({}), both = AddNonResident({{1, 2024}}),
                       abroad = AddNonResident({{1, 2024}});
    for (const KOMA_INT_REF& client : {both, company, both}) ASSERT_TRUE(AddPackageClient(client));

    // Added as both, company, both, yet listed once each with the client created first in front.
    EXPECT_THAT(Broker::GetLimitedCompanyPackageUsage()->GetClientsInUse(), ElementsAre(company, both));
    EXPECT_THAT(Broker::GetBusinessTaxPackageUsage(2023)->GetClientsInUse(), ElementsAre(company, both));
    EXPECT_THAT(Broker::GetBusinessTaxPackageUsage(2024)->GetClientsInUse(), ElementsAre(company, both, abroad));
}

TEST_F(PackageUsageTest, AListWithAnUnreadablePartIsNotPopulated) {
    for (const char* table : {"NonResidentCompanyBase", "RecordFile"}) {
        BreakTable(table);
        EXPECT_FALSE(Broker::GetBusinessTaxPackageUsage(2024)->IsPopulated()) << table;
        EXPECT_THAT(TakeReports(), testing::SizeIs(1));
        // Mended before the next round, so that just one of the two sources is unreadable at a
        // time.
        MendTable(table);
    }
}

TEST_F(PackageUsageTest, TheNonResidentFileHoldsTheWholeFamily) {
    const KOMA_INT_REF business{ClientKind::Business, 7};
    RecordFile file({"QARN7000.NQL", 2020, 20}, "test");
    for (const int recordType : {3, 1000}) {
        file.SetKey(7, recordType, 2024);
        ASSERT_TRUE(file.Put(&kEndOfFields));
    }
    // Only type 3 lands in this table; the record of type 1000 is found through the data flags
    // class below.
    EXPECT_EQ(Sql("SELECT * FROM NonResidentCompanyBase"), "7|3|2024|0|0|0");
    EXPECT_TRUE(Broker::GetNonResidentDataFlags(business, 2024)->IsPopulated());

    ASSERT_TRUE(CNonResidentDataFlags::Create(business, 2025)->EnsurePersisted());
    // Goes on from the last key set, 7/1000/2024, so the next greater one is the 2025 record just
    // stored through the class.
    ASSERT_TRUE(file.Do(FileOperation::GetGreater));
    EXPECT_EQ(file.RecordAt<std::int32_t>(0), 7);
    EXPECT_EQ(file.RecordAt<std::int32_t>(8), 2025);
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
