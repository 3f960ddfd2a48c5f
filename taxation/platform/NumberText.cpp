/*
 * Turns doubles into text with `std::to_chars`, which ignores the locale. Callers that give a
 * precision share `NumberText`; the others get the fewest digits that read back as the same value.
 */
#include <taxation/platform/NumberText.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>

namespace Dovu::Platform {
namespace {

/// Room for a sign, the whole part of the largest double and a point.
constexpr std::size_t kLongestWholePart = std::numeric_limits<double>::max_exponent10 + 3;

/// The smallest double is about 5e-324.
constexpr std::size_t kLongestFraction = 324;

// A negative precision counts as 0; unclamped, it would wrap in the buffer size.
std::string NumberText(double value, std::chars_format format, int precision) {
    precision = std::max(precision, 0);
    std::string text(kLongestWholePart + static_cast<std::size_t>(precision), '\0');
    const char* end = std::to_chars(text.data(), text.data() + text.size(), value, format, precision).ptr;
    return text.substr(0, static_cast<std::size_t>(end - text.data()));
}

}  // namespace

std::string FixedText(double value, int decimals) {
    return NumberText(value, std::chars_format::fixed, decimals);
}

std::string PoundsText(double amount) {
    // The pound sign is one Latin-1 byte, not UTF-8, and precedes any minus.
    return '\xA3' + FixedText(amount, 0);
}

std::string ExactText(double value) {
    char text[kLongestWholePart + kLongestFraction];
    return {text, std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed).ptr};
}

// May use an exponent where `ExactText` never does: 1e300 gives 1e+300 here, but 301 digits there.
std::string ShortestText(double value) {
    char text[kLongestWholePart];
    return {text, std::to_chars(std::begin(text), std::end(text), value).ptr};
}

std::string GeneralText(double value, int significantDigits) {
    return NumberText(value, std::chars_format::general, significantDigits);
}

}  // namespace Dovu::Platform
