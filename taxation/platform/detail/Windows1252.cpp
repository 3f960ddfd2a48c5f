#include <taxation/platform/detail/Windows1252.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

namespace Dovu::Platform::Detail {
namespace {

// The characters of the bytes 0x80 to 0x9F; every other byte is its own code point. So are the five
// here that have no character, so that any stored text comes back as it was.
constexpr char32_t kFirstSpecial = 0x80;
constexpr std::array<char32_t, 32> kSpecials = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
constexpr char kUnknown = '?';

bool IsSpecial(char32_t code) {
    return code >= kFirstSpecial && code < kFirstSpecial + kSpecials.size();
}

char ToByte(char32_t code) {
    if (code <= 0xFF && !IsSpecial(code)) return static_cast<char>(code);
    const auto place = std::ranges::find(kSpecials, code);
    return place == kSpecials.end() ? kUnknown : static_cast<char>(kFirstSpecial + (place - kSpecials.begin()));
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

/// The character that starts the text, and its length; nothing when the text does not start with a
/// well-formed one. Overlong forms, surrogates and code points above U+10FFFF are not well formed.
std::optional<std::pair<char32_t, std::size_t>> NextCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return std::pair(char32_t{lead}, std::size_t{1});

    std::size_t length = 0;
    char32_t code = 0, lowest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, lowest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!IsContinuation(byte)) return std::nullopt;
        code = (code << 6) | (byte & 0x3F);
    }
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    return std::pair(code, length);
}

}  // namespace

std::string Windows1252FromUtf8(std::string_view utf8, bool* wellFormed) {
    std::string text;
    text.reserve(utf8.size());
    bool allWellFormed = true;
    while (!utf8.empty()) {
        const auto next = NextCharacter(utf8);
        allWellFormed &= next.has_value();
        text += next ? ToByte(next->first) : kUnknown;
        utf8.remove_prefix(next ? next->second : 1);
    }
    if (wellFormed) *wellFormed = allWellFormed;
    return text;
}

}  // namespace Dovu::Platform::Detail
