/*
 * Puts every read and save of a business object behind one barrier that turns a standard exception
 * into a report and a false result. A read clears the object, stamps it with the present data
 * directory and records whether a fault occurred. A save consults that stamp and that record
 * before it writes anything, so the state left by the last read decides whether the next save is
 * let through.
 */
#include <taxation/core/BusinessObjectBase.h>
#include <taxation/platform/ErrorReport.h>
#include <taxation/platform/Transaction.h>
#include <taxation/platform/detail/Store.h>

#include <exception>
#include <string_view>

namespace Dovu::BusinessRules::Taxation {
namespace {

// Hosts tell a failed read from a failed save by these two line numbers, so they are fixed.
constexpr int kPopulateLine = 66;
constexpr int kPersistLine = 94;

// Only exceptions derived from std::exception are caught; anything else passes through to the
// caller.
template <class Operation>
bool BehindBarrier(int line, const Operation& operation) {
    try {
        return operation();
    } catch (const std::exception& error) {
        // Leaves a trace for a surrounding ReadScope, since the exception itself ends here and a
        // caller may ignore the false result.
        NoteFault();
        char message[256] = {};
        // The copy adds no terminator. It stops at 255 characters, so the last zero of the array
        // ends the text: a message of 300 characters loses its final 45.
        std::string_view(error.what()).copy(message, sizeof message - 1);
        _exgen_error(0, message, 0, "BusinessObjectBase", line);
        return false;
    }
}

std::uint64_t DirectoryGeneration() {
    return Detail::Store::Instance().DirectoryGeneration();
}

}  // namespace

PracticeStamp::PracticeStamp() : m_directoryGeneration(DirectoryGeneration()) {}

// Compares for equality: a stamp made at generation 3 throws once the store reports 4.
void PracticeStamp::RefuseIfOfAnotherPractice() const {
    if (m_directoryGeneration != DirectoryGeneration()) {
        throw StorageError("an object read before the data directory changed is not saved in the new one");
    }
}

void RefuseIfReadFaulted(bool readFaulted) {
    if (readFaulted) throw StorageError("an object that could not be read is not saved; read it again first");
}

CBusinessObjectBase::CBusinessObjectBase() = default;

bool GuardedRead(const std::function<bool()>& read) {
    const ReadScope scope;
    // The read must be the left operand, so that the scope is asked about faults only after it has
    // run.
    return BehindBarrier(kPopulateLine, read) && !scope.Faulted();
}

bool CBusinessObjectBase::ClearAndPopulate() {
    const auto clear = [this] {
        Clear();
        return true;
    };
    if (BehindBarrier(kPopulateLine, clear)) {
        m_populated = false;
        // Stamped anew on each read, so an object refused after a change of directory can be saved
        // again once it is reread.
        m_practice = PracticeStamp();
        m_images.Forget();
        const ReadScope scope;
        const RecordImages::Scope noted(m_images);
        m_populated = GuardedRead([this] { return Populate(); });
        // Kept apart from the populated flag: a record that is merely absent gives false for both,
        // and the object can still be saved as a new one.
        m_readFaulted = scope.Faulted();
    }
    return m_populated;
}

bool CBusinessObjectBase::EnsurePersisted() {
    return WriteBehindBarrier([this] { return Persist(); });
}

bool CBusinessObjectBase::EnsureRemoved(const std::function<bool()>& remove) {
    return WriteBehindBarrier(remove);
}

bool CBusinessObjectBase::WriteBehindBarrier(const std::function<bool()>& write) {
    const auto persist = [&] {
        // Both refusals throw inside the barrier and ahead of the write, so the host gets a report
        // and false, and nothing has been written.
        RefuseIfReadFaulted(m_readFaulted);
        RefuseIfOfAnotherPractice();
        const RecordImages::Scope noted(m_images);
        return write();
    };
    // Nothing here touches the object after the save: an event sent on commit may have dropped it.
    return Save([&] { return BehindBarrier(kPersistLine, persist); });
}

}  // namespace Dovu::BusinessRules::Taxation
