/*
 * Turns numbers into report text. The number and percentage methods go through Number, which
 * rounds if asked and then writes a fixed count of decimals; the bracketed ones wrap the finished
 * percentage. The monetary methods limit significant digits instead of fixing the decimals.
 */
#include <taxation/legislation/FormattingStrings.h>
#include <taxation/platform/Amounts.h>
#include <taxation/platform/NumberText.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr const char* kUtf8PoundSign = "\xC2\xA3";
// Large amounts lose decimals first: 12345678.912 comes out as 12345678.91.
constexpr int kMonetaryDigits = 10;

std::string Number(double value, int decimals, bool round) {
    // The double nearest to 2.675 lies slightly below it, so at two decimals it gives 2.68 with
    // rounding and 2.67 without.
    return FixedText(round ? nqround(value, decimals, kRoundNearest) : value, decimals);
}

std::string InBrackets(const std::string& text) {
    return '(' + text + ')';
}

}  // namespace

counted_ptr<CFormattingStrings> CFormattingStrings::Create() {
    return counted_ptr(new CFormattingStrings);
}

std::string CFormattingStrings::GetNumberFormatted1DecimalPlace(double value, bool round) const {
    return Number(value, 1, round);
}

std::string CFormattingStrings::GetNumberFormatted2DecimalPlaces(double value, bool round) const {
    return Number(value, 2, round);
}

std::string CFormattingStrings::GetPercentageFormatted1DecimalPlace(double value, bool round) const {
    return Number(value, 1, round) + '%';
}

std::string CFormattingStrings::GetPercentageFormatted2DecimalPlaces(double value, bool round) const {
    return Number(value, 2, round) + '%';
}

std::string CFormattingStrings::GetPercentageFormatted1DecimalPlacesWithBrackets(double value, bool round) const {
    return InBrackets(GetPercentageFormatted1DecimalPlace(value, round));
}

std::string CFormattingStrings::GetPercentageFormatted2DecimalPlacesWithBrackets(double value, bool round) const {
    return InBrackets(GetPercentageFormatted2DecimalPlaces(value, round));
}

std::string CFormattingStrings::GetMonetaryValue(double value) const {
    return IsZero(value) ? "" : GetMonetaryValueAllowZeroes(value);
}

std::string CFormattingStrings::GetMonetaryValueAllowZeroes(double value) const {
    return kUtf8PoundSign + GeneralText(value, kMonetaryDigits);
}

}  // namespace Dovu::BusinessRules::Taxation
