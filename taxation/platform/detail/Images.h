#pragma once

#include <taxation/platform/Record.h>
#include <taxation/platform/detail/Columns.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Dovu::Platform::Detail {

using namespace DataAccess::TaxationData;

/// The columns of a record outside its key, encoded so that two images compare column by column. An image
/// never changes once made, so a record and the notes of it share one.
using Image = std::shared_ptr<const std::string>;
Image ImageOf(CDOVUBaseDAO& record);

/// The image of a record of this class whose columns are all empty.
const std::string& BlankImageOf(const RecordClass& recordClass);

/// For each column of the image `now`, in order, whether it differs from that of the image `before`.
ColumnSet ChangedColumns(std::string_view now, std::string_view before);

/// What is known of the record stored under one key.
struct NotedRecord {
    enum class What { Nothing, NoRecord, Stored } what = What::Nothing;
    Image image;  // of a stored record only
    LineIdentity line = kAnyLine;
    /// The save that last changed the note, or 0; a save that is undone puts back the note as it found it.
    std::uint64_t save = 0;
};

/// A record's class and key as one text, by which an `ImageMap` finds it.
std::string NoteKey(const RecordClass& recordClass, const RecordKey& key);

/// What one object knows of the records that it read or wrote, by class and key. Most objects know one
/// record or a few, so they lie in one array in order of key.
class ImageMap {
public:
    /// The note of a key, made empty if there was none.
    NotedRecord& operator[](std::string_view key);
    /// Null when there is no note of the key.
    const NotedRecord* Find(std::string_view key) const;

private:
    std::vector<std::pair<std::string, NotedRecord>> m_records;
};

/// The images of the innermost open `RecordImages::Scope`; null when none is open.
const std::shared_ptr<ImageMap>& ActiveImages();

}  // namespace Dovu::Platform::Detail
