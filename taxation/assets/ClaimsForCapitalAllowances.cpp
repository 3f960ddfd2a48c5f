/*
 * Holds the capital allowances and balancing charges for one CTAP, nets them against each other
 * and exchanges them with a database record. The collection gathers these objects for a period:
 * Populate creates and reads them, Persist saves them, and Clone and Copy pass them on in CTAP
 * order. Net figures are worked out from the stored CA and BC amounts at each call, so they follow
 * any change to those fields.
 */
#include <taxation/assets/ClaimsForCapitalAllowances.h>
#include <taxation/platform/Amounts.h>
#include <taxation/platform/Transaction.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

// Sets both which claims Populate creates and the order in which InOrderOfCTAP returns them.
constexpr CTAPNo kCTAPs[] = {CTAP_FIRST, CTAP_SECOND, CTAP_THIRD, CTAP_FOURTH};

// For each CA and BC pair this is called once in each direction, so at most one result is above
// zero. Amounts of 300 and 100 give 200 one way and 0 the other.
double Excess(double amount, double over) {
    return NotBelowZero(amount - over);
}

}  // namespace

// The base takes the key, and the assignment then fills this class's own fields, so copying has a
// single definition.
CClaimsForCapitalAllowances::CClaimsForCapitalAllowances(const CClaimsForCapitalAllowances& other) : CCTAPPage(other) {
    SetPopulated(false);
    *this = other;
}

CClaimsForCapitalAllowances& CClaimsForCapitalAllowances::operator=(const CClaimsForCapitalAllowances& other) {
    if (this == &other) return *this;
    CCTAPDataKey::operator=(other);
    CopyFields(other);
    CopyTotals(other);
    // Not carried over from the source: the target starts again from 0.
    m_renovationAIA = 0;
    return *this;
}

void CClaimsForCapitalAllowances::Copy(const counted_ptr<CClaimsForCapitalAllowances>& other) {
    // A null handle leaves this object as it was.
    if (other) *this = *other;
}

double CClaimsForCapitalAllowances::GetNonTradingChargesAndAllowancesCA() const {
    return m_UKLandAndBuildingsCA + m_ForPurposesOfManagementOfBusinessCA +
           m_OtherNonTradingCapitalAllowancesAndChargesCA;
}

double CClaimsForCapitalAllowances::GetNonTradingChargesAndAllowancesBC() const {
    return m_UKLandAndBuildingsBC + m_ForPurposesOfManagementOfBusinessBC +
           m_OtherNonTradingCapitalAllowancesAndChargesBC;
}

double CClaimsForCapitalAllowances::GetNonTradingChargesAndAllowancesBalancingCharges() const {
    // Nets the sums, not each category. With land at CA 100 and BC 0, and management at CA 0 and
    // BC 60, the result is 0, although GetBusinessManagementBalancingCharges gives 60.
    return Excess(GetNonTradingChargesAndAllowancesBC(), GetNonTradingChargesAndAllowancesCA());
}

double CClaimsForCapitalAllowances::GetBusinessManagementCapitalAllowances() const {
    return Excess(m_ForPurposesOfManagementOfBusinessCA, m_ForPurposesOfManagementOfBusinessBC);
}

double CClaimsForCapitalAllowances::GetBusinessManagementBalancingCharges() const {
    return Excess(m_ForPurposesOfManagementOfBusinessBC, m_ForPurposesOfManagementOfBusinessCA);
}

double CClaimsForCapitalAllowances::GetUKLandAndBuidlingsCapitalAllowances() const {
    return Excess(m_UKLandAndBuildingsCA, m_UKLandAndBuildingsBC);
}

double CClaimsForCapitalAllowances::GetUKLandAndBuidlingsBalancingCharge() const {
    return Excess(m_UKLandAndBuildingsBC, m_UKLandAndBuildingsCA);
}

double CClaimsForCapitalAllowances::GetOtherNonTradingCapitalAllowances() const {
    return Excess(m_OtherNonTradingCapitalAllowancesAndChargesCA, m_OtherNonTradingCapitalAllowancesAndChargesBC);
}

double CClaimsForCapitalAllowances::GetOtherNonTradingBalancingCharges() const {
    return Excess(m_OtherNonTradingCapitalAllowancesAndChargesBC, m_OtherNonTradingCapitalAllowancesAndChargesCA);
}

// With these figures the non-trading CA sum is 2222.22 + 3333.33 + 4444.44 = 9999.99 and the BC
// sum is 999.99, so the overall balancing charge is 0.
void CClaimsForCapitalAllowances::demoFill() {
    m_Box115IncludesFlatConversionAllowance = true;
    m_Box119IncludesEnhancedCapitalAllowances = false;
    m_NonTradingAnnualInvestmentAllowance = 8888.88;
    m_BusinessPremisesRenovationCA = 1111.11;
    m_BusinessPremisesRenovationBC = 111.11;
    m_UKLandAndBuildingsCA = 2222.22;
    m_UKLandAndBuildingsBC = 222.22;
    m_ForPurposesOfManagementOfBusinessCA = 3333.33;
    m_ForPurposesOfManagementOfBusinessBC = 333.33;
    m_OtherNonTradingCapitalAllowancesAndChargesCA = 4444.44;
    m_OtherNonTradingCapitalAllowancesAndChargesBC = 444.44;
    // The totals are set outright and are not the sum of the fields above.
    m_TotalCA = 5555.55;
    m_TotalBC = 555.55;
    m_NonTradingBusinessPremisesRenovationCA = 6666.66;
    m_NonTradingBusinessPremisesRenovationBC = 666.66;
    m_NonTradingEnterpriseZonesCA = 7777.77;
    m_NonTradingEnterpriseZonesBC = 777.77;
    m_NonTradingZeroEmissionsGoodsVehiclesCA = 8888.88;
    m_NonTradingZeroEmissionsGoodsVehiclesBC = 888.88;
    m_NonTradingZeroEmissionsCarsCA = 10000;
    m_NonTradingZeroEmissionsCarsBC = 20000;
    m_NonTradingElectricChargePointsAllowance = 9999;
    m_NonTradingElectricChargePointsCharges = 999;
}

void CClaimsForCapitalAllowances::Clear() {
    ClearAndMarkUnread();
    ClearTotals();
}

void CClaimsForCapitalAllowances::Load(const CCorporations_ClaimsForCapitalAllowancesDAO& record) {
    LoadFields(record);
    LoadTotals(record);
}

void CClaimsForCapitalAllowances::Store(CCorporations_ClaimsForCapitalAllowancesDAO& record) const {
    StoreFields(record);
    // These two columns receive sums computed now from the fields, so the record agrees with the
    // amounts stored beside them.
    record.SetCFCA_NonTradingChargesAndAllowancesCA(GetNonTradingChargesAndAllowancesCA());
    record.SetCFCA_NonTradingChargesAndAllowancesBC(GetNonTradingChargesAndAllowancesBC());
}

counted_ptr<CClaimsForCapitalAllowancesCollection> CClaimsForCapitalAllowancesCollection::Create(
    const KOMA_INT_REF& client, long periodRecNo) {
    return counted_ptr(new CClaimsForCapitalAllowancesCollection(client, periodRecNo));
}

counted_ptr<CClaimsForCapitalAllowances> CClaimsForCapitalAllowancesCollection::Get(CTAPNo ctap) const {
    // Callers must allow for a null handle, as InOrderOfCTAP does, when no claims have that
    // number.
    return FindHandle(m_claims, ctap, [](const auto& claims) { return claims->GetCTAPNo(); });
}

std::vector<counted_ptr<CClaimsForCapitalAllowances>> CClaimsForCapitalAllowancesCollection::InOrderOfCTAP() const {
    std::vector<counted_ptr<CClaimsForCapitalAllowances>> ordered;
    for (const CTAPNo ctap : kCTAPs) {
        // Missing numbers are skipped, so the result can be shorter than kCTAPs. Each number
        // contributes at most one entry.
        if (const auto claims = Get(ctap)) ordered.push_back(claims);
    }
    return ordered;
}

counted_ptr<CClaimsForCapitalAllowancesCollection> CClaimsForCapitalAllowancesCollection::Clone() const {
    const auto clone = Create(m_client, m_periodRecNo);
    // Each claims object is cloned, so changing one in the new collection leaves this one's alone.
    for (const auto& claims : InOrderOfCTAP()) clone->m_claims.push_back(claims->Clone());
    return clone;
}

void CClaimsForCapitalAllowancesCollection::Copy(const counted_ptr<CClaimsForCapitalAllowancesCollection>& other) {
    // Takes the handles themselves, unlike Clone, so both collections then refer to the same
    // claims objects. A null argument changes nothing.
    if (other) m_claims = other->InOrderOfCTAP();
}

void CClaimsForCapitalAllowancesCollection::Clear() {
    m_claims.clear();
    // Marks the collection as unread, so that an empty list is not taken for loaded data.
    SetPopulated(false);
}

bool CClaimsForCapitalAllowancesCollection::Populate() {
    // Dropping the old entries first keeps a second call from adding another set.
    m_claims.clear();
    for (const CTAPNo ctap : kCTAPs) {
        m_claims.emplace_back(CClaimsForCapitalAllowances::Create(m_client, m_periodRecNo, ctap))->EnsurePopulated();
    }
    return true;
}

bool CClaimsForCapitalAllowancesCollection::Persist() {
    return SaveEach(m_claims, &CClaimsForCapitalAllowances::EnsurePersisted);
}

}  // namespace Dovu::BusinessRules::Taxation
