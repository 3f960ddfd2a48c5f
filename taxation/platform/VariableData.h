#pragma once

#include <taxation/platform/Export.h>

#include <cstdint>

namespace Dovu::Platform {

// Variable data: numbered text fields that a host keeps for a period of account, whose record number
// is the key. The unnamed arguments have no effect.

/// What `vdx_data_get` delivers. Give it to `vdx_FVARDATA_zap` afterwards.
struct FVARDATA {
    std::int32_t reserved[4] = {};
    char* text = nullptr;
};

/// Returns 1, with the text in `data`, when the field exists for the key, and otherwise 0. A read that
/// fails throws `StorageError`.
DOVU_API int vdx_data_get(int, long field, unsigned long key, int, int, FVARDATA* data, int);

/// Stores the text with its letters a to z in upper case. Returns 1; 0, with a report, when the write fails.
DOVU_API int vdx_data_put_upper(int, long field, unsigned long key, const char* text, int);

/// Releases the text, if there is one.
DOVU_API void vdx_FVARDATA_zap(FVARDATA* data);

}  // namespace Dovu::Platform
