/*
 * Provides the definitions behind the four RPDT records; the header and this list name the same
 * classes, so extend both together.
 */
#include <taxation/platform/records/DeveloperTaxRecords.h>

namespace Dovu::DataAccess::TaxationData {

DOVU_DEFINE_RECORD(CCorporations_CT600_RPDProfitsAndRPDTPayableDAO)
DOVU_DEFINE_RECORD(CCorporations_RPDTGroupReliefValuesDAO)
DOVU_DEFINE_RECORD(CCorporations_RPDTGroupReliefClaimsRecordDAO)
DOVU_DEFINE_RECORD(CCorporations_RPDTGroupReliefSurrenderRecordDAO)

}  // namespace Dovu::DataAccess::TaxationData
