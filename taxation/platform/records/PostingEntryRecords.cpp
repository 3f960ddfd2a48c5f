/*
 * Supplies the definitions behind the three posting records; another record would need its own
 * line.
 */
#include <taxation/platform/records/PostingEntryRecords.h>

namespace Dovu::DataAccess::TaxationData {

DOVU_DEFINE_RECORD(CPeriodPostingEntryDAO)
DOVU_DEFINE_RECORD(CClientChartPostingCodeBaseDAO)
DOVU_DEFINE_RECORD(CBusinessTaxPostingBaseDAO)

}  // namespace Dovu::DataAccess::TaxationData
