/*
 * Decides whether a CTAP still needs the creative-industries warning, and handles a period's
 * stand-alone flag, which is read from the presence of a record and not from a column.
 */
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/corptax/DataFlags.h>
#include <taxation/corptax/detail/ConsultedPages.h>
#include <taxation/legislation/BusinessTaxLegislation.h>

namespace Dovu::BusinessRules::Taxation {

bool CDataFlags::IsCreativeIndustriesUpgradeWarningRequired(qdt_DATE_VALUE start, qdt_DATE_VALUE end) const {
    // The tests run in order: a finished upgrade or an `end` outside the enhanced-expenditure
    // rules settles the answer before a page is consulted. The reconciliation is consulted only
    // when the capital allowances do not already have just drama.
    if (m_CreativeIndustriesUpgrade) return false;
    if (!Broker::GetBusinessTaxLegislation()->UseCreativeIndustryEnhancedExpenditure(end)) return false;
    return ConsultCapitalAllowances(GetClient(), GetPeriodRecNo(), GetCTAPNo())->HasJustDrama() ||
           ConsultReconciliation(GetClient(), GetPeriodRecNo(), GetCTAPNo(), start.day_number(), end.day_number())
               ->HasJustDrama();
}

counted_ptr<CStandalone> CStandalone::Create(const KOMA_INT_REF& client, long periodRecNo) {
    return counted_ptr(new CStandalone(client, periodRecNo));
}

counted_ptr<CStandalone> CStandalone::Clone() const {
    const auto clone = Create(GetClient(), GetPeriodRecNo());
    // `Create` takes only the key and leaves the flag false, so it is carried over here.
    clone->m_isStandalone = m_isStandalone;
    return clone;
}

void CStandalone::Copy(const counted_ptr<CStandalone>& other) {
    if (other) m_isStandalone = other->m_isStandalone;
}

bool CStandalone::Populate() {
    CCorporations_Standalone_ValuesDAO record;
    // The record belongs to the whole period, so `CTAP_TRADE_NA` fills the CTAP part of the key.
    AddressCTAP(record, {GetClient(), GetPeriodRecNo(), CTAP_TRADE_NA});
    // A missing record sets the flag to false and also makes `Populate` return false, so that
    // result does not by itself mean a fault.
    m_isStandalone = record.Read();
    return m_isStandalone;
}

}  // namespace Dovu::BusinessRules::Taxation
