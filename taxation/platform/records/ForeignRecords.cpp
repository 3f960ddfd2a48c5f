/*
 * Provides the definitions behind the records of the foreign pages: savings, the five parts of a
 * property, and the additional information. It names the header's classes in the same order.
 */
#include <taxation/platform/records/ForeignRecords.h>

namespace Dovu::DataAccess::TaxationData {

DOVU_DEFINE_RECORD(CPartnerships_For_SavNoTaxDedDAO)
DOVU_DEFINE_RECORD(CPartnerships_For_LandMasterDAO)
DOVU_DEFINE_RECORD(CPartnerships_For_LandAddressDAO)
DOVU_DEFINE_RECORD(CPartnerships_For_LandIncomeDAO)
DOVU_DEFINE_RECORD(CPartnerships_For_LandExpensesDAO)
DOVU_DEFINE_RECORD(CPartnerships_For_LandTaxAdjDAO)
DOVU_DEFINE_RECORD(CPartnerships_For_AdditionalDAO)

}  // namespace Dovu::DataAccess::TaxationData
