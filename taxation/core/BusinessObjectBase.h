#pragma once

#include <taxation/platform/CountedPtr.h>
#include <taxation/platform/RecordImages.h>

#include <cstdint>
#include <functional>

namespace Dovu::BusinessRules::Taxation {

/// The practice that an object was read or made in: the data directory that was set then. A key names a
/// client of that practice, and another practice may give the same number to a client of its own.
class DOVU_API PracticeStamp {
public:
    /// The practice of the data directory that is set now.
    PracticeStamp();

    /// Throws `StorageError` once the data directory has changed since the stamp was made.
    void RefuseIfOfAnotherPractice() const;

private:
    std::uint64_t m_directoryGeneration;
};

/// Throws `StorageError` for an object whose last read met a fault: its blanks would replace figures that
/// nobody has seen.
DOVU_API void RefuseIfReadFaulted(bool readFaulted);

/// The base of every business object: it is read on demand, changed in memory and saved on request.
///
/// Hosts call `EnsurePopulated` and `EnsurePersisted`. No standard exception leaves them: each is
/// reported through `_exgen_error` and becomes a false result.
class DOVU_API CBusinessObjectBase {
public:
    virtual ~CBusinessObjectBase() = default;

    /// Resets the values and keeps the key. Each class says whether it also resets `IsPopulated`.
    virtual void Clear() = 0;
    /// Reads the values; as a rule, false when there is no stored record.
    virtual bool Populate() = 0;
    /// Writes the values; true when every write succeeded.
    virtual bool Persist() = 0;

    bool IsPopulated() const { return m_populated; }
    /// Whether the last read met a fault, so that a blank may stand for a stored figure.
    bool ReadFaulted() const { return m_readFaulted; }

    /// Clears and reads the object unless it is populated already. `force` reads it regardless, which
    /// loses unsaved changes. A storage fault anywhere in the read, however deep, makes it false.
    bool EnsurePopulated(bool force = false) { return (m_populated && !force) || ClearAndPopulate(); }

    /// Saves the object as one transaction. Of the records that the object read, it writes only the
    /// columns that it changed since it read or last saved them; what another writer stored in the rest
    /// stays. After a failed save it still holds the host's changes, so the host can try again. An object whose last
    /// read met a fault is refused until it has been read again: its blanks would replace figures that nobody has seen.
    /// So is one read or made before the data directory last changed: its key belongs to another practice's client.
    bool EnsurePersisted();

    /// Runs `remove`, which removes the object's records, as a save: a removal is a write, so it is refused,
    /// reported and false where `EnsurePersisted` would be, as for an object read in another practice.
    bool EnsureRemoved(const std::function<bool()>& remove);

    /// Makes the object belong to the practice of `source`, which it was made from: its key names a client of
    /// that practice, so it is refused after a change of data directory as `source` is.
    void TakePracticeOf(const CBusinessObjectBase& source) { m_practice = source.m_practice; }

    /// Whether a save of a copy has since put a copy in the object's place in the broker's collection, so that a
    /// change to it would reach no save of the collection. Take it from the broker again.
    bool IsDetached() const { return m_detached; }
    void MarkDetached() { m_detached = true; }

    /// Makes the object count as one whose read failed, so that it refuses its saves until it has been read again:
    /// it stands for what a failed read could not reach, and its blanks would replace what is stored.
    void MarkReadFaulted() { m_readFaulted = true; }

protected:
    CBusinessObjectBase();
    CBusinessObjectBase(const CBusinessObjectBase&) = default;
    CBusinessObjectBase& operator=(const CBusinessObjectBase&) = default;

    void SetPopulated(bool populated) { m_populated = populated; }

    /// What the object's reads found and its saves wrote. An object whose `Persist` hosts call directly, outside
    /// `EnsurePersisted`, opens a scope on these itself.
    RecordImages& StoredImages() { return m_images; }

public:
    /// Notes that `record`, just read or found by a query outside this object's own read, holds one of its
    /// records as the store had it (or, when its `Read` was false, that there was none), so that its saves
    /// write only what changes from that.
    void RememberRead(const CDOVUBaseDAO& record) { m_images.Remember(record); }

protected:
    /// Throws `StorageError` for an object read or made before the data directory last changed: its key
    /// belongs to another practice's client. A save that hosts call without `EnsurePersisted` calls it.
    void RefuseIfOfAnotherPractice() const { m_practice.RefuseIfOfAnotherPractice(); }

private:
    bool ClearAndPopulate();
    bool WriteBehindBarrier(const std::function<bool()>& write);

    bool m_populated = false;
    bool m_readFaulted = false;
    bool m_detached = false;
    PracticeStamp m_practice;
    /// What the object's reads found and its saves wrote.
    RecordImages m_images;
};

/// Reads the object behind a handle or a pointer if need be, and hands it on whatever the read gives.
template <class Handle>
Handle Populated(Handle object, bool force = false) {
    if (object) object->EnsurePopulated(force);
    return object;
}

/// Runs `read` behind the barrier of `EnsurePopulated`, for members that read storage outside it.
/// A standard exception is reported; that, or any storage fault inside, makes the result false.
DOVU_API bool GuardedRead(const std::function<bool()>& read);

/// The base of objects that hold nothing stored, such as calculators and tables of the law.
class DOVU_API CStatelessObject : public CBusinessObjectBase {
public:
    void Clear() override {}
    bool Populate() override { return true; }
    bool Persist() override { return false; }
};

}  // namespace Dovu::BusinessRules::Taxation
