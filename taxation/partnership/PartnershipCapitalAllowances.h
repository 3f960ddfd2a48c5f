#pragma once

#include <taxation/partnership/PartnershipPage.h>
#include <taxation/platform/ReturnFigures.h>
#include <taxation/platform/records/PartnershipRecords.h>

namespace Dovu::BusinessRules::Taxation {

#define PARTNERSHIP_ALLOWANCES_FIELDS(FIELD)             \
    FIELD(double, AllowanceMotor)                        \
    FIELD(double, BalancingMotor)                        \
    FIELD(double, AllowancePlant)                        \
    FIELD(double, BalancingPlant)                        \
    FIELD(double, AllowanceOther)                        \
    FIELD(double, BalancingOther)                        \
    FIELD(double, CapitalAllowancesAIA, CapitalAllowAIA) \
    FIELD(double, AllowanceEquipment)                    \
    FIELD(double, BalancingEquipment)

#define PARTNERSHIP_ALLOWANCES_BEFORE_2016_FIELDS(FIELD) \
    FIELD(double, AllowanceAgricultural)                 \
    FIELD(double, BalancingAgricultural)

#define PARTNERSHIP_ALLOWANCES_FROM_2020_FIELDS(FIELD) \
    FIELD(double, AllowanceElectricChargePoint)        \
    FIELD(double, BalancingElectricChargePoint)        \
    FIELD(double, AllowanceStructuresAndBuilding)

#define PARTNERSHIP_ALLOWANCES_FROM_2022_FIELDS(FIELD)                                             \
    FIELD(double, AllowanceFreeportStructuresAndBuilding, AllowanceFreeportStructuresAndBuildings) \
    FIELD(double, AllowanceZeroEmissionCars)

/// The capital allowances and balancing charges of a period, as the return of one year shows them.
///
/// The year is no part of the stored key. A box that its return lacks reads as 0 and is stored as 0,
/// except that the agricultural pair is always stored as it stands.
class DOVU_API CPartnershipCapitalAllowances final
    : public CPartnershipPage<CPartnershipCapitalAllowances, CPartnerships_TrInc_CapitalAllowancesDAO> {
public:
    static counted_ptr<CPartnershipCapitalAllowances> Create(const KOMA_INT_REF& client, long periodRecNo, int year);

    /// An independent page, which counts as populated if this one does.
    counted_ptr<CPartnershipCapitalAllowances> Clone() const;

    double GetAllowanceTotal() const;
    double GetBalancingTotal() const;

    /// Whether either total is above 0.
    bool HasData() const;

    TLD_1300_CAPITAL_ALLOWANCES GetData() const;
    /// The same of the broker's page.
    static TLD_1300_CAPITAL_ALLOWANCES GetData(const KOMA_INT_REF& client, long periodRecNo, int year);

    void Clear() override;

    DOVU_FIELDS(Fields, PARTNERSHIP_ALLOWANCES_FIELDS)
    DOVU_FIELDS(Before2016, PARTNERSHIP_ALLOWANCES_BEFORE_2016_FIELDS)
    DOVU_FIELDS(From2020, PARTNERSHIP_ALLOWANCES_FROM_2020_FIELDS)
    DOVU_FIELDS(From2022, PARTNERSHIP_ALLOWANCES_FROM_2022_FIELDS)

    CPartnershipCapitalAllowances(const KOMA_INT_REF& client, long periodRecNo, int year)
        : CPartnershipPage(client, periodRecNo), m_year(year) {}

    void Load(const CPartnerships_TrInc_CapitalAllowancesDAO& record) override;
    void Store(CPartnerships_TrInc_CapitalAllowancesDAO& record) const override;

    int m_year;
};

}  // namespace Dovu::BusinessRules::Taxation
