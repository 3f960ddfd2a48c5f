#pragma once

#include <taxation/platform/RecordFile.h>
#include <taxation/platform/Setup.h>

#include <cstdint>
#include <optional>
#include <string>

namespace Dovu::Platform::Detail {

/// One account's entries in the two record files of a chart. The chart file holds the chart's own
/// property words, and the client file those that the practice has set.
class AccountPropertyFiles {
public:
    /// A missing client file is always created. `source` names the caller in error reports.
    AccountPropertyFiles(const std::string& chart, const KOMA_INT_REF& client, const DOVU_ACCOUNT& account,
                         const char* source, RecordFile::IfMissing ifNoChartFile);

    bool IsClientFileOpen() const { return m_clientFile.IsOpen(); }

    std::optional<long> Find(PropertyLevel level);
    bool Put(PropertyLevel level, long word);

private:
    /// The level's file, with the key of the entry in its key buffer.
    RecordFile& Address(PropertyLevel level);

    std::int32_t m_client;
    DOVU_ACCOUNT m_account;
    RecordFile m_chartFile;
    RecordFile m_clientFile;
};

}  // namespace Dovu::Platform::Detail
