#include <taxation/platform/RecordImages.h>
#include <taxation/platform/Transaction.h>
#include <taxation/platform/detail/Columns.h>
#include <taxation/platform/detail/Images.h>
#include <taxation/platform/detail/Store.h>

#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <utility>

namespace Dovu::Platform::Detail {
namespace {

// Each column is its length and then its bytes: a number its eight, compared bit for bit, so that a change
// from 0 to -0 counts as well; a text or a blob its own. So two images compare column by column alone.
using Length = std::uint32_t;

template <class Number>
const void* BytesOf(const Number& value) {
    return &value;
}

template <class Number>
std::size_t SizeOf(const Number& value) {
    return sizeof value;
}

const void* BytesOf(const std::string& value) {
    return value.data();
}

std::size_t SizeOf(const std::string& value) {
    return value.size();
}

/// The columns that `each` gives to the function that it is given, in one text made at its full size at
/// once: a save makes several such texts for each record that it writes.
template <class Each>
std::string Encoded(const Each& each) {
    std::size_t size = 0;
    each([&size](const auto& value) { size += sizeof(Length) + SizeOf(value); });
    std::string text(size, '\0');
    char* at = text.data();
    each([&at](const auto& value) {
        const auto length = static_cast<Length>(SizeOf(value));
        std::memcpy(at, &length, sizeof length);
        if (length > 0) std::memcpy(at + sizeof length, BytesOf(value), length);
        at += sizeof length + length;
    });
    return text;
}

/// The next column of an image, its length included; empty at the end.
std::string_view TakeColumn(std::string_view& image) {
    Length length = 0;
    if (image.size() >= sizeof length) std::memcpy(&length, image.data(), sizeof length);
    const std::string_view column = image.substr(0, std::min(image.size(), sizeof length + length));
    image.remove_prefix(column.size());
    return column;
}

std::vector<std::shared_ptr<ImageMap>>& OpenScopes() {
    static std::vector<std::shared_ptr<ImageMap>> scopes;
    return scopes;
}

}  // namespace

std::string NoteKey(const RecordClass& recordClass, const RecordKey& key) {
    const auto address = static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(&recordClass));
    return Encoded([&](const auto& put) {
        put(address);
        for (const ColumnValue& value : key) std::visit(put, value);
    });
}

Image ImageOf(CDOVUBaseDAO& record) {
    return std::make_shared<const std::string>(Encoded([&](const auto& put) {
        EachColumn visitor([&put](ColumnName, const auto& value) { put(value); });
        record.VisitColumns(visitor);
    }));
}

const std::string& BlankImageOf(const RecordClass& recordClass) {
    static std::unordered_map<const RecordClass*, std::string> blanks;
    auto found = blanks.find(&recordClass);
    if (found == blanks.end()) {
        const std::unique_ptr<CDOVUBaseDAO> blank(recordClass.make());
        found = blanks.emplace(&recordClass, *ImageOf(*blank)).first;
    }
    return found->second;
}

// A save compares every column of each record that it writes: most of them numbers, which compare as the
// length and the eight bytes that follow it.
ColumnSet ChangedColumns(std::string_view now, std::string_view before) {
    constexpr std::size_t kNumber = sizeof(Length) + sizeof(double);
    std::vector<std::uint64_t> words;
    words.reserve(now.size() / kNumber / ColumnSet::kWordColumns + 1);
    std::uint64_t word = 0;
    std::size_t columns = 0;
    while (!now.empty()) {
        bool differs = false;
        std::uint32_t lengths[2] = {};
        if (now.size() >= kNumber && before.size() >= kNumber) {
            std::memcpy(&lengths[0], now.data(), sizeof(Length));
            std::memcpy(&lengths[1], before.data(), sizeof(Length));
        }
        if (lengths[0] == sizeof(double) && lengths[1] == sizeof(double)) {
            std::uint64_t values[2];
            std::memcpy(&values[0], now.data() + sizeof(Length), sizeof(double));
            std::memcpy(&values[1], before.data() + sizeof(Length), sizeof(double));
            differs = values[0] != values[1];
            now.remove_prefix(kNumber);
            before.remove_prefix(kNumber);
        } else {
            differs = TakeColumn(now) != TakeColumn(before);
        }
        word |= std::uint64_t{differs} << (columns % ColumnSet::kWordColumns);
        if (++columns % ColumnSet::kWordColumns == 0) words.push_back(std::exchange(word, 0));
    }
    if (columns % ColumnSet::kWordColumns != 0) words.push_back(word);
    return {std::move(words), columns};
}

NotedRecord& ImageMap::operator[](std::string_view key) {
    const auto at = std::ranges::lower_bound(m_records, key, std::less<>(),
                                             [](const auto& entry) -> std::string_view { return entry.first; });
    if (at != m_records.end() && at->first == key) return at->second;
    return m_records.emplace(at, std::string(key), NotedRecord())->second;
}

const NotedRecord* ImageMap::Find(std::string_view key) const {
    const auto at = std::ranges::lower_bound(m_records, key, std::less<>(),
                                             [](const auto& entry) -> std::string_view { return entry.first; });
    return at != m_records.end() && at->first == key ? &at->second : nullptr;
}

const std::shared_ptr<ImageMap>& ActiveImages() {
    static const std::shared_ptr<ImageMap> none;
    return OpenScopes().empty() ? none : OpenScopes().back();
}

}  // namespace Dovu::Platform::Detail

namespace Dovu::Platform {

// Most objects never read a record of their own, so the images are made at the first scope.
RecordImages::RecordImages() = default;

RecordImages::RecordImages(const RecordImages& other) {
    *this = other;
}

// A copy made within a save holds what the save noted in its source. If the save is undone, the source's notes
// are put back first, in the order in which they were made, and the copy then takes them again: it knows what
// was stored before the save, so that its next save writes all that its object holds.
RecordImages& RecordImages::operator=(const RecordImages& other) {
    if (this == &other) return *this;
    m_images = other.m_images ? std::make_shared<Detail::ImageMap>(*other.m_images) : nullptr;
    if (m_images && Detail::Store::Instance().RunningSave() != 0) {
        IfUndone([copy = std::weak_ptr(m_images), source = std::weak_ptr(other.m_images)] {
            const auto to = copy.lock();
            const auto from = source.lock();
            if (to && from) *to = *from;
        });
    }
    return *this;
}

RecordImages::~RecordImages() = default;

void RecordImages::Forget() {
    m_images.reset();
}

void RecordImages::Remember(const DataAccess::TaxationData::CDOVUBaseDAO& record) {
    const Scope scope(*this);
    RememberInOpenScope(record);
}

void RecordImages::RememberInOpenScope(const DataAccess::TaxationData::CDOVUBaseDAO& record) {
    record.NoteWhatWasRead();
}

RecordImages::Scope::Scope(RecordImages& images) {
    if (!images.m_images) images.m_images = std::make_shared<Detail::ImageMap>();
    Detail::OpenScopes().push_back(images.m_images);
}

RecordImages::Scope::~Scope() {
    Detail::OpenScopes().pop_back();
}

}  // namespace Dovu::Platform
