/*
 * Tests how records reach an SQLite database and what Save guarantees when something goes wrong. A
 * small family of sample records is written and read through the library, while Sql looks at the
 * same tables, or changes them, from a second connection as another program would. Faults end up
 * as reports, which TakeReports hands over and clears, and Restart makes the next use open the
 * store afresh. Helper processes cover what one process cannot show: sudden ends, a full disk and
 * simultaneous starts.
 */
#include <taxation/platform/Record.h>
#include <taxation/platform/Transaction.h>
#include <taxation/platform/records/BusinessTaxAPRecords.h>

#include <tests/support/Fixture.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace Dovu::BusinessRules::Taxation {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// The order of this list is the order of the key: client, then type, then line. Queries sort by
// it, so changing it changes their results.
#define SAMPLE_KEY(COLUMN)       \
    COLUMN(KOMA_INT_REF, Client) \
    COLUMN(short, RecordType)    \
    COLUMN(long, Line)

// RecordType tells the family's members apart, 7 for CSampleDAO and 3 for CMarkerDAO, which lets
// one query return both although each has its own table.
class CSampleBaseDAO : public CDOVUBaseDAO {
    DOVU_KEY(CSampleBaseDAO, SAMPLE_KEY)
    DOVU_TYPE_COLUMN(RecordType)
};
DOVU_QUERY(CSampleDAQuery, CSampleBaseDAO, SAMPLE_KEY);

// Account takes two columns in the table, Account_code and Account_sub.
#define SAMPLE_COLUMNS(COLUMN)    \
    COLUMN(double, Amount)        \
    COLUMN(std::string, Note)     \
    COLUMN(char, Flag)            \
    COLUMN(DOVU_ACCOUNT, Account) \
    COLUMN(KOMA_AUDIT, Created)
DOVU_LOCAL_RECORD(CSampleDAO, CSampleBaseDAO, 7, SAMPLE_COLUMNS);
// Has nothing but its key, so it covers writes that have no other column to store.
DOVU_LOCAL_RECORD(CMarkerDAO, CSampleBaseDAO, 3, DOVU_NO_COLUMNS);
DOVU_DEFINE_RECORD(CSampleDAO)
DOVU_DEFINE_RECORD(CMarkerDAO)

template <class Record = CSampleDAO>
Record At(long line, long client = 1) {
    // Only fills in a key in memory and reads nothing. The type is left out because the class
    // supplies it.
    Record record;
    record.SetClient({ClientKind::Business, client});
    record.SetLine(line);
    return record;
}

// Writes blind: the record is new and was not read, so Update stores all its columns over whatever
// the line held.
bool Write(long line, double amount) {
    auto record = At(line);
    record.SetAmount(amount);
    return record.Update();
}

class StoreTest : public TaxationTest {
protected:
    std::string Rows() { return Sql("SELECT Line, Amount FROM Sample"); }

    /// Whether permissions bind this process, as they do not bind an administrator.
    bool CannotWriteAReadOnlyFile() {
        const std::filesystem::path probe = ScratchDirectory() / "probe";
        std::ofstream(probe) << 'x';
        std::filesystem::permissions(probe, std::filesystem::perms::owner_read);
        // Opening for append needs write permission but does not empty the file, so success here
        // means that the read-only mode was not enforced.
        const bool written = std::ofstream(probe, std::ios::app).is_open();
        // Windows deletes no file that is read-only.
        std::filesystem::permissions(probe, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
        std::filesystem::remove(probe);
        return !written;
    }

    void SetDatabaseWritable(bool writable) {
        constexpr auto kWrites = std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                 std::filesystem::perms::others_write;
        // Adding or removing just the write bits leaves the read permission alone, so the database
        // can still be opened for reading.
        std::filesystem::permissions(
            DatabaseFile(), kWrites,
            writable ? std::filesystem::perm_options::add : std::filesystem::perm_options::remove);
    }
};

TEST_F(StoreTest, KeepsEveryKindOfColumnExactly) {
    // The length is given because the second byte is a null, where a C string would end. The lone
    // \xA3 is not valid UTF-8, and the quote would end a literal if the text were pasted into a
    // statement.
    const std::string note("\xA3\0'; DROP TABLE Sample; --", 26);
    const KOMA_AUDIT stamp{{1, 0, 255, 4, 5, 6, 7, 8, 9, 0}};
    auto written = At(1);
    // Has no effect on the row: the class decides the type, and the query below finds 7, not 99.
    written.SetRecordType(99);
    // The sum is 0.30000000000000004 as a double, so a column that went through shortened decimal
    // text would come back as 0.3 and fail the exact comparison.
    written.SetAmount(0.1 + 0.2);
    written.SetNote(note);
    written.SetFlag('Y');
    written.SetAccount({-5, 2});
    written.SetCreated(stamp);
    ASSERT_TRUE(written.Update());

    Restart();
    auto read = At(1);
    ASSERT_TRUE(read.Read());
    EXPECT_EQ(read.GetAmount(), 0.1 + 0.2);
    EXPECT_EQ(read.GetNote(), note);
    EXPECT_EQ(read.GetFlag(), 'Y');
    EXPECT_EQ(read.GetAccount(), (DOVU_ACCOUNT{-5, 2}));
    EXPECT_EQ(read.GetCreated(), stamp);
    EXPECT_EQ(Sql("SELECT Client_type, Client_id, RecordType, Flag, Account_sub FROM Sample"), "2|1|7|Y|2");

    EXPECT_TRUE(read.Delete());
    // Deleting a record that is already gone succeeds, since nothing is left to remove.
    EXPECT_TRUE(read.Delete());
    EXPECT_FALSE(read.Read());
    // A read that finds nothing clears the columns, so values of an earlier record cannot pass for
    // this one's.
    EXPECT_EQ(read.GetNote(), "");
}

TEST_F(StoreTest, ARecordThatWasReadMovesToItsNewKey) {
    ASSERT_TRUE(Write(1, 10) && Write(2, 20));
    auto record = At(1);
    ASSERT_TRUE(record.Read());

    record.SetLine(2);
    EXPECT_FALSE(record.Update());
    EXPECT_EQ(Rows(), "1|10.0\n2|20.0");

    record.SetLine(3);
    EXPECT_TRUE(record.Update());
    EXPECT_EQ(Rows(), "2|20.0\n3|10.0");

    record.SetLine(4);
    EXPECT_FALSE(record.Read());
    EXPECT_TRUE(record.Update());
    EXPECT_EQ(Rows(), "2|20.0\n3|10.0\n4|0.0");
}

TEST_F(StoreTest, AMoveThatWasUndoneCanBeTriedAgain) {
    ASSERT_TRUE(Write(1, 10));
    auto record = At(1);
    ASSERT_TRUE(record.Read());
    RefuseWrites("Sample", "row.Line = 9");

    EXPECT_FALSE(Save([&] {
        for (const long line : {2, 3}) {
            record.SetLine(line);
            EXPECT_TRUE(record.Update());
        }
        return Write(9, 90);
    }));
    EXPECT_THAT(TakeReports(), SizeIs(1));
    EXPECT_TRUE(record.Update());
    EXPECT_EQ(Rows(), "3|10.0");
}

// A record that moves in memory, as one in a growing vector does, takes with it what an undone save puts
// back, so that its retry writes again rather than take the undone write for stored.
TEST_F(StoreTest, ARecordMovedDuringASaveThatIsUndoneIsWrittenAgain) {
    std::vector<CSampleDAO> records{At(4)};
    records.front().SetAmount(40);
    RefuseWrites("Sample", "row.Line = 9");

    EXPECT_FALSE(Save([&] {
        EXPECT_TRUE(records.front().Update());
        // Twenty more records make the vector reallocate, which moves the first one after its
        // update and before the save is undone.
        for (long line = 10; line < 30; ++line) records.push_back(At(line));
        return Write(9, 90);
    }));
    EXPECT_THAT(TakeReports(), SizeIs(1));
    EXPECT_TRUE(records.front().Update());
    EXPECT_EQ(Rows(), "4|40.0");
}

// Written blind, as another program that knows nothing of line identities writes them, the lines have none.
TEST_F(StoreTest, ALineWithoutAnIdentityIsRemovedOnlyWhileItIsAsItWasRead) {
    ASSERT_TRUE(Write(1, 10) && Write(2, 20) && Write(3, 30));
    auto changed = At(1), unchanged = At(2), gone = At(3);
    ASSERT_TRUE(changed.Read() && unchanged.Read() && gone.Read());
    Sql("UPDATE Sample SET Amount = 11 WHERE Line = 1; DELETE FROM Sample WHERE Line = 3");

    EXPECT_FALSE(changed.DeleteLine("line 1"));
    EXPECT_THAT(TakeReports(),
                ElementsAre(testing::Field(&ErrorReport::message, "line 1 changed in the store since it was read")));
    EXPECT_TRUE(unchanged.DeleteLine("line 2"));
    // A line that somebody else has already deleted counts as removed, because the result asked
    // for holds. Only a line that is there with other contents is refused.
    EXPECT_TRUE(gone.DeleteLine("line 3"));
    EXPECT_EQ(Rows(), "1|11.0");

    // Nor is anything deleted of a line that this never read.
    EXPECT_TRUE(At(1).DeleteLine("line 1"));
    EXPECT_EQ(Rows(), "1|11.0");
}

TEST_F(StoreTest, AnInsertNeverReplacesAStoredRecordAndFailsItsWholeSave) {
    ASSERT_TRUE(Write(1, 10));
    auto fresh = At(2);
    fresh.SetAmount(20);
    EXPECT_TRUE(fresh.Insert());

    auto taken = At(1);
    taken.SetAmount(99);
    EXPECT_FALSE(Save([&] { return Write(3, 30) && taken.Insert("line 1"); }));
    EXPECT_THAT(TakeReports(), ElementsAre(testing::Field(&ErrorReport::message, "line 1 is already stored")));
    EXPECT_FALSE(At(2).Insert());
    EXPECT_THAT(TakeReports(), ElementsAre(testing::Field(&ErrorReport::message, "CSampleDAO is already stored")));
    EXPECT_EQ(Rows(), "1|10.0\n2|20.0");
}

// Another program's trigger may have the store skip a row without an error.
TEST_F(StoreTest, AWriteThatTheStoreSkipsFailsItsSave) {
    ASSERT_TRUE(Write(1, 10));
    auto read = At(1);
    ASSERT_TRUE(read.Read());
    // RAISE(IGNORE) drops the row and lets the statement end without an error, so success of the
    // statement alone does not prove that a row was stored.
    Sql("CREATE TRIGGER skip_insert BEFORE INSERT ON Sample BEGIN SELECT RAISE(IGNORE); END");
    Sql("CREATE TRIGGER skip_update BEFORE UPDATE ON Sample BEGIN SELECT RAISE(IGNORE); END");
    Sql("CREATE TRIGGER skip_marker BEFORE INSERT ON Marker BEGIN SELECT RAISE(IGNORE); END");

    auto fresh = At(2);
    fresh.SetAmount(20);
    auto marker = At<CMarkerDAO>(3);
    read.SetAmount(11);
    const auto notStored = testing::Field(&ErrorReport::message, HasSubstr("the store wrote no row"));
    // The five calls take different routes: a plain insert, a blind write of a new line, an insert
    // of a key alone, an update after a read and a blind write over a stored line. Each has to
    // notice the skipped row for itself.
    EXPECT_FALSE(fresh.Insert());
    EXPECT_FALSE(Write(4, 40));
    EXPECT_FALSE(marker.Insert());
    EXPECT_FALSE(read.Update());
    EXPECT_FALSE(Write(1, 12));  // Written blind, over the stored line.
    EXPECT_THAT(TakeReports(), ElementsAre(notStored, notStored, notStored, notStored, notStored));
    EXPECT_EQ(Rows(), "1|10.0");
    EXPECT_EQ(Sql("SELECT count(*) FROM Marker"), "0");
}

// A removal is a write like any other: one that the store skips leaves the record, so the save is false, as it
// is for a move, which would otherwise leave the record at both keys.
TEST_F(StoreTest, ARemovalThatTheStoreSkipsFailsItsSave) {
    ASSERT_TRUE(Write(1, 10) && Write(2, 20));
    auto removed = At(1);
    auto moved = At(2);
    ASSERT_TRUE(removed.Read() && moved.Read());
    Sql("CREATE TRIGGER skip_delete BEFORE DELETE ON Sample BEGIN SELECT RAISE(IGNORE); END");

    const auto notRemoved = testing::Field(&ErrorReport::message, HasSubstr("the store removed no row"));
    EXPECT_FALSE(removed.Delete());
    moved.SetLine(3);
    EXPECT_FALSE(moved.Update());
    EXPECT_THAT(TakeReports(), ElementsAre(notRemoved, notRemoved));
    EXPECT_EQ(Rows(), "1|10.0\n2|20.0");
    EXPECT_TRUE(At(4).Delete());  // There is nothing to remove.
    EXPECT_THAT(TakeReports(), testing::IsEmpty());
}

TEST_F(StoreTest, AQueryCoversItsFamilyInKeyOrder) {
    // Written out of order on purpose. By key, marker 50 comes before samples 9 and 10 because
    // type 3 precedes type 7, and the marker of client 2 comes last although its line is 1.
    ASSERT_TRUE(Write(10, 0) && Write(9, 0) && At<CMarkerDAO>(50).Update() && At<CMarkerDAO>(1, 2).Update());
    const auto lines = [](CSampleDAQuery& query, QueryOperator match, int limit) {
        query.ExecuteQuery(match, 0, limit);
        std::vector<long> found;
        for (const auto* record : query.ResultsOf<CSampleBaseDAO>()) found.push_back(record->GetLine());
        return found;
    };

    CSampleDAQuery query;
    query.SetClient({ClientKind::Business, 1});
    EXPECT_THAT(lines(query, QUERY_EQUAL, UNLIMITED_RESULTS), ElementsAre(50, 9, 10));
    EXPECT_THAT(lines(query, QUERY_FROM, UNLIMITED_RESULTS), ElementsAre(50, 9, 10, 1));
    EXPECT_THAT(lines(query, QUERY_EQUAL, 1), ElementsAre(50));
    query.SetRecordType(7);
    EXPECT_THAT(lines(query, QUERY_EQUAL, UNLIMITED_RESULTS), ElementsAre(9, 10));
    query.SetLine(11);
    EXPECT_THAT(lines(query, QUERY_AT_OR_AFTER, 1), ElementsAre(1));
}

// Another program may store a whole number that the member of its column cannot hold, as a `long` of 32 bits, on
// Windows, cannot hold a day past 2^31; cut to fit, 2^32 + 44,000 would read as 44,000, another day.
TEST_F(StoreTest, AStoredNumberThatItsMemberCannotHoldIsAFaultOfTheRead) {
    ASSERT_TRUE(Write(1, 10));
    // Cut to 32 bits this would read as 4000, a believable code. The read has to throw instead, on
    // each platform, and name the column and the value found.
    Sql("UPDATE Sample SET Account_code = 4294967296 + 4000");
    auto record = At(1);
    try {
        record.Read();
        ADD_FAILURE() << "read";
    } catch (const StorageError& fault) {
        EXPECT_THAT(fault.what(), HasSubstr("Sample.Account_code is 4294971296, more than the library holds of it"));
    }
    TakeReports();

    // The code is put right first, so that the line is the only number in question. It belongs to
    // the key, which a query reads from the row and does not get from its caller.
    Sql("UPDATE Sample SET Account_code = 4000, Line = 4294967296 + 44000");
    CSampleDAQuery query;
    query.SetClient({ClientKind::Business, 1});
    if constexpr (sizeof(long) == 4) {
        EXPECT_THROW(query.ExecuteQuery(QUERY_EQUAL), StorageError);
        TakeReports();
    } else {
        query.ExecuteQuery(QUERY_EQUAL);
        const auto found = query.ResultsOf<CSampleBaseDAO>();
        ASSERT_EQ(found.size(), 1);
        EXPECT_EQ(found.front()->GetLine(), 4'295'011'296);
    }
}

// Another program may declare a whole-number column REAL, where SQLite keeps 4000 as 4000.0: that is still the
// number 4000, and only a fraction is no whole number.
TEST_F(StoreTest, AWholeNumberThatATableHoldsAsARealOneIsReadAsItIs) {
    ASSERT_TRUE(Write(1, 10));
    // SQLite cannot change a column's type in place, so the table is copied. Account_code is
    // declared REAL and the other columns get no type at all, which makes SQLite keep their values
    // just as they are.
    const std::string columns = Sql(
        "SELECT group_concat('\"' || name || '\" ' || CASE WHEN name = 'Account_code' THEN 'REAL' ELSE '' END, ', ') "
        "FROM pragma_table_info('Sample')");
    Sql("CREATE TABLE loose (" + columns + "); INSERT INTO loose SELECT * FROM Sample; DROP TABLE Sample; " +
        "ALTER TABLE loose RENAME TO Sample; UPDATE Sample SET Account_code = 4000");
    // Makes sure that the setup worked: had SQLite kept an integer, the read below would prove
    // nothing.
    ASSERT_EQ(Sql("SELECT typeof(Account_code) FROM Sample"), "real");
    Restart();
    auto record = At(1);
    ASSERT_TRUE(record.Read());
    EXPECT_EQ(record.GetAccount().code, 4'000);

    // Half a unit more and no whole number fits, so the read must throw; rounding or cutting to
    // 4000 would hide the fault.
    Sql("UPDATE Sample SET Account_code = 4000.5");
    Restart();
    try {
        At(1).Read();
        ADD_FAILURE() << "read";
    } catch (const StorageError& fault) {
        EXPECT_THAT(fault.what(), HasSubstr("Sample.Account_code holds a real number, not a whole number"));
    }
    TakeReports();
}

TEST_F(StoreTest, AnOlderDatabaseGainsWhatItLacks) {
    ASSERT_TRUE(Write(1, 10));
    // A column and a whole table go missing, as in a database made before either existed. After
    // the restart both have to be there again, with the old row's amount kept.
    Sql("ALTER TABLE Sample DROP COLUMN Note; DROP TABLE Marker");
    Restart();

    auto record = At(1);
    ASSERT_TRUE(record.Read());
    EXPECT_EQ(record.GetAmount(), 10);
    EXPECT_TRUE(At<CMarkerDAO>(1).Update());

    Sql("ALTER TABLE Sample DROP COLUMN Amount");
    Restart();
    EXPECT_TRUE(Write(2, 20));
    EXPECT_EQ(Rows(), "1|0.0\n2|20.0");
}

TEST_F(StoreTest, AFaultAnywhereUndoesTheWholeSave) {
    ASSERT_TRUE(Write(1, 10));
    RefuseWrites("Sample", "row.Line = 2");
    int commits = 0;
    const auto ignoringFailures = [&] {
        // Registered twice under one name, the action runs once, and only after a commit: the
        // count is 0 after the undone save and 1 after the good one.
        AfterCommit([&] { ++commits; }, "once");
        AfterCommit([&] { ++commits; }, "once");
        for (long line = 1; line <= 3; ++line) Write(line, 99);
        return true;
    };

    EXPECT_FALSE(Save(ignoringFailures));
    EXPECT_THAT(TakeReports(), SizeIs(1));
    EXPECT_EQ(Rows(), "1|10.0");
    EXPECT_EQ(commits, 0);

    AllowWrites("Sample");
    EXPECT_TRUE(Save(ignoringFailures));
    EXPECT_EQ(Rows(), "1|99.0\n2|99.0\n3|99.0");
    EXPECT_EQ(commits, 1);
}

TEST_F(StoreTest, NothingIsWrittenAfterTheDatabaseHasUndoneASaveItself) {
    Sql("CREATE TRIGGER t BEFORE INSERT ON Sample WHEN NEW.Line = 2 BEGIN SELECT RAISE(ROLLBACK, 'full'); END");
    EXPECT_FALSE(Save([] {
        for (long line = 1; line <= 3; ++line) Write(line, 99);
        return true;
    }));
    EXPECT_THAT(TakeReports(), SizeIs(2));
    EXPECT_EQ(Rows(), "");
}

/// The process opens the store, and then its disk is full.
const ProcessWork<StoreTest> kCommitOntoAFullDisk([](StoreTest& test) {
    // Opening comes before the limit, so that the failure falls on the commit and not on the
    // opening.
    const bool opened = At(1).Read();
    LimitFileSize(0);

    bool written = false, committed = false;
    const bool saved = Save([&] {
        AfterCommit([&] { committed = true; });
        // The write itself must succeed, which shows that a save can still fail after each of its
        // writes went well. The action after the commit must then not run.
        return written = Write(1, 99);
    });
    return opened && written && !saved && !committed && test.TakeReports().size() == 1;
});

TEST_F(StoreTest, ACommitThatFailsIsAFailedSave) {
    ASSERT_TRUE(Write(1, 10));
    InAnotherProcess(kCommitOntoAFullDisk);
    EXPECT_EQ(Rows(), "1|10.0");
}

const ProcessWork<StoreTest> kEndInsideASave([](StoreTest&) {
    // _Exit runs no destructors and no exit handlers, so nothing gets the chance to roll back. The
    // exit status tells whether both writes had succeeded by then; the return below is reached
    // only if the process did not end.
    Save([]() -> bool { std::_Exit(Write(1, 99) && Write(2, 99) ? EXIT_SUCCESS : EXIT_FAILURE); });
    return false;
});

TEST_F(StoreTest, AProcessThatEndsInsideASaveLeavesNoneOfIt) {
    ASSERT_TRUE(Write(1, 10));
    InAnotherProcess(kEndInsideASave);
    // The write shows that the ended process left no lock behind, besides leaving no rows.
    EXPECT_TRUE(Write(3, 30));
    EXPECT_EQ(Rows(), "1|10.0\n3|30.0");
}

constexpr int kClientsEach = 10;

const ProcessWork<StoreTest> kAddClients([](StoreTest&) {
    bool added = true;
    // The call stands left of &&, so a client is added in each round even after an earlier one
    // failed.
    for (int client = 0; client < kClientsEach; ++client) added = AddBusiness({}) != KOMA_INT_REF() && added;
    return added;
});

TEST_F(StoreTest, ProcessesThatStartTogetherShareOneDatabaseAndNoIds) {
    constexpr int kProcesses = 4;
    std::vector<TestProcess> processes;
    // All are started before the first is waited for, so that they compete to create the database
    // and to number their clients. Four times ten gives 40 rows, and a highest number of 40 shows
    // that none was skipped.
    for (int process = 0; process < kProcesses; ++process) processes.push_back(StartProcess(kAddClients));
    for (TestProcess& process : processes) EXPECT_EQ(process.Wait(), 0);
    EXPECT_EQ(Sql("SELECT count(*), max(Business_no) FROM BusinessBase"), "40|40");
}

TEST_F(StoreTest, AnExceptionUndoesASaveButAFalseResultDoesNot) {
    EXPECT_THROW(Save([]() -> bool {
                     Write(1, 10);
                     throw 42;
                 }),
                 int);
    // The write succeeds and the function answers false. Save passes that answer on but still
    // commits, so a caller that wants the work undone needs a fault or an exception.
    EXPECT_FALSE(Save([] { return !Write(2, 20); }));
    EXPECT_EQ(Rows(), "2|20.0");
}

TEST_F(StoreTest, AnAmountThatIsNotFiniteIsRefusedWithItsSave) {
    ASSERT_TRUE(Write(1, 10));
    for (const double amount : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        EXPECT_FALSE(Save([&] { return Write(2, 20) && Write(1, amount); })) << amount;
        EXPECT_THAT(TakeReports(),
                    ElementsAre(testing::Field(&ErrorReport::message,
                                               HasSubstr("Sample.Amount of the record (2, 1, 7, 1) is not a finite"))));
    }
    EXPECT_EQ(Rows(), "1|10.0");
}

// Another writer's changes are made on a second connection.
TEST_F(StoreTest, AnUpdateWritesOnlyWhatChangedSinceTheReadOrTheLastWrite) {
    auto written = At(1);
    written.SetAmount(10);
    written.SetNote("ours");
    ASSERT_TRUE(written.Update());
    auto read = At(1);
    ASSERT_TRUE(read.Read());
    const auto stored = [&] { return Sql("SELECT Amount, Note, Flag FROM Sample"); };

    Sql("UPDATE Sample SET Amount = 11, Note = 'theirs'");
    // Neither record has changed since it was read or written, so both updates succeed without
    // writing and the other writer's 11 and "theirs" remain.
    EXPECT_TRUE(read.Update());
    EXPECT_TRUE(written.Update());
    EXPECT_EQ(stored(), "11.0|theirs|");

    read.SetFlag('Y');
    written.SetAmount(12);
    EXPECT_TRUE(read.Update());
    EXPECT_TRUE(written.Update());
    EXPECT_EQ(stored(), "12.0|theirs|Y");

    // A record that another writer deleted stays deleted unless this one changes it, and then holds only what
    // this one changed, as a record that two writers begin at once: what the other cleared stays clear.
    Sql("DELETE FROM Sample");
    EXPECT_TRUE(read.Update());
    EXPECT_EQ(Rows(), "");
    // The record still holds "ours" and the flag Y, but only the amount is new since its last
    // write, so the other columns stay empty in the row that is made again.
    read.SetAmount(13);
    EXPECT_TRUE(read.Update());
    EXPECT_EQ(stored(), "13.0||");

    // A record that nobody read is written whole.
    auto blind = At(1);
    EXPECT_TRUE(blind.Update());
    EXPECT_EQ(stored(), "0.0||");
}

// A number's image is its length and eight bytes; a text of eight bytes has an image of the same size.
TEST_F(StoreTest, AChangedTextOfANumbersSizeIsWrittenAndTheNumbersBesideItAreNot) {
    auto ours = At(1);
    ours.SetAmount(1);
    ours.SetNote("abcdefgh");
    ASSERT_TRUE(ours.Update());
    Sql("UPDATE Sample SET Amount = 5");

    ours.SetNote("abcdefgX");
    EXPECT_TRUE(ours.Update());
    EXPECT_EQ(Sql("SELECT Amount, Note FROM Sample"), "5.0|abcdefgX");

    // Here the text grows from eight bytes to nine, so its image changes in size as well as in
    // content; the other writer's 5 must still stay.
    ours.SetNote("abcdefgXY");
    EXPECT_TRUE(ours.Update());
    EXPECT_EQ(Sql("SELECT Amount, Note FROM Sample"), "5.0|abcdefgXY");
}

// A save finds what changed a word of columns at a time: a record of more columns than a word keeps
// another writer's figures in every word and writes its own wherever they lie.
TEST_F(StoreTest, ARecordOfManyColumnsWritesOnlyThoseThatChangedInEachWordOfThem) {
    CBusinessTaxAP_bus_taxDAO ours;
    ours.SetPeriod_recno(1);
    ours.SetNoassoc_fy1(1);
    ours.SetTrading_profit_loss(100);
    ASSERT_TRUE(ours.Update());
    const auto stored = [this] {
        return Sql("SELECT Noassoc_fy1, Trading_profit_loss, Cf_charges FROM BusinessTaxAP_bus_tax");
    };
    // The record holds 1 for the first of these columns and never set the second; neither counts
    // as its own change, so 2 and 7 must outlive the next update.
    Sql("UPDATE BusinessTaxAP_bus_tax SET Noassoc_fy1 = 2, Cf_charges = 7");

    ours.SetTrading_profit_loss(200);
    EXPECT_TRUE(ours.Update());
    EXPECT_EQ(stored(), "2|200.0|7.0");

    ours.SetNoassoc_fy1(3);
    EXPECT_TRUE(ours.Update());
    EXPECT_EQ(stored(), "3|200.0|7.0");
}

TEST_F(StoreTest, AReadScopeSeesOneStateAndCanStillSave) {
    ASSERT_TRUE(Write(1, 10));
    const ReadScope scope;
    auto record = At(1);
    ASSERT_TRUE(record.Read());
    // The change is committed while the scope is open, yet the second read must give 10 again,
    // because the scope holds on to the state it first saw.
    Sql("UPDATE Sample SET Amount = 11");
    ASSERT_TRUE(record.Read());
    EXPECT_EQ(record.GetAmount(), 10);

    // SQLite does not let a read transaction become a writing one once others have written past
    // it, so this save cannot simply carry on from the scope's old state.
    EXPECT_TRUE(Write(2, 20));
    EXPECT_EQ(Rows(), "1|11.0\n2|20.0");
    EXPECT_FALSE(scope.Faulted());
}

TEST_F(StoreTest, ASaveGivesUpOnALockThatIsNeverReleased) {
    ASSERT_TRUE(Write(1, 10));
    // The second connection takes the write lock and keeps it. Reading goes on beside it, whereas
    // a save must give up with a report and not wait for ever.
    Sql("BEGIN IMMEDIATE");
    EXPECT_TRUE(At(1).Read());
    EXPECT_FALSE(Write(1, 99));
    EXPECT_THAT(TakeReports(), ElementsAre(testing::Field(&ErrorReport::message, HasSubstr("locked"))));

    Sql("ROLLBACK");
    EXPECT_TRUE(Write(1, 99));
}

// Windows names files in UTF-16, and SQLite takes a path in UTF-8: a folder named with letters beyond ASCII,
// and beyond Latin-1, must be the one that the records go to and come back from.
TEST_F(StoreTest, ADataDirectoryNamedBeyondAsciiKeepsItsRecords) {
    const auto directory = ScratchDirectory() / u8"M\u00fcller \u2013 \u20ac \u0141\u00f3d\u017a";
    SetDataDirectory(directory);
    ASSERT_TRUE(Write(1, 10));
    EXPECT_TRUE(std::filesystem::exists(directory / "taxation.db"));

    CONF010 configuration;
    config_read_conf010(&configuration);
    // These are the UTF-8 bytes of the folder's name. The literal is split before the d because d
    // is a hexadecimal digit and would otherwise be read as part of \xb3.
    EXPECT_THAT(std::string(configuration.dataPath),
                testing::EndsWith("M\xc3\xbcller \xe2\x80\x93 \xe2\x82\xac \xc5\x81\xc3\xb3"
                                  "d\xc5\xba"));

    Restart();
    SetDataDirectory(directory);
    auto record = At(1);
    ASSERT_TRUE(record.Read());
    EXPECT_EQ(record.GetAmount(), 10);
}

// A host may read a database that it may not write, and SQLite then leaves the files beside it read-only.
TEST_F(StoreTest, ADatabaseThatWasReadOnlyIsWrittenOnceItMayBe) {
    if (!CannotWriteAReadOnlyFile()) GTEST_SKIP() << "permissions do not bind this user";
    ASSERT_TRUE(Write(1, 10));
    Restart();
    const auto namesTheDatabase = testing::Field(&ErrorReport::message, testing::EndsWith("taxation.db"));

    SetDatabaseWritable(false);
    // The store is opened by this read while it cannot be written. The refusal that follows must
    // not stick: the same process has to succeed once the permission is back.
    ASSERT_TRUE(At(1).Read());
    EXPECT_FALSE(Write(2, 20));
    EXPECT_THAT(TakeReports(), ElementsAre(namesTheDatabase));
    SetDatabaseWritable(true);
    EXPECT_TRUE(Write(2, 20)) << "tried again in the same process";

    Restart();
    SetDatabaseWritable(false);
    ASSERT_TRUE(At(1).Read());
    // This time the reader is gone before the permission returns, so a fresh start has to cope
    // with whatever files the read-only use left beside the database.
    Restart();
    SetDatabaseWritable(true);
    EXPECT_TRUE(Write(3, 30)) << "after a host that only read";
    EXPECT_EQ(Rows(), "1|10.0\n2|20.0\n3|30.0");
}

TEST_F(StoreTest, AnUnusableDatabaseIsReportedByPathAndLeftAlone) {
    // Long enough to be taken for a database, but without SQLite's header. It may belong to
    // somebody, so it must not be replaced by a new one.
    const std::string contents(5000, 'x');
    std::ofstream(DatabaseFile()) << contents;

    // The second path runs through a regular file, so no such directory can be made and opening
    // fails in another way than on foreign contents. Both times the reports must name the path.
    for (const auto& directory : {DataDirectory(), DatabaseFile() / "below a file"}) {
        SetDataDirectory(directory);
        EXPECT_THROW(At(1).Read(), StorageError);
        EXPECT_FALSE(Write(1, 10));
        EXPECT_EQ(AddBusiness({}), KOMA_INT_REF());
        const auto reports = TakeReports();
        EXPECT_THAT(reports, SizeIs(2));
        EXPECT_THAT(reports, testing::Each(testing::Field(&ErrorReport::message, HasSubstr(directory.string()))));
    }
    std::ifstream file(DatabaseFile());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), contents);
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
