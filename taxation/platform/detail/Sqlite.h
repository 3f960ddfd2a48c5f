#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace Dovu::Platform::Detail {

std::string ToUtf8(const std::filesystem::path& path);

/// Counts a storage fault and throws it as a `StorageError`.
[[noreturn]] void ThrowFault(const std::string& message);

class Connection;

/// One run of a prepared statement. Ending it releases the statement for its next run.
class Statement {
public:
    Statement(Connection& connection, sqlite3_stmt* statement);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// Each binds the next parameter.
    void BindInteger(std::int64_t value);
    void BindReal(double value);
    void BindText(std::string_view text);
    void BindBytes(std::string_view bytes);

    /// True when there is a row to read.
    bool Step();

    /// The kind of value that a column of the row holds, which a table that another program made need not
    /// hold to its column's type.
    enum class Held { Integer, Real, Text, Bytes, Null };
    Held Kind(int column) const;

    std::int64_t Integer(int column) const;
    double Real(int column) const;
    /// A text or a blob, byte for byte; valid until the next step.
    std::string_view Bytes(int column) const;

private:
    void Check(int status) const;

    Connection& m_connection;
    sqlite3_stmt* m_statement;
    int m_parameter = 0;
};

/// An open SQLite database with a write-ahead log and full sync. Every failure is a `ThrowFault`
/// that names the file.
class Connection {
public:
    explicit Connection(const std::filesystem::path& file);

    /// The statement is prepared on first use and kept for the life of the connection.
    sqlite3_stmt* Prepare(const std::string& sql);
    Statement Run(sqlite3_stmt* prepared) { return Statement(*this, prepared); }
    Statement Run(const std::string& sql) { return Run(Prepare(sql)); }

    /// For statements that are run only once.
    void Execute(const std::string& sql);

    bool InTransaction() const;

    /// How many rows the last statement that ran to its end changed.
    int Changes() const;

    /// Undoes the open transaction, if there is one. False when it is still open.
    bool Rollback() noexcept;

    [[noreturn]] void Fail() const;

    /// Whether SQLite has refused a write as to a read-only file. It may have opened the database read-only,
    /// and goes on so until the connection is opened again.
    bool WriteRefused() const { return m_writeRefused; }

private:
    struct Close {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    static int WaitForLock(void* connection, int attempt);
    void UseWriteAheadLog();
    std::string RefusingFile() const;

    std::filesystem::path m_path;
    std::string m_file;
    mutable bool m_writeRefused = false;
    std::chrono::steady_clock::time_point m_waitingSince;
    std::unique_ptr<sqlite3, Close> m_database;
    std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, Close>> m_statements;
};

}  // namespace Dovu::Platform::Detail
