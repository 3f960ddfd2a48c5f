#pragma once

#include <taxation/core/Broker.h>
#include <taxation/platform/ErrorReport.h>
#include <taxation/platform/Setup.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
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

/// Gives a test an empty data directory and an empty broker. The test fails if the library makes an
/// error report that the test does not take.
class TaxationTest : public testing::Test {
protected:
    TaxationTest();
    ~TaxationTest() override;

    const std::filesystem::path& DataDirectory() const { return m_directory; }
    std::filesystem::path DatabaseFile() const { return m_directory / "taxation.db"; }

    /// Closes the store and empties the broker, as if the host had been started again.
    void Restart();

    /// Runs `work` in a process of its own and expects it to give true. Restarts this one first.
    void InAnotherProcess(const std::function<bool()>& work);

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
