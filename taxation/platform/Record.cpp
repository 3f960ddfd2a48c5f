#include <taxation/platform/Record.h>
#include <taxation/platform/detail/Columns.h>
#include <taxation/platform/detail/Images.h>
#include <taxation/platform/detail/Store.h>
#include <taxation/platform/detail/Table.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <random>

namespace Dovu::DataAccess::TaxationData {
namespace {

using Detail::ActiveImages;
using Detail::ImageMap;

using What = Detail::NotedRecord::What;

Detail::Table& TableOf(const CDOVUBaseDAO& record) {
    return Detail::Store::Instance().Use(record.Class());
}

/// What a save that is undone puts back of a note: the note as the save found it.
struct NoteToPutBack {
    std::shared_ptr<ImageMap> images;
    std::string at;
    Detail::NotedRecord before;

    void operator()() const { (*images)[at] = before; }
};

/// Notes in the open scope what is stored under a key. A read notes only what is not noted yet, since the
/// first read is what the object's values came from; a write replaces it. What the running save must put
/// back if it is undone comes back, once for each note in each save.
std::optional<NoteToPutBack> Noted(std::string at, Detail::NotedRecord noted, bool replace) {
    const std::shared_ptr<ImageMap>& images = ActiveImages();
    if (!images) return {};
    Detail::NotedRecord& slot = (*images)[at];
    if (slot.what != What::Nothing && !replace) return {};
    noted.save = Detail::Store::Instance().RunningSave();
    std::optional<NoteToPutBack> putBack;
    if (noted.save != 0 && slot.save != noted.save) putBack = NoteToPutBack{images, std::move(at), std::move(slot)};
    slot = std::move(noted);
    return putBack;
}

void Note(std::string at, Detail::NotedRecord noted, bool replace) {
    if (auto putBack = Noted(std::move(at), std::move(noted), replace)) IfUndone(std::move(*putBack));
}

void Note(const RecordClass& recordClass, const RecordKey& key, Detail::NotedRecord noted, bool replace) {
    if (ActiveImages()) Note(Detail::NoteKey(recordClass, key), std::move(noted), replace);
}

/// The identity of a new line: random, so that lines that processes store at the same moment differ without a
/// query, and above 0, which marks a record that was never stored as a new line.
LineIdentity NewLineIdentity() {
    static std::mt19937_64 next = [] {
        std::random_device device;
        const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        std::seed_seq seed{device(), device(), static_cast<unsigned>(now), static_cast<unsigned>(now >> 32),
                           static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(&next))};
        return std::mt19937_64(seed);
    }();
    LineIdentity line = 0;
    while (line <= 0) line = static_cast<LineIdentity>(next() >> 1);
    return line;
}

/// The identity that a record written back whole takes: that of the line it was read as.
LineIdentity StoredAs(LineIdentity line) {
    return line == kAnyLine ? kUnnumberedLine : line;
}

std::string Named(const std::function<std::string()>& what, const CDOVUBaseDAO& record, const RecordKey& key) {
    std::string name = what ? what() : std::string();
    return name.empty() ? std::string(record.Class().className) + " " + Detail::KeyText(key) : name;
}

[[noreturn]] void RefuseRemoved(const std::string& name) {
    throw StorageError(name + " was removed by another host, and another line now holds its number");
}

[[noreturn]] void RefuseChanged(const std::string& name) {
    throw StorageError(name + " changed in the store since it was read");
}

/// Of a line stored without an identity: what is stored under a key of it now, against what was read there.
enum class Unidentified { Gone, AsRead, Changed };

// A record under the key that is not the line as it was read, because it changed or another writer gave it an
// identity, has changed.
Unidentified StateOf(const RecordClass& recordClass, const RecordKey& key, std::string_view asRead) {
    const std::unique_ptr<CDOVUBaseDAO> stored(recordClass.make());
    const std::optional<LineIdentity> line = Detail::Store::Instance().Use(recordClass).Read(key, *stored);
    if (!line) return Unidentified::Gone;
    return *line == kUnnumberedLine && *Detail::ImageOf(*stored) == asRead ? Unidentified::AsRead
                                                                           : Unidentified::Changed;
}

/// A record of a line that a save of the line leaves as it was read: of the line `line`, or of none, and then as
/// `asRead`.
struct UnchangedRecord {
    const RecordClass* recordClass;
    RecordKey key;
    LineIdentity line;
    std::string asRead;
    std::string name;
};

/// The line of several records that `SaveWholeLine` is writing; null when it writes none.
struct LineInWriting {
    bool whole = false;      ///< Every record of the line is written whole.
    bool cameBack = false;   ///< A record of the line was written back after another writer had removed it.
    bool written = false;    ///< A record of the line was written.
    bool filledGap = false;  ///< A record that the line lacked when it was read was written.
    /// Once a record of the line is written, each of these must still be as it was read: one stored without an
    /// identity always, and one with an identity where the line lacked a record, since no write of it tells then
    /// whether another writer has removed the line.
    std::vector<UnchangedRecord> unchanged;
};

LineInWriting*& LineBeingWritten() {
    static LineInWriting* line = nullptr;
    return line;
}

bool WritingLineWhole() {
    return LineBeingWritten() && LineBeingWritten()->whole;
}

void NoteThatLineCameBack() {
    if (LineBeingWritten()) LineBeingWritten()->cameBack = true;
}

/// Notes a record that the save of its line leaves as it is.
void NoteUnchanged(UnchangedRecord record) {
    if (LineBeingWritten()) LineBeingWritten()->unchanged.push_back(std::move(record));
}

/// Checks, once a record of the line has been written, that the records that the save leaves as they are are still
/// the line that was read. Where the line has gone, it comes back whole.
void CheckUnchangedRecords(LineInWriting& line) {
    if (!line.written) return;
    for (const UnchangedRecord& record : line.unchanged) {
        if (record.line == kUnnumberedLine) {
            if (StateOf(*record.recordClass, record.key, record.asRead) == Unidentified::Changed) {
                RefuseChanged(record.name);
            }
        } else if (line.filledGap) {
            const std::optional<LineIdentity> held =
                Detail::Store::Instance().Use(*record.recordClass).LineAt(record.key);
            if (!held) line.cameBack = true;
            if (held && record.line != kAnyLine && *held != record.line) RefuseRemoved(record.name);
        }
    }
}

}  // namespace

/// Where a record is written: its key, and the text by which the open scope notes that key, which is
/// empty when no scope is open. A write makes it once, since it is looked up and noted again.
struct CDOVUBaseDAO::Place {
    explicit Place(CDOVUBaseDAO& record)
        : key(Detail::KeyOf(record)), note(ActiveImages() ? Detail::NoteKey(record.Class(), key) : std::string()) {}

    RecordKey key;
    std::string note;
};

/// A view of what is noted, valid until the next note or write.
struct CDOVUBaseDAO::Known {
    What what = What::Nothing;
    std::string_view image;
    LineIdentity line = kAnyLine;
};

RecordClass::RecordClass(std::string_view className, CDOVUBaseDAO* (*make)()) : className(className), make(make) {
    Detail::RecordClasses().push_back(this);
}

CDOVUBaseDAO::CDOVUBaseDAO(const CDOVUBaseDAO& other) {
    TakeOriginOf(other);
}

CDOVUBaseDAO& CDOVUBaseDAO::operator=(const CDOVUBaseDAO& other) {
    if (this != &other) TakeOriginOf(other);
    return *this;
}

// A copy keeps what its source knows, and not what a running save would put back.
void CDOVUBaseDAO::TakeOriginOf(const CDOVUBaseDAO& other) {
    m_origin = other.HasOrigin() ? std::make_shared<Origin>(*other.m_origin) : nullptr;
    if (m_origin) m_origin->before.reset();
}

bool CDOVUBaseDAO::Create() {
    Detail::EmptyKey(*this);
    Detail::EmptyColumns(*this);
    FixRecordType();
    m_origin.reset();
    return true;
}

bool CDOVUBaseDAO::Read(int) {
    FixRecordType();
    m_origin.reset();
    RecordKey key = Detail::KeyOf(*this);
    if (const std::optional<LineIdentity> line = TableOf(*this).Read(key, *this)) {
        m_origin =
            std::make_shared<Origin>(Origin{true, true, std::move(key), Detail::ImageOf(*this), *line, nullptr, 0});
    } else {
        Detail::EmptyColumns(*this);
    }
    NoteWhatWasRead();
    return HasOrigin();
}

bool CDOVUBaseDAO::Update() {
    FixRecordType();
    return Save([this] {
        Place place(*this);
        return MovesFrom(place.key) ? Move(place, {}) : WriteChanges(place, KnownAt(place), {});
    });
}

bool CDOVUBaseDAO::Insert(std::string_view what) {
    FixRecordType();
    return Save([&] {
        Place place(*this);
        return WriteNew(place, [&] { return std::string(what); });
    });
}

bool CDOVUBaseDAO::UpdateLine(const std::function<std::string()>& what) {
    FixRecordType();
    return Save([&] {
        Place place(*this);
        if (MovesFrom(place.key)) return Move(place, what);
        const Known known = KnownAt(place);
        if (known.what == What::NoRecord && LineBeingWritten()) LineBeingWritten()->filledGap = true;
        if (known.what != What::Stored) return WriteNew(place, what);
        return known.line == kUnnumberedLine ? WriteUnidentified(place, known, what) : WriteChanges(place, known, what);
    });
}

bool CDOVUBaseDAO::WriteChanges(Place& place, const Known& known, const std::function<std::string()>& what) {
    Detail::Image image = Detail::ImageOf(*this);
    Detail::Table& table = TableOf(*this);
    if (known.what == What::Nothing) {
        table.Write(*this);
    } else if (known.what == What::NoRecord) {
        // A key known to hold nothing is compared with a blank record, so that of a page that two
        // writers begin at once, each keeps what the other entered.
        const Detail::ColumnSet changed = Detail::ChangedColumns(*image, Detail::BlankImageOf(Class()));
        table.Write(*this, &changed);
        // A page's key is its identity, as of one that was read: where another writer removes it, a later save
        // writes over a blank record again.
        if (!table.HasHead()) {
            NoteWritten(place, std::move(image), kUnnumberedLine);
            return true;
        }
    } else {
        const Detail::ColumnSet changed = Detail::ChangedColumns(*image, known.image);
        const bool whole = WritingLineWhole();
        if (!changed.Any() && !whole) {
            if (LineBeingWritten() && known.line != kUnnumberedLine) {
                NoteUnchanged({&Class(), place.key, known.line, {}, Named(what, *this, place.key)});
            }
            return true;
        }
        // The update finds nothing where the line that was read is no longer stored under its key.
        if (!changed.Any() || !table.UpdateColumns(*this, changed, known.line)) {
            const std::optional<LineIdentity> held = table.LineAt(place.key);
            if (held && known.line != kAnyLine && *held != known.line) RefuseRemoved(Named(what, *this, place.key));
            if (held) return true;  // Unchanged, in a line that is still stored.
            // A page's key is its identity. Where another writer removed it, this save writes what it changed over
            // a blank record, as where two writers begin a page at once, so that what the other cleared stays clear.
            if (known.line == kUnnumberedLine && !table.HasHead()) {
                if (changed.Any()) WriteOverBlank(place, changed);
                return true;
            }
            // Of a store written before lines had identities, the head and the record both hold 0.
            if (known.line != kAnyLine && table.HasHead() && table.HeadLine(*this) != known.line) {
                throw StorageError(Named(what, *this, place.key) +
                                   " belongs to a line that was removed by another host");
            }
            // Another writer removed it, and its number is free: it comes back whole, and the later save wins.
            table.Write(*this, nullptr, StoredAs(known.line));
            NoteThatLineCameBack();
        }
        NoteWritten(place, std::move(image), known.line);
        return true;
    }
    // Of a record written over whatever is stored, the line is not known.
    NoteWritten(place, std::move(image), kAnyLine);
    return true;
}

// What this host holds is noted as stored, as of a page that it began: so its later saves, too, write only what it
// changes, and never what the other cleared.
void CDOVUBaseDAO::WriteOverBlank(Place& place, const Detail::ColumnSet& changed) {
    const std::unique_ptr<CDOVUBaseDAO> written(Class().make());
    Detail::CopyColumns(*this, *written, changed);
    TableOf(*this).Write(*written);
    NoteWritten(place, Detail::ImageOf(*this), kUnnumberedLine);
}

// A line that another program stored without an identity, as one of a store written before lines had them, is
// known only by what it holds: it is written while it holds what was read, and takes an identity then. Where it
// has gone, it comes back whole, as any line whose number is free.
bool CDOVUBaseDAO::WriteUnidentified(Place& place, const Known& known, const std::function<std::string()>& what) {
    Detail::Image image = Detail::ImageOf(*this);
    const Detail::ColumnSet changed = Detail::ChangedColumns(*image, known.image);
    if (!changed.Any() && !WritingLineWhole()) {
        // Of a line of several records, one that this save leaves as it is tells as well whether the line is still
        // the one that was read, should another record of it be written.
        if (LineBeingWritten()) {
            NoteUnchanged(
                {&Class(), place.key, kUnnumberedLine, std::string(known.image), Named(what, *this, place.key)});
        }
        return true;
    }
    Detail::Table& table = TableOf(*this);
    const LineIdentity line = NewLineIdentity();
    if (StoredAsRead(place, known, what)) {
        if (changed.Any()) table.UpdateColumns(*this, changed, kUnnumberedLine);
        table.Identify(place.key, line);
    } else {
        table.Write(*this, nullptr, line);
        NoteThatLineCameBack();
    }
    NoteWritten(place, std::move(image), line);
    return true;
}

// False where nothing is stored under the key any more; a line that changed is refused.
bool CDOVUBaseDAO::StoredAsRead(const Place& place, const Known& known, const std::function<std::string()>& what) {
    const Unidentified state = StateOf(Class(), place.key, known.image);
    if (state == Unidentified::Changed) RefuseChanged(Named(what, *this, place.key));
    return state == Unidentified::AsRead;
}

bool CDOVUBaseDAO::WriteNew(Place& place, const std::function<std::string()>& what) {
    Detail::Table& table = TableOf(*this);
    // The save holds the write lock, so no other process can take the key between these two.
    if (table.Contains(place.key)) {
        const std::string name = what();
        throw StorageError((name.empty() ? std::string(Class().className) : name) + " is already stored");
    }
    const LineIdentity line = NewLineIdentity();
    table.Write(*this, nullptr, line);
    NoteWritten(place, Detail::ImageOf(*this), line);
    return true;
}

// The line moves with its identity. One that another writer has removed from the key it was read at, where
// a new line now stands, does not move that one away.
bool CDOVUBaseDAO::Move(Place& to, const std::function<std::string()>& what) {
    Detail::Table& table = TableOf(*this);
    const LineIdentity line = m_origin->line;
    const std::optional<LineIdentity> held = table.LineAt(m_origin->key);
    if (held && line != kAnyLine && *held != line) RefuseRemoved(Named(what, *this, m_origin->key));
    if (table.Contains(to.key)) return false;
    table.Delete(m_origin->key);
    Note(Class(), m_origin->key, {What::NoRecord, {}, kAnyLine, 0}, true);
    table.Write(*this, nullptr, StoredAs(line));
    NoteWritten(to, Detail::ImageOf(*this), line);
    return true;
}

// Only the line that was read goes: a new line that took its number stays.
bool CDOVUBaseDAO::Delete() {
    FixRecordType();
    const bool deleted = Save([this] {
        Place place(*this);
        const Known known = KnownAt(place);
        TableOf(*this).Delete(place.key, known.what == What::Stored ? known.line : kAnyLine);
        Note(Class(), place.key, {What::NoRecord, {}, kAnyLine, 0}, true);
        return true;
    });
    if (deleted) m_origin.reset();
    return deleted;
}

// A line is known by its identity. What another writer stored under its number since it went is never this line.
bool CDOVUBaseDAO::DeleteLine(const std::function<std::string()>& what) {
    FixRecordType();
    const bool deleted = Save([&] {
        Place place(*this);
        const Known known = KnownAt(place);
        if (known.what != What::Stored) return true;
        if (known.line == kUnnumberedLine && !StoredAsRead(place, known, what)) return true;
        TableOf(*this).Delete(place.key, known.line);
        Note(Class(), place.key, {What::NoRecord, {}, kAnyLine, 0}, true);
        return true;
    });
    if (deleted) m_origin.reset();
    return deleted;
}

bool CDOVUBaseDAO::IsLineStored(LineIdentity line) {
    if (line == kAnyLine) return true;
    FixRecordType();
    Detail::Table& table = TableOf(*this);
    if (const std::optional<LineIdentity> held = table.LineAt(Detail::KeyOf(*this))) return *held == line;
    // Of a store written before lines had identities, or of a record of a head that was never stored, both are 0.
    return table.HasHead() && table.HeadLine(*this).value_or(kUnnumberedLine) == line;
}

void CDOVUBaseDAO::MarkAsRead() {
    MarkAsFound(kAnyLine);
}

void CDOVUBaseDAO::MarkAsFound(LineIdentity line) {
    m_origin =
        std::make_shared<Origin>(Origin{true, true, Detail::KeyOf(*this), Detail::ImageOf(*this), line, nullptr, 0});
}

CDOVUBaseDAO::Known CDOVUBaseDAO::KnownAt(const Place& place) const {
    if (const std::shared_ptr<ImageMap>& images = ActiveImages(); images && !place.note.empty()) {
        const Detail::NotedRecord* noted = images->Find(place.note);
        if (noted && noted->what == What::Stored) return {What::Stored, *noted->image, noted->line};
        if (noted && noted->what == What::NoRecord) return {What::NoRecord, {}};
    }
    if (HasOrigin() && m_origin->key == place.key) return {What::Stored, *m_origin->image, m_origin->line};
    return {};
}

void CDOVUBaseDAO::NoteWhatWasRead() const {
    if (HasOrigin()) {
        Note(Class(), m_origin->key, {What::Stored, m_origin->image, m_origin->line, 0}, false);
    } else {
        // Visiting the key only reads it.
        Note(Class(), Detail::KeyOf(const_cast<CDOVUBaseDAO&>(*this)), {What::NoRecord, {}, kAnyLine, 0}, false);
    }
}

// Each write gives the record a new origin that leads back to the one before, within one save: undoing the
// save's writes in order then ends with what the record knew before the save. A record that is gone by then
// needs nothing put back, so the save does not keep it.
void CDOVUBaseDAO::NoteWritten(Place& place, Detail::Image image, LineIdentity line) {
    if (LineBeingWritten()) LineBeingWritten()->written = true;
    std::optional<NoteToPutBack> note;
    if (!place.note.empty()) note = Noted(std::move(place.note), {What::Stored, image, line, 0}, true);
    const std::uint64_t save = Detail::Store::Instance().RunningSave();
    const bool moves = HasOrigin() && m_origin->moves;
    if (m_origin && m_origin->save != save) m_origin->before.reset();  // What an earlier save wrote is settled.
    m_origin = std::make_shared<Origin>(
        Origin{true, moves, std::move(place.key), std::move(image), line, std::move(m_origin), save});
    // One action for the note and the origin: a save writes many records.
    IfUndone([written = std::weak_ptr<Origin>(m_origin), note = std::move(note)] {
        if (note) (*note)();
        if (const auto origin = written.lock()) {
            Origin before = origin->before ? *origin->before : Origin{};
            *origin = std::move(before);
        }
    });
}

bool SaveWholeLine(const std::function<bool()>& writes) {
    return Save([&] {
        LineInWriting line;
        struct Writing {
            explicit Writing(LineInWriting& line) : outer(std::exchange(LineBeingWritten(), &line)) {}
            ~Writing() { LineBeingWritten() = outer; }
            Writing(const Writing&) = delete;
            Writing& operator=(const Writing&) = delete;
            LineInWriting* outer;
        } writing(line);
        // A record of the line that another program changed since it was read, without an identity to tell it by,
        // may belong to another line that it stored under the number: nothing of the line is written then.
        const auto pass = [&] {
            line.unchanged.clear();
            if (!writes()) return false;
            CheckUnchangedRecords(line);
            return true;
        };
        if (!pass()) return false;
        if (!line.cameBack) return true;
        line.whole = true;
        return pass();
    });
}

void CDOVUBaseDAQuery::ExecuteQuery(QueryOperator match, int, int limit) {
    m_results.clear();
    const auto comparison = match == QUERY_EQUAL ? Detail::Comparison::Equal : Detail::Comparison::AtOrAfter;
    auto found = Detail::FindInFamily(m_family, {comparison, m_filters, limit});
    m_results.assign(std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
}

}  // namespace Dovu::DataAccess::TaxationData
