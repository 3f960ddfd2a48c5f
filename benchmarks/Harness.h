#pragma once

#include <taxation/Taxation.h>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// Speed is stated as a ratio of two costs that are measured in the same run, so that it means the
// same on any machine.

namespace Dovu::BusinessRules::Taxation {

using Broker = CTaxBusinessObjectBroker;
using Measurement = std::function<void(benchmark::State&)>;

/// A row of the table: `subject` should cost at most `target` times `baseline`. Define one at namespace scope.
struct Ratio {
    Ratio(const std::string& name, double target, Measurement subject, Measurement baseline);
};

/// Two rows of the table: how `subject` grows from 1,000 to 10,000 objects and from 10,000 to 100,000, each
/// against how `bare`, a bare loop over as many plain objects of the same sizes, grows. The processor's caches
/// hold the smaller sets and not the larger, in both; each row holds when `subject` grows at most `target`
/// times as much as `bare`. Define one at namespace scope.
struct Growth {
    using Sized = std::function<Measurement(long count)>;
    Growth(const std::string& name, double target, const Sized& subject, const Sized& bare);
};

/// A row of the table: `work`, run in a process of its own, should peak at no more than `megabytes`.
/// `prepare` fills that process's data directory beforehand, and is not counted.
struct PeakMemory {
    PeakMemory(const std::string& name, double megabytes, std::function<void()> prepare, std::function<void()> work);
};

/// An empty data directory and an empty broker, for as long as it lives.
class ScratchStore {
public:
    ScratchStore();
    ~ScratchStore();

    const std::filesystem::path& Directory() const { return m_directory; }

    /// Closes the store and empties the broker.
    void Restart() const { SetDataDirectory(m_directory); }

private:
    std::filesystem::path m_directory;
};

/// The store's database without the library: the bare cost to compare with.
class BareDatabase {
public:
    using Statement = std::shared_ptr<sqlite3_stmt>;

    explicit BareDatabase(const ScratchStore& store);

    Statement Prepare(const std::string& sql) const;
    void Execute(const std::string& sql) const;

    /// Runs a query and takes every column of every row, each as its own type, then passes the row to `eachRow`.
    static void ReadAll(const Statement& query, const std::function<void(sqlite3_stmt*)>& eachRow = {});

private:
    std::shared_ptr<sqlite3> m_connection;
};

/// Times `step` over the measurement's iterations, after one call that is not timed. The first call after a
/// register is built costs far more than the next ones, and a measurement of the largest registers is a single
/// call: timed, that call would be all of their measurement and a small part of the smaller registers'.
template <class Step>
void TimeAfterFirstCall(benchmark::State& state, const Step& step) {
    step();
    for (auto _ : state) step();
}

/// The same, where each call of `step` takes what a call of `prepare`, never timed, gives it.
template <class Prepare, class Step>
void TimeAfterFirstCall(benchmark::State& state, const Prepare& prepare, const Step& step) {
    step(prepare());
    for (auto _ : state) {
        state.PauseTiming();
        auto&& prepared = prepare();
        state.ResumeTiming();
        step(prepared);
    }
}

/// Ends the run when a step has failed: a failure must never pass for speed.
void Require(bool succeeded, const char* step);

}  // namespace Dovu::BusinessRules::Taxation
