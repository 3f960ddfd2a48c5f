/*
 * Prints the demo's headings, amounts and narratives to standard output, and turns a failed step
 * into an exception, which `main` catches.
 */
#include "Demo.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace Demo {

void Heading(const std::string& title) {
    std::printf("\n%s\n%s\n", title.c_str(), std::string(title.size(), '-').c_str());
}

void Line(const std::string& label, double pounds) {
    std::string amount = FixedText(std::abs(pounds), 2);
    // Starts three digits left of the decimal point and works leftwards, so 1234567.89 becomes
    // 1234,567.89 and then 1,234,567.89. The sign is kept out until afterwards, or -100.00 would
    // become -,100.00.
    for (auto comma = std::ssize(amount) - 6; comma > 0; comma -= 3) amount.insert(amount.begin() + comma, ',');
    Line(label, pounds < 0 ? '(' + amount + ')' : amount);
}

void Line(const std::string& label, const std::string& value) {
    std::printf("  %-56s %14s\n", label.c_str(), value.c_str());
}

// The pound sign is the narratives' only character outside ASCII.
void Narrative(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::string utf8;
        for (const char c : line) utf8 += c == '\xA3' ? std::string("\xC2\xA3") : std::string(1, c);
        std::printf("    %s\n", utf8.c_str());
    }
}

void Require(bool succeeded, const std::string& step) {
    if (!succeeded) throw std::runtime_error("could not " + step);
}

}  // namespace Demo
