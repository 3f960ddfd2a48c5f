#pragma once

#include <taxation/platform/Export.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace Dovu::Platform {

/// A storage fault. Reads throw it, so that a fault never passes for a missing record.
class DOVU_API StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs `writes` as one transaction, or as a part of the save that is already running.
///
/// The write lock is taken at the first use of the store. A storage fault anywhere inside, even one
/// that was caught there, is reported, undoes the whole save and makes the result false. Any other
/// exception undoes the save and passes on. A false result from `writes` undoes nothing.
DOVU_API bool Save(const std::function<bool()>& writes);

/// One save that gives each item to `write`, also after one has failed. True when all were written.
bool SaveEach(auto&& items, const auto& write) {
    return Save([&] {
        bool written = true;
        for (auto&& item : items) written &= std::invoke(write, item);
        return written;
    });
}

/// Unlike `&&`, the list has every read or write attempted, in order.
inline bool AllSucceeded(std::initializer_list<bool> results) {
    return std::ranges::all_of(results, std::identity());
}

/// Runs `action` once the running save has committed, and never if it is undone; at once when no
/// save is running. Of the actions that share a non-empty `tag`, only the first is kept.
/// An action must not throw.
DOVU_API void AfterCommit(std::function<void()> action, std::string tag = {});

/// Runs `action` if the running save is undone, and never when no save is running. Actions run in the
/// order in which they were given, and must not throw.
DOVU_API void IfUndone(std::function<void()> action);

/// Fails the running save and every open `ReadScope`, as a storage fault would.
DOVU_API void NoteFault();

/// While one is open, all reads see the database as it was at the first of them, so that a page
/// spread over several records never shows half of another process's save. A save inside the
/// scope ends that view, and the reads after it share a new one.
class DOVU_API ReadScope {
public:
    ReadScope();
    ~ReadScope();
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;

    /// Whether there has been a fault since the scope was opened, even one that was caught.
    bool Faulted() const;

private:
    std::uint64_t m_faultsBefore;
};

}  // namespace Dovu::Platform
