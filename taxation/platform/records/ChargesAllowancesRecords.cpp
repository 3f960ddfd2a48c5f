/*
 * Defines the one record that ChargesAllowancesRecords.h declares, of type 215.
 */
#include <taxation/platform/records/ChargesAllowancesRecords.h>

namespace Dovu::DataAccess::TaxationData {

DOVU_DEFINE_RECORD(CCorporations_CT600_ChargesAllowancesDAO)

}  // namespace Dovu::DataAccess::TaxationData
