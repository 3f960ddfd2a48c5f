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

// A handler that calls the library while the fault lasts would be handed the same fault again, without end.
// What is reported while the handler runs on this thread goes to standard error instead. The handler runs
// as a copy, so that it may replace itself.
void _exgen_error(int, const char* message, int, const char* source, int line) {
    static thread_local bool handling = false;
    const ErrorReport report{message ? message : "", source ? source : "", line};
    if (Handler() && !handling) {
        const auto handler = Handler();
        handling = true;
        struct Done {
            ~Done() { handling = false; }
        } done;
        handler(report);
    } else {
        std::fprintf(stderr, "%s(%d): %s\n", report.source.c_str(), report.line, report.message.c_str());
    }
}

}  // namespace Dovu::Platform
