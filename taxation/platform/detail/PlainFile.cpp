#include <taxation/platform/RecordFile.h>
#include <taxation/platform/detail/OpenFile.h>

#include <algorithm>
#include <cstring>
#include <map>

// Plain record files: one table lists the files, and another holds the records of them all.

namespace Dovu::Platform::Detail {
namespace {

#define RECORD_FILE_KEY(COLUMN) COLUMN(std::string, Name)
#define RECORD_FILE_COLUMNS(COLUMN) COLUMN(Bytes, Specification)

class CRecordFileDAO final : public CDOVUBaseDAO {
    DOVU_KEY(CRecordFileDAO, RECORD_FILE_KEY)
    DOVU_COLUMNS(CDOVUBaseDAO, RECORD_FILE_COLUMNS)
    DOVU_TABLE()
};
DOVU_DEFINE_RECORD(CRecordFileDAO)

#define RECORD_FILE_ENTRY_KEY(COLUMN) \
    COLUMN(std::string, File)         \
    COLUMN(std::string, SortKey)

#define RECORD_FILE_ENTRY_COLUMNS(COLUMN) \
    COLUMN(Bytes, Record)                 \
    COLUMN(Bytes, Fields)

class CRecordFileEntryDAO final : public CDOVUBaseDAO {
    DOVU_KEY(CRecordFileEntryDAO, RECORD_FILE_ENTRY_KEY)
    DOVU_COLUMNS(CDOVUBaseDAO, RECORD_FILE_ENTRY_COLUMNS)
    DOVU_TABLE()
};
DOVU_DEFINE_RECORD(CRecordFileEntryDAO)

CRecordFileEntryDAO& Entry(CDOVUBaseDAO& stored) {
    return static_cast<CRecordFileEntryDAO&>(stored);
}

// The stored form of the fields that are not all zeros: for each its id, its length and its bytes.
using Fields = std::map<std::int32_t, std::string>;
constexpr Place kFieldId{0, 4};
constexpr Place kFieldLength{4, 4};
constexpr std::size_t kFieldHeaderLength = 8;

Fields Unpack(const Bytes& packed) {
    Fields fields;
    std::span<const unsigned char> rest = packed;
    while (rest.size() >= kFieldHeaderLength) {
        const auto id = static_cast<std::int32_t>(kFieldId.Get(rest.data()));
        const auto length = static_cast<std::size_t>(kFieldLength.Get(rest.data()));
        rest = rest.subspan(kFieldHeaderLength);
        if (length > rest.size()) ThrowFault("a record file holds a damaged record");
        fields[id].assign(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(length));
        rest = rest.subspan(length);
    }
    return fields;
}

Bytes Pack(const Fields& fields) {
    Bytes packed;
    for (const auto& [id, bytes] : fields) {
        if (bytes.find_first_not_of('\0') == std::string::npos) continue;
        unsigned char header[kFieldHeaderLength];
        kFieldId.Put(header, id);
        kFieldLength.Put(header, static_cast<std::int64_t>(bytes.size()));
        std::ranges::copy(header, std::back_inserter(packed));
        std::ranges::copy(bytes, std::back_inserter(packed));
    }
    return packed;
}

/// Where the key's segments lie in the record; empty when they make no sense.
std::vector<Place> KeySegments(const Bytes& specification) {
    std::vector<Place> segments;
    for (std::size_t at = sizeof(FileSpecification::Header);
         at + sizeof(FileSpecification::Segment) <= specification.size(); at += sizeof(FileSpecification::Segment)) {
        FileSpecification::Segment segment;
        std::memcpy(&segment, specification.data() + at, sizeof segment);
        const bool isInteger = segment.dataType == FileSpecification::kIntegerSegment &&
                               (segment.length == 1 || segment.length == 2 || segment.length == 4);
        if (!isInteger || segment.position == 0) return {};
        segments.push_back({segment.position - 1u, segment.length});
        if ((segment.flags & FileSpecification::kMoreSegments) == 0) return segments;
    }
    return {};
}

class PlainFile final : public OpenFile {
public:
    PlainFile(std::string name, std::vector<Place> segments)
        : m_name(std::move(name)), m_inRecord(std::move(segments)) {
        for (const Place& segment : m_inRecord) {
            m_inKey.push_back({m_keyLength, segment.width});
            m_keyLength += segment.width;
            m_recordLength = std::max(m_recordLength, segment.offset + segment.width);
        }
    }

    int KeyNumber() const override { return 0; }

private:
    std::size_t ShortestRecord() const override { return m_recordLength; }
    std::size_t ShortestKey() const override { return m_keyLength; }

    // Each number as eight hexadecimal digits with its sign bit flipped, so that the texts sort as
    // the numbers do.
    static std::string SortKey(const unsigned char* buffer, const std::vector<Place>& segments) {
        std::string text;
        for (const Place& segment : segments) {
            const std::uint32_t biased = static_cast<std::uint32_t>(segment.Get(buffer)) ^ 0x80000000u;
            for (int shift = 28; shift >= 0; shift -= 4) text += "0123456789abcdef"[(biased >> shift) & 0xF];
        }
        return text;
    }

    counted_ptr<CDOVUBaseDAO> Lookup(Comparison comparison) override {
        const Records found = FindInFamily(CRecordFileEntryDAO::kFamily,
                                           {comparison, {{"File", m_name}, {"SortKey", SortKey(key, m_inKey)}}, 1});
        if (found.empty() || Entry(*found.front()).GetFile() != m_name) return {};
        Unpack(Entry(*found.front()).GetFields());  // Damage shows as a failed read, not in a later transfer.
        return found.front();
    }

    counted_ptr<CDOVUBaseDAO> NewRecord() override {
        counted_ptr<CDOVUBaseDAO> stored(new CRecordFileEntryDAO);
        Entry(*stored).SetFile(m_name);
        return stored;
    }

    void FillBuffers(CDOVUBaseDAO& stored) override {
        const Bytes bytes = Entry(stored).GetRecord();
        std::copy_n(bytes.begin(), std::min(bytes.size(), RecordBuffer().size()), record);
        for (std::size_t i = 0; i < m_inKey.size(); ++i) m_inKey[i].Put(key, m_inRecord[i].Get(record));
    }

    void TakeRecordBuffer(CDOVUBaseDAO& stored) override {
        Bytes bytes(RecordBuffer().begin(), RecordBuffer().end());
        while (!bytes.empty() && bytes.back() == 0) bytes.pop_back();
        Entry(stored).SetRecord(std::move(bytes));
        Entry(stored).SetSortKey(SortKey(record, m_inRecord));
    }

    void CopyKeyToRecord() override {
        for (std::size_t i = 0; i < m_inKey.size(); ++i) m_inRecord[i].Put(record, m_inKey[i].Get(key));
    }

    void ReadField(CDOVUBaseDAO& stored, const FieldEntry& field) override {
        Fill(field, Unpack(Entry(stored).GetFields())[field.id]);
    }

    void WriteField(CDOVUBaseDAO& stored, const FieldEntry& field) override {
        Fields fields = Unpack(Entry(stored).GetFields());
        fields[field.id] = BytesOf(field);
        Entry(stored).SetFields(Pack(fields));
    }

    bool IsEmpty(CDOVUBaseDAO& stored) override { return Entry(stored).GetFields().empty(); }

    std::string m_name;
    std::vector<Place> m_inRecord;
    std::vector<Place> m_inKey;
    std::size_t m_recordLength = 0;
    std::size_t m_keyLength = 0;
};

}  // namespace

std::unique_ptr<OpenFile> OpenPlainFile(std::string_view fileName) {
    CRecordFileDAO file;
    file.SetName(FoldedName(fileName));
    if (!file.Read()) return nullptr;
    std::vector<Place> segments = KeySegments(file.GetSpecification());
    if (segments.empty()) ThrowFault("a record file has a damaged key: " + file.GetName());
    return std::make_unique<PlainFile>(file.GetName(), std::move(segments));
}

int CreatePlainFile(std::string_view fileName, const Bytes& specification) {
    if (KeySegments(specification).empty()) return FileStatus::InvalidCall;
    CRecordFileDAO file;
    file.SetName(FoldedName(fileName));
    if (file.Read()) return FileStatus::FileExists;
    file.SetSpecification(specification);
    return file.Update() ? FileStatus::Ok : FileStatus::StorageFault;
}

}  // namespace Dovu::Platform::Detail
