/*
 * Wraps the record manager's calls in an object that opens its file on construction and closes it
 * on destruction. Callers fill the key buffer first, then run an operation or one of the two
 * compound saves, which look the record up and change it inside one `Save`. A failed open leaves
 * the handle null, and later calls then do nothing or give a harmless result.
 */
#include <taxation/platform/Configuration.h>
#include <taxation/platform/RecordFile.h>
#include <taxation/platform/Transaction.h>
#include <taxation/platform/detail/OpenFile.h>

namespace Dovu::Platform {
namespace {

// Cuts the key into 4-byte integers. A `keyLength` of 8 gives positions 1 and 5, and only the
// first segment carries `kMoreSegments`; the others keep length 0.
FileSpecification IntegerKeySpecification(std::uint16_t keyLength) {
    constexpr std::uint16_t kWidth = sizeof(std::int32_t);
    FileSpecification specification;
    specification.header.fixedLength = keyLength;
    std::uint16_t offset = 0;
    for (FileSpecification::Segment& segment : specification.segments) {
        if (offset >= keyLength) break;
        segment.position = offset + 1;
        segment.length = kWidth;
        offset += kWidth;
        if (offset < keyLength) segment.flags |= FileSpecification::kMoreSegments;
    }
    return specification;
}

}  // namespace

RecordFile::RecordFile(const FileLayout& layout, const char* source, IfMissing ifMissing)
    : m_layout(layout), m_source(source) {
    CONF010 configuration;
    config_read_conf010(&configuration);
    const std::string owner = RecordFileOwnerName();
    const RecordDescriptor descriptor{layout.keyLength, layout.recordLength, layout.keyLength, layout.name.c_str(),
                                      owner.c_str()};
    const auto open = [&] { return _tldopen(&m_handle, &descriptor, configuration.dataPath, 0, source, __LINE__, 0); };

    // Only a missing file leads to a create; after any other failure the handle stays null.
    if (open() != FileStatus::NoFile || ifMissing != IfMissing::Create) return;

    // Opened again whatever the create gives: another process may have got there first.
    const FileSpecification specification = IntegerKeySpecification(layout.keyLength);
    _btcreate(configuration.dataPath, layout.name.c_str(), &specification, sizeof specification, owner.c_str(), source,
              __LINE__, 0);
    open();
}

RecordFile::~RecordFile() {
    if (m_handle) _tldclose(&m_handle, m_source, __LINE__, 1);
}

bool RecordFile::Do(int operation) {
    return _tld(operation, m_handle, m_layout.keyNumber, 0, m_source, __LINE__, 1) == FileStatus::Ok;
}

void RecordFile::StartRecordWithKey() {
    if (IsOpen()) static_cast<Detail::OpenFile*>(m_handle)->StartRecordWithKey();
}

bool RecordFile::RemoveIfEmpty() {
    return Save([&] {
        // No record with this key, or a closed file, counts as success: there is nothing to
        // remove.
        if (!Do(FileOperation::GetEqual)) return true;
        // An empty field table sets nothing, so the call only tells whether the record just read
        // holds a value: 4 means empty, 5 means keep it.
        return update_fac2(&kEndOfFields, m_handle) > kEmptyRecordLength || Do(FileOperation::Delete);
    });
}

bool RecordFile::Put(const FieldEntry* fields) {
    return Save([&] {
        if (Do(FileOperation::GetEqual)) {
            update_fac2(fields, m_handle);
            return Do(FileOperation::Update);
        }
        // The lookup found nothing, and an insert takes its key from the record buffer, so the key
        // has to be moved there first.
        StartRecordWithKey();
        insert_fac2(fields, m_handle);
        return Do(FileOperation::Insert);
    });
}

}  // namespace Dovu::Platform
