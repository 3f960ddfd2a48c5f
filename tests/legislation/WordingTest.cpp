/*
 * Checks the wording of numbers and of group companies. Number texts must not change with the
 * global locale, so they are made while a locale with a decimal comma is in force. The group
 * company texts depend on the dates of the period.
 */
#include <taxation/legislation/FormattingStrings.h>
#include <taxation/legislation/GroupCompanyText.h>
#include <taxation/platform/NumberText.h>

#include <tests/support/Fixture.h>

#include <limits>
#include <locale>

namespace Dovu::BusinessRules::Taxation {
namespace {

struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character of value 3 asks for groups of three digits, so a text that followed this
    // locale would show 12.345,68.
    std::string do_grouping() const override { return "\3"; }
};

TEST(NumberTexts, AreTheSameUnderALocaleWithADecimalComma) {
    // The locale takes ownership of the facet and deletes it with its last user.
    const std::locale previous = std::locale::global(std::locale(std::locale(), new DecimalComma));
    const auto texts = Broker::GetFormattingStrings();
    const std::string pound = "\xC2\xA3";

    EXPECT_EQ(texts->GetNumberFormatted2DecimalPlaces(12345.678, false), "12345.68");
    // The double nearest 1.005 lies just below it, so plain rounding gives 1.00; with the flag
    // set, the decimal as written is rounded half up.
    EXPECT_EQ(texts->GetNumberFormatted2DecimalPlaces(1.005, false), "1.00");
    EXPECT_EQ(texts->GetNumberFormatted2DecimalPlaces(1.005, true), "1.01");
    EXPECT_EQ(texts->GetNumberFormatted1DecimalPlace(-0.04, false), "-0.0");
    EXPECT_EQ(texts->GetPercentageFormatted1DecimalPlacesWithBrackets(12.25, true), "(12.3%)");
    EXPECT_EQ(texts->GetPercentageFormatted2DecimalPlacesWithBrackets(19, false), "(19.00%)");
    EXPECT_EQ(texts->GetMonetaryValue(0), "");
    EXPECT_EQ(texts->GetMonetaryValueAllowZeroes(0), pound + "0");
    EXPECT_EQ(texts->GetMonetaryValue(-1234.5), pound + "-1234.5");
    EXPECT_EQ(texts->GetMonetaryValue(1e6), pound + "1000000");
    EXPECT_EQ(texts->GetMonetaryValue(1e11), pound + "1e+11");
    EXPECT_EQ(FixedText(200'000, 0), "200000");
    // The lowest double has 309 digits before the point, so the text needs 313 characters with its
    // sign and decimals.
    EXPECT_THAT(FixedText(std::numeric_limits<double>::lowest(), 2), testing::EndsWith("368.00"));

    // The global locale outlives the test, and the checks above are EXPECTs, which carry on after
    // a failure, so this line is still reached.
    std::locale::global(previous);
}

TEST(GroupCompanyWording, Is51PerCentOnlyWithinTheFinancialYears2015To2022) {
    const auto group = Broker::GetGroupCompanyText(Date(1, 4, 2015), Date(31, 3, 2023));
    EXPECT_EQ(group->GetGroupCompaniesText(), "51% group companies");
    EXPECT_EQ(group->GetBasicReportFY1Info(), "Number of 51%% group companies in FY%d:  %d");

    // An end one day after 31 March 2023 is enough to change the wording.
    const auto associated = Broker::GetGroupCompanyText(Date(2, 4, 2022), Date(1, 4, 2023));
    EXPECT_EQ(associated->GetGroupCompaniesText(), "Associated companies");
    EXPECT_EQ(associated->GetBasicReportTitle(), "%aASSOCIATED COMPANIES\n");
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
