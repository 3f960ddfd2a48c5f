#pragma once

#include <taxation/platform/Record.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Dovu::Platform::Detail {

using namespace DataAccess::TaxationData;

/// The columns of a record outside its key, encoded so that two images compare column by column.
std::string ImageOf(CDOVUBaseDAO& record);

/// The image of a record of this class whose columns are all empty.
const std::string& BlankImageOf(const RecordClass& recordClass);

/// For each column of `record` outside its key, in order, whether it differs from `image`.
std::vector<bool> ChangedSince(CDOVUBaseDAO& record, std::string_view image);

/// What is known of the record stored under one key.
struct NotedRecord {
    enum class What { Nothing, NoRecord, Stored } what = What::Nothing;
    std::string image;
};

/// What one object knows of the records that it read or wrote, by class and key. Each note is replaced by
/// a new one, never changed, so that undoing a save's notes in the order they were made puts back the
/// first.
struct ImageMap {
    std::map<std::pair<const RecordClass*, RecordKey>, std::shared_ptr<NotedRecord>> records;
};

/// The images of the innermost open `RecordImages::Scope`; null when none is open.
const std::shared_ptr<ImageMap>& ActiveImages();

}  // namespace Dovu::Platform::Detail
