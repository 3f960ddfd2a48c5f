/*
 * Implements the keyed record calls on top of `OpenFile` objects, which callers see only as
 * `RecordFileHandle`. Opens and lookups run through `Reading`, which turns a storage exception
 * into a status; creates and changes run through `Writing`, which adds a surrounding `Save`. The
 * `_tld` calls forward to their `_bt` counterparts. The field calls touch only the open file's
 * record, so a change reaches the store with a later insert or update.
 */
#include <taxation/platform/ErrorReport.h>
#include <taxation/platform/RecordManager.h>
#include <taxation/platform/Transaction.h>
#include <taxation/platform/detail/OpenFile.h>

#include <string>

namespace Dovu::Platform {
namespace {

using Detail::Comparison;
using Detail::OpenFile;

struct Caller {
    const char* source;
    int line;
    // Set from the `report` argument of a write. Storage faults are reported whatever it says.
    bool wantsRefusals;

    void Report(const std::string& message) const { _exgen_error(0, message.c_str(), 0, source, line); }
};

// Runs `read` and returns its status. Only `StorageError` is turned into a status here; any other
// exception passes on to the caller.
template <class Function>
int Reading(const Caller& caller, Function read) {
    try {
        return read();
    } catch (const StorageError& error) {
        caller.Report(error.what());
        return FileStatus::StorageFault;
    }
}

template <class Function>
int Writing(const Caller& caller, Function write) {
    int status = FileStatus::Ok;
    const bool committed = Save([&] {
        // The status leaves through the captured variable, because the lambda's own result only
        // tells `Save` to go on. A refusal such as `DuplicateKey` (5) therefore does not by itself
        // ask for the surrounding save to be undone.
        status = Reading(caller, write);
        return true;
    });
    // Comes before the status is looked at: a write that returned `Ok` has still failed if its
    // save did not commit.
    if (!committed) return FileStatus::StorageFault;
    if (status != FileStatus::Ok && caller.wantsRefusals) {
        caller.Report("a record file refused a write with status " + std::to_string(status));
    }
    return status;
}

// Rows without a variable or with a length of 0 or less are skipped, leaving those fields as they
// were. The result depends on what the file holds afterwards, not on how many rows were set: 4 for
// nothing, 5 otherwise. A null or empty table is thus a plain query.
int SetFields(const FieldEntry* fields, OpenFile& file) {
    for (; fields && fields->id != kEndOfFields.id; ++fields) {
        if (fields->value && fields->length > 0) file.SetField(*fields);
    }
    return file.HoldsNothing() ? kEmptyRecordLength : kEmptyRecordLength + 1;
}

}  // namespace

int _btopen(RecordFileHandle** handle, int, int, int recordLength, int keyLength, const char*, const char* fileName,
            const char*, int, const char* source, int line, int) {
    if (!handle) return FileStatus::InvalidCall;
    *handle = nullptr;
    if (!fileName) return FileStatus::InvalidCall;

    return Reading({source, line, false}, [&] {
        // Views are tried first, so a view's name wins over a plain file of the same name.
        std::unique_ptr<OpenFile> file = Detail::OpenView(fileName);
        if (!file) file = Detail::OpenPlainFile(fileName);
        if (!file) return FileStatus::NoFile;
        // On refusal the `unique_ptr` frees the file and the caller's handle stays null. After
        // `release` the caller owns the file until `_btclose`.
        if (!file->AllocateBuffers(recordLength, keyLength)) return FileStatus::InvalidCall;
        *handle = file.release();
        return FileStatus::Ok;
    });
}

int _btcreate(const char*, const char* fileName, const void* specification, int length, const char*, const char* source,
              int line, int report) {
    // A negative length must be refused here, as it would make the byte range below end before it
    // starts.
    if (!fileName || !specification || length < 0) return FileStatus::InvalidCall;
    const auto* bytes = static_cast<const unsigned char*>(specification);
    return Writing({source, line, report != 0}, [&] {
        // A view always exists, so its name can't be taken by a plain file. The check runs inside
        // the save, together with the create.
        if (Detail::OpenView(fileName)) return FileStatus::FileExists;
        return Detail::CreatePlainFile(fileName, {bytes, bytes + length});
    });
}

int _bt(int operation, RecordFileHandle* handle, int keyNumber, const char* source, int line, int report) {
    auto* file = static_cast<OpenFile*>(handle);
    // A file answers to one key number only; any other is refused before the store is touched.
    if (!file || keyNumber != file->KeyNumber()) return FileStatus::InvalidCall;

    const Caller caller{source, line, report != 0};
    const auto find = [&](Comparison comparison) { return Reading(caller, [&] { return file->Find(comparison); }); };
    switch (operation) {
        case FileOperation::Insert:
            return Writing(caller, [&] { return file->Insert(); });
        case FileOperation::Update:
            return Writing(caller, [&] { return file->Update(); });
        case FileOperation::Delete:
            return Writing(caller, [&] { return file->Delete(); });
        case FileOperation::GetEqual:
            return find(Comparison::Equal);
        case FileOperation::GetGreater:
            return find(Comparison::After);
        case FileOperation::GetGreaterOrEqual:
            return find(Comparison::AtOrAfter);
        default:
            return FileStatus::InvalidCall;
    }
}

int _btclose(RecordFileHandle** handle, const char*, int, int) {
    if (!handle || !*handle) return FileStatus::InvalidCall;
    // The cast back to `OpenFile` matters, since `RecordFileHandle` has no virtual destructor. The
    // caller's pointer is cleared first, so a second close through it gives `InvalidCall` instead
    // of freeing twice.
    delete static_cast<OpenFile*>(std::exchange(*handle, nullptr));
    return FileStatus::Ok;
}

int _tldopen(RecordFileHandle** handle, const RecordDescriptor* descriptor, const char* dataPath, int,
             const char* source, int line, int report) {
    // A null descriptor becomes an empty one, whose null file name makes `_btopen` return
    // `InvalidCall` with the handle cleared.
    const RecordDescriptor file = descriptor ? *descriptor : RecordDescriptor{};
    return _btopen(handle, 0, 0, file.recordLength, file.keyLength, dataPath, file.fileName, file.ownerName, 0, source,
                   line, report);
}

int _tld(int operation, RecordFileHandle* handle, int keyNumber, int, const char* source, int line, int report) {
    return _bt(operation, handle, keyNumber, source, line, report);
}

int _tldclose(RecordFileHandle** handle, const char* source, int line, int report) {
    return _btclose(handle, source, line, report);
}

void get_fac(const FieldEntry* fields, RecordFileHandle* handle, int) {
    get_fac2(handle, fields);
}

void get_fac2(RecordFileHandle* handle, const FieldEntry* fields) {
    for (; handle && fields && fields->id != kEndOfFields.id; ++fields) {
        if (fields->value && fields->length > 0) static_cast<OpenFile*>(handle)->GetField(*fields);
    }
}

// Without a handle the result is 0, which is below `kEmptyRecordLength`, so a test for "more than
// empty" fails as it does for an empty record.
int insert_fac2(const FieldEntry* fields, RecordFileHandle* handle) {
    auto* file = static_cast<OpenFile*>(handle);
    if (!file) return 0;
    file->StartNewRecord();
    return SetFields(fields, *file);
}

int update_fac2(const FieldEntry* fields, RecordFileHandle* handle) {
    return handle ? SetFields(fields, *static_cast<OpenFile*>(handle)) : 0;
}

}  // namespace Dovu::Platform
