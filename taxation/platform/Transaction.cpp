/*
 * Forwards the transaction calls to the one `Store` instance, whose fault count links `Save`,
 * `NoteFault` and `ReadScope`.
 */
#include <taxation/platform/Transaction.h>
#include <taxation/platform/detail/Store.h>

#include <utility>

namespace Dovu::Platform {

using Detail::Store;

bool Save(const std::function<bool()>& writes) {
    Store& store = Store::Instance();
    bool written = false;
    store.EnterSave();
    try {
        written = writes();
    } catch (const StorageError& error) {
        // The error stops here, so the store must be told of it before `LeaveSave`; otherwise the
        // save would not be undone.
        store.NoteFault();
        Detail::Report(error);
    } catch (...) {
        store.NoteFault();
        store.LeaveSave();
        throw;
    }
    // `LeaveSave` stands first because `&&` would skip it after a false `written` and leave the
    // save open.
    return store.LeaveSave() && written;
}

void AfterCommit(std::function<void()> action, std::string tag) {
    Store::Instance().AfterCommit(std::move(action), std::move(tag));
}

void IfUndone(std::function<void()> action) {
    Store::Instance().IfUndone(std::move(action));
}

void NoteFault() {
    Store::Instance().NoteFault();
}

ReadScope::ReadScope() : m_faultsBefore(Store::Instance().Faults()) {
    Store::Instance().EnterRead();
}

ReadScope::~ReadScope() {
    Store::Instance().LeaveRead();
}

bool ReadScope::Faulted() const {
    return Store::Instance().Faults() != m_faultsBefore;
}

}  // namespace Dovu::Platform
