#pragma once

#include <taxation/platform/Export.h>

#include <string>
#include <utility>

namespace Dovu::Platform {

/// The text type that hosts exchange with the date functions and some narratives. Like all narrow
/// text in the library it holds Windows-1252.
class cQSW_STRING {
public:
    cQSW_STRING() = default;
    cQSW_STRING(const char* text) : m_text(text ? text : "") {}
    cQSW_STRING(std::string text) : m_text(std::move(text)) {}

    const char* c_str() const { return m_text.c_str(); }
    const std::string& str() const { return m_text; }

    /// Negative, 0 or positive, comparing byte by byte.
    int compare(const cQSW_STRING& other) const { return m_text.compare(other.m_text); }

    bool operator==(const cQSW_STRING&) const = default;

private:
    std::string m_text;
};

}  // namespace Dovu::Platform
