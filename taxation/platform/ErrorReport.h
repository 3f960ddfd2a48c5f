#pragma once

#include <taxation/platform/Export.h>

#include <functional>
#include <string>

namespace Dovu::Platform {

/// A fault that the library met and turned into a false result.
struct ErrorReport {
    std::string message;
    std::string source;
    int line = 0;
};

/// Sends reports to `handler`, which must not throw or call the library. With an empty handler, as
/// at the start, each report is one line on standard error; so is a report made while the handler runs.
DOVU_API void SetErrorHandler(std::function<void(const ErrorReport&)> handler);

/// The handler that was set last; empty while reports go to standard error.
DOVU_API std::function<void(const ErrorReport&)> GetErrorHandler();

/// Reports a fault and returns. The two unnamed arguments have no effect.
DOVU_API void _exgen_error(int, const char* message, int, const char* source, int line);

}  // namespace Dovu::Platform
