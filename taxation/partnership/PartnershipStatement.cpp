/*
 * Builds two stored pages of a partnership: a statement of text for a period, and the overrides of
 * how profits are shared out. The statement hands client and period to its base class and adds
 * only its text. The overrides page instead holds its own key, the partnership, two partners and a
 * tax year, fixed at construction, and Address copies it into a record.
 */
#include <taxation/partnership/PartnershipStatement.h>

#include <utility>

namespace Dovu::BusinessRules::Taxation {

CPartnershipStatement::CPartnershipStatement(const KOMA_INT_REF& client, std::string text, long periodRecNo)
    : CPartnershipPage(client, periodRecNo), m_text(std::move(text)) {}

counted_ptr<CPartnershipStatement> CPartnershipStatement::Create(const KOMA_INT_REF& client, std::string text,
                                                                 long periodRecNo) {
    return counted_ptr(new CPartnershipStatement(client, std::move(text), periodRecNo));
}

CPartnershipPartnerShareOutOverrides::CPartnershipPartnerShareOutOverrides(const KOMA_INT_REF& partnership,
                                                                           const KOMA_INT_REF& partner1,
                                                                           const KOMA_INT_REF& partner2, long taxYear)
    : m_partnership(partnership), m_partner1(partner1), m_partner2(partner2), m_taxYear(taxYear) {}

counted_ptr<CPartnershipPartnerShareOutOverrides> CPartnershipPartnerShareOutOverrides::Create(
    const KOMA_INT_REF& partnership, const KOMA_INT_REF& partner1, const KOMA_INT_REF& partner2, long taxYear) {
    return counted_ptr(new CPartnershipPartnerShareOutOverrides(partnership, partner1, partner2, taxYear));
}

// Each partner goes in as a record type together with an internal id, so partners of different
// types with the same id number address different records.
void CPartnershipPartnerShareOutOverrides::Address(CPartnerships_PartnerShareOutOverridesForTaxYearDAO& record) const {
    record.SetBusinessNumber(m_partnership.InternalId());
    record.SetPeriod(m_taxYear);
    record.SetPrimaryType(static_cast<char>(m_partner1.RecordType()));
    record.SetPrimaryPartner(m_partner1.InternalId());
    record.SetSecondaryType(static_cast<char>(m_partner2.RecordType()));
    record.SetSecondaryPartner(m_partner2.InternalId());
}

}  // namespace Dovu::BusinessRules::Taxation
