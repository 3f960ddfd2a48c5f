#pragma once

#include <taxation/platform/Export.h>

#include <cstddef>
#include <filesystem>
#include <string>

namespace Dovu::Platform {

/// Chooses the directory that holds the database; it is created on first use. Until this is called
/// it is $DOVU_DATA_DIR, or else ./dovu-data. The broker forgets everything that it has cached.
DOVU_API void SetDataDirectory(const std::filesystem::path& directory);

/// The installation's configuration record.
struct CONF010 {
    char reserved[262];
    char dataPath[260];  ///< The data directory in UTF-8, cut to fit.
};
static_assert(offsetof(CONF010, dataPath) == 262);

DOVU_API void config_read_conf010(CONF010* configuration);

/// The owner name that goes with every open of a record file: $DOVU_RECORD_OWNER, or else empty.
/// It is never stored or logged.
DOVU_API std::string RecordFileOwnerName();

}  // namespace Dovu::Platform
