#pragma once

#include <taxation/platform/Export.h>

#include <cstdint>

// The keyed record manager. Record files live in the database and are found by name without regard
// to case; a name never becomes a path. A few files are a second way into the records of a record
// class and always exist. The others exist once they are created.
//
// Integers in keys and records are little-endian. Every call that returns an int status returns 0
// for success. A storage fault is reported with the caller's source name and line, and fails the
// running save or read; the `report` flag also reports a write that is refused for any other reason.
// The data path, the owner name and the unnamed arguments have no effect.

namespace Dovu::Platform {

/// The operations of `_bt` and `_tld`. A read takes its key from the key buffer and fills both
/// buffers. An insert takes its key from the record buffer. Update and delete act on the record last read.
namespace FileOperation {
inline constexpr int Insert = 2;
inline constexpr int Update = 3;
inline constexpr int Delete = 4;
inline constexpr int GetEqual = 5;
inline constexpr int GetGreater = 8;
inline constexpr int GetGreaterOrEqual = 9;
}  // namespace FileOperation

namespace FileStatus {
inline constexpr int Ok = 0;
inline constexpr int InvalidCall = 1;
inline constexpr int StorageFault = 2;
inline constexpr int NoRecord = 4;
inline constexpr int DuplicateKey = 5;
inline constexpr int NoFile = 12;
inline constexpr int FileExists = 59;
}  // namespace FileStatus

/// An open file. Its buffers have the lengths given to the open, and start as zeros.
struct RecordFileHandle {
    unsigned char* record = nullptr;
    unsigned char* key = nullptr;
};

/// A file as `_tldopen` takes it.
struct RecordDescriptor {
    std::uint16_t fixedLength = 0;
    std::uint16_t recordLength = 0;
    std::uint16_t keyLength = 0;
    const char* fileName = nullptr;
    const char* ownerName = nullptr;
    const std::uint16_t* keyTable = nullptr;  ///< Not read: a file keeps the key it was created with.
};

inline constexpr std::int16_t kNumberField = 0;  ///< An integer, or a double where the column is one.
inline constexpr std::int16_t kTextField = 4;    ///< Always ends with a zero when it is read.

/// One row of a field table: a numbered field of a record, and the variable that holds it.
struct FieldEntry {
    std::int32_t id = -1;
    std::int32_t length = 0;
    std::int16_t type = kNumberField;
    void* value = nullptr;
};

/// Ends every field table.
inline constexpr FieldEntry kEndOfFields{};

/// `insert_fac2` and `update_fac2` give more than this when the record holds any value.
inline constexpr int kEmptyRecordLength = 4;

DOVU_API int _btopen(RecordFileHandle** handle, int, int, int recordLength, int keyLength, const char* dataPath,
                     const char* fileName, const char* ownerName, int, const char* source, int line, int report);

/// `specification` is a `FileSpecification` (RecordFile.h) of `length` bytes.
DOVU_API int _btcreate(const char* dataPath, const char* fileName, const void* specification, int length,
                       const char* ownerName, const char* source, int line, int report);

DOVU_API int _bt(int operation, RecordFileHandle* handle, int keyNumber, const char* source, int line, int report);

/// Frees the handle and sets it to null.
DOVU_API int _btclose(RecordFileHandle** handle, const char* source, int line, int report);

DOVU_API int _tldopen(RecordFileHandle** handle, const RecordDescriptor* descriptor, const char* dataPath, int,
                      const char* source, int line, int report);
DOVU_API int _tld(int operation, RecordFileHandle* handle, int keyNumber, int, const char* source, int line,
                  int report);
DOVU_API int _tldclose(RecordFileHandle** handle, const char* source, int line, int report);

/// Both copy fields of the record last read into their variables; a field that it lacks gives zeros.
DOVU_API void get_fac(const FieldEntry* fields, RecordFileHandle* handle, int);
DOVU_API void get_fac2(RecordFileHandle* handle, const FieldEntry* fields);

/// Starts a new record with the key in the record buffer and these fields, ready for an insert.
DOVU_API int insert_fac2(const FieldEntry* fields, RecordFileHandle* handle);

/// Sets these fields of the record last read, ready for an update. Its other fields are kept.
DOVU_API int update_fac2(const FieldEntry* fields, RecordFileHandle* handle);

}  // namespace Dovu::Platform
