/*
 * Provides the definition behind the single record of group relief values.
 */
#include <taxation/platform/records/GroupReliefRecords.h>

namespace Dovu::DataAccess::TaxationData {

DOVU_DEFINE_RECORD(CCorporations_GroupReliefValuesDAO)

}  // namespace Dovu::DataAccess::TaxationData
