/*
 * Defines the chart account, partnership mapping and client mapping settings records declared in
 * ChartRecords.h.
 */
#include <taxation/platform/records/ChartRecords.h>

namespace Dovu::DataAccess::TaxationData {

DOVU_DEFINE_RECORD(CAccountChart_accountDAO)
DOVU_DEFINE_RECORD(CTradesAccountMapping_partnerDAO)
DOVU_DEFINE_RECORD(CCorporations_ClientMappingSettingsDAO)

}  // namespace Dovu::DataAccess::TaxationData
