/*
 * Pins what the platform's rounding, comparison, date, tax year and CTAP conversions give at their
 * edges, and where an error report goes while another is being handled. The tests use no fixture,
 * so they have no data directory, and the one that sets an error handler clears it itself. Day is
 * both tested and used: later date tests state what they expect through it, so the literal day
 * numbers in CountDaysFrom1900 anchor them.
 */
#include <taxation/platform/Amounts.h>

#include <tests/support/Fixture.h>

#include <cmath>
#include <string>
#include <vector>

namespace Dovu::BusinessRules::Taxation {
namespace {

TEST(Amounts, RoundByModeAndIgnoreNoise) {
    // Several values are not quite what they look like in binary. 1.005 is stored slightly below
    // itself yet must round to 1.01, and 1000000.01 - 1000000 comes out slightly above 0.01 yet
    // must not round up to 0.02.
    const struct {
        const char* name;
        double value;
        int decimals, mode;
        double expected;
    } cases[] = {
        {"up", 0.18001, 4, kRoundUp, 0.1801},
        {"up is away from zero", -2.01, 0, kRoundUp, -3},
        {"down is towards zero", -2.99, 0, kRoundDown, -2},
        {"half a pound", 2.5, 0, kRoundNearest, 3},
        {"half a pound owed", -2.5, 0, kRoundNearest, -3},
        {"just under half", 2.4999, 0, kRoundNearest, 2},
        {"one rate in two parts", 0.18 * 90 / 365 + 0.18 * 275 / 365, 4, kRoundUp, 0.18},
        {"a credit grossed up", 14500 * (1 / 0.145), 0, kRoundDown, 100000},
        {"half a penny", 1.005, 2, kRoundNearest, 1.01},
        {"a penny left from a million", 1000000.01 - 1000000, 2, kRoundUp, 0.01},
        {"half a penny on a billion", 1000000000.005, 2, kRoundNearest, 1000000000.01},
        {"under half a penny on a billion", 1000000000.004, 2, kRoundNearest, 1000000000},
    };
    for (const auto& c : cases) EXPECT_EQ(nqround(c.value, c.decimals, c.mode), c.expected) << c.name;
    // Minus zero equals zero, so only the sign bit shows that -0.2 rounds to plain zero.
    EXPECT_FALSE(std::signbit(nqround(-0.2, 0, kRoundNearest)));
}

TEST(Amounts, CompareWithinATolerance) {
    EXPECT_EQ(nqdoubcmp(0.1 + 0.2, 0.3), 0);
    EXPECT_EQ(nqdoubcmp(0.0000009, 0), 0);
    EXPECT_EQ(nqdoubcmp(0.000002, 0), 1);
    // The tolerance grows with the amounts: 0.0005 is no difference at 1e10, though 0.000002 is
    // one beside 0.
    EXPECT_EQ(nqdoubcmp(1e10, 1e10 + 0.0005), 0);
    EXPECT_EQ(nqdoubcmp(1e10, 1e10 + 0.01), -1);
    // A tolerance scaled by infinity would itself be infinite and make the two equal.
    EXPECT_EQ(nqdoubcmp(HUGE_VAL, 1), 1);
}

TEST(Dates, CountDaysFrom1900) {
    EXPECT_EQ(Day(1, 1, 1900), 1);
    EXPECT_EQ(Day(1, 3, 1900), 60);
    // A hundred years of 365 days, the 24 leap days from 1904 to 1996, and 1 because the count
    // starts at 1, not 0.
    EXPECT_EQ(Day(1, 1, 2000), 100 * 365 + 24 + 1);
    EXPECT_EQ(Day(29, 2, 1900), 0);
    EXPECT_EQ(Day(31, 12, 1899), 0);
    EXPECT_EQ(Date(6, 4, 2024).string_value(), "06/04/2024");
    EXPECT_EQ(qdt_DATE_VALUE().string_value(), "");
    EXPECT_EQ(qdt_DATE_VALUE(kLargestLong).year(), 0);
    // Taken as a number, true would be day 1, a real date.
    EXPECT_TRUE(qdt_DATE_VALUE(true).is_empty());
}

TEST(Dates, MoveFromTheLeapDay) {
    // add_year moves a missing leap day on to 1 March when going forwards and back to 28 February
    // when going back, while set_year takes 28 February even for a later year.
    EXPECT_EQ(Date(29, 2, 2024).add_year(1), Date(1, 3, 2025));
    EXPECT_EQ(Date(29, 2, 2024).add_year(-1), Date(28, 2, 2023));
    EXPECT_EQ(Date(29, 2, 2024).add_year(4), Date(29, 2, 2028));
    EXPECT_EQ(Date(29, 2, 2024).set_year(2025), Date(28, 2, 2025));
    EXPECT_EQ(Date(1, 6, 1900).set_year(1899), Date(1, 6, 1900));
    EXPECT_TRUE(qdt_DATE_VALUE().add_year(2000).is_empty());

    const CalendarDate leapDayOf2023{.year = 2023, .day = 29, .month = 2};
    EXPECT_EQ(date_to_int(&leapDayOf2023), Day(28, 2, 2023));
}

TEST(Dates, ReadFromText) {
    const std::pair<const char*, long> cases[] = {
        {"6/4/2024", Day(6, 4, 2024)},
        {"06/04/49", Day(6, 4, 2049)},
        {"6/4/50", Day(6, 4, 1950)},
        {"2024/4/6", Day(6, 4, 2024)},
        {"6/Apr/2024", Day(6, 4, 2024)},
        {"6/APR/24", Day(6, 4, 2024)},
        {"29/2/2023", 0},
        {"31/12/1899", 0},
        {"6/13/2024", 0},
        {"6/4/202", 0},
        {"6/4", 0},
        {"-6/4/2024", 0},
        {"6/4/2024/1", 0},
        {"2024/Apr/6", 0},
        {"", 0},
    };
    for (const auto& [text, expected] : cases) {
        // Starts at neither 0 nor a date, so a failed read must itself write 0 to pass.
        long dayNumber = -1;
        EXPECT_EQ(qd_datefromascii(text, &dayNumber), expected != 0) << text;
        EXPECT_EQ(dayNumber, expected) << text;
    }
}

TEST(Dates, TaxYearEndsOn5April) {
    EXPECT_EQ(qper_BAP::ends_in_tax_year(Day(5, 4, 2024)), 2024);
    EXPECT_EQ(qper_BAP::ends_in_tax_year(Day(6, 4, 2024)), 2025);
}

TEST(CTAPNumbers, ConvertToTheirStoredForms) {
    using Support = CCTAPEnumerationSupport;
    std::vector<std::pair<long, int>> stored;
    for (Support ctap(CTAP_FIRST); ctap.enumVal() <= CTAP_FOURTH; ctap++) {
        stored.emplace_back(Support::CTAPEnumToQarn1350Value(ctap.enumVal()),
                            Support::CTAPEnumToQarn1204CTAPPoolsValue(ctap));
        EXPECT_EQ(Support::Qarn1350ValueToCTAPEnum(stored.back().first), ctap.enumVal());
    }
    // The exact list also checks that ++ visits four values, in order.
    EXPECT_EQ(stored, (decltype(stored){{6, 2}, {7, 3}, {13, 17}, {14, 18}}));
    EXPECT_EQ(Support::NumericValueToCTAPEnum(0), CTAP_UNDEFINED);
    EXPECT_EQ(Support::NumericValueToCTAPEnum(5), CTAP_UNDEFINED);
}

// A handler that calls the library while a fault lasts is met by the same fault again. Its second report
// goes to standard error, so the handler hears the fault once and the process goes on; a handler may also
// replace itself.
TEST(ErrorReports, AReportMadeWhileTheHandlerRunsGoesToStandardError) {
    std::vector<std::string> heard;
    SetErrorHandler([&](const ErrorReport& report) {
        heard.push_back(report.message);
        _exgen_error(0, "the table is missing", 0, "Store", 2);
        SetErrorHandler([&](const ErrorReport& next) { heard.push_back("replaced: " + next.message); });
    });
    testing::internal::CaptureStderr();
    _exgen_error(0, "the page could not be read", 0, "BusinessObjectBase", 66);
    _exgen_error(0, "nor the next", 0, "BusinessObjectBase", 66);
    const std::string written = testing::internal::GetCapturedStderr();
    // The handler refers to heard, so it has to go before this function returns.
    SetErrorHandler({});

    EXPECT_EQ(heard, (std::vector<std::string>{"the page could not be read", "replaced: nor the next"}));
    EXPECT_EQ(written, "Store(2): the table is missing\n");
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
