/*
 * Supplies the definitions behind the short-page records of the company return, one line for each
 * DOVU_RECORD in the header, with matching class names.
 */
#include <taxation/platform/records/ReturnPageRecords.h>

namespace Dovu::DataAccess::TaxationData {

DOVU_DEFINE_RECORD(CCorporations_CT600_CompInfoDAO)
DOVU_DEFINE_RECORD(CCorporations_CT600_DecDAO)
DOVU_DEFINE_RECORD(CCorporations_ExchangeRateDAO)
DOVU_DEFINE_RECORD(CCorporations_CoronavirusSupportSchemesAndOverpaymentsDAO)
DOVU_DEFINE_RECORD(CCorporations_ExporterInformationDAO)
DOVU_DEFINE_RECORD(CCorporations_EnergyProfitsLevyDAO)

}  // namespace Dovu::DataAccess::TaxationData
