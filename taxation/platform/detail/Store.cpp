#include <taxation/platform/ErrorReport.h>
#include <taxation/platform/detail/Store.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace Dovu::Platform::Detail {
namespace {

constexpr const char* kDatabaseName = "taxation.db";

// Made absolute at once, so that the data stays put when the host changes its working directory.
std::filesystem::path Anchored(const std::filesystem::path& directory) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(directory, error);
    return error ? directory : absolute;
}

// However it is written: with a separator at the end, in another case on Windows, or through a link.
bool SameDirectory(const std::filesystem::path& one, const std::filesystem::path& other) {
    const auto spelling = [](const std::filesystem::path& directory) {
        const std::filesystem::path normal = directory.lexically_normal();
        return normal.has_filename() || !normal.has_relative_path() ? normal : normal.parent_path();
    };
    std::error_code error;
    return std::filesystem::equivalent(one, other, error) || spelling(one) == spelling(other);
}

std::filesystem::path DefaultDirectory() {
    const char* directory = std::getenv("DOVU_DATA_DIR");
    return directory && *directory ? directory : "dovu-data";
}

}  // namespace

void Report(const StorageError& error) {
    _exgen_error(0, error.what(), 0, "Store", __LINE__);
}

Store::Database::Database(const std::filesystem::path& file)
    : connection(file),
      beginRead(connection.Prepare("BEGIN")),
      beginWrite(connection.Prepare("BEGIN IMMEDIATE")),
      commit(connection.Prepare("COMMIT")) {
    for (const RecordClass* recordClass : RecordClasses()) tables.try_emplace(recordClass, connection, *recordClass);

    const auto isComplete = [](auto& entry) {
        return entry.second.MissingSchema().empty() && entry.second.MissingIndexes().empty();
    };
    if (std::ranges::all_of(tables, isComplete)) return;

    // Asked again under the write lock: another process may be adding the same tables.
    connection.Run(beginWrite).Step();
    for (const RecordClass* recordClass : RecordClasses()) connection.Execute(tables.at(recordClass).MissingSchema());
    for (const RecordClass* recordClass : RecordClasses()) connection.Execute(tables.at(recordClass).MissingIndexes());
    connection.Run(commit).Step();
}

Store::Store() : m_directory(Anchored(DefaultDirectory())) {}

Store& Store::Instance() {
    static Store store;
    return store;
}

void Store::SetDirectory(const std::filesystem::path& directory) {
    NoteFault();  // A save or a read that is running cannot go on in another database.
    m_database.reset();
    m_lock = Lock::None;
    const std::filesystem::path anchored = Anchored(directory);
    if (!SameDirectory(anchored, m_directory)) ++m_directoryGeneration;
    m_directory = anchored;
    for (const auto& listener : m_directoryListeners) listener();
}

void Store::OnDirectoryChange(std::function<void()> listener) {
    m_directoryListeners.push_back(std::move(listener));
}

void Store::Open() {
    std::error_code error;
    std::filesystem::create_directories(m_directory, error);
    if (error) ThrowFault("cannot use the data directory (" + error.message() + "): " + ToUtf8(m_directory));
    m_database = std::make_unique<Database>(m_directory / kDatabaseName);
}

Table& Store::Use(const RecordClass& recordClass) {
    // Some faults, such as a full disk, make SQLite undo the transaction by itself.
    if (m_lock != Lock::None && !m_database->connection.InTransaction()) m_lock = Lock::None;

    // A failed save that holds no lock must not write outside a transaction, nor wait for the lock
    // again for each of its records.
    if (m_saveDepth > 0 && m_lock != Lock::Write && SaveFaulted()) {
        ThrowFault("the save has already failed: " + ToUtf8(m_directory));
    }

    if (!m_database) Open();
    const Lock needed = m_saveDepth > 0 ? Lock::Write : m_readDepth > 0 ? Lock::Read : Lock::None;
    if (m_lock < needed) Begin(needed);
    return m_database->tables.at(&recordClass);
}

void Store::Begin(Lock lock) {
    // A snapshot cannot become a write once another process has saved, so it ends first.
    Commit();
    m_database->connection.Run(lock == Lock::Write ? m_database->beginWrite : m_database->beginRead).Step();
    m_lock = lock;
}

void Store::Commit() {
    if (m_lock == Lock::None) return;
    m_database->connection.Run(m_database->commit).Step();
    m_lock = Lock::None;
}

void Store::Rollback() noexcept {
    // A connection that met a read-only file is opened again, so that a retry sees the file as it is then.
    if (m_database && (!m_database->connection.Rollback() || m_database->connection.WriteRefused())) {
        m_database.reset();
    }
    m_lock = Lock::None;
}

void Store::EnterSave() {
    if (m_saveDepth++ == 0) {
        m_faultsBeforeSave = m_faults;
        ++m_saves;
    }
}

bool Store::LeaveSave() {
    if (--m_saveDepth > 0) return !SaveFaulted();

    const auto afterCommit = std::exchange(m_afterCommit, {});
    const auto ifUndone = std::exchange(m_ifUndone, {});
    m_afterCommitTags.clear();
    try {
        if (!SaveFaulted()) Commit();
    } catch (const StorageError& error) {
        Report(error);
    }
    const bool committed = !SaveFaulted();
    if (!committed) Rollback();
    for (const auto& action : committed ? afterCommit : ifUndone) action();
    return committed;
}

void Store::AfterCommit(std::function<void()> action, std::string tag) {
    if (m_saveDepth == 0) {
        action();
    } else if (tag.empty() || m_afterCommitTags.insert(std::move(tag)).second) {
        m_afterCommit.push_back(std::move(action));
    }
}

void Store::IfUndone(std::function<void()> action) {
    if (m_saveDepth > 0) m_ifUndone.push_back(std::move(action));
}

void Store::LeaveRead() noexcept {
    if (--m_readDepth > 0 || m_lock != Lock::Read) return;
    try {
        if (m_database->connection.InTransaction()) Commit();
        m_lock = Lock::None;
    } catch (const std::exception&) {
        Rollback();
    }
}

}  // namespace Dovu::Platform::Detail
