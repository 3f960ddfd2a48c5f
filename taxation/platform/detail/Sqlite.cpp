#include <taxation/platform/Transaction.h>
#include <taxation/platform/detail/Sqlite.h>

#include <sqlite3.h>

#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace Dovu::Platform::Detail {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kLockTimeout = std::chrono::seconds(10);

// Short and steady. With a growing back-off, a process that saves without pause would starve the rest.
constexpr auto kLockPollInterval = std::chrono::milliseconds(1);

bool PauseUnlessTimedOut(Clock::time_point waitingSince) {
    if (Clock::now() - waitingSince >= kLockTimeout) return false;
    std::this_thread::sleep_for(kLockPollInterval);
    return true;
}

constexpr auto kWrites =
    std::filesystem::perms::owner_write | std::filesystem::perms::group_write | std::filesystem::perms::others_write;

std::filesystem::perms WritesOf(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::status(file, error).permissions() & kWrites;
}

/// The write-ahead log and the shared-memory file of the database, those that are there.
std::vector<std::filesystem::path> SidecarsOf(const std::filesystem::path& database) {
    std::vector<std::filesystem::path> sidecars;
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path sidecar = database;
        sidecar += suffix;
        std::error_code error;
        if (std::filesystem::exists(sidecar, error)) sidecars.push_back(std::move(sidecar));
    }
    return sidecars;
}

// SQLite makes the write-ahead log and the shared-memory file with the permissions that the database has then.
// Made while the database was read-only, they stay so once it may be written again, and SQLite would refuse
// every write. So each of them gets back the write permissions of the database.
void LetSidecarsBeWrittenAsTheDatabaseIs(const std::filesystem::path& database) {
    const std::filesystem::perms writes = WritesOf(database);
    if (writes == std::filesystem::perms::none) return;
    for (const std::filesystem::path& sidecar : SidecarsOf(database)) {
        std::error_code error;
        if ((WritesOf(sidecar) & writes) != writes) {
            std::filesystem::permissions(sidecar, writes, std::filesystem::perm_options::add, error);
        }
    }
}

// SQLite takes a null pointer for NULL, even with a length of 0.
const char* DataOf(std::string_view bytes) {
    return bytes.empty() ? "" : bytes.data();
}

}  // namespace

std::string ToUtf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

void ThrowFault(const std::string& message) {
    NoteFault();
    throw StorageError(message);
}

Statement::Statement(Connection& connection, sqlite3_stmt* statement)
    : m_connection(connection), m_statement(statement) {}

Statement::~Statement() {
    sqlite3_reset(m_statement);
}

void Statement::BindInteger(std::int64_t value) {
    Check(sqlite3_bind_int64(m_statement, ++m_parameter, value));
}

void Statement::BindReal(double value) {
    Check(sqlite3_bind_double(m_statement, ++m_parameter, value));
}

void Statement::BindText(std::string_view text) {
    Check(sqlite3_bind_text64(m_statement, ++m_parameter, DataOf(text), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::BindBytes(std::string_view bytes) {
    Check(sqlite3_bind_blob64(m_statement, ++m_parameter, DataOf(bytes), bytes.size(), SQLITE_TRANSIENT));
}

bool Statement::Step() {
    const int status = sqlite3_step(m_statement);
    if (status != SQLITE_ROW && status != SQLITE_DONE) m_connection.Fail();
    return status == SQLITE_ROW;
}

Statement::Held Statement::Kind(int column) const {
    switch (sqlite3_column_type(m_statement, column)) {
        case SQLITE_INTEGER:
            return Held::Integer;
        case SQLITE_FLOAT:
            return Held::Real;
        case SQLITE_TEXT:
            return Held::Text;
        case SQLITE_BLOB:
            return Held::Bytes;
        default:
            return Held::Null;
    }
}

std::int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

double Statement::Real(int column) const {
    return sqlite3_column_double(m_statement, column);
}

std::string_view Statement::Bytes(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
    if (!bytes) return "";
    return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column))};
}

void Statement::Check(int status) const {
    if (status != SQLITE_OK) m_connection.Fail();
}

Connection::Connection(const std::filesystem::path& file) : m_path(file), m_file(ToUtf8(file)) {
    LetSidecarsBeWrittenAsTheDatabaseIs(file);
    sqlite3* database = nullptr;
    const int status = sqlite3_open_v2(m_file.c_str(), &database,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    m_database.reset(database);
    if (status != SQLITE_OK) Fail();

    // Otherwise a quoted column that has gone missing would read as its own name instead of failing.
    sqlite3_db_config(database, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_busy_handler(database, WaitForLock, this);
    UseWriteAheadLog();
    Execute("PRAGMA synchronous = FULL");
}

int Connection::WaitForLock(void* connection, int attempt) {
    Clock::time_point& waitingSince = static_cast<Connection*>(connection)->m_waitingSince;
    if (attempt == 0) waitingSince = Clock::now();
    return PauseUnlessTimedOut(waitingSince);
}

void Connection::UseWriteAheadLog() {
    // When several processes create the database at once, SQLite refuses the losers of this switch
    // without calling the busy handler.
    const Clock::time_point start = Clock::now();
    for (;;) {
        const int status = sqlite3_exec(m_database.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        if (status == SQLITE_OK) return;
        if (status != SQLITE_BUSY || !PauseUnlessTimedOut(start)) Fail();
    }
}

sqlite3_stmt* Connection::Prepare(const std::string& sql) {
    auto& kept = m_statements[sql];
    if (!kept) {
        sqlite3_stmt* statement = nullptr;
        const int status =
            sqlite3_prepare_v3(m_database.get(), sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
        if (status != SQLITE_OK) Fail();
        kept.reset(statement);
    }
    return kept.get();
}

void Connection::Execute(const std::string& sql) {
    if (sqlite3_exec(m_database.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
}

int Connection::Changes() const {
    return sqlite3_changes(m_database.get());
}

bool Connection::InTransaction() const {
    return sqlite3_get_autocommit(m_database.get()) == 0;
}

bool Connection::Rollback() noexcept {
    if (InTransaction()) sqlite3_exec(m_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return !InTransaction();
}

void Connection::Fail() const {
    const bool writeRefused = (sqlite3_extended_errcode(m_database.get()) & 0xFF) == SQLITE_READONLY;
    m_writeRefused = m_writeRefused || writeRefused;
    ThrowFault(std::string(sqlite3_errmsg(m_database.get())) + ": " + (writeRefused ? RefusingFile() : m_file));
}

// The database, unless it may be written and one of the files beside it may not.
std::string Connection::RefusingFile() const {
    if (WritesOf(m_path) == std::filesystem::perms::none) return m_file;
    for (const std::filesystem::path& sidecar : SidecarsOf(m_path)) {
        if (WritesOf(sidecar) == std::filesystem::perms::none) return ToUtf8(sidecar);
    }
    return m_file;
}

void Connection::Close::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

void Connection::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

}  // namespace Dovu::Platform::Detail
