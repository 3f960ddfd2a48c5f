#pragma once

#include <taxation/platform/detail/OpenFile.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace Dovu::Platform::Detail {

/// Describes a record file that is a second way into the records of a family, so that each fact is
/// stored once. Columns are named as in the database.
struct FileView {
    struct Number {
        Place place;
        const char* column;
    };
    struct Field {
        std::int32_t id;
        const char* column;
    };

    const char* fileName;
    std::string_view family;
    int keyNumber;               ///< The one key by which the file can be read.
    std::vector<Number> key;     ///< The key buffer: every key column of the family, in key order.
    std::vector<Number> record;  ///< The record buffer. It must hold the key for records to be inserted.
    std::vector<Field> fields;
};

/// Makes a view known to the record manager. Define one at namespace scope beside the family's records.
struct RegisteredFileView {
    explicit RegisteredFileView(FileView view);
};

}  // namespace Dovu::Platform::Detail
