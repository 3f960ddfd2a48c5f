#pragma once

#include <taxation/platform/RecordManager.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace Dovu::Platform {

/// What `_btcreate` takes: a header, then the segments of the file's key.
struct FileSpecification {
    static constexpr std::size_t kMostSegments = 4;
    static constexpr std::uint16_t kMoreSegments = 0x0010;
    static constexpr std::uint8_t kIntegerSegment = 1;

    /// Only the segments shape a file; the header's settings are carried unread.
    struct Header {
        std::uint16_t fixedLength = 0;
        std::uint16_t pageSize = 1024;
        std::uint16_t keys = 1;
        std::array<std::uint8_t, 4> reserved{};
        std::uint16_t fileFlags = 5;
        std::uint16_t reserved2 = 0;
        std::uint16_t allocation = 1;
    };

    struct Segment {
        std::uint16_t position = 0;  ///< Counted from 1.
        std::uint16_t length = 0;
        std::uint16_t flags = 0x0102;
        std::array<std::uint8_t, 4> reserved{};
        std::uint8_t dataType = kIntegerSegment;
        std::uint8_t nullValue = 0;
        std::array<std::uint8_t, 4> reserved2{};
    };

    Header header;
    std::array<Segment, kMostSegments> segments;
};
static_assert(sizeof(FileSpecification::Header) == 16 && sizeof(FileSpecification::Segment) == 16);
static_assert(offsetof(FileSpecification::Segment, dataType) == 10 && sizeof(FileSpecification) == 80);

/// A file as its users know it.
struct FileLayout {
    std::string name;
    std::uint16_t recordLength = 0;
    std::uint16_t keyLength = 0;
    int keyNumber = 0;
};

/// A record file that closes itself: the library's way into the record manager.
class DOVU_API RecordFile {
public:
    enum class IfMissing {
        StayClosed,
        Create,  ///< The key is then the record's first `keyLength` bytes, as 32-bit integers.
    };

    /// `source` names the caller in error reports.
    RecordFile(const FileLayout& layout, const char* source, IfMissing ifMissing = IfMissing::StayClosed);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    bool IsOpen() const { return m_handle != nullptr; }

    /// For the field transfers; null when the file is not open.
    RecordFileHandle* Handle() const { return m_handle; }

    /// Runs a `FileOperation`. Always false on a file that is not open.
    bool Do(int operation);

    /// Fills the key buffer with these values, packed one after another, and then zeros.
    template <class... Values>
    void SetKey(Values... values) {
        if (!IsOpen() || (sizeof values + ...) > m_layout.keyLength) return;
        unsigned char* next = m_handle->key;
        std::memset(next, 0, m_layout.keyLength);
        ((std::memcpy(next, &values, sizeof values), next += sizeof values), ...);
    }

    /// Empties the record buffer and puts the key in its place there, ready for an insert.
    void StartRecordWithKey();

    /// A value of the key or the record buffer; 0 when it lies outside.
    template <class T>
    T KeyAt(std::size_t offset) const {
        return IsOpen() ? ValueAt<T>(m_handle->key, m_layout.keyLength, offset) : T{};
    }
    template <class T>
    T RecordAt(std::size_t offset) const {
        return IsOpen() ? ValueAt<T>(m_handle->record, m_layout.recordLength, offset) : T{};
    }

    /// Sets the fields of the record with the key in the key buffer, adding the record if need be.
    bool Put(const FieldEntry* fields);

    /// Removes the record with the key in the key buffer if it holds nothing as it is stored now, after this
    /// save's writes, and so never one that another writer has filled since it was read. True also when it stays.
    bool RemoveIfEmpty();

private:
    template <class T>
    static T ValueAt(const unsigned char* buffer, std::size_t length, std::size_t offset) {
        T value{};
        if (offset + sizeof value <= length) std::memcpy(&value, buffer + offset, sizeof value);
        return value;
    }

    FileLayout m_layout;
    const char* m_source;
    RecordFileHandle* m_handle = nullptr;
};

}  // namespace Dovu::Platform
