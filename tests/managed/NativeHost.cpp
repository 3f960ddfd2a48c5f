#include <taxation/platform/Configuration.h>

#include <filesystem>
#include <string>

// What the native part of a .NET host does, since the assembly leaves it to that part: it sets the data directory.
extern "C" __attribute__((visibility("default"))) void native_host_SetDataDirectory(const char* utf8) {
    const std::u8string directory(reinterpret_cast<const char8_t*>(utf8));
    Dovu::Platform::SetDataDirectory(std::filesystem::path(directory));
}
