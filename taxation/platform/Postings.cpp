/*
 * Reads one record by its key for each lookup; the chart functions share a single read and differ
 * in whether the text comes back whole on the heap or cut to an id.
 */
#include <taxation/platform/Postings.h>
#include <taxation/platform/records/BusinessRecords.h>
#include <taxation/platform/records/PostingEntryRecords.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace Dovu::Platform {
namespace {

using namespace DataAccess::TaxationData;

std::string StoredChart(long client) {
    CClientChartDAO record;
    record.SetInternal_id(client);
    // The result can be ignored, since a read that finds no record empties the columns: no record
    // and a blank name both give empty text.
    record.Read();
    return record.GetChartName();
}

}  // namespace

int KECOREGetClientChart(long client, char** chart) {
    if (!chart) return 0;
    *chart = nullptr;
    const std::string text = StoredChart(client);
    if (text.empty()) return 0;

    *chart = static_cast<char*>(std::malloc(text.size() + 1));
    if (!*chart) throw std::bad_alloc();
    std::memcpy(*chart, text.c_str(), text.size() + 1);
    return 1;
}

int ap_find_client_chart(long client, int, char* chart, long*, int, int) {
    const std::string text = StoredChart(client);
    if (!chart || text.empty()) return 0;
    // `copy` returns how many characters it wrote, at most kChartIdLength, so the zero lands right
    // after them.
    chart[text.copy(chart, kChartIdLength)] = '\0';
    return 1;
}

std::optional<std::string> ChartIdOf(long client) {
    char chart[kChartIdLength + 1] = "";
    long unused = 0;
    if (ap_find_client_chart(client, 1, chart, &unused, 0, 0) == 0) return std::nullopt;
    return chart;
}

long ap_get_posting_entry(long client, long periodRecNo) {
    CPeriodPostingEntryDAO record;
    record.SetClient(client);
    record.SetPeriod_recno(periodRecNo);
    // Without a record this leaves the entry number 0.
    record.Read();
    return record.GetEntry_no();
}

}  // namespace Dovu::Platform
