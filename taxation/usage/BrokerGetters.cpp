/*
 * Hands out client flags and package usage lists through the broker, passing each object through
 * `Populated` on its way to the caller. Flags are looked up with `CachedBy` under their client
 * and, where they have one, their tax year. Usage lists are created anew on each call, so two
 * calls do not share an object.
 */
#include <taxation/core/detail/BrokerCache.h>
#include <taxation/usage/ClientDataFlags.h>
#include <taxation/usage/PackageUsage.h>

namespace Dovu::BusinessRules::Taxation {

using namespace Caches;

counted_ptr<CPartnershipDataFlags> Broker::GetPartnershipDataFlags(const KOMA_INT_REF& client, long taxYear) {
    return Populated(CachedBy(kPartnershipDataFlags, client, taxYear));
}

counted_ptr<CNonResidentDataFlags> Broker::GetNonResidentDataFlags(const KOMA_INT_REF& client, long taxYear) {
    return Populated(CachedBy(kNonResidentDataFlags, client, taxYear));
}

counted_ptr<CPersonalTaxDataFlags> Broker::GetPersonalTaxDataFlags(const KOMA_INT_REF& client, long taxYear) {
    return Populated(CachedBy(kPersonalTaxDataFlags, client, taxYear));
}

counted_ptr<CTrustTaxDataFlags> Broker::GetTrustTaxDataFlags(const KOMA_INT_REF& client, long taxYear) {
    return Populated(CachedBy(kTrustTaxDataFlags, client, taxYear));
}

// Keyed by the client alone, as these flags have no tax year.
counted_ptr<CP11dDataFlags> Broker::GetP11dDataFlags(const KOMA_INT_REF& client) {
    return Populated(CachedBy(kP11dDataFlags, client));
}

// A caller that needs both the count and the list should keep the object, since a second call
// creates another.
counted_ptr<CNonResidentPackageUsage> Broker::GetNonResidentPackageUsage(long taxYear) {
    return Populated(CNonResidentPackageUsage::Create(taxYear));
}

counted_ptr<CBusinessTaxPackageUsage> Broker::GetBusinessTaxPackageUsage(long taxYear) {
    return Populated(CBusinessTaxPackageUsage::Create(taxYear));
}

counted_ptr<CLimitedCompanyPackageUsage> Broker::GetLimitedCompanyPackageUsage() {
    return Populated(CLimitedCompanyPackageUsage::Create());
}

}  // namespace Dovu::BusinessRules::Taxation
