/*
 * Provides the definitions behind the marker records, with one line for each record the header
 * declares.
 */
#include <taxation/platform/records/DataFlagRecords.h>

namespace Dovu::DataAccess::TaxationData {

DOVU_DEFINE_RECORD(CCorporations_Standalone_ValuesDAO)
DOVU_DEFINE_RECORD(CCorporations_DataFlagsDAO)
DOVU_DEFINE_RECORD(CCorporations_SmeRdecMerge2024UpgraderDAO)

}  // namespace Dovu::DataAccess::TaxationData
