#pragma once

#include <string>
#include <string_view>

namespace Dovu::Platform::Detail {

/// UTF-8 text in Windows-1252, the library's narrow text. A character that Windows-1252 lacks becomes a
/// question mark, as it does in the managed layer; so does each byte that is not well-formed UTF-8, and
/// `wellFormed`, when given, says whether there was none.
std::string Windows1252FromUtf8(std::string_view utf8, bool* wellFormed = nullptr);

}  // namespace Dovu::Platform::Detail
