#include <tests/faults/Saves.h>

#include <sqlite3.h>

#include <sstream>
#include <string>
#include <utility>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr int kPageSize = 4096;

/// More writes or pages than any of the saves needs.
constexpr int kAmpleRoom = 1000;

const std::string kLibraryTables = "(SELECT name FROM sqlite_schema WHERE type = 'table' AND name <> 'Fault')";

/// Tries a save with room for so many writes or pages.
using TryWithRoom = std::function<bool(const Attempt&, int room)>;

class FailedSavesTest : public TaxationTest, public testing::WithParamInterface<KindOfSave> {
protected:
    /// Starts from an empty directory, so that every run hands out the same numbers.
    Attempt Prepare() {
        Restart();
        std::filesystem::remove_all(DataDirectory());

        // A page limit holds only for the connection that sets it.
        const auto remember = reinterpret_cast<void (*)()>(&RememberConnection);
        sqlite3_auto_extension(remember);
        const Practice practice;
        sqlite3_cancel_auto_extension(remember);
        return GetParam().prepare(practice);
    }

    /// Every row of every table, but for the identities of the lines, which are drawn anew on each try.
    std::string Contents() {
        return Sql(
            Sql("SELECT format('SELECT %Q, %s FROM %s;', t.name, group_concat(format('quote(\"%w\")', c.name)), "
                "t.name) FROM " +
                kLibraryTables + " t, pragma_table_info(t.name) c WHERE c.name <> 'LineIdentity' GROUP BY t.name"));
    }

    /// Gives the save no room, and then more and more, so that it fails at each of its steps in turn. The
    /// retry that has room enough must store just what an undisturbed save does.
    void ExpectAllOrNothing(const Attempt& save, const TryWithRoom& tryWithRoom, const std::string& expected) {
        const std::string before = Contents();
        ASSERT_NE(before, expected) << "the save has nothing to write";

        int room = 0;
        for (; !tryWithRoom(save, room); room += 1 + room / 16) {
            SCOPED_TRACE("with room for " + std::to_string(room));
            ASSERT_FALSE(TakeReports().empty()) << "the save failed without a report";
            ASSERT_EQ(Contents(), before);
            ASSERT_LT(room, kAmpleRoom) << "no retry succeeds";
        }
        EXPECT_GT(room, 0) << "the save succeeded without room";
        EXPECT_THAT(TakeReports(), testing::IsEmpty());
        EXPECT_EQ(Contents(), expected);
        EXPECT_EQ(Sql("PRAGMA integrity_check"), "ok");
    }

    /// The save fails in a statement, and its transaction stays open.
    TryWithRoom RefusingWrites() {
        BeforeEveryWrite(
            "SELECT RAISE(ABORT, 'write refused') FROM Fault WHERE value = 0; "
            "UPDATE Fault SET value = value - 1");
        return [this](const Attempt& save, int writes) {
            Sql("DELETE FROM Fault; INSERT INTO Fault VALUES (" + std::to_string(writes) + ")");
            return save();
        };
    }

    /// The save fails in a statement, and SQLite may undo its transaction unasked. Each write is made to
    /// need a new page, since most would fit into those that the database has.
    TryWithRoom FillingTheDatabase() {
        BeforeEveryWrite("INSERT INTO Fault VALUES (zeroblob(" + std::to_string(kPageSize) + "))");
        return [this](const Attempt& save, int pages) {
            const int limit = std::stoi(Sql("PRAGMA page_count")) + pages;
            const std::string pragma = "PRAGMA max_page_count = " + std::to_string(limit);
            EXPECT_EQ(sqlite3_exec(m_libraryConnection, pragma.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
            return save();
        };
    }

    /// The save fails as it commits, with a part of it in the log.
    TryWithRoom FillingTheDisk() {
        return [this](const Attempt& save, int pages) {
            Sql("PRAGMA wal_checkpoint(TRUNCATE)");
            LimitFileSize(static_cast<std::uintmax_t>(pages) * kPageSize);
            const bool saved = save();
            UnlimitFileSize();
            return saved;
        };
    }

private:
    static int RememberConnection(sqlite3* connection, char**, const sqlite3_api_routines*) {
        m_libraryConnection = connection;
        return SQLITE_OK;
    }

    /// The statements may use the table `Fault`.
    void BeforeEveryWrite(const std::string& statements) {
        std::string script = "BEGIN; CREATE TABLE Fault (value);";
        std::istringstream tables(Sql("SELECT name FROM " + kLibraryTables));
        for (std::string table; std::getline(tables, table);) {
            for (const std::string write : {"INSERT", "UPDATE", "DELETE"}) {
                script += "CREATE TRIGGER " + table + write + " BEFORE " + write + " ON " + table + " BEGIN " +
                          statements + "; END;";
            }
        }
        Sql(script + "COMMIT");
    }

    static inline sqlite3* m_libraryConnection = nullptr;
};

TEST_P(FailedSavesTest, ChangeNothingAndCanBeTriedAgain) {
    ASSERT_TRUE(Prepare()());
    const std::string expected = Contents();

    const std::pair<const char*, std::function<TryWithRoom()>> faults[] = {
        {"writes refused", [this] { return RefusingWrites(); }},
        {"database full", [this] { return FillingTheDatabase(); }},
        {"disk full", [this] { return FillingTheDisk(); }},
    };
    for (const auto& [name, setUpFault] : faults) {
        SCOPED_TRACE(name);
        const Attempt save = Prepare();
        ExpectAllOrNothing(save, setUpFault(), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(, FailedSavesTest, testing::ValuesIn(EveryKindOfSave()));

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
