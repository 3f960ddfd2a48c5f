/*
 * Turns a stored record into the capital allowance boxes of one return year and back again. Load
 * clears the page, then reads the common boxes and those groups that the year has; Store writes
 * them out by nearly the same year tests. The totals are worked out from the current amounts
 * whenever they are asked for, so GetData, HasData and Store agree with each other.
 */
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/partnership/PartnershipCapitalAllowances.h>
#include <taxation/platform/Amounts.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

// The first bound is exclusive and the other two inclusive: 2015 is the last year that reads the
// agricultural pair, while 2020 and 2022 already read their new groups.
constexpr int kFirstYearWithoutAgricultural = 2016;
constexpr int kFirstYearOfChargePointsAndStructures = 2020;
constexpr int kFirstYearOfFreeportsAndZeroEmissionCars = 2022;

}  // namespace

counted_ptr<CPartnershipCapitalAllowances> CPartnershipCapitalAllowances::Create(const KOMA_INT_REF& client,
                                                                                 long periodRecNo, int year) {
    return counted_ptr(new CPartnershipCapitalAllowances(client, periodRecNo, year));
}

counted_ptr<CPartnershipCapitalAllowances> CPartnershipCapitalAllowances::Clone() const {
    return counted_ptr(new CPartnershipCapitalAllowances(*this));
}

// Adds every allowance group whatever the year, which works after Load because the groups that the
// year lacks are then 0.
double CPartnershipCapitalAllowances::GetAllowanceTotal() const {
    return m_AllowanceMotor + m_AllowancePlant + m_AllowanceAgricultural + m_AllowanceElectricChargePoint +
           m_AllowanceStructuresAndBuilding + m_AllowanceOther + m_AllowanceEquipment + m_AllowanceZeroEmissionCars +
           m_AllowanceFreeportStructuresAndBuilding + m_CapitalAllowancesAIA;
}

double CPartnershipCapitalAllowances::GetBalancingTotal() const {
    return m_BalancingMotor + m_BalancingPlant + m_BalancingAgricultural + m_BalancingElectricChargePoint +
           m_BalancingEquipment + m_BalancingOther;
}

// The totals are tested apart, so a negative one cannot hide the other: allowances of -50 with
// charges of 50 still count as data. Within one total, amounts of 50 and -50 do cancel out.
bool CPartnershipCapitalAllowances::HasData() const {
    return IsPositive(GetAllowanceTotal()) || IsPositive(GetBalancingTotal());
}

TLD_1300_CAPITAL_ALLOWANCES CPartnershipCapitalAllowances::GetData() const {
    return {
        .allowanceMotor = m_AllowanceMotor,
        .balancingMotor = m_BalancingMotor,
        .allowancePlant = m_AllowancePlant,
        .balancingPlant = m_BalancingPlant,
        .allowanceAgricultural = m_AllowanceAgricultural,
        .balancingAgricultural = m_BalancingAgricultural,
        .allowanceElectricChargePoint = m_AllowanceElectricChargePoint,
        .balancingElectricChargePoint = m_BalancingElectricChargePoint,
        .allowanceStructuresAndBuilding = m_AllowanceStructuresAndBuilding,
        .allowanceFreeportStructuresAndBuilding = m_AllowanceFreeportStructuresAndBuilding,
        .allowanceZeroEmissionCars = m_AllowanceZeroEmissionCars,
        .allowanceOther = m_AllowanceOther,
        .balancingOther = m_BalancingOther,
        .annualInvestmentAllowance = m_CapitalAllowancesAIA,
        .allowanceEquipment = m_AllowanceEquipment,
        .balancingEquipment = m_BalancingEquipment,
        .allowanceTotal = GetAllowanceTotal(),
        .balancingTotal = GetBalancingTotal(),
    };
}

TLD_1300_CAPITAL_ALLOWANCES CPartnershipCapitalAllowances::GetData(const KOMA_INT_REF& client, long periodRecNo,
                                                                   int year) {
    return Broker::GetPartnershipCapitalAllowances(client, periodRecNo, year)->GetData();
}

void CPartnershipCapitalAllowances::Clear() {
    ClearFields();
    ClearBefore2016();
    ClearFrom2020();
    ClearFrom2022();
}

void CPartnershipCapitalAllowances::Load(const CPartnerships_TrInc_CapitalAllowancesDAO& record) {
    // Must come first: the groups skipped below would otherwise keep amounts from an earlier
    // record, and the totals would include them.
    Clear();
    LoadFields(record);
    // A page for 2018 reads none of the three groups, one for 2021 only the 2020 group, and one
    // for 2022 both later groups.
    if (m_year < kFirstYearWithoutAgricultural) LoadBefore2016(record);
    if (m_year >= kFirstYearOfChargePointsAndStructures) LoadFrom2020(record);
    if (m_year >= kFirstYearOfFreeportsAndZeroEmissionCars) LoadFrom2022(record);
}

void CPartnershipCapitalAllowances::Store(CPartnerships_TrInc_CapitalAllowancesDAO& record) const {
    StoreFields(record);
    // Has no year test, unlike its counterpart in Load; from 2016 on it writes the zeros that Load
    // left, unless the pair has been set since.
    StoreBefore2016(record);
    if (m_year >= kFirstYearOfChargePointsAndStructures) StoreFrom2020(record);
    if (m_year >= kFirstYearOfFreeportsAndZeroEmissionCars) StoreFrom2022(record);
    // The totals are in none of the field lists, so they are set separately here and Load never
    // reads them back.
    record.SetAllowanceTotal(GetAllowanceTotal());
    record.SetBalancingTotal(GetBalancingTotal());
}

}  // namespace Dovu::BusinessRules::Taxation
