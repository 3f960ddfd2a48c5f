/*
 * Creates the page for one period and area, adds up its expenses, tells whether it holds any
 * values, and completes the key of its record with the area.
 */
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/partnership/PartnershipHolidayLettings.h>
#include <taxation/platform/Amounts.h>

#include <algorithm>

namespace Dovu::BusinessRules::Taxation {

counted_ptr<CPartnershipHolidayLettings> CPartnershipHolidayLettings::Create(const KOMA_INT_REF& client,
                                                                             long periodRecNo, EconomicAreas area) {
    return counted_ptr(new CPartnershipHolidayLettings(client, periodRecNo, area));
}

double CPartnershipHolidayLettings::GetHolidayExpenses() const {
    return m_HolidayRent + m_HolidayRepairs + m_HolidayCharges + m_HolidayLegal + m_HolidayServices + m_HolidayOther;
}

// Each amount is tested by itself, so a negative one cannot cancel another.
bool CPartnershipHolidayLettings::HasAnyValues() const {
    const double amounts[] = {
        m_HolidayIncome,          m_HolidayRent,     m_HolidayRepairs, m_HolidayCharges,
        m_HolidayLegal,           m_HolidayServices, m_HolidayOther,   m_HolidayElectricChargePoint,
        m_HolidayZeroEmissionCars};
    return std::ranges::any_of(amounts, IsPositive);
}

void CPartnershipHolidayLettings::Address(CPartnerships_Land_HolidayLettingsDAO& record) const {
    // The base sets business and period; the area is then added, since without it the pages of
    // both areas would address the same record.
    CPartnershipPage::Address(record);
    record.SetPrimaryType(Broker::GetBusinessTaxLegislation()->GetEconomicArea(m_area));
}

}  // namespace Dovu::BusinessRules::Taxation
