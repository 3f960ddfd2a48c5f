// What the fixture needs of the operating system: starting the test program again, ending it, and files
// that cannot grow.
#include <tests/support/Fixture.h>

#include <sqlite3.h>

#include <cstdlib>
#include <limits>
#include <stdexcept>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <atomic>
#else
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

extern char** environ;
#endif

namespace Dovu::BusinessRules::Taxation {
namespace {

// A value must not contain this character: it would split in two and Decode would find the count
// wrong.
constexpr char kSeparator = '\x1f';

/// The values, each after a separator, behind their count, so that no list is an empty text.
std::string Encode(const std::vector<std::string>& values) {
    std::string text = std::to_string(values.size());
    for (const std::string& value : values) text.append(1, kSeparator).append(value);
    return text;
}

std::vector<std::string> Decode(const std::string& text) {
    std::vector<std::string> values;
    for (auto at = text.find(kSeparator); at != std::string::npos;) {
        const auto next = text.find(kSeparator, at + 1);
        // With ^ for the separator, {"a", ""} is sent as 2^a^. The first pass takes the one
        // character between positions 1 and 3, the second the empty text after position 3.
        values.push_back(text.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1));
        at = next;
    }
    // A variable that is not set arrives as an empty text, which has no count and so is refused,
    // unlike an empty list, sent as 0.
    if (std::to_string(values.size()) != text.substr(0, text.find(kSeparator))) {
        throw std::runtime_error("the values for the work are garbled");
    }
    return values;
}

/// The option that has GoogleTest run just the test under way.
std::string ThisTestOnly() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    return std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
}

}  // namespace

namespace Detail {

std::vector<std::string> ValuesOfThisProcess() {
    const char* values = std::getenv(kValuesVariable);
    return Decode(values ? values : "");
}

}  // namespace Detail

// The moved-from object is left with no process and marked as ended, so its destructor does
// nothing and a single object waits for the process.
TestProcess::TestProcess(TestProcess&& other) noexcept
    : m_process(std::exchange(other.m_process, 0)),
      m_killed(other.m_killed),
      m_ended(std::exchange(other.m_ended, true)),
      m_status(other.m_status) {}

TestProcess::~TestProcess() {
    if (m_process == 0) return;
    // Once HasEnded gives true, the id or handle has been given up, so Kill must not use it.
    // Waiting after a kill ensures that the process is gone before the caller goes on to remove
    // its folder.
    if (!HasEnded()) Kill();
    Wait();
}

#ifdef _WIN32

namespace {

/// The exit code that `Kill` gives.
constexpr UINT kKilledCode = 0xDEAD;

HANDLE Handle(std::intptr_t process) {
    return reinterpret_cast<HANDLE>(process);
}

}  // namespace

TestProcess::TestProcess(const std::string& work, const std::vector<std::string>& values,
                         const std::filesystem::path& scratch) {
    char program[MAX_PATH];
    if (GetModuleFileNameA(nullptr, program, MAX_PATH) == MAX_PATH) throw std::runtime_error("too long a path");
    std::string commandLine = '"' + std::string(program) + "\" " + ThisTestOnly();

    // The new process takes a copy of this one's environment.
    const std::pair<const char*, std::string> variables[] = {{Detail::kWorkVariable, work},
                                                             {Detail::kValuesVariable, Encode(values)},
                                                             {Detail::kScratchVariable, scratch.string()}};
    for (const auto& [name, value] : variables) SetEnvironmentVariableA(name, value.c_str());
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    const bool ok =
        CreateProcessA(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started);
    // Without this, the next fixture made here would take this process for one started to do work.
    // It comes before the check so that a failed start clears them too.
    for (const auto& [name, value] : variables) SetEnvironmentVariableA(name, nullptr);
    if (!ok) throw std::runtime_error("cannot start a process");
    CloseHandle(started.hThread);
    m_process = reinterpret_cast<std::intptr_t>(started.hProcess);
}

void TestProcess::Kill() {
    m_killed = TerminateProcess(Handle(m_process), kKilledCode) || m_killed;
}

bool TestProcess::HasEnded() {
    if (!m_ended && WaitForSingleObject(Handle(m_process), 0) == WAIT_OBJECT_0) {
        DWORD code = 0;
        GetExitCodeProcess(Handle(m_process), &code);
        // The process may have ended by itself just before Kill, so its exit code has to show that
        // Kill ended it.
        m_status = m_killed && code == kKilledCode ? kKilled : static_cast<int>(code);
        m_ended = true;
        CloseHandle(Handle(m_process));
    }
    return m_ended;
}

int TestProcess::Wait() {
    if (!m_ended) WaitForSingleObject(Handle(m_process), INFINITE);
    HasEnded();
    return m_status;
}

namespace {

// Windows has no limit on the size of a process's files, so the database's files are opened through a
// layer that fails a write past the limit as Windows fails one on a full disk: SQLite then sees what it
// would see there.
std::atomic<sqlite3_int64> g_fileSizeLimit = std::numeric_limits<sqlite3_int64>::max();

sqlite3_vfs* g_system = nullptr;
sqlite3_vfs g_limited;

/// The limited file, followed in memory by the system's own.
struct LimitedFile {
    sqlite3_file base;
};

// SQLite allocates szOsFile bytes for a file; those after the LimitedFile belong to the system's
// layer, which expects its own structure there.
sqlite3_file* System(sqlite3_file* file) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<LimitedFile*>(file) + 1);
}

template <auto Method>
struct Forward;

template <class Result, class... Arguments, Result (*sqlite3_io_methods::*Method)(sqlite3_file*, Arguments...)>
struct Forward<Method> {
    // Has the signature of the method it stands for, deduced from the member pointer, so it can
    // fill that method's place in the table. It swaps in the system's file, since the system's
    // methods cannot work on the outer one.
    static Result Call(sqlite3_file* file, Arguments... arguments) {
        sqlite3_file* system = System(file);
        return (system->pMethods->*Method)(system, arguments...);
    }
};

int Write(sqlite3_file* file, const void* data, int bytes, sqlite3_int64 offset) {
    // Judges where the write would end: with a limit of 1000, 512 bytes at offset 488 pass and at
    // 489 fail. Nothing is written in part.
    if (offset + bytes > g_fileSizeLimit) return SQLITE_FULL;
    return Forward<&sqlite3_io_methods::xWrite>::Call(file, data, bytes, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    if (size > g_fileSizeLimit) return SQLITE_FULL;
    return Forward<&sqlite3_io_methods::xTruncate>::Call(file, size);
}

int Close(sqlite3_file* file) {
    return Forward<&sqlite3_io_methods::xClose>::Call(file);
}

// The entries go by position, in the order of sqlite3_io_methods. Version 3 promises xFetch and
// xUnfetch, so the system's own methods must have them as well.
const sqlite3_io_methods kLimitedMethods = {
    3,
    Close,
    Forward<&sqlite3_io_methods::xRead>::Call,
    Write,
    Truncate,
    Forward<&sqlite3_io_methods::xSync>::Call,
    Forward<&sqlite3_io_methods::xFileSize>::Call,
    Forward<&sqlite3_io_methods::xLock>::Call,
    Forward<&sqlite3_io_methods::xUnlock>::Call,
    Forward<&sqlite3_io_methods::xCheckReservedLock>::Call,
    Forward<&sqlite3_io_methods::xFileControl>::Call,
    Forward<&sqlite3_io_methods::xSectorSize>::Call,
    Forward<&sqlite3_io_methods::xDeviceCharacteristics>::Call,
    Forward<&sqlite3_io_methods::xShmMap>::Call,
    Forward<&sqlite3_io_methods::xShmLock>::Call,
    Forward<&sqlite3_io_methods::xShmBarrier>::Call,
    Forward<&sqlite3_io_methods::xShmUnmap>::Call,
    Forward<&sqlite3_io_methods::xFetch>::Call,
    Forward<&sqlite3_io_methods::xUnfetch>::Call,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    file->pMethods = nullptr;
    const int status = g_system->xOpen(g_system, name, System(file), flags, outFlags);
    // SQLite calls xClose on a file whose pMethods is set, even if the open failed, so this is set
    // exactly when the system's file needs closing.
    if (System(file)->pMethods) file->pMethods = &kLimitedMethods;
    return status;
}

}  // namespace

namespace Detail {

void PrepareForFileSizeLimits() {
    // Each fixture calls this. A second run would find the limited layer as the default and make
    // Open call itself without end.
    if (g_system) return;
    g_system = sqlite3_vfs_find(nullptr);
    g_limited = *g_system;
    g_limited.zName = "limited";
    g_limited.szOsFile = static_cast<int>(sizeof(LimitedFile)) + g_system->szOsFile;
    g_limited.xOpen = Open;
    sqlite3_vfs_register(&g_limited, 1);
}

}  // namespace Detail

void LimitFileSize(std::uintmax_t bytes) {
    // Checked at each write, so it also holds for files already open.
    g_fileSizeLimit = static_cast<sqlite3_int64>(bytes);
}

void UnlimitFileSize() {
    g_fileSizeLimit = std::numeric_limits<sqlite3_int64>::max();
}

#else

TestProcess::TestProcess(const std::string& work, const std::vector<std::string>& values,
                         const std::filesystem::path& scratch) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    std::string filter = ThisTestOnly();
    char* arguments[] = {const_cast<char*>(program.c_str()), filter.data(), nullptr};

    // A copy of this process's environment, with the work.
    std::vector<std::string> variables = {std::string(Detail::kWorkVariable) + "=" + work,
                                          std::string(Detail::kValuesVariable) + "=" + Encode(values),
                                          std::string(Detail::kScratchVariable) + "=" + scratch.string()};
    std::vector<char*> environment;
    // The pointers lead into variables, which must not change until the process is started. Its
    // entries come first so that getenv finds them ahead of any of the same name that this process
    // was given.
    for (std::string& variable : variables) environment.push_back(variable.data());
    for (char** variable = environ; *variable; ++variable) environment.push_back(*variable);
    environment.push_back(nullptr);

    pid_t process = 0;
    if (posix_spawn(&process, program.c_str(), nullptr, nullptr, arguments, environment.data()) != 0) {
        throw std::runtime_error("cannot start a process");
    }
    m_process = process;
}

void TestProcess::Kill() {
    kill(static_cast<pid_t>(m_process), SIGKILL);
    m_killed = true;
}

namespace {

int StatusOf(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // Other signals give 128 plus their number, as in a shell: an abort, signal 6, gives 134.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? TestProcess::kKilled : 128 + WTERMSIG(status);
}

}  // namespace

bool TestProcess::HasEnded() {
    int status = 0;
    // waitpid gives 0 here while the process runs. A process can be collected only once, so the
    // status is kept, and m_ended stops a later call from asking about an id that may by then
    // belong to another.
    if (!m_ended && waitpid(static_cast<pid_t>(m_process), &status, WNOHANG) == m_process) {
        m_ended = true;
        m_status = StatusOf(status);
    }
    return m_ended;
}

int TestProcess::Wait() {
    int status = 0;
    if (!m_ended && waitpid(static_cast<pid_t>(m_process), &status, 0) == m_process) {
        m_ended = true;
        m_status = StatusOf(status);
    }
    return m_status;
}

namespace Detail {

void PrepareForFileSizeLimits() {}

}  // namespace Detail

namespace {

rlimit UsualFileSizeLimit() {
    // Read once, and before LimitFileSize first lowers the limit, since that asks for it while
    // building the new one.
    static const rlimit usual = [] {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        return limit;
    }();
    return usual;
}

}  // namespace

void LimitFileSize(std::uintmax_t bytes) {
    // Only the soft limit drops. A process without privileges cannot raise a hard limit again, so
    // lowering that would leave UnlimitFileSize unable to restore it.
    const rlimit limit{static_cast<rlim_t>(bytes), UsualFileSizeLimit().rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);  // A write past the limit then fails as on a full disk.
    setrlimit(RLIMIT_FSIZE, &limit);
}

void UnlimitFileSize() {
    const rlimit usual = UsualFileSizeLimit();
    setrlimit(RLIMIT_FSIZE, &usual);
}

#endif

}  // namespace Dovu::BusinessRules::Taxation
