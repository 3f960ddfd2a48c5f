#include <taxation/platform/records/BusinessRecords.h>

namespace Dovu::DataAccess::TaxationData {

DOVU_DEFINE_RECORD(CClientIDBaseDAO)
DOVU_DEFINE_RECORD(CClientChartDAO)
DOVU_DEFINE_RECORD(CBusinessBaseDAO)
DOVU_DEFINE_RECORD(CBusinessInfo_bus_miscDAO)
DOVU_DEFINE_RECORD(CAccountPeriodDAO)

}  // namespace Dovu::DataAccess::TaxationData
