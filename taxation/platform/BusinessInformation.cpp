/*
 * Looks up a client's business record by internal id and copies the type and base of the business
 * to the caller. A null argument also gives 0.
 */
#include <taxation/platform/BusinessInformation.h>
#include <taxation/platform/records/BusinessRecords.h>

namespace Dovu::Platform {

int zune090_get_businfo(const KOMA_INT_REF* client, ZUNE_BUSINFO* information) {
    if (!client || !information) return 0;
    DataAccess::TaxationData::CBusinessBaseDAO business;
    business.SetBusiness_no(client->InternalId());
    if (!business.Read()) return 0;
    information->companyType = business.GetBus_type();
    information->businessBase = business.GetBus_base();
    return 1;
}

}  // namespace Dovu::Platform
