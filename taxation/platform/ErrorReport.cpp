#include <taxation/platform/ErrorReport.h>

#include <cstdio>
#include <utility>

namespace Dovu::Platform {
namespace {

std::function<void(const ErrorReport&)>& Handler() {
    static std::function<void(const ErrorReport&)> handler;
    return handler;
}

}  // namespace

void SetErrorHandler(std::function<void(const ErrorReport&)> handler) {
    Handler() = std::move(handler);
}

std::function<void(const ErrorReport&)> GetErrorHandler() {
    return Handler();
}

void _exgen_error(int, const char* message, int, const char* source, int line) {
    const ErrorReport report{message ? message : "", source ? source : "", line};
    if (Handler()) {
        Handler()(report);
    } else {
        std::fprintf(stderr, "%s(%d): %s\n", report.source.c_str(), report.line, report.message.c_str());
    }
}

}  // namespace Dovu::Platform
