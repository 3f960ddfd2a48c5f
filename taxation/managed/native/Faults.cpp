#include <taxation/core/BusinessObjectBase.h>
#include <taxation/managed/native/EntryPoint.h>
#include <taxation/platform/ErrorReport.h>

#include <functional>
#include <utility>

// How the faults that the library reports reach the managed assembly.

namespace Dovu::BusinessRules::Taxation::ManagedWrapper {

/// The assembly's receiver of reports, which raises its event.
using FaultHandler = void(DOVU_CDECL*)(Text message, Text source, std::int32_t line);

/// Sends each report to `handler` on the thread that makes it, in place of the handler that was set before.
/// Null gives the reports back to that one.
DOVU_ENTRY(bool, SetFaultHandler, FaultHandler handler) {
    return Guarded([&] {
        static std::function<void(const ErrorReport&)> replaced;
        static bool attached = false;
        if (handler) {
            if (!std::exchange(attached, true)) replaced = GetErrorHandler();
            SetErrorHandler([handler](const ErrorReport& report) {
                handler(report.message.c_str(), report.source.c_str(), report.line);
            });
        } else if (std::exchange(attached, false)) {
            SetErrorHandler(std::exchange(replaced, {}));
        }
    });
}

/// Whether the object's last read met a fault.
DOVU_ENTRY(bool, Share_ReadFaulted, const Share* self) {
    return Guarded([&] { return Held(self).Get()->ReadFaulted(); });
}

}  // namespace Dovu::BusinessRules::Taxation::ManagedWrapper
