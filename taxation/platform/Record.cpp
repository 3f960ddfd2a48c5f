#include <taxation/platform/Record.h>
#include <taxation/platform/detail/Columns.h>
#include <taxation/platform/detail/Images.h>
#include <taxation/platform/detail/Store.h>

#include <algorithm>
#include <functional>
#include <iterator>

namespace Dovu::DataAccess::TaxationData {
namespace {

using Detail::ActiveImages;
using Detail::ImageMap;

using What = Detail::NotedRecord::What;

Detail::Table& TableOf(const CDOVUBaseDAO& record) {
    return Detail::Store::Instance().Use(record.Class());
}

/// Notes in the open scope what is stored under a key. A read notes only what is not noted yet, since the
/// first read is what the object's values came from; a write replaces it. A save that is undone puts the
/// note back as it was before.
void Note(const RecordClass& recordClass, const RecordKey& key, Detail::NotedRecord noted, bool replace) {
    const std::shared_ptr<ImageMap>& images = ActiveImages();
    if (!images) return;
    std::shared_ptr<Detail::NotedRecord>& slot = images->records[{&recordClass, key}];
    if (slot && slot->what != What::Nothing && !replace) return;
    const auto before = slot ? slot : std::make_shared<Detail::NotedRecord>();
    slot = std::make_shared<Detail::NotedRecord>(std::move(noted));
    IfUndone([before, now = slot] { *now = *before; });
}

}  // namespace

struct CDOVUBaseDAO::Known : Detail::NotedRecord {};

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

void CDOVUBaseDAO::TakeOriginOf(const CDOVUBaseDAO& other) {
    m_origin = other.HasOrigin() ? std::make_shared<Origin>(*other.m_origin) : nullptr;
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
        m_origin = std::make_shared<Origin>(Origin{true, true, std::move(key), Detail::ImageOf(*this)});
    } else {
        Detail::EmptyColumns(*this);
    }
    NoteWhatWasRead();
    return HasOrigin();
}

bool CDOVUBaseDAO::Update() {
    FixRecordType();
    return Save([this] {
        const RecordKey key = Detail::KeyOf(*this);
        if (MovesFrom(key)) return Move(key);

        const Known known = KnownAt(key);
        if (known.what == What::Nothing) {
            TableOf(*this).Write(*this);
        } else {
            // A key known to hold nothing is compared with a blank record, so that of a page that two
            // writers begin at once, each keeps what the other entered.
            const bool stored = known.what == What::Stored;
            const std::vector<bool> changed =
                Detail::ChangedSince(*this, stored ? known.image : Detail::BlankImageOf(Class()));
            if (stored && std::ranges::none_of(changed, std::identity())) return true;
            TableOf(*this).Write(*this, &changed);
        }
        NoteWritten(key);
        return true;
    });
}

bool CDOVUBaseDAO::Move(const RecordKey& to) {
    Detail::Table& table = TableOf(*this);
    if (table.Contains(to)) return false;
    table.Delete(m_origin->key);
    Note(Class(), m_origin->key, {What::NoRecord, {}}, true);
    table.Write(*this);
    NoteWritten(to);
    return true;
}

bool CDOVUBaseDAO::Insert(std::string_view what) {
    FixRecordType();
    return Save([&] {
        Detail::Table& table = TableOf(*this);
        const RecordKey key = Detail::KeyOf(*this);
        // The save holds the write lock, so no other process can take the key between these two.
        if (table.Contains(key)) {
            throw StorageError(std::string(what.empty() ? Class().className : what) + " is already stored");
        }
        table.Write(*this);
        NoteWritten(key);
        return true;
    });
}

bool CDOVUBaseDAO::UpdateLine(std::string_view what) {
    FixRecordType();
    const RecordKey key = Detail::KeyOf(*this);
    const bool stored = MovesFrom(key) || KnownAt(key).what == What::Stored;
    return stored ? Update() : Insert(what);
}

bool CDOVUBaseDAO::Delete() {
    FixRecordType();
    const bool deleted = Save([this] {
        const RecordKey key = Detail::KeyOf(*this);
        TableOf(*this).Delete(key);
        Note(Class(), key, {What::NoRecord, {}}, true);
        return true;
    });
    if (deleted) m_origin.reset();
    return deleted;
}

void CDOVUBaseDAO::MarkAsRead() {
    m_origin = std::make_shared<Origin>(Origin{true, true, Detail::KeyOf(*this), Detail::ImageOf(*this)});
    NoteWhatWasRead();
}

CDOVUBaseDAO::Known CDOVUBaseDAO::KnownAt(const RecordKey& key) const {
    if (const std::shared_ptr<ImageMap>& images = ActiveImages()) {
        const auto noted = images->records.find({&Class(), key});
        if (noted != images->records.end() && noted->second->what != What::Nothing) return {*noted->second};
    }
    if (HasOrigin() && m_origin->key == key) return {{What::Stored, m_origin->image}};
    return {};
}

void CDOVUBaseDAO::NoteWhatWasRead() const {
    if (HasOrigin()) {
        Note(Class(), m_origin->key, {What::Stored, m_origin->image}, false);
    } else {
        // Visiting the key only reads it.
        Note(Class(), Detail::KeyOf(const_cast<CDOVUBaseDAO&>(*this)), {What::NoRecord, {}}, false);
    }
}

// Each write gives the record a new origin, so that undoing several writes in order ends with the first.
void CDOVUBaseDAO::NoteWritten(const RecordKey& key) {
    std::string image = Detail::ImageOf(*this);
    Note(Class(), key, {What::Stored, image}, true);
    const auto before = m_origin ? m_origin : std::make_shared<Origin>();
    m_origin = std::make_shared<Origin>(Origin{true, HasOrigin() && m_origin->moves, key, std::move(image)});
    IfUndone([before, now = m_origin] { *now = *before; });
}

void CDOVUBaseDAQuery::ExecuteQuery(QueryOperator match, int, int limit) {
    m_results.clear();
    const auto comparison = match == QUERY_EQUAL ? Detail::Comparison::Equal : Detail::Comparison::AtOrAfter;
    auto found = Detail::FindInFamily(m_family, {comparison, m_filters, limit});
    m_results.assign(std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
}

}  // namespace Dovu::DataAccess::TaxationData
