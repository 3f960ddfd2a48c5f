/*
 * Names the stored record that a flags object belongs to: `Address` copies the object's present
 * keys into the record. Non-resident and partnership records are keyed by the bare internal id,
 * the others by the whole client reference. A key changed by a setter therefore counts from the
 * next `Address` on.
 */
#include <taxation/usage/ClientDataFlags.h>

namespace Dovu::BusinessRules::Taxation {

void CNonResidentDataFlags::Address(CNonResidentCompany_NonResidentDataFlagsDAO& record) const {
    record.SetBusinessNumber(GetClient().InternalId());
    record.SetTaxYear(GetTaxYear());
}

void CPartnershipDataFlags::Address(CPartnerships_PartnershipDataFlagsDAO& record) const {
    record.SetBusinessNumber(GetClient().InternalId());
    // This record takes the tax year as its period.
    record.SetPeriod(GetTaxYear());
}

void CPersonalTaxDataFlags::Address(CPersonalTaxDataFlagsDAO& record) const {
    record.SetClient(GetClient());
    record.SetTaxYear(GetTaxYear());
}

void CTrustTaxDataFlags::Address(CTrustTaxDataFlagsDAO& record) const {
    record.SetClient(GetClient());
    record.SetTaxYear(GetTaxYear());
}

counted_ptr<CP11dDataFlags> CP11dDataFlags::Create(const KOMA_INT_REF& client) {
    return counted_ptr(new CP11dDataFlags(client));
}

void CP11dDataFlags::Address(CP11dDataFlagsDAO& record) const {
    record.SetClient(GetClient());
}

}  // namespace Dovu::BusinessRules::Taxation
