#pragma once

#include <functional>

namespace Dovu::Platform::Detail {

/// One save that takes the next number of a series (the first is 1) and has `write` store something
/// under it. Returns the number, or 0 when the save failed. No two processes get the same number.
long SaveNumbered(const char* series, const std::function<bool(long number)>& write);

}  // namespace Dovu::Platform::Detail
