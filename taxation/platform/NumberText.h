#pragma once

#include <taxation/platform/Export.h>

#include <string>

namespace Dovu::Platform {

// Numbers for narratives and reports. Whatever the locale, the text has a decimal point and no
// thousands separator.

/// As printf's %.2f, for two decimals. The binary value is what is rounded, so 1.005 gives "1.00":
/// put a figure through `nqround` first where the half matters.
DOVU_API std::string FixedText(double value, int decimals);

/// A pound sign in Windows-1252, and then the amount as `FixedText` gives it without decimals.
DOVU_API std::string PoundsText(double amount);

/// The shortest text without an exponent that reads back as the same value.
DOVU_API std::string ExactText(double value);

/// The shortest text that reads back as the same value, with an exponent where that is shorter.
DOVU_API std::string ShortestText(double value);

/// As printf's %.6g, for six digits: no trailing zeros, and an exponent where the digits don't suffice.
DOVU_API std::string GeneralText(double value, int significantDigits);

}  // namespace Dovu::Platform
