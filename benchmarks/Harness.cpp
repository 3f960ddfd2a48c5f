#include <benchmarks/Harness.h>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <regex>
#include <utility>
#include <vector>

namespace Dovu::BusinessRules::Taxation {
namespace {

/// How many times each row's measurements are taken, in rounds: a round takes each of a row's measurements once,
/// one after the other, so that the library and the bare work it is compared with run at the same moment.
constexpr int kRounds = 5;
constexpr double kSecondsEach = 0.1;
const std::string kRoundPrefix = " #";
const std::string kBaselineSuffix = " (baseline)";
const std::string kBareSuffix = " (bare)";

/// The sizes of the growth rows, each ten times the one before.
constexpr std::pair<long, const char*> kSizes[] = {{1'000, "1,000"}, {10'000, "10,000"}, {100'000, "100,000"}};

struct Row {
    std::string name;
    double target;
    std::string subject{}, baseline{};          // the measurements whose ratio is the result
    std::string bareSubject{}, bareBaseline{};  // a growth row's bare loop: the target is a multiple of its ratio
    std::function<void()> prepare{};
    std::function<void()> work{};
    double megabytes = 0;
};

std::vector<Row>& Rows() {
    static std::vector<Row> rows;
    return rows;
}

/// Measurements that are taken together in each round, in this order.
using Group = std::vector<std::pair<std::string, Measurement>>;

std::vector<Group>& Groups() {
    static std::vector<Group> groups;
    return groups;
}

/// Registers every group once for each round, round after round. A machine that is busy for a moment slows both
/// sides of a round alike, and the median of the rounds' ratios passes over a round that it slowed unevenly.
void RegisterRounds() {
    for (int round = 1; round <= kRounds; ++round) {
        for (const Group& group : Groups()) {
            for (const auto& [name, measurement] : group) {
                benchmark::RegisterBenchmark((name + kRoundPrefix + std::to_string(round)).c_str(), measurement)
                    ->UseRealTime()
                    ->MinTime(kSecondsEach);
            }
        }
    }
}

/// Each measurement's time in each of its rounds, in the order of the rounds.
class RoundTimes final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const std::string& name = run.run_name.function_name;
            seconds[name.substr(0, name.rfind(kRoundPrefix))].push_back(run.real_accumulated_time /
                                                                        static_cast<double>(run.iterations));
        }
    }

    std::map<std::string, std::vector<double>> seconds;
};

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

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

/// The C library's allocator moves the size above which a block is mapped from the system, and the free space
/// above which it gives memory back, as large blocks come and go. A large text or index would then cost more or
/// less by what ran before it in this process: up to twice as much, for the bare export of 10,000 assets. The
/// timings fix both, the first at the largest value that the C library accepts and the second at a gigabyte; the
/// memory rows, run before them, keep the defaults.
void FixAllocatorThresholds() {
    constexpr int kLargestHeapBlock = 32 << 20;
    constexpr int kKeptFreeSpace = 1 << 30;
    Require(mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock) == 1 && mallopt(M_TRIM_THRESHOLD, kKeptFreeSpace) == 1,
            "fix the allocator's thresholds");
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

std::string Times(double ratio) {
    char text[32];
    std::snprintf(text, sizeof text, ratio < 100 ? "%.2fx" : "%.1fx", ratio);
    return text;
}

void PrintTable(const std::map<std::string, std::vector<double>>& seconds) {
    const auto times = [&](const std::string& name) {
        const auto found = seconds.find(name);
        return found == seconds.end() ? std::vector<double>{} : found->second;
    };
    // Each round's ratio of two measurements, as far as both were taken.
    const auto ratios = [&](const std::string& numerator, const std::string& denominator) {
        const std::vector<double> above = times(numerator), below = times(denominator);
        std::vector<double> ratios;
        for (std::size_t round = 0; round < std::min(above.size(), below.size()); ++round) {
            ratios.push_back(above[round] / below[round]);
        }
        return ratios;
    };
    std::printf("| %-72s | %10s | %10s | %8s | %8s | %8s | %-3s |\n", "what", "time", "baseline", "result", "bare",
                "target", "met");
    std::printf("|-%s-|-----------:|-----------:|---------:|---------:|---------:|-----|\n",
                std::string(72, '-').c_str());
    for (const Row& row : Rows()) {
        if (row.megabytes > 0) {
            std::printf("| %-72s | %10s | %10s | %5.0f MB | %8s | %5.0f MB | %-3s |\n", row.name.c_str(), "", "",
                        row.megabytes, "", row.target, row.megabytes <= row.target ? "yes" : "NO");
            continue;
        }
        const std::vector<double> rounds = ratios(row.subject, row.baseline);
        if (rounds.empty()) continue;
        const double ratio = Median(rounds);
        std::string bare;
        double limit = row.target;
        if (!row.bareSubject.empty()) {
            const double bareRatio = Median(ratios(row.bareSubject, row.bareBaseline));
            bare = Times(bareRatio);
            limit *= bareRatio;
        }
        std::printf("| %-72s | %10s | %10s | %8s | %8s | %8s | %-3s |\n", row.name.c_str(),
                    Duration(Median(times(row.subject))).c_str(), Duration(Median(times(row.baseline))).c_str(),
                    Times(ratio).c_str(), bare.c_str(), Times(limit).c_str(), ratio <= limit ? "yes" : "NO");
    }
}

}  // namespace

Ratio::Ratio(const std::string& name, double target, Measurement subject, Measurement baseline) {
    Rows().push_back({.name = name, .target = target, .subject = name, .baseline = name + kBaselineSuffix});
    Groups().push_back({{name, std::move(subject)}, {name + kBaselineSuffix, std::move(baseline)}});
}

Growth::Growth(const std::string& name, double target, const Sized& subject, const Sized& bare) {
    const auto at = [&](const char* size) { return name + " at " + size; };
    Group& group = Groups().emplace_back();
    for (const auto& [count, size] : kSizes) {
        group.emplace_back(at(size), subject(count));
        group.emplace_back(at(size) + kBareSuffix, bare(count));
    }
    for (std::size_t larger = 1; larger < std::size(kSizes); ++larger) {
        const char *size = kSizes[larger].second, *smaller = kSizes[larger - 1].second;
        Rows().push_back({.name = name + ", " + size + " / " + smaller,
                          .target = target,
                          .subject = at(size),
                          .baseline = at(smaller),
                          .bareSubject = at(size) + kBareSuffix,
                          .bareBaseline = at(smaller) + kBareSuffix});
    }
}

PeakMemory::PeakMemory(const std::string& name, double megabytes, std::function<void()> prepare,
                       std::function<void()> work) {
    Rows().push_back({.name = name, .target = megabytes, .prepare = std::move(prepare), .work = std::move(work)});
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

void BareDatabase::ReadAll(const Statement& query, const std::function<void(sqlite3_stmt*)>& eachRow) {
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
        if (eachRow) eachRow(row);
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
    FixAllocatorThresholds();
    RegisterRounds();
    RoundTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);
    PrintTable(times.seconds);
}
