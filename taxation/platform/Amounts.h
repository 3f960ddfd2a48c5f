#pragma once

#include <taxation/platform/Export.h>

#include <initializer_list>

namespace Dovu::Platform {

/// No stored amount reaches this many pounds, either way: 2^53 pennies, from which a double no longer holds
/// every penny. No return holds such an amount.
inline constexpr double kMoneyBound = 0x1p53 / 100;

/// An exchange rate, in units of the currency to the pound, lies within these bounds, or is 0 where none is
/// entered. They hold every currency's rate with room to spare, and keep an amount divided by one finite.
inline constexpr double kLeastExchangeRate = 1e-6;
inline constexpr double kGreatestExchangeRate = 1e6;

/// The modes of `nqround`.
inline constexpr int kRoundUp = 0;       ///< Away from zero.
inline constexpr int kRoundDown = 1;     ///< Towards zero.
inline constexpr int kRoundNearest = 2;  ///< Halves go away from zero.

/// Rounds to a number of decimal places. Floating-point noise never moves the result: a value that
/// misses a boundary only by such noise counts as lying on it, so 1.005 to the nearest penny is 1.01.
DOVU_API double nqround(double value, int decimals, int mode);

/// Whole pounds, with halves going away from zero.
inline double NearestPound(double amount) {
    return nqround(amount, 0, kRoundNearest);
}

/// -1, 0 or 1 as `a` is below, equal to or above `b`. Amounts are equal within a millionth, or
/// within one part in 10^13 if that is more.
DOVU_API int nqdoubcmp(double a, double b);

// How an amount stands to 0 by `nqdoubcmp`, so that floating-point noise counts as nothing.

inline bool IsZero(double amount) {
    return nqdoubcmp(amount, 0) == 0;
}

inline bool IsPositive(double amount) {
    return nqdoubcmp(amount, 0) > 0;
}

inline bool IsNegative(double amount) {
    return nqdoubcmp(amount, 0) < 0;
}

DOVU_API bool AnyNonZero(std::initializer_list<double> amounts);

constexpr double NotBelowZero(double amount) {
    return amount > 0 ? amount : 0;
}

}  // namespace Dovu::Platform
