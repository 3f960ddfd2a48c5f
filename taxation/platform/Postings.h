#pragma once

#include <taxation/platform/Export.h>

#include <optional>
#include <string>

// A client's ledger. Clients go by internal id, and a read that fails throws `StorageError`.

namespace Dovu::Platform {

/// Sets `*chart` to a copy of the client's chart text, which the caller releases with `free`, and
/// returns 1. When the client has no chart it is null and the result is 0.
DOVU_API int KECOREGetClientChart(long client, char** chart);

/// Puts the id of the client's chart, at most four characters and a zero, into the five of `chart`,
/// and returns 1; 0, with nothing changed, when it has none. The unnamed arguments have no effect.
DOVU_API int ap_find_client_chart(long client, int, char* chart, long*, int, int);

/// The same as a value.
DOVU_API std::optional<std::string> ChartIdOf(long client);

/// The number of the period's posting entry; 0 when it has none.
DOVU_API long ap_get_posting_entry(long client, long periodRecNo);

}  // namespace Dovu::Platform
