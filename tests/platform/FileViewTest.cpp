/*
 * Checks that a record file can serve as a view of ordinary SQL tables. Rows stored through the
 * fixture are read back as bytes at fixed offsets of the file's record, and changes made through
 * the file are checked in the tables with Sql. SetKey chooses the position before a Do or Put, and
 * a successful Do fills the record that RecordAt and get_fac then read.
 */
#include <taxation/platform/RecordFile.h>

#include <tests/support/Fixture.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

using FileViewTest = TaxationTest;
using std::int16_t;
using std::int32_t;

const FileLayout kBusinesses{"QARN1201.nql", 61, 43};
const FileLayout kInvolvements{"qarn2021.nql", 388, 15, 1};

TEST_F(FileViewTest, TheBusinessFileShowsTheBusinessRecords) {
    AddBusiness({});
    const KOMA_INT_REF firm = AddBusiness({.name = "Ash & Birch", .companyType = CompanyType::Partnership});

    RecordFile file(kBusinesses, "test");
    file.SetKey(static_cast<int32_t>(firm.InternalId()));
    ASSERT_TRUE(file.Do(FileOperation::GetEqual));
    EXPECT_EQ(file.RecordAt<int16_t>(45), CompanyType::Partnership);

    // Only the byte at 45 is set, the low byte of the little-endian short read above; the type
    // becomes 3 and Update leaves the name as it was.
    file.Handle()->record[45] = CompanyType::SoleTrade;
    ASSERT_TRUE(file.Do(FileOperation::Update));
    EXPECT_EQ(Sql("SELECT Name, Bus_type FROM BusinessBase WHERE Business_no = 2"), "Ash & Birch|3");

    file.SetKey(int32_t{99});
    EXPECT_FALSE(file.Do(FileOperation::GetEqual));
}

TEST_F(FileViewTest, TheInvolvementFileIsWalkedByBusinessAndType) {
    const KOMA_INT_REF earlier = AddBusiness({}), firm = AddBusiness({}), later = AddBusiness({});
    EXPECT_EQ(AddInvolvement({.business = firm, .started = 100, .ended = 200}), 1);
    AddInvolvement({.business = later, .started = 300});
    AddInvolvement({.business = earlier, .started = 400});
    AddInvolvement({.business = firm, .started = 500, .type = 1});
    AddInvolvement({.business = firm, .started = 600, .type = 3});
    AddInvolvement({.business = firm, .started = 700});

    RecordFile file(kInvolvements, "test");
    int32_t ended = -1;
    // Starts as "?", so the empty string at the end proves that get_fac wrote to it.
    char unmapped[41] = "?";
    const FieldEntry fields[] = {{101, 4, kNumberField, &ended}, {102, 41, kTextField, unmapped}, kEndOfFields};
    std::vector<std::array<long, 4>> walked;
    // The walk starts after this partial key, so it passes over business 1 and the firm's type 1.
    // It does not stop at the firm's end: type 3 and business 3 follow, and a caller that wants
    // one firm must compare keys.
    file.SetKey(firm, kDirectorOrPartner);
    while (file.Do(FileOperation::GetGreater)) {
        get_fac(fields, file.Handle(), 30);
        EXPECT_EQ(file.RecordAt<std::uint8_t>(0), ClientKind::Business);
        walked.push_back({file.RecordAt<int32_t>(1), file.RecordAt<int16_t>(10), file.RecordAt<int32_t>(16), ended});
    }
    EXPECT_EQ(walked, (decltype(walked){{2, 2, 100, 200}, {2, 2, 700, 0}, {2, 3, 600, 0}, {3, 2, 300, 0}}));
    EXPECT_STREQ(unmapped, "");
}

TEST_F(FileViewTest, WritingAFieldKeepsTheOtherColumns) {
    const KOMA_INT_REF firm = AddBusiness({});
    const long number = AddInvolvement({.business = firm, .involved = AddPerson({}), .started = 100, .acOrder = 7});

    RecordFile file(kInvolvements, "test");
    int32_t ended = 250;
    const FieldEntry fields[] = {{101, 4, kNumberField, &ended}, kEndOfFields};
    file.SetKey(firm, kDirectorOrPartner, static_cast<int32_t>(number));
    ASSERT_TRUE(file.Put(fields));
    EXPECT_EQ(Sql("SELECT Involved_id, Date_started, END_DATE, AC_ORDER FROM Involvements_Default"), "2|100|250|7");
}

TEST_F(FileViewTest, ANewRecordGetsItsKeyWhereTheRecordHoldsIt) {
    RecordFile file(kInvolvements, "test");
    file.SetKey(KOMA_INT_REF(ClientKind::Business, 8), kDirectorOrPartner, int32_t{5});
    // With no fields listed, the key alone makes the row: 8, 2 and 5 reach their columns and
    // Involved_id becomes 0.
    ASSERT_TRUE(file.Put(&kEndOfFields));
    EXPECT_EQ(Sql("SELECT Business_id, Type, Involvement_no, Involved_id FROM Involvements_Default"), "8|2|5|0");
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
