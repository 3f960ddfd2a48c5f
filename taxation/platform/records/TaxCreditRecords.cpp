/*
 * Supplies the definitions behind the reconciliation and above-the-line credit records.
 */
#include <taxation/platform/records/TaxCreditRecords.h>

namespace Dovu::DataAccess::TaxationData {

DOVU_DEFINE_RECORD(CCorporations_CT600_TaxReconDAO)
DOVU_DEFINE_RECORD(CCorporations_AboveTheLineDAO)

}  // namespace Dovu::DataAccess::TaxationData
