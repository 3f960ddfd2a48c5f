#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

// Runs each argument as SQL on the store in $DOVU_DATA_DIR, as another process would, so that a managed test
// can make the store fail under the library.
int main(int argc, char** argv) {
    const char* directory = std::getenv("DOVU_DATA_DIR");
    if (!directory) return EXIT_FAILURE;
    sqlite3* connection = nullptr;
    const std::filesystem::path file = std::filesystem::path(directory) / "taxation.db";
    int result = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(connection, 10'000);
    for (int i = 1; i < argc && result == SQLITE_OK; ++i) {
        result = sqlite3_exec(connection, argv[i], nullptr, nullptr, nullptr);
    }
    if (result != SQLITE_OK) std::fprintf(stderr, "%s\n", sqlite3_errmsg(connection));
    sqlite3_close(connection);
    return result == SQLITE_OK ? EXIT_SUCCESS : EXIT_FAILURE;
}
