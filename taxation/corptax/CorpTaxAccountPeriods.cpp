/*
 * Builds the CTAPs of a period of account from the dates that a library call returns, and finds
 * them again by number. The collection's Populate looks up the period, asks for its CTAP records,
 * and has the factory make an object for each, which then takes a copy of its record. Lookups
 * search only what Populate has put in the map, so it must run before them.
 */
#include <taxation/client/AccountPeriods.h>
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/corptax/CorpTaxAccountPeriods.h>

#include <cstring>

namespace Dovu::BusinessRules::Taxation {

void CCorpTaxAccountPeriod::ConvertFrom_ZUNE_CTAP_DATA(const void* record) {
    // The copy stops at the reserved member, so whatever the CTAP holds from there on is left
    // alone. The pointer is untyped, and the caller must pass a record laid out as ZUNE_CTAP_DATA.
    if (record) std::memcpy(&m_data, record, offsetof(ZUNE_CTAP_DATA, reserved));
}

std::string CCorpTaxAccountPeriod::GetCTAPStringRepresentation() const {
    return qdt_DATE_VALUE(GetStartDate()).string_value().str() + " - " +
           qdt_DATE_VALUE(GetEndDate()).string_value().str();
}

void CCorpTaxAccountPeriod::Clear() {
    m_data = {};
    SetPopulated(false);
}

counted_ptr<CCorpTaxAccountPeriod> CCorpTaxAccountPeriodCollection::GetCTAP(CTAPNo ctap) const {
    // A search with find, unlike one with the subscript operator, adds no empty entry for a number
    // that is absent.
    const auto found = m_ctaps.find(ctap);
    return found == m_ctaps.end() ? counted_ptr<CCorpTaxAccountPeriod>() : found->second;
}

counted_ptr<CCorpTaxAccountPeriod> CCorpTaxAccountPeriodCollection::GetCTAPBy1350RecordType(int storedNumber) const {
    return GetCTAP(CCTAPEnumerationSupport::Qarn1350ValueToCTAPEnum(storedNumber));
}

void CCorpTaxAccountPeriodCollection::Clear() {
    // This drops only the collection's own handles; a CTAP that a caller still holds lives on.
    m_ctaps.clear();
    SetPopulated(false);
}

bool CCorpTaxAccountPeriodCollection::Populate() {
    const auto period = GetPeriod();
    if (!period) return false;

    const KOMA_INT_REF client = GetClient();
    // The end date goes before the start date in this call.
    const ZUNE_CTAP_DATA* record = zune080_get_ctap_dates(&client, period->GetEndDate(), period->GetStartDate());
    if (!record) return false;

    // A record with start date 0 ends the array. With records numbered 1 and 2 and then a zero
    // start, the map gets two CTAPs; with a zero start at once it stays as it was.
    for (; record->startDate != 0; ++record) {
        const auto number = static_cast<CTAPNo>(record->ctapNoWithinParentAP);
        const auto ctap = CCorpTaxAccountPeriodFactory::CreateCorpTaxAccountPeriod(client, GetPeriodRecNo(), number);
        ctap->ConvertFrom_ZUNE_CTAP_DATA(record);
        m_ctaps[number] = ctap;
    }
    return !m_ctaps.empty();
}

counted_ptr<CBrokerAccountPeriod> CCorpTaxAccountPeriodCollection::GetPeriod() const {
    return Broker::GetAccountPeriods(GetClient())->GetAccountPeriod(GetPeriodRecNo());
}

counted_ptr<CCorpTaxAccountPeriod> CCorpTaxAccountPeriodFactory::CreateCorpTaxAccountPeriod(const KOMA_INT_REF& client,
                                                                                            long periodRecNo,
                                                                                            CTAPNo ctap) {
    return counted_ptr(new CCorpTaxAccountPeriod(client, periodRecNo, ctap));
}

counted_ptr<CCorpTaxAccountPeriodCollection> CCorpTaxAccountPeriodFactory::CreateCorpTaxAccountPeriodCollection(
    const KOMA_INT_REF& client, long periodRecNo) {
    return counted_ptr(new CCorpTaxAccountPeriodCollection(client, periodRecNo));
}

}  // namespace Dovu::BusinessRules::Taxation
