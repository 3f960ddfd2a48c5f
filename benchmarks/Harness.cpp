#include <benchmarks/Harness.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <vector>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr int kRepetitions = 5;
constexpr double kSecondsEach = 0.1;
const std::string kBaselineSuffix = " (baseline)";

struct Row {
    std::string name;
    double target;
    std::function<void()> prepare{};
    std::function<void()> work{};
    double megabytes = 0;
};

std::vector<Row>& Rows() {
    static std::vector<Row> rows;
    return rows;
}

/// Keeps each measurement's best time, which is the one least disturbed by the rest of the machine.
class BestTimes final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const double time = run.real_accumulated_time / static_cast<double>(run.iterations);
            double& best = seconds.try_emplace(run.run_name.function_name, time).first->second;
            best = std::min(best, time);
        }
    }

    std::map<std::string, double> seconds;
};

double PeakMegabytesOf(const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(EXIT_SUCCESS);
    }
    int status = -1;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    Require(status == 0, "run a measurement of memory");
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Before the timings, while this process is small: a child starts with its parent's memory.
void MeasureMemory(const std::string& filter) {
    for (Row& row : Rows()) {
        if (!row.work || !std::regex_search(row.name, std::regex(filter))) continue;
        const ScratchStore store;
        PeakMegabytesOf(row.prepare);
        row.megabytes = PeakMegabytesOf(row.work);
    }
}

std::string Duration(double seconds) {
    const bool nano = seconds < 1e-6, micro = seconds < 1e-3;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %s",
                  seconds * (nano    ? 1e9
                             : micro ? 1e6
                                     : 1e3),
                  nano    ? "ns"
                  : micro ? "us"
                          : "ms");
    return text;
}

void PrintTable(const std::map<std::string, double>& seconds) {
    std::printf("| %-72s | %10s | %10s | %8s | %8s | %-3s |\n", "what", "time", "baseline", "result", "target", "met");
    std::printf("|-%s-|-----------:|-----------:|---------:|---------:|-----|\n", std::string(72, '-').c_str());
    for (const Row& row : Rows()) {
        const auto subject = seconds.find(row.name), baseline = seconds.find(row.name + kBaselineSuffix);
        if (row.megabytes > 0) {
            std::printf("| %-72s | %10s | %10s | %5.0f MB | %5.0f MB | %-3s |\n", row.name.c_str(), "", "",
                        row.megabytes, row.target, row.megabytes <= row.target ? "yes" : "NO");
        } else if (subject != seconds.end() && baseline != seconds.end()) {
            const double ratio = subject->second / baseline->second;
            std::printf("| %-72s | %10s | %10s | %7.2fx | %7.1fx | %-3s |\n", row.name.c_str(),
                        Duration(subject->second).c_str(), Duration(baseline->second).c_str(), ratio, row.target,
                        ratio <= row.target ? "yes" : "NO");
        }
    }
}

void Register(const std::string& name, Measurement measurement) {
    benchmark::RegisterBenchmark(name.c_str(), std::move(measurement))
        ->UseRealTime()
        ->MinTime(kSecondsEach)
        ->Repetitions(kRepetitions);
}

}  // namespace

Ratio::Ratio(const std::string& name, double target, Measurement subject, Measurement baseline) {
    Rows().push_back({name, target});
    Register(name, std::move(subject));
    Register(name + kBaselineSuffix, std::move(baseline));
}

PeakMemory::PeakMemory(const std::string& name, double megabytes, std::function<void()> prepare,
                       std::function<void()> work) {
    Rows().push_back({name, megabytes, std::move(prepare), std::move(work)});
}

ScratchStore::ScratchStore() {
    std::string path = std::filesystem::temp_directory_path() / "dovu-bench-XXXXXX";
    Require(mkdtemp(path.data()) != nullptr, "make a data directory");
    m_directory = path;
    Restart();
}

ScratchStore::~ScratchStore() {
    Restart();
    std::filesystem::remove_all(m_directory);
}

BareDatabase::BareDatabase(const ScratchStore& store) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2((store.Directory() / "taxation.db").c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    m_connection.reset(connection, sqlite3_close_v2);
    Require(status == SQLITE_OK, "open the database");
    Execute("PRAGMA synchronous = FULL");
}

BareDatabase::Statement BareDatabase::Prepare(const std::string& sql) const {
    sqlite3_stmt* statement = nullptr;
    Require(sqlite3_prepare_v2(m_connection.get(), sql.c_str(), -1, &statement, nullptr) == SQLITE_OK, sql.c_str());
    return {statement, sqlite3_finalize};
}

void BareDatabase::Execute(const std::string& sql) const {
    Require(sqlite3_exec(m_connection.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK, sql.c_str());
}

void BareDatabase::ReadAll(const Statement& query) {
    sqlite3_stmt* row = query.get();
    const int columns = sqlite3_column_count(row);
    Require(sqlite3_step(row) == SQLITE_ROW, "find a row");
    do {
        for (int column = 0; column < columns; ++column) {
            sqlite3_value* value = sqlite3_column_value(row, column);
            if (sqlite3_value_type(value) == SQLITE_TEXT) {
                benchmark::DoNotOptimize(sqlite3_value_text(value));
            } else {
                benchmark::DoNotOptimize(sqlite3_value_double(value));
            }
        }
    } while (sqlite3_step(row) == SQLITE_ROW);
    sqlite3_reset(row);
}

void Require(bool succeeded, const char* step) {
    if (succeeded) return;
    std::fprintf(stderr, "benchmark failed to %s\n", step);
    std::exit(EXIT_FAILURE);
}

}  // namespace Dovu::BusinessRules::Taxation

int main(int argc, char** argv) {
    using namespace Dovu::BusinessRules::Taxation;
    benchmark::Initialize(&argc, argv);
    MeasureMemory(benchmark::GetBenchmarkFilter());
    BestTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);
    PrintTable(times.seconds);
}
