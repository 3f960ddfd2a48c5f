/*
 * Supplies the definition behind the dated table of corporation-tax rates.
 */
#include <taxation/platform/records/TaxRatesRecords.h>

namespace Dovu::DataAccess::TaxationData {

DOVU_DEFINE_RECORD(CTaxRates_DefaultDAO)

}  // namespace Dovu::DataAccess::TaxationData
