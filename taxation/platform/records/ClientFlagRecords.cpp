/*
 * Defines the four flag records; the `DataFlagsDA` template that reads and writes three of them
 * stays in the header.
 */
#include <taxation/platform/records/ClientFlagRecords.h>

namespace Dovu::DataAccess::TaxationData {

DOVU_DEFINE_RECORD(CPartnerships_PartnershipDataFlagsDAO)
DOVU_DEFINE_RECORD(CPersonalTaxDataFlagsDAO)
DOVU_DEFINE_RECORD(CTrustTaxDataFlagsDAO)
DOVU_DEFINE_RECORD(CP11dDataFlagsDAO)

}  // namespace Dovu::DataAccess::TaxationData
