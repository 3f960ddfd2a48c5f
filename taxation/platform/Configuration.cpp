/*
 * Hands the directory settings to the shared store and reads them back into a fixed-size record.
 */
#include <taxation/platform/Configuration.h>
#include <taxation/platform/detail/Store.h>

#include <cstdlib>

namespace Dovu::Platform {

void SetDataDirectory(const std::filesystem::path& directory) {
    Detail::Store::Instance().SetDirectory(directory);
}

void config_read_conf010(CONF010* configuration) {
    if (!configuration) return;
    *configuration = {};
    // `copy` adds no zero: it stops at 259 bytes, and the cleared last byte ends the text.
    Detail::ToUtf8(Detail::Store::Instance().Directory())
        .copy(configuration->dataPath, sizeof configuration->dataPath - 1);
}

std::string RecordFileOwnerName() {
    const char* owner = std::getenv("DOVU_RECORD_OWNER");
    return owner ? owner : "";
}

}  // namespace Dovu::Platform
