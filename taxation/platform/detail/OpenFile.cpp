#include <taxation/platform/detail/OpenFile.h>
#include <taxation/platform/detail/Store.h>

#include <boost/algorithm/string/case_conv.hpp>

#include <algorithm>
#include <bit>
#include <cstring>
#include <locale>

namespace Dovu::Platform::Detail {

static_assert(std::endian::native == std::endian::little, "callers put native integers into record buffers");

std::int64_t Place::Get(const unsigned char* buffer) const {
    const bool negative = width > 1 && (buffer[offset + width - 1] & 0x80) != 0;
    std::int64_t value = negative ? -1 : 0;
    std::memcpy(&value, buffer + offset, std::min(width, sizeof value));
    return value;
}

void Place::Put(unsigned char* buffer, std::int64_t value) const {
    std::memcpy(buffer + offset, &value, std::min(width, sizeof value));
}

std::string_view BytesOf(const FieldEntry& field) {
    const std::string_view bytes(static_cast<const char*>(field.value), static_cast<std::size_t>(field.length));
    return field.type == kTextField ? bytes.substr(0, bytes.find('\0')) : bytes;
}

void Fill(const FieldEntry& field, std::string_view bytes) {
    const auto length = static_cast<std::size_t>(field.length);
    std::memset(field.value, 0, length);
    bytes.copy(static_cast<char*>(field.value), field.type == kTextField ? length - 1 : length);
}

std::string FoldedName(std::string_view fileName) {
    return boost::to_lower_copy(std::string(fileName), std::locale::classic());
}

bool OpenFile::AllocateBuffers(int recordLength, int keyLength) {
    if (std::cmp_less(recordLength, ShortestRecord()) || std::cmp_less(keyLength, ShortestKey())) return false;
    m_record.resize(static_cast<std::size_t>(recordLength));
    m_key.resize(static_cast<std::size_t>(keyLength));
    record = m_record.data();
    key = m_key.data();
    return true;
}

int OpenFile::Find(Comparison comparison) {
    m_current.release();
    m_current = Lookup(comparison);
    if (!m_current) return FileStatus::NoRecord;

    m_currentIsStored = true;
    std::ranges::fill(m_record, 0);
    std::ranges::fill(m_key, 0);
    FillBuffers(*m_current);
    return FileStatus::Ok;
}

void OpenFile::StartRecordWithKey() {
    std::ranges::fill(m_record, 0);
    CopyKeyToRecord();
}

void OpenFile::StartNewRecord() {
    m_current = NewRecord();
    m_currentIsStored = false;
}

int OpenFile::Insert() {
    if (!m_current || m_currentIsStored) StartNewRecord();
    if (!m_current) return FileStatus::InvalidCall;

    TakeRecordBuffer(*m_current);
    if (Store::Instance().Use(m_current->Class()).Contains(KeyOf(*m_current))) return FileStatus::DuplicateKey;
    return Write();
}

int OpenFile::Update() {
    if (!m_current || !m_currentIsStored) return FileStatus::NoRecord;
    TakeRecordBuffer(*m_current);
    return Write();
}

// A storage fault inside `Update` fails the save that the caller runs; what is left is a move to a
// key that is taken.
int OpenFile::Write() {
    if (!m_current->Update()) return FileStatus::DuplicateKey;
    if (!m_currentIsStored) m_current->MarkAsRead();
    m_currentIsStored = true;
    return FileStatus::Ok;
}

int OpenFile::Delete() {
    if (!m_current || !m_currentIsStored) return FileStatus::NoRecord;
    if (!m_current->Delete()) return FileStatus::StorageFault;
    m_current.release();
    return FileStatus::Ok;
}

void OpenFile::GetField(const FieldEntry& field) {
    Fill(field, "");
    if (m_current) ReadField(*m_current, field);
}

void OpenFile::SetField(const FieldEntry& field) {
    if (m_current) WriteField(*m_current, field);
}

bool OpenFile::HoldsNothing() {
    return !m_current || IsEmpty(*m_current);
}

}  // namespace Dovu::Platform::Detail
