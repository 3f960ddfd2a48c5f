#pragma once

#include <taxation/platform/RecordManager.h>
#include <taxation/platform/detail/Table.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Dovu::Platform::Detail {

using Bytes = std::vector<unsigned char>;

/// Where a whole number lies in a buffer.
struct Place {
    std::size_t offset;
    std::size_t width;

    /// Little-endian. A single byte is unsigned; anything wider is signed.
    std::int64_t Get(const unsigned char* buffer) const;
    void Put(unsigned char* buffer, std::int64_t value) const;
};

/// The bytes of a field's variable; of a text, those before its ending zero.
std::string_view BytesOf(const FieldEntry& field);

/// Fills a field's variable with as much of `bytes` as fits, and then zeros.
void Fill(const FieldEntry& field, std::string_view bytes);

/// The form in which file names are compared and stored.
std::string FoldedName(std::string_view fileName);

/// What stands behind a `RecordFileHandle`. Every record is a record-class object; the two kinds of
/// file differ in how keys, buffers and fields map to its columns. Statuses are `FileStatus`.
class OpenFile : public RecordFileHandle {
public:
    virtual ~OpenFile() = default;

    /// False when the lengths are too short for the file.
    bool AllocateBuffers(int recordLength, int keyLength);

    int Find(Comparison comparison);
    /// Empties the record buffer and gives it the key of the key buffer.
    void StartRecordWithKey();
    void StartNewRecord();
    int Insert();
    int Update();
    int Delete();

    void GetField(const FieldEntry& field);
    void SetField(const FieldEntry& field);
    bool HoldsNothing();

    virtual int KeyNumber() const = 0;

protected:
    OpenFile() = default;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::span<unsigned char> RecordBuffer() { return m_record; }

private:
    virtual std::size_t ShortestRecord() const = 0;
    virtual std::size_t ShortestKey() const = 0;

    /// The first record that compares so with the key buffer.
    virtual counted_ptr<CDOVUBaseDAO> Lookup(Comparison comparison) = 0;
    /// An empty record with the key in the record buffer; none when no record can have that key.
    virtual counted_ptr<CDOVUBaseDAO> NewRecord() = 0;

    /// The buffers are zeros on entry.
    virtual void FillBuffers(CDOVUBaseDAO& stored) = 0;
    virtual void TakeRecordBuffer(CDOVUBaseDAO& stored) = 0;
    virtual void CopyKeyToRecord() = 0;

    /// The variable is zeros on entry.
    virtual void ReadField(CDOVUBaseDAO& stored, const FieldEntry& field) = 0;
    virtual void WriteField(CDOVUBaseDAO& stored, const FieldEntry& field) = 0;
    virtual bool IsEmpty(CDOVUBaseDAO& stored) = 0;

    int Write();

    Bytes m_record;
    Bytes m_key;
    counted_ptr<CDOVUBaseDAO> m_current;
    bool m_currentIsStored = false;
};

/// Each gives null when there is no such file of its kind.
std::unique_ptr<OpenFile> OpenView(std::string_view fileName);
std::unique_ptr<OpenFile> OpenPlainFile(std::string_view fileName);

int CreatePlainFile(std::string_view fileName, const Bytes& specification);

}  // namespace Dovu::Platform::Detail
