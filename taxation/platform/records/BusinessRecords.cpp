/*
 * Defines the client, person, business and account-period records, and registers a file view that
 * reaches the business family by `Business_no` and maps `Bus_type` as its one further column.
 */
#include <taxation/platform/detail/FileView.h>
#include <taxation/platform/records/BusinessRecords.h>

namespace Dovu::DataAccess::TaxationData {

// `CBusinessInfoBaseDAO` has no line here, as it serves only as the base of the three
// `CBusinessInfo_` records.
DOVU_DEFINE_RECORD(CClientIDBaseDAO)
DOVU_DEFINE_RECORD(CClientChartDAO)
DOVU_DEFINE_RECORD(CPersonnelBaseDAO)
DOVU_DEFINE_RECORD(CBusinessBaseDAO)
DOVU_DEFINE_RECORD(CBusinessInfo_full_namesDAO)
DOVU_DEFINE_RECORD(CBusinessInfo_business_taxDAO)
DOVU_DEFINE_RECORD(CBusinessInfo_bus_miscDAO)
DOVU_DEFINE_RECORD(CAccountPeriodDAO)

static const Detail::RegisteredFileView kBusinessFile({
    .fileName = "qarn1201.nql",
    .family = CBusinessBaseDAO::kFamily,
    .keyNumber = 0,
    .key = {{{0, 4}, "Business_no"}},
    .record = {{{0, 4}, "Business_no"}, {{45, 2}, "Bus_type"}},
    .fields = {},
});

}  // namespace Dovu::DataAccess::TaxationData
