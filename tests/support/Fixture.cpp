#include <taxation/platform/records/BusinessRecords.h>

#include <tests/support/Fixture.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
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

constexpr std::pair<const char*, const char*> kWrites[] = {{"INSERT", "NEW"}, {"UPDATE", "NEW"}, {"DELETE", "OLD"}};

std::filesystem::path NewTemporaryDirectory() {
    std::string path = std::filesystem::temp_directory_path() / "dovu-test-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    return path;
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

TaxationTest::TaxationTest() : m_directory(NewTemporaryDirectory()) {
    SetErrorHandler([this](const ErrorReport& report) { m_reports.push_back(report); });
    Restart();
}

TaxationTest::~TaxationTest() {
    for (const ErrorReport& report : m_reports) ADD_FAILURE() << "unexpected report: " << report.message;
    SetErrorHandler({});
    Restart();
    std::filesystem::remove_all(m_directory);
}

void TaxationTest::Restart() {
    m_connection.reset();
    SetDataDirectory(m_directory);
}

void TaxationTest::InAnotherProcess(const std::function<bool()>& work) {
    Restart();  // An open database must not cross a fork.
    const pid_t child = fork();
    if (child == 0) _exit(work() && !HasFailure() ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "the other process failed";
}

std::vector<ErrorReport> TaxationTest::TakeReports() {
    return std::exchange(m_reports, {});
}

std::string TaxationTest::Sql(const std::string& sql) {
    if (!m_connection) {
        if (!std::filesystem::exists(DatabaseFile())) CBusinessBaseDAO().Read();
        sqlite3* connection = nullptr;
        sqlite3_open(DatabaseFile().c_str(), &connection);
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
    Sql("ALTER TABLE broken_" + table + " RENAME TO " + table);
}

}  // namespace Dovu::BusinessRules::Taxation
