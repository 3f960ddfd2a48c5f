#include <taxation/platform/Record.h>
#include <taxation/platform/detail/Columns.h>
#include <taxation/platform/detail/Images.h>
#include <taxation/platform/detail/Store.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>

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
    if (TableOf(*this).Read(key, *this)) {
        m_origin = std::make_shared<Origin>(Origin{true, true, std::move(key), Detail::ImageOf(*this), nullptr, 0});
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
        return MovesFrom(place.key) ? Move(place) : WriteChanges(place, KnownAt(place));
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
        if (MovesFrom(place.key)) return Move(place);
        const Known known = KnownAt(place);
        return known.what == What::Stored ? WriteChanges(place, known) : WriteNew(place, what);
    });
}

bool CDOVUBaseDAO::WriteChanges(Place& place, const Known& known) {
    Detail::Image image = Detail::ImageOf(*this);
    if (known.what == What::Nothing) {
        TableOf(*this).Write(*this);
    } else {
        // A key known to hold nothing is compared with a blank record, so that of a page that two
        // writers begin at once, each keeps what the other entered.
        const bool stored = known.what == What::Stored;
        const Detail::ColumnSet changed =
            Detail::ChangedColumns(*image, stored ? known.image : Detail::BlankImageOf(Class()));
        if (stored && !changed.Any()) return true;
        // A record that another writer deleted since is written again whole: the later save wins.
        Detail::Table& table = TableOf(*this);
        if (!stored || !table.UpdateColumns(*this, changed)) table.Write(*this, stored ? nullptr : &changed);
    }
    NoteWritten(place, std::move(image));
    return true;
}

bool CDOVUBaseDAO::WriteNew(Place& place, const std::function<std::string()>& what) {
    Detail::Table& table = TableOf(*this);
    // The save holds the write lock, so no other process can take the key between these two.
    if (table.Contains(place.key)) {
        const std::string name = what();
        throw StorageError((name.empty() ? std::string(Class().className) : name) + " is already stored");
    }
    table.Write(*this);
    NoteWritten(place, Detail::ImageOf(*this));
    return true;
}

bool CDOVUBaseDAO::Move(Place& to) {
    Detail::Table& table = TableOf(*this);
    if (table.Contains(to.key)) return false;
    table.Delete(m_origin->key);
    Note(Class(), m_origin->key, {What::NoRecord, {}, 0}, true);
    table.Write(*this);
    NoteWritten(to, Detail::ImageOf(*this));
    return true;
}

bool CDOVUBaseDAO::Delete() {
    FixRecordType();
    const bool deleted = Save([this] {
        const RecordKey key = Detail::KeyOf(*this);
        TableOf(*this).Delete(key);
        Note(Class(), key, {What::NoRecord, {}, 0}, true);
        return true;
    });
    if (deleted) m_origin.reset();
    return deleted;
}

void CDOVUBaseDAO::MarkAsRead() {
    m_origin = std::make_shared<Origin>(Origin{true, true, Detail::KeyOf(*this), Detail::ImageOf(*this), nullptr, 0});
}

CDOVUBaseDAO::Known CDOVUBaseDAO::KnownAt(const Place& place) const {
    if (const std::shared_ptr<ImageMap>& images = ActiveImages(); images && !place.note.empty()) {
        const Detail::NotedRecord* noted = images->Find(place.note);
        if (noted && noted->what == What::Stored) return {What::Stored, *noted->image};
        if (noted && noted->what == What::NoRecord) return {What::NoRecord, {}};
    }
    if (HasOrigin() && m_origin->key == place.key) return {What::Stored, *m_origin->image};
    return {};
}

void CDOVUBaseDAO::NoteWhatWasRead() const {
    if (HasOrigin()) {
        Note(Class(), m_origin->key, {What::Stored, m_origin->image, 0}, false);
    } else {
        // Visiting the key only reads it.
        Note(Class(), Detail::KeyOf(const_cast<CDOVUBaseDAO&>(*this)), {What::NoRecord, {}, 0}, false);
    }
}

// Each write gives the record a new origin that leads back to the one before, within one save: undoing the
// save's writes in order then ends with what the record knew before the save. A record that is gone by then
// needs nothing put back, so the save does not keep it.
void CDOVUBaseDAO::NoteWritten(Place& place, Detail::Image image) {
    std::optional<NoteToPutBack> note;
    if (!place.note.empty()) note = Noted(std::move(place.note), {What::Stored, image, 0}, true);
    const std::uint64_t save = Detail::Store::Instance().RunningSave();
    const bool moves = HasOrigin() && m_origin->moves;
    if (m_origin && m_origin->save != save) m_origin->before.reset();  // What an earlier save wrote is settled.
    m_origin = std::make_shared<Origin>(
        Origin{true, moves, std::move(place.key), std::move(image), std::move(m_origin), save});
    // One action for the note and the origin: a save writes many records.
    IfUndone([written = std::weak_ptr<Origin>(m_origin), note = std::move(note)] {
        if (note) (*note)();
        if (const auto origin = written.lock()) {
            Origin before = origin->before ? *origin->before : Origin{};
            *origin = std::move(before);
        }
    });
}

void CDOVUBaseDAQuery::ExecuteQuery(QueryOperator match, int, int limit) {
    m_results.clear();
    const auto comparison = match == QUERY_EQUAL ? Detail::Comparison::Equal : Detail::Comparison::AtOrAfter;
    auto found = Detail::FindInFamily(m_family, {comparison, m_filters, limit});
    m_results.assign(std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
}

}  // namespace Dovu::DataAccess::TaxationData
