#pragma once

#include <taxation/core/Broker.h>
#include <taxation/platform/ErrorReport.h>
#include <taxation/platform/Setup.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <charconv>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <source_location>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

struct sqlite3;

namespace Dovu::Platform {

// How GoogleTest shows these in a failure.
void PrintTo(const qdt_DATE_VALUE& date, std::ostream* out);
void PrintTo(const KOMA_INT_REF& client, std::ostream* out);
void PrintTo(const cQSW_STRING& text, std::ostream* out);

}  // namespace Dovu::Platform

namespace Dovu::BusinessRules::Taxation {

using Broker = CTaxBusinessObjectBroker;

constexpr long Day(int day, int month, int year) {
    return qb_builddate(day, month, year);
}

constexpr qdt_DATE_VALUE Date(int day, int month, int year) {
    return {day, month, year};
}

/// A director's or a partner's time with a business. An end of 0 is no end.
struct Term {
    long started = 0, ended = 0;
};

/// Enters a business, and a new person for each of the terms.
KOMA_INT_REF AddBusinessWith(const std::vector<Term>& terms, short companyType = CompanyType::LimitedCompany);

class TaxationTest;

/// A number or a text that a test hands to work in another process.
template <class Value>
concept PlainValue = (std::is_arithmetic_v<Value> && !std::same_as<Value, bool>) || std::same_as<Value, std::string>;

namespace Detail {

/// How a test hands its work to the process it starts.
constexpr const char* kWorkVariable = "DOVU_TEST_WORK";
constexpr const char* kValuesVariable = "DOVU_TEST_VALUES";
constexpr const char* kScratchVariable = "DOVU_TEST_SCRATCH";

std::vector<std::string> ValuesOfThisProcess();
void PrepareForFileSizeLimits();

using WorkRunner = std::function<bool(TaxationTest&, const std::vector<std::string>& values)>;
void RegisterWork(const std::string& name, WorkRunner run);

template <PlainValue Value>
std::string ToText(const Value& value) {
    if constexpr (std::same_as<Value, std::string>) {
        return value;
    } else {
        char text[64];
        return {text, std::to_chars(text, std::end(text), value).ptr};
    }
}

template <PlainValue Value>
Value FromText(const std::string& text) {
    Value value{};
    if constexpr (std::same_as<Value, std::string>) {
        value = text;
    } else if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) {
        ADD_FAILURE() << "not a number: " << text;
    }
    return value;
}

}  // namespace Detail

/// Work that a test has done by a process of its own, which stands for another host sharing the data
/// directory. The process is a new copy of the test program: it runs the same test, but its fixture does
/// this work in place of the test's body, in the test's data directory, and ends. So the work sees the
/// fixture (a new one, made as the test's was) and the values that the test passes, never the test's
/// variables. Define it at namespace scope, after the fixture:
///
///     const ProcessWork<GroupReliefTest, double> kStoreProfit(
///         [](GroupReliefTest& test, double profit) { return test.StoreProfit(profit); });
///
///     TEST_F(GroupReliefTest, WhatOneProcessStoresTheNextReads) {
///         InAnotherProcess(kStoreProfit, 1234.56);
///
/// A lambda that captured plain values (numbers and texts) takes them as parameters instead, and the test
/// passes them; the fixture's members that it calls must be public. A work is known by the file and line
/// that define it, so define each once. The new fixture's constructor runs again in the process: one that
/// stores records would store them twice. The process fails if the work gives false, a test assertion
/// fails in it, or the library makes a report that the work does not take.
template <std::derived_from<TaxationTest> Fixture, PlainValue... Values>
class ProcessWork {
public:
    template <std::invocable<Fixture&, const Values&...> Work>
    explicit ProcessWork(Work work, std::source_location where = std::source_location::current())
        : m_name(std::string(where.file_name()) + ":" + std::to_string(where.line())) {
        Detail::RegisterWork(m_name, [work](TaxationTest& test, const std::vector<std::string>& values) {
            auto* fixture = dynamic_cast<Fixture*>(&test);
            if (!fixture || values.size() != sizeof...(Values)) return false;
            return [&]<std::size_t... I>(std::index_sequence<I...>) {
                return static_cast<bool>(work(*fixture, Detail::FromText<Values>(values[I])...));
            }
            (std::index_sequence_for<Values...>());
        });
    }

    const std::string& Name() const { return m_name; }

private:
    std::string m_name;
};

/// A copy of the test program doing a `ProcessWork`, started by `TaxationTest::StartProcess`. Destroying
/// this kills the process if it is still running.
class TestProcess {
public:
    /// What `Wait` gives for a process that `Kill` ended.
    static constexpr int kKilled = -1;

    TestProcess(const std::string& work, const std::vector<std::string>& values, const std::filesystem::path& scratch);
    TestProcess(TestProcess&& other) noexcept;
    TestProcess& operator=(TestProcess&&) = delete;
    ~TestProcess();

    /// Ends it at once, wherever it is, as a power cut or the task manager would.
    void Kill();
    bool HasEnded();
    /// Waits for it to end. Gives 0 if the work succeeded, 1 if it failed, or `kKilled`.
    int Wait();

private:
    std::intptr_t m_process = 0;  // A process id, or on Windows a process handle.
    bool m_killed = false;
    bool m_ended = false;
    int m_status = 0;
};

/// Makes the database's files unable to grow past `bytes` in this process, as on a full disk, until
/// `UnlimitFileSize`. Where the system limits the size of a process's files, it limits them all.
void LimitFileSize(std::uintmax_t bytes);
void UnlimitFileSize();

/// Gives a test an empty data directory and an empty broker. The test fails if the library makes an
/// error report that the test does not take.
class TaxationTest : public testing::Test {
public:
    TaxationTest();
    ~TaxationTest() override;

    /// In a process started for a `ProcessWork`, does the work and ends the process.
    void SetUp() override;

    const std::filesystem::path& DataDirectory() const { return m_directory; }
    std::filesystem::path DatabaseFile() const { return m_directory / "taxation.db"; }
    /// A folder beside the data directory for the test's own files, which its other processes share.
    std::filesystem::path ScratchDirectory() const { return m_directory.parent_path(); }

    /// Closes the store and empties the broker, as if the host had been started again.
    void Restart();

    /// Starts a process that does `work` and goes on at once. Restarts this one first.
    template <class Fixture, PlainValue... Values>
    TestProcess StartProcess(const ProcessWork<Fixture, Values...>& work,
                             const std::type_identity_t<Values>&... values) {
        Restart();
        return TestProcess(work.Name(), {Detail::ToText(values)...}, ScratchDirectory());
    }

    /// Has a process do `work`, and expects it to succeed. Restarts this one first.
    template <class Fixture, PlainValue... Values>
    void InAnotherProcess(const ProcessWork<Fixture, Values...>& work, const std::type_identity_t<Values>&... values) {
        EXPECT_EQ(StartProcess(work, values...).Wait(), 0) << "the other process failed";
    }

    /// The reports made since the last call.
    std::vector<ErrorReport> TakeReports();

    /// Runs SQL on a second connection. Gives the rows as `sqlite3` prints them: "a|b\nc|d".
    std::string Sql(const std::string& sql);

    /// Makes the database refuse inserts, updates and deletes of the table's rows for which `when`
    /// holds. In it, `row` is the row written or deleted: "row.Sequence = 2".
    void RefuseWrites(const std::string& table, const std::string& when = "1");
    void AllowWrites(const std::string& table);

    /// Makes every use of the table fail, until it is mended or the store is opened again.
    void BreakTable(const std::string& table);
    void MendTable(const std::string& table);

private:
    std::filesystem::path m_directory;
    std::vector<ErrorReport> m_reports;
    std::shared_ptr<sqlite3> m_connection;
};

}  // namespace Dovu::BusinessRules::Taxation
