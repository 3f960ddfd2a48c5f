/*
 * Exercises record files that are found by name and ordered by a binary key: walks, partial
 * writes, refusals and failed reads. Do answers false for a plain miss and for a fault alike, so
 * the tests turn to TakeReports and ReadScope to tell them apart.
 */
#include <taxation/platform/RecordFile.h>
#include <taxation/platform/Transaction.h>

#include <tests/support/Fixture.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

using RecordFileTest = TaxationTest;
using std::int32_t;

constexpr auto kCreate = RecordFile::IfMissing::Create;

bool Add(RecordFile& file, int32_t first, int32_t second) {
    file.SetKey(first, second);
    return file.Put(&kEndOfFields);
}

TEST_F(RecordFileTest, WalksIntegerKeysInNumericOrder) {
    RecordFile file({"Keys.NQL", 16, 8}, "test", kCreate);
    // Its key 5, 5 would show up between 1, 256 and 256, 0 if a walk strayed into another file.
    RecordFile neighbour({"later.nql", 16, 8}, "test", kCreate);
    // Compared as raw little-endian bytes, 65536 and 256 would sort before 1, and -1 last; the
    // walk must give -1, 1, 1, 256, 65536.
    ASSERT_TRUE(Add(file, 65536, 0) && Add(file, 1, 256) && Add(file, 256, 0) && Add(file, -1, 0) && Add(file, 1, 2));
    ASSERT_TRUE(Add(neighbour, 5, 5));

    // Opened without kCreate and in other letter case, so it has to find the existing file.
    RecordFile sameFile({"keys.nql", 16, 8}, "test");
    std::vector<std::pair<int, int>> keys;
    sameFile.SetKey(int32_t{-5});
    while (sameFile.Do(FileOperation::GetGreater)) {
        keys.emplace_back(sameFile.KeyAt<int32_t>(0), sameFile.RecordAt<int32_t>(4));
    }
    EXPECT_EQ(keys, (decltype(keys){{-1, 0}, {1, 2}, {1, 256}, {256, 0}, {65536, 0}}));

    sameFile.SetKey(int32_t{256});
    ASSERT_TRUE(sameFile.Do(FileOperation::GetGreaterOrEqual));
    EXPECT_EQ(sameFile.KeyAt<int32_t>(0), 256);
    ASSERT_TRUE(sameFile.Do(FileOperation::Delete));
    EXPECT_FALSE(sameFile.Do(FileOperation::GetEqual));
}

TEST_F(RecordFileTest, WritingSomeFieldsKeepsTheOthers) {
    RecordFile file({"fields.nql", 64, 4}, "test", kCreate);
    char name[8] = "Plant";
    int32_t word = 7;
    const FieldEntry both[] = {{1, sizeof name, kTextField, name}, {2, 4, kNumberField, &word}, kEndOfFields};
    const FieldEntry* wordOnly = both + 1;
    file.SetKey(int32_t{1});
    ASSERT_TRUE(file.Put(both));
    // Zero is a value to store, not a missing field; word is set to -1 before the read to prove
    // that the 0 comes back.
    word = 0;
    ASSERT_TRUE(file.Put(wordOnly));

    char shortName[4] = "???";
    word = -1;
    const FieldEntry read[] = {{1, sizeof shortName, kTextField, shortName}, *wordOnly, kEndOfFields};
    ASSERT_TRUE(file.Do(FileOperation::GetEqual));
    get_fac2(file.Handle(), read);
    EXPECT_STREQ(shortName, "Pla");
    EXPECT_EQ(word, 0);

    // With word at 0, the extra length comes from the name still held; once that is emptied too,
    // nothing but an empty record is left.
    EXPECT_GT(update_fac2(wordOnly, file.Handle()), kEmptyRecordLength);
    name[0] = '\0';
    EXPECT_EQ(update_fac2(both, file.Handle()), kEmptyRecordLength);
}

TEST_F(RecordFileTest, RefusesWhatCannotBeDone) {
    RecordFile missing({"missing.nql", 8, 4}, "test");
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_FALSE(missing.Do(FileOperation::GetGreater));

    RecordFile file({"file.nql", 8, 8}, "test", kCreate);
    EXPECT_FALSE(RecordFile({"file.nql", 8, 4}, "key too short").IsOpen());
    ASSERT_TRUE(Add(file, 1, 1));
    EXPECT_FALSE(file.Do(FileOperation::Insert));
    EXPECT_THAT(TakeReports(), testing::SizeIs(1));
}

TEST_F(RecordFileTest, AFailedReadIsReportedAndFailsTheReadAroundIt) {
    RecordFile file({"file.nql", 8, 8}, "Walker", kCreate);
    // Broken only after the file is open, so that the read fails and not the opening.
    BreakTable("RecordFileEntry");

    const ReadScope scope;
    EXPECT_FALSE(file.Do(FileOperation::GetGreater));
    EXPECT_TRUE(scope.Faulted());
    EXPECT_THAT(TakeReports(), testing::ElementsAre(testing::Field(&ErrorReport::source, "Walker")));
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
