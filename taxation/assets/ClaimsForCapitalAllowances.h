#pragma once

#include <taxation/corptax/CTAPPage.h>
#include <taxation/platform/records/AssetRecords.h>

#include <vector>

namespace Dovu::BusinessRules::Taxation {

/// CA is a capital allowance, and BC a balancing charge. "MandP" is machinery and plant.
#define CLAIMS_FOR_CAPITAL_ALLOWANCES_FIELDS(FIELD)                                                            \
    FIELD(bool, Box115IncludesFlatConversionAllowance, CFCA_Box115IncludesFlatConversionAllowance)             \
    FIELD(bool, Box119IncludesEnhancedCapitalAllowances, CFCA_Box119IncludesEnhancedCapitalAllowances)         \
    FIELD(double, NonTradingAnnualInvestmentAllowance, CFCA_NonTradingAnnualInvestmentAllowance)               \
    FIELD(bool, NonTradingEditStructuresAndBuildingsAllowance, NonTradingEditStructuresAndBuildingsAllowance,  \
          GetNonTradingEditStructuresAndBuildingsAllowances, SetNonTradingEditStructuresAndBuildingsAllowance) \
    FIELD(double, NonTradingStructuresAndBuildingsAllowance, CFCA_NonTradingStructuresAndBuildingsAllowance,   \
          GetNonTradingStructuresAndBuildingsAllowances, SetNonTradingStructuresAndBuildingsAllowance)         \
    FIELD(bool, QualExpMandPFYAClaimedOverrideFlag, CFCA_QualExpMandPFYAClaimedOverrideFlag)                   \
    FIELD(double, QualExpMandPFYAClaimedOverrideAmount, CFCA_QualExpMandPFYAClaimedOverrideAmount)             \
    FIELD(bool, QualExpMandPSuperDeductionOverrideFlag, CFCA_QualExpMandPSuperDeductionOverrideFlag)           \
    FIELD(double, QualExpMandPSuperDeductionOverrideAmount, CFCA_QualExpMandPSuperDeductionOverrideAmount)     \
    FIELD(bool, QualExpMandPSpecialRateOverrideFlag, CFCA_QualExpMandPSpecialRateOverrideFlag)                 \
    FIELD(double, QualExpMandPSpecialRateOverrideAmount, CFCA_QualExpMandPSpecialRateOverrideAmount)           \
    FIELD(double, NonTradingElectricChargePointsAllowance, CFCA_NonTradingElectricChargePointsCA,              \
          GetElectricChargePointsAllowances, SetNonTradingElectricChargePointsAllowance)                       \
    FIELD(double, NonTradingElectricChargePointsCharges, CFCA_NonTradingElectricChargePointsBC,                \
          GetElectricChargePointsCharges, SetNonTradingElectricChargePointsCharges)                            \
    FIELD(double, NonTradingFullExpensingCA, CFCA_NonTradingFullExpensingCA)                                   \
    FIELD(double, NonTradingFullExpensingBC, CFCA_NonTradingFullExpensingBC)                                   \
    FIELD(double, BusinessPremisesRenovationCA, CFCA_BusinessPremisesRenovationCA)                             \
    FIELD(double, BusinessPremisesRenovationBC, CFCA_BusinessPremisesRenovationBC)                             \
    FIELD(double, NonTradingMandPSuperDeductionCA, CFCA_NonTradingMandPSuperDeductionCA)                       \
    FIELD(double, NonTradingMandPSuperDeductionBC, CFCA_NonTradingMandPSuperDeductionBC)                       \
    FIELD(double, NonTradingMandPSpecialRateCA, CFCA_NonTradingMandPSpecialRateCA)                             \
    FIELD(double, NonTradingMandPSpecialRateBC, CFCA_NonTradingMandPSpecialRateBC)                             \
    FIELD(double, UKLandAndBuildingsCA, CFCA_UKLandAndBuildingsCA)                                             \
    FIELD(double, UKLandAndBuildingsBC, CFCA_UKLandAndBuildingsBC)                                             \
    FIELD(double, ForPurposesOfManagementOfBusinessCA, CFCA_ForPurposesOfManagementOfBusinessCA)               \
    FIELD(double, ForPurposesOfManagementOfBusinessBC, CFCA_ForPurposesOfManagementOfBusinessBC)               \
    FIELD(double, OtherNonTradingCapitalAllowancesAndChargesCA, CFCA_OtherNonTradingCapitalAllowancesCA)       \
    FIELD(double, OtherNonTradingCapitalAllowancesAndChargesBC, CFCA_OtherNonTradingCapitalAllowancesBC)       \
    FIELD(double, NonTradingBusinessPremisesRenovationCA, CFCA_NonTradingBusinessPremisesRenovationCA)         \
    FIELD(double, NonTradingBusinessPremisesRenovationBC, CFCA_NonTradingBusinessPremisesRenovationBC)         \
    FIELD(double, NonTradingEnterpriseZonesCA, CFCA_NonTradingEnterpriseZonesCA)                               \
    FIELD(double, NonTradingEnterpriseZonesBC, CFCA_NonTradingEnterpriseZonesBC)                               \
    FIELD(double, NonTradingZeroEmissionsGoodsVehiclesCA, CFCA_NonTradingZeroEmissionsGoodsVehiclesCA)         \
    FIELD(double, NonTradingZeroEmissionsGoodsVehiclesBC, CFCA_NonTradingZeroEmissionsGoodsVehiclesBC)         \
    FIELD(double, NonTradingZeroEmissionsCarsCA, CFCA_NonTradingZeroEmissionsCarsCA)                           \
    FIELD(double, NonTradingZeroEmissionsCarsBC, CFCA_NonTradingZeroEmissionsCarsBC)

#define CLAIMS_FOR_CAPITAL_ALLOWANCES_TOTALS(FIELD)               \
    FIELD(double, TotalCA, CFCA_NonTradingChargesAndAllowancesCA) \
    FIELD(double, TotalBC, CFCA_NonTradingChargesAndAllowancesBC)

/// A company's claims for capital allowances outside its trade in one CTAP, in pounds.
class DOVU_API CClaimsForCapitalAllowances final
    : public CCTAPPage<CClaimsForCapitalAllowances, CCorporations_ClaimsForCapitalAllowancesDAO> {
    using CCTAPPage::CCTAPPage;
    DOVU_FIELDS(Fields, CLAIMS_FOR_CAPITAL_ALLOWANCES_FIELDS)
    DOVU_PRIVATE_FIELDS(Totals, CLAIMS_FOR_CAPITAL_ALLOWANCES_TOTALS)

public:
    /// These take the key as well as the values, but not `IsPopulated`. A new copy of claims that could not
    /// be read is refused by `EnsurePersisted`, as they are.
    CClaimsForCapitalAllowances(const CClaimsForCapitalAllowances& other);
    CClaimsForCapitalAllowances& operator=(const CClaimsForCapitalAllowances& other);
    void Copy(const counted_ptr<CClaimsForCapitalAllowances>& other);

    /// Never stored. `Clear` leaves it, and a copy holds 0.
    double GetNonTradingBusinessPremisesRenovationAIA() const { return m_renovationAIA; }
    void SetNonTradingBusinessPremisesRenovationAIA(double aia) { m_renovationAIA = aia; }

    /// The sums of land and buildings, management and other. They are what is stored, whatever the two
    /// setters were given. Hosts depend on the setters' spelling.
    double GetNonTradingChargesAndAllowancesCA() const;
    double GetNonTradingChargesAndAllowancesBC() const;
    void SetNonTradingChangesAndAllowancesCA(double allowances) { m_TotalCA = allowances; }
    void SetNonTradingChangesAndAllowancesBC(double charges) { m_TotalBC = charges; }

    /// Allowances net of charges, or charges net of allowances; never negative. Hosts depend on "Buidlings".
    double GetNonTradingChargesAndAllowancesBalancingCharges() const;
    double GetBusinessManagementCapitalAllowances() const;
    double GetBusinessManagementBalancingCharges() const;
    double GetUKLandAndBuidlingsCapitalAllowances() const;
    double GetUKLandAndBuidlingsBalancingCharge() const;
    double GetOtherNonTradingCapitalAllowances() const;
    double GetOtherNonTradingBalancingCharges() const;

    double GetNonTradeCapitalAllowances() const {
        return m_NonTradingAnnualInvestmentAllowance + GetOtherNonTradingCapitalAllowances();
    }
    double GetLandAndPropertyBalancingCharges() const {
        return m_BusinessPremisesRenovationBC + m_UKLandAndBuildingsBC;
    }

    /// Sets sample figures, for a host's demonstrations.
    void demoFill();

    /// Also resets `IsPopulated`.
    void Clear() override;

private:
    void Load(const CCorporations_ClaimsForCapitalAllowancesDAO& record) override;
    void Store(CCorporations_ClaimsForCapitalAllowancesDAO& record) const override;

    double m_renovationAIA = 0;
};

/// The claims of the four CTAPs of a period of account. An assigned collection shares them with its source.
class DOVU_API CClaimsForCapitalAllowancesCollection final : public CBusinessObjectBase {
public:
    static counted_ptr<CClaimsForCapitalAllowancesCollection> Create(const KOMA_INT_REF& client, long periodRecNo);

    KOMA_INT_REF GetClient() const { return m_client; }
    long GetPeriodRecNo() const { return m_periodRecNo; }
    long Count() const { return static_cast<long>(m_claims.size()); }

    /// An empty handle when there is no such CTAP's record.
    counted_ptr<CClaimsForCapitalAllowances> Get(CTAPNo ctap) const;

    /// Holds clones of the records. Neither it nor they count as populated.
    counted_ptr<CClaimsForCapitalAllowancesCollection> Clone() const;

    /// Shares the other's records, which keep their own keys, in place of its own.
    void Copy(const counted_ptr<CClaimsForCapitalAllowancesCollection>& other);

    /// Also resets `IsPopulated`.
    void Clear() override;
    /// Holds all four afterwards, newly read, whether or not they were ever stored.
    bool Populate() override;
    /// One save; true only if every record was stored.
    bool Persist() override;

private:
    CClaimsForCapitalAllowancesCollection(const KOMA_INT_REF& client, long periodRecNo)
        : m_client(client), m_periodRecNo(periodRecNo) {}

    std::vector<counted_ptr<CClaimsForCapitalAllowances>> InOrderOfCTAP() const;

    KOMA_INT_REF m_client;
    long m_periodRecNo;
    std::vector<counted_ptr<CClaimsForCapitalAllowances>> m_claims;
};

}  // namespace Dovu::BusinessRules::Taxation
