/*
 * Supplies what the trading pages need beyond their listed fields: a flag that is stored as text,
 * and two checks on amounts.
 */
#include <taxation/partnership/TradingPages.h>
#include <taxation/platform/Amounts.h>

namespace Dovu::BusinessRules::Taxation {

void CPartnershipBusinessDetails::Clear() {
    ClearFields();
    // The flag is declared apart from the field list, so it is reset separately here.
    m_provisional = false;
}

void CPartnershipBusinessDetails::Load(const CPartnerships_TrInc_BusinessDetailsDAO& record) {
    LoadFields(record);
    m_provisional = record.GetProvisional() == "Y";
}

bool CPartnershipDeclaration::AnyBPRDataPresent() const {
    return AnyNonZero({m_BusinessPremisesRenovationAllowances, m_BusinessPremisesRenovationBalancing});
}

// Equal sums do not exceed: 500 disallowed against 500 spent gives false.
bool CPartnershipIncomeAndExpenses::doesBox366Exceed346Plus347Plus348Plus364() const {
    const double disallowed = m_DCostSales + m_DConstruction + m_DDirect + m_DTotal;
    const double spent = m_ECostSales + m_EConstruction + m_EDirect + m_ETotal;
    return nqdoubcmp(disallowed, spent) > 0;
}

}  // namespace Dovu::BusinessRules::Taxation
