#pragma once

#include <taxation/platform/Transaction.h>
#include <taxation/platform/detail/Sqlite.h>
#include <taxation/platform/detail/Table.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Dovu::Platform::Detail {

/// Reports a fault that ends as a false result.
void Report(const StorageError& error);

/// The process's one database, opened on first use, and the transaction that is running on it.
class Store {
public:
    static Store& Instance();

    const std::filesystem::path& Directory() const { return m_directory; }
    void SetDirectory(const std::filesystem::path& directory);
    /// Counts the changes of directory. Setting the same one again, as on a restart, is no change.
    std::uint64_t DirectoryGeneration() const { return m_directoryGeneration; }

    /// Lets a layer above drop what it has read when the directory is set.
    void OnDirectoryChange(std::function<void()> listener);

    /// The table of a record class, ready for use inside the running save or read scope.
    Table& Use(const RecordClass& recordClass);

    void EnterSave();
    /// Numbers the outermost saves from 1; 0 while none is running.
    std::uint64_t RunningSave() const { return m_saveDepth > 0 ? m_saves : 0; }
    /// Commits or undoes the outermost save. False when the save has met a fault.
    bool LeaveSave();
    void AfterCommit(std::function<void()> action, std::string tag);
    void IfUndone(std::function<void()> action);

    void EnterRead() { ++m_readDepth; }
    void LeaveRead() noexcept;

    /// Only ever grows: a scope has met a fault when the count has moved since it began.
    std::uint64_t Faults() const { return m_faults; }
    void NoteFault() { ++m_faults; }

private:
    enum class Lock { None, Read, Write };

    struct Database {
        explicit Database(const std::filesystem::path& file);

        Connection connection;
        std::unordered_map<const RecordClass*, Table> tables;
        sqlite3_stmt* beginRead;
        sqlite3_stmt* beginWrite;
        sqlite3_stmt* commit;
    };

    Store();

    void Open();
    void Begin(Lock lock);
    void Commit();
    void Rollback() noexcept;
    bool SaveFaulted() const { return m_faults != m_faultsBeforeSave; }

    std::filesystem::path m_directory;
    std::uint64_t m_directoryGeneration = 0;
    std::vector<std::function<void()>> m_directoryListeners;
    std::unique_ptr<Database> m_database;
    Lock m_lock = Lock::None;
    int m_readDepth = 0;
    int m_saveDepth = 0;
    std::uint64_t m_saves = 0;
    std::uint64_t m_faults = 0;
    std::uint64_t m_faultsBeforeSave = 0;
    std::vector<std::function<void()>> m_afterCommit;
    std::set<std::string> m_afterCommitTags;
    std::vector<std::function<void()>> m_ifUndone;
};

}  // namespace Dovu::Platform::Detail
