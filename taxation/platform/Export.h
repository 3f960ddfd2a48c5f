#pragma once

/// Marks what the shared library exports; everything else is hidden.
#if defined(_WIN32)
#if defined(DOVU_BUILDING_LIBRARY)
#define DOVU_API __declspec(dllexport)
#else
#define DOVU_API __declspec(dllimport)
#endif
#else
#define DOVU_API __attribute__((visibility("default")))
#endif

namespace Dovu::Platform {}

// Each layer speaks the vocabulary of those below it (handles, client references, dates, records),
// and so does a host that opens its namespace.
namespace Dovu::DataAccess::TaxationData {
using namespace Platform;
}
namespace Dovu::BusinessRules::Taxation {
using namespace DataAccess::TaxationData;
}
