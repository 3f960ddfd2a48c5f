/*
 * Rounds and compares amounts held as doubles so that tiny errors of binary arithmetic don't
 * change the outcome. nqround scales the magnitude, has RoundToWhole round it, then scales back
 * and restores the sign. nqdoubcmp applies a tolerance of its own, on which AnyNonZero relies
 * through IsZero.
 */
#include <taxation/platform/Amounts.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace Dovu::Platform {
namespace {

constexpr double kAbsoluteTolerance = 1e-6;
constexpr double kRelativeTolerance = 1e-13;
constexpr double kRelativeNoise = 16 * std::numeric_limits<double>::epsilon();
// Every figure is rounded, most of them several times: the usual scales are looked up, each exact.
constexpr double kPowersOfTen[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};

double RoundToWhole(double magnitude, int mode) {
    const double noise = std::max(kAbsoluteTolerance, magnitude * kRelativeNoise);
    const double nearest = std::round(magnitude);
    // This comes before the modes so that noise cannot push a whole number up or down: 1.1 * 100
    // is slightly over 110, yet rounding up must give 110, not 111.
    if (std::abs(magnitude - nearest) <= noise) return nearest;

    const double below = std::floor(magnitude);
    if (mode == kRoundDown) return below;
    if (mode == kRoundUp) return below + 1;
    return magnitude - below >= 0.5 - noise ? below + 1 : below;
}

}  // namespace

double nqround(double value, int decimals, int mode) {
    if (value == 0) return 0;
    const double scale = decimals >= 0 && decimals < static_cast<int>(std::size(kPowersOfTen))
                             ? kPowersOfTen[decimals]
                             : std::pow(10.0, decimals);
    const double magnitude = std::abs(value) * scale;
    // Infinity, NaN and a value too large to scale come back unrounded.
    if (!std::isfinite(magnitude)) return value;

    const double rounded = RoundToWhole(magnitude, mode) / scale;
    // Never a negative zero, which would be printed as "-0".
    return value < 0 && rounded > 0 ? -rounded : rounded;
}

int nqdoubcmp(double a, double b) {
    const double tolerance = std::max(kAbsoluteTolerance, std::min(std::abs(a), std::abs(b)) * kRelativeTolerance);
    // Equal infinities need the first test, as their difference is NaN.
    if (a == b || (std::isfinite(a - b) && std::abs(a - b) <= tolerance)) return 0;
    return a < b ? -1 : 1;
}

bool AnyNonZero(std::initializer_list<double> amounts) {
    return !std::ranges::all_of(amounts, IsZero);
}

}  // namespace Dovu::Platform
