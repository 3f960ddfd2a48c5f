#include <taxation/platform/RecordImages.h>
#include <taxation/platform/detail/Columns.h>
#include <taxation/platform/detail/Images.h>

#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace Dovu::Platform::Detail {
namespace {

// A number takes its eight bytes; a text or a blob its length and then its bytes. The columns of a class
// are fixed, so nothing else is needed to find each one again.
template <class Number>
void AppendNumber(std::string& image, Number number) {
    char bytes[sizeof number];
    std::memcpy(bytes, &number, sizeof number);
    image.append(bytes, sizeof bytes);
}

void Append(std::string& image, const std::int64_t& value) {
    AppendNumber(image, value);
}

// Compared bit for bit, so that a change from 0 to -0 counts as well.
void Append(std::string& image, const double& value) {
    AppendNumber(image, value);
}

void Append(std::string& image, const std::string& value) {
    AppendNumber(image, static_cast<std::uint64_t>(value.size()));
    image += value;
}

/// The part of an image that holds one column, and where the next begins.
std::string_view TakeColumn(std::string_view& image, const auto& value) {
    std::size_t length = sizeof(std::uint64_t);
    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
        std::uint64_t textLength = 0;
        if (image.size() >= length) std::memcpy(&textLength, image.data(), sizeof textLength);
        length += static_cast<std::size_t>(textLength);
    }
    length = std::min(length, image.size());
    const std::string_view column = image.substr(0, length);
    image.remove_prefix(length);
    return column;
}

std::vector<std::shared_ptr<ImageMap>>& OpenScopes() {
    static std::vector<std::shared_ptr<ImageMap>> scopes;
    return scopes;
}

}  // namespace

std::string NoteKey(const RecordClass& recordClass, const RecordKey& key) {
    std::string text;
    AppendNumber(text, reinterpret_cast<std::uintptr_t>(&recordClass));
    for (const ColumnValue& value : key) std::visit([&text](const auto& column) { Append(text, column); }, value);
    return text;
}

std::string ImageOf(CDOVUBaseDAO& record) {
    std::string image;
    EachColumn append([&image](ColumnName, const auto& value) { Append(image, value); });
    record.VisitColumns(append);
    return image;
}

const std::string& BlankImageOf(const RecordClass& recordClass) {
    static std::unordered_map<const RecordClass*, std::string> blanks;
    auto found = blanks.find(&recordClass);
    if (found == blanks.end()) {
        const std::unique_ptr<CDOVUBaseDAO> blank(recordClass.make());
        found = blanks.emplace(&recordClass, ImageOf(*blank)).first;
    }
    return found->second;
}

std::vector<bool> ChangedSince(CDOVUBaseDAO& record, std::string_view image) {
    std::vector<bool> changed;
    std::string column;
    EachColumn compare([&](ColumnName, const auto& value) {
        column.clear();
        Append(column, value);
        changed.push_back(TakeColumn(image, value) != column);
    });
    record.VisitColumns(compare);
    return changed;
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

RecordImages& RecordImages::operator=(const RecordImages& other) {
    if (this != &other) m_images = other.m_images ? std::make_shared<Detail::ImageMap>(*other.m_images) : nullptr;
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
