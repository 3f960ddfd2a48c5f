/*
 * Checks the stored tax rates and what stands in for them when none is stored. Rows are written
 * through the record class and read back through the Broker, so a test covers the column, the
 * reader and the getter together. The other tests cover the choice of row by date, the law's rate
 * with one report for a financial year, and the difference between a table that fails to read and
 * one that is empty.
 */
#include <taxation/legislation/TaxRates.h>
#include <taxation/platform/records/TaxRatesRecords.h>

#include <tests/support/Fixture.h>
#include <tests/support/RoundTrip.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

using TaxRates = TaxationTest;

#define READ_FIELD(...) DOVU_FIELD_ROW(READ_FIELD_OF, __VA_ARGS__)
// The names visit and object are not parameters, so they must be in scope where the row expands.
// The nullptr fills the third argument, which the visitor in the test below ignores.
#define READ_FIELD_OF(Type, Name, Column, Getter, Setter) visit(#Name, object.Getter(), nullptr);

TEST_F(TaxRates, EachColumnAndEachArgumentReachesItsOwnGetter) {
    const auto eachField = EACH_FIELD_OF(TAX_RATES_FIELDS(READ_FIELD));
    CTaxRates_DefaultDAO record;
    FillDistinct(record, EACH_FIELD_OF(TAX_RATES_KEY(TEST_FIELD) TAX_RATES_COLUMNS(TEST_FIELD)));
    ASSERT_TRUE(record.Update());
    ExpectDistinct(*Broker::GetTaxRates()->GetFirstTaxRatesDetail(), eachField);

    // The arguments are their own positions, so a getter wired to a neighbour's argument shows a
    // number other than its place in the field list.
    const auto created =
        CTaxRatesDetail::Create(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21);
    int place = 0;
    eachField(*created, [&](const char* name, auto value, auto) { EXPECT_EQ(value, ++place) << name; });
}

TEST_F(TaxRates, ARowIsInForceUntilTheNextBegins) {
    // The later row is stored first, so the lookup can't lean on the order in which rows were
    // written.
    for (const auto& [year, rate] : {std::pair(2023, 0.25), {2022, 0.19}}) {
        CTaxRates_DefaultDAO record;
        record.SetStart_date(Day(1, 4, year));
        record.SetMain_ctax(rate);
        ASSERT_TRUE(record.Update());
    }
    const auto rates = Broker::GetTaxRates();
    // The day before the earliest row has no row in force, and the lookup gives null.
    EXPECT_FALSE(rates->GetTaxRatesDetail(Day(31, 3, 2022)));
    EXPECT_EQ(rates->GetTaxRatesDetail(Day(31, 3, 2023))->GetMainCtax(), 0.19);
    EXPECT_EQ(rates->GetTaxRatesDetail(Day(1, 4, 2023))->GetMainCtax(), 0.25);
}

// With no row stored, a rate is the law's main rate of the day, reported once for each financial year: the rates of
// the financial years 2008 to 2014 are those of the law, not 20%, and before 2008 the library holds none.
TEST_F(TaxRates, WithNoRowStoredTheRateIsTheLawsMainRateOfTheDay) {
    const struct {
        long day;
        double perCent;
    } kDays[] = {
        {Day(31, 3, 2008), 0}, {Day(1, 4, 2008), 28},  {Day(31, 3, 2011), 28}, {Day(1, 4, 2011), 26},
        {Day(1, 4, 2012), 24}, {Day(1, 4, 2013), 23},  {Day(1, 4, 2014), 21},  {Day(31, 3, 2015), 21},
        {Day(1, 4, 2015), 20}, {Day(31, 3, 2017), 20}, {Day(1, 4, 2017), 19},  {Day(31, 3, 2023), 19},
        {Day(1, 4, 2023), 25},
    };
    const auto rates = Broker::GetTaxRates();
    for (const auto& [day, perCent] : kDays) {
        EXPECT_EQ(rates->GetRate(day, CTRate::Main), perCent) << qdt_DATE_VALUE(day).string_value().str();
        EXPECT_EQ(rates->GetRate(day, CTRate::IncomeTax), perCent) << qdt_DATE_VALUE(day).string_value().str();
    }
    const auto reports = TakeReports();
    // The 13 days are asked for twice each, yet 1 April 2014 and 31 March 2015 share the financial
    // year 2014, which leaves 12 reports in the order first met.
    ASSERT_EQ(reports.size(), 12u);  // 2007, 2008, 2010 to 2017, 2022 and 2023
    EXPECT_THAT(reports[0].message,
                testing::HasSubstr("financial year 2007, and the library holds no main rate of the law"));
    EXPECT_THAT(reports[1].message, testing::HasSubstr("financial year 2008, so the law's main rate, 28%, is used"));
    EXPECT_THAT(reports[3].message, testing::HasSubstr("financial year 2011, so the law's main rate, 26%, is used"));
}

TEST_F(TaxRates, AnUnreadableTableIsTriedAgainButAnEmptyOneCountsAsRead) {
    AddBusiness({});
    BreakTable("TaxRates_Default");
    EXPECT_FALSE(Broker::GetTaxRates()->IsPopulated());
    EXPECT_EQ(TakeReports().size(), 1u);

    MendTable("TaxRates_Default");
    // The failed read must not be remembered as an empty table: the next request reads again, and
    // finding no rows then counts as populated.
    EXPECT_TRUE(Broker::GetTaxRates()->IsPopulated());
    EXPECT_FALSE(Broker::GetTaxRates()->GetFirstTaxRatesDetail());
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
