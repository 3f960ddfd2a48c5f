/*
 * Gives a test its own scratch folder, gathers the library's error reports, and reads or sabotages
 * the database through a second connection. The same fixture serves a process started for a
 * ProcessWork: an environment variable marks it, the constructor joins the starting test's folder
 * instead of making one, and SetUp looks the work up by name, runs it and ends the process before
 * the test's body. Reports collect in m_reports until TakeReports empties it, and the destructor
 * turns the rest into failures.
 */
#include <taxation/platform/records/BusinessRecords.h>

#include <tests/support/Fixture.h>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <stdexcept>
#include <utility>

namespace Dovu::Platform {

void PrintTo(const qdt_DATE_VALUE& date, std::ostream* out) {
    *out << (date.is_empty() ? "no date" : date.string_value().str());
}

void PrintTo(const KOMA_INT_REF& client, std::ostream* out) {
    *out << '{' << client.RecordType() << ", " << client.InternalId() << '}';
}

void PrintTo(const cQSW_STRING& text, std::ostream* out) {
    *out << testing::PrintToString(text.str());
}

}  // namespace Dovu::Platform

namespace Dovu::BusinessRules::Taxation {
namespace {

// An update is judged by the row as it will be. In SQLite a delete has only an OLD row and an
// insert only a NEW one.
constexpr std::pair<const char*, const char*> kWrites[] = {{"INSERT", "NEW"}, {"UPDATE", "NEW"}, {"DELETE", "OLD"}};

constexpr const char* kDataFolder = "data";

/// A folder of the test's own, for its data directory and its files.
std::filesystem::path NewScratchDirectory() {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto path = std::filesystem::temp_directory_path() / ("dovu-test-" + std::to_string(random()));
        // This gives false if the folder exists, so a name that another run holds is not shared.
        if (std::filesystem::create_directory(path)) return path;
    }
    throw std::runtime_error("cannot make a temporary folder");
}

/// The work that this process is to do in place of its test, or null.
const char* WorkOfThisProcess() {
    return std::getenv(Detail::kWorkVariable);
}

std::map<std::string, Detail::WorkRunner>& Works() {
    // Works register while namespace-scope objects are being initialised, in no fixed order across
    // files, so the map is made on first use.
    static std::map<std::string, Detail::WorkRunner> works;
    return works;
}

int AppendRow(void* text, int columns, char** values, char**) {
    std::string& rows = *static_cast<std::string*>(text);
    if (!rows.empty()) rows += '\n';
    for (int i = 0; i < columns; ++i) rows.append(i > 0 ? "|" : "").append(values[i] ? values[i] : "");
    return SQLITE_OK;
}

std::string WithRowNamed(std::string condition, const std::string& row) {
    for (auto at = condition.find("row."); at != std::string::npos; at = condition.find("row.")) {
        condition.replace(at, 3, row);
    }
    return condition;
}

}  // namespace

KOMA_INT_REF AddBusinessWith(const std::vector<Term>& terms, short companyType) {
    const KOMA_INT_REF business = AddBusiness({.companyType = companyType});
    for (const Term& term : terms) AddInvolvement({business, AddPerson({}), term.started, term.ended});
    return business;
}

namespace Detail {

void RegisterWork(const std::string& name, WorkRunner run) {
    // emplace keeps the first work if a name comes twice.
    Works().emplace(name, std::move(run));
}

}  // namespace Detail

TaxationTest::TaxationTest() {
    if (WorkOfThisProcess()) {
        m_directory = std::filesystem::path(std::getenv(Detail::kScratchVariable)) / kDataFolder;
    } else {
        m_directory = NewScratchDirectory() / kDataFolder;
        std::filesystem::create_directory(m_directory);
    }
    // Comes before the store is opened, as only files opened later go through the limiting layer
    // where there is one.
    Detail::PrepareForFileSizeLimits();
    SetErrorHandler([this](const ErrorReport& report) { m_reports.push_back(report); });
    Restart();
}

TaxationTest::~TaxationTest() {
    for (const ErrorReport& report : m_reports) ADD_FAILURE() << "unexpected report: " << report.message;
    // The handler holds this, so it goes before the object does; the store is then closed before
    // its files are removed.
    SetErrorHandler({});
    Restart();
    std::filesystem::remove_all(ScratchDirectory());
}

void TaxationTest::SetUp() {
    const char* name = WorkOfThisProcess();
    if (!name) return;
    bool succeeded = false;
    try {
        const auto work = Works().find(name);
        if (work == Works().end()) throw std::runtime_error("no such work");
        succeeded = work->second(*this, Detail::ValuesOfThisProcess());
    } catch (const std::exception& error) {
        ADD_FAILURE() << "the work " << name << " failed: " << error.what();
    }
    for (const ErrorReport& report : TakeReports()) {
        ADD_FAILURE() << "unexpected report: " << report.message;
        succeeded = false;
    }
    std::cout.flush();
    std::fflush(nullptr);
    // _Exit runs no destructors, so the folder that the starting test still uses is not removed.
    // It need not flush anything either, hence the two calls above.
    std::_Exit(succeeded && !HasFailure() ? EXIT_SUCCESS : EXIT_FAILURE);
}

void TaxationTest::Restart() {
    m_connection.reset();
    SetDataDirectory(m_directory);
}

std::vector<ErrorReport> TaxationTest::TakeReports() {
    return std::exchange(m_reports, {});
}

std::string TaxationTest::Sql(const std::string& sql) {
    if (!m_connection) {
        // SQLite would make an empty file without the library's tables, so the library opens the
        // store first.
        if (!std::filesystem::exists(DatabaseFile())) CBusinessBaseDAO().Read();
        sqlite3* connection = nullptr;
        sqlite3_open(reinterpret_cast<const char*>(DatabaseFile().u8string().c_str()), &connection);
        m_connection.reset(connection, sqlite3_close);
        sqlite3_busy_timeout(connection, 10'000);
    }
    std::string rows;
    EXPECT_EQ(sqlite3_exec(m_connection.get(), sql.c_str(), AppendRow, &rows, nullptr), SQLITE_OK)
        << sqlite3_errmsg(m_connection.get()) << " in " << sql;
    return rows;
}

void TaxationTest::RefuseWrites(const std::string& table, const std::string& when) {
    for (const auto& [write, row] : kWrites) {
        // A trigger lives in the database, so it binds the library's connection and other
        // processes too. For "row.Sequence = 2" the update's trigger tests NEW.Sequence = 2.
        Sql("CREATE TRIGGER refuse_" + table + write + " BEFORE " + write + " ON " + table + " WHEN " +
            WithRowNamed(when, row) + " BEGIN SELECT RAISE(ABORT, 'write refused'); END");
    }
}

void TaxationTest::AllowWrites(const std::string& table) {
    for (const auto& [write, row] : kWrites) Sql("DROP TRIGGER refuse_" + table + write);
}

void TaxationTest::BreakTable(const std::string& table) {
    CBusinessBaseDAO().Read();  // Opening the store afterwards would simply add the table again.
    Sql("ALTER TABLE " + table + " RENAME TO broken_" + table);
}

void TaxationTest::MendTable(const std::string& table) {
    // Fails the test if a table of the old name has been made meanwhile.
    Sql("ALTER TABLE broken_" + table + " RENAME TO " + table);
}

}  // namespace Dovu::BusinessRules::Taxation
