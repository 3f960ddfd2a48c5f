#pragma once

#include <taxation/platform/Identifiers.h>
#include <taxation/platform/RecordFile.h>

#include <list>
#include <optional>

// The record files in which hosts list their clients. Each key starts with the client's internal id.

namespace Dovu::Platform::Detail {

/// One record for each client of the limited-company package.
FileLayout PackageFile();

/// The personal-tax records of one year, named after its last four digits. A negative year has no file.
std::optional<FileLayout> YearFile(long taxYear);

/// The clients of the package file, in order of id; none when it is missing. `source` names the caller in
/// error reports.
std::list<KOMA_INT_REF> ReadPackageClients(const char* source);

}  // namespace Dovu::Platform::Detail
