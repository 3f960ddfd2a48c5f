/*
 * Provides the definitions behind the seven loss records, in the header's order. A record is named
 * in both places, so a new one needs its line here as well as its columns there.
 */
#include <taxation/platform/records/LossesRecords.h>

namespace Dovu::DataAccess::TaxationData {

DOVU_DEFINE_RECORD(CCorporations_CT600_DedRelDAO)
DOVU_DEFINE_RECORD(CCorporations_CT600_LossesDAO)
DOVU_DEFINE_RECORD(CCorporations_SchdDIIIDAO)
DOVU_DEFINE_RECORD(CCorporations_CT600_ScheduleALossesDDAO)
DOVU_DEFINE_RECORD(CCorporations_CT600_ScheduleC1Part1DAO)
DOVU_DEFINE_RECORD(CCorporations_CT600_TradingLossesDAO)
DOVU_DEFINE_RECORD(CCorporations_CT600_SchedDVIDAO)

}  // namespace Dovu::DataAccess::TaxationData
