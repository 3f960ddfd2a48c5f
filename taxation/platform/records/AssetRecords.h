/*
 * Declares the records of assets, of their periods and of capital allowance claims from column
 * lists, each a macro that applies the macro it is given to a type and a name. One key list serves
 * both the base class of a family and the query over it, and Table draws its SQL from the classes'
 * lists, so a change to a list reaches members and stored columns together. A period record finds
 * its asset through HeadOfLine, while the claims record builds on a class from Corporations.h.
 */
#pragma once

#include <taxation/platform/records/Corporations.h>

#include <string>

// The fixed-asset register and the allowances claimed on it. Dates are day numbers.

namespace Dovu::DataAccess::TaxationData {

// The order of the columns matters: keys compare from the top down, so (5, 2, "A", 3, 9) comes
// before (5, 2, "B", 1, 1), and a search from a point onwards spells the start of a key in this
// order.
#define FIXED_ASSET_KEY(COLUMN)    \
    COLUMN(long, Bus_recno)        \
    COLUMN(short, Record_type)     \
    COLUMN(std::string, ChartName) \
    COLUMN(long, Group)            \
    COLUMN(long, Asset_recno)

// Lies in the base class, so an asset has this column too and FIXED_ASSET_COLUMNS leaves it out.
#define FIXED_ASSET_BASE_COLUMNS(COLUMN) COLUMN(long, Policy_index)

/// The family of a fixed asset's records. This class itself holds the records that go with an asset,
/// under the types of `kAssociatedTypes`.
class DOVU_API CFixedAssetBaseDAO : public CDOVUBaseDAO {
    // Because Record_type is part of the key, an asset and its associated records can share all
    // the other key values: (5, 2, "A", 3, 7) is the asset and (5, 1, "A", 3, 7) a record that
    // goes with it.
    DOVU_KEY(CFixedAssetBaseDAO, FIXED_ASSET_KEY)
    DOVU_TYPE_COLUMN(Record_type)
    DOVU_COLUMNS(CDOVUBaseDAO, FIXED_ASSET_BASE_COLUMNS)
    DOVU_TABLE()
    static constexpr short kAssociatedTypes[] = {1, 3, 4, 5, 6, 7};
};
// A family search covers all classes of the family, so without a filter on Record_type it can
// return associated records among the assets.
DOVU_QUERY(CFixedAssetDAQuery, CFixedAssetBaseDAO, FIXED_ASSET_KEY);

// A line comment inside this list would swallow the columns after it, since the backslashes join
// the lines first. A day that is no date, or an amount that is not finite, makes Table::Write
// refuse the record.
#define FIXED_ASSET_COLUMNS(COLUMN)                \
    COLUMN(DayNumber, Date_start)                  \
    COLUMN(DayNumber, Date_end)                    \
    COLUMN(DayNumber, Purchase_date)               \
    COLUMN(double, Price)                          \
    COLUMN(double, Ins_value)                      \
    COLUMN(DayNumber, Disposal_date)               \
    COLUMN(double, Disposal_value)                 \
    COLUMN(std::string, Lhp)                       \
    COLUMN(std::string, Desc1)                     \
    COLUMN(std::string, Desc2)                     \
    COLUMN(std::string, Supplier)                  \
    COLUMN(std::string, Purchaser)                 \
    COLUMN(std::string, Insurance_co)              \
    COLUMN(double, Net_book_value)                 \
    COLUMN(DayNumber, Trans_to_pool_date)          \
    COLUMN(double, Residual_value)                 \
    COLUMN(DayNumber, Wda_sdate)                   \
    COLUMN(double, Initial_wdv)                    \
    COLUMN(unsigned char, Pooled_flag)             \
    COLUMN(unsigned char, Pool_type)               \
    COLUMN(unsigned char, CAexclude_flag)          \
    COLUMN(unsigned char, NoFYAFlag)               \
    COLUMN(unsigned char, FYA100Flag)              \
    COLUMN(unsigned char, EnvironFriendFlag)       \
    COLUMN(char, Do_Not_Apply_AIA)                 \
    COLUMN(long, AdditionalFlags)                  \
    COLUMN(long, FuelType)                         \
    COLUMN(Measure, CO2EmissionValue)              \
    COLUMN(ConversionRate, Purchase_Exchange_Rate) \
    COLUMN(double, Purchase_Price_Without_Rate)    \
    COLUMN(ConversionRate, Disposal_Exchange_Rate) \
    COLUMN(double, Disposal_Price_Without_Rate)    \
    COLUMN(DOVU_ACCOUNT, Pl_ac)                    \
    COLUMN(DOVU_ACCOUNT, Loss_on_disp)             \
    COLUMN(int, MultipleTradeID)                   \
    COLUMN(int, FreeportLocationID)
// Type 2 is the one that kAssociatedTypes skips between 1 and 7, which keeps assets apart from the
// records that go with them.
DOVU_RECORD(CFixedAsset_assetDAO, CFixedAssetBaseDAO, 2, FIXED_ASSET_COLUMNS);

// HeadOfLine pairs these columns with the asset's key by name, as text, so a renamed column must
// be changed there too. The record ("A", 12, 3, 7) belongs to asset 7 of group 3 in chart "A", of
// the client that has period 12.
#define ASSET_PERIOD_KEY(COLUMN)  \
    COLUMN(std::string, Chart_id) \
    COLUMN(long, Period_recno)    \
    COLUMN(long, Group_no)        \
    COLUMN(long, Asset_no)

/// The key needs no client, since no two clients share a period's record number.
class DOVU_API CAssetPeriodBaseDAO : public CDOVUBaseDAO {
    // Only gives the family its key: it has no table of its own, unlike CFixedAssetBaseDAO, and
    // the rows are those of CAssetPeriod_DefaultDAO.
    DOVU_KEY(CAssetPeriodBaseDAO, ASSET_PERIOD_KEY)
};
DOVU_QUERY(CAssetPeriodDAQuery, CAssetPeriodBaseDAO, ASSET_PERIOD_KEY);

// An entry holds a single value, so the numbered series, such as Aia_ctap1 to Aia_ctap4, are
// separate columns, and code that handles a series must name each of them.
#define ASSET_PERIOD_COLUMNS(COLUMN) \
    COLUMN(double, Wdv_bf)           \
    COLUMN(double, Wda)              \
    COLUMN(char, Add_flag)           \
    COLUMN(double, Add_value)        \
    COLUMN(char, Disp_flag)          \
    COLUMN(double, Disp)             \
    COLUMN(char, Trans_to_pool)      \
    COLUMN(Percentage, Pte)          \
    COLUMN(long, Ptef1)              \
    COLUMN(long, Ptef2)              \
    COLUMN(double, Wda_ctap1)        \
    COLUMN(double, Wda_ctap2)        \
    COLUMN(double, Wda_ctap3)        \
    COLUMN(double, Wda_ctap4)        \
    COLUMN(double, Add_ctap1)        \
    COLUMN(double, Add_ctap2)        \
    COLUMN(double, Add_ctap3)        \
    COLUMN(double, Add_ctap4)        \
    COLUMN(double, Value_bf)         \
    COLUMN(double, Depreciation)     \
    COLUMN(double, Value_cf)         \
    COLUMN(double, Loan_repaid)      \
    COLUMN(double, Far_wda1)         \
    COLUMN(double, Far_wda2)         \
    COLUMN(int, Trans_ctap)          \
    COLUMN(int, Flags)               \
    COLUMN(int, Environ_friend)      \
    COLUMN(double, Addfya100)        \
    COLUMN(double, Fya100)           \
    COLUMN(double, Aia)              \
    COLUMN(double, Aia_ctap1)        \
    COLUMN(double, Aia_ctap2)        \
    COLUMN(double, Aia_ctap3)        \
    COLUMN(double, Aia_ctap4)        \
    COLUMN(char, Applies_at_ten_percent)

/// The allowances on one asset in one period of account.
class DOVU_API CAssetPeriod_DefaultDAO final : public CAssetPeriodBaseDAO {
    DOVU_COLUMNS(CAssetPeriodBaseDAO, ASSET_PERIOD_COLUMNS)
    DOVU_TABLE()
    LineHead HeadOfLine() const override;
};

// Each override amount has a flag of its own, so an override to 0 differs from no override. The
// names ending in CA and BC come in pairs. CFCA_BusinessPremisesRenovationCA and
// CFCA_NonTradingBusinessPremisesRenovationCA are different columns, easily confused.
#define CLAIMS_FOR_CAPITAL_ALLOWANCES_COLUMNS(COLUMN)              \
    COLUMN(bool, CFCA_Box115IncludesFlatConversionAllowance)       \
    COLUMN(bool, CFCA_Box119IncludesEnhancedCapitalAllowances)     \
    COLUMN(double, CFCA_NonTradingAnnualInvestmentAllowance)       \
    COLUMN(bool, NonTradingEditStructuresAndBuildingsAllowance)    \
    COLUMN(double, CFCA_NonTradingStructuresAndBuildingsAllowance) \
    COLUMN(bool, CFCA_QualExpMandPFYAClaimedOverrideFlag)          \
    COLUMN(double, CFCA_QualExpMandPFYAClaimedOverrideAmount)      \
    COLUMN(bool, CFCA_QualExpMandPSuperDeductionOverrideFlag)      \
    COLUMN(double, CFCA_QualExpMandPSuperDeductionOverrideAmount)  \
    COLUMN(bool, CFCA_QualExpMandPSpecialRateOverrideFlag)         \
    COLUMN(double, CFCA_QualExpMandPSpecialRateOverrideAmount)     \
    COLUMN(double, CFCA_NonTradingElectricChargePointsCA)          \
    COLUMN(double, CFCA_NonTradingElectricChargePointsBC)          \
    COLUMN(double, CFCA_NonTradingFullExpensingCA)                 \
    COLUMN(double, CFCA_NonTradingFullExpensingBC)                 \
    COLUMN(double, CFCA_BusinessPremisesRenovationCA)              \
    COLUMN(double, CFCA_BusinessPremisesRenovationBC)              \
    COLUMN(double, CFCA_NonTradingMandPSuperDeductionCA)           \
    COLUMN(double, CFCA_NonTradingMandPSuperDeductionBC)           \
    COLUMN(double, CFCA_NonTradingMandPSpecialRateCA)              \
    COLUMN(double, CFCA_NonTradingMandPSpecialRateBC)              \
    COLUMN(double, CFCA_UKLandAndBuildingsCA)                      \
    COLUMN(double, CFCA_UKLandAndBuildingsBC)                      \
    COLUMN(double, CFCA_ForPurposesOfManagementOfBusinessCA)       \
    COLUMN(double, CFCA_ForPurposesOfManagementOfBusinessBC)       \
    COLUMN(double, CFCA_OtherNonTradingCapitalAllowancesCA)        \
    COLUMN(double, CFCA_OtherNonTradingCapitalAllowancesBC)        \
    COLUMN(double, CFCA_NonTradingChargesAndAllowancesCA)          \
    COLUMN(double, CFCA_NonTradingChargesAndAllowancesBC)          \
    COLUMN(double, CFCA_NonTradingBusinessPremisesRenovationCA)    \
    COLUMN(double, CFCA_NonTradingBusinessPremisesRenovationBC)    \
    COLUMN(double, CFCA_NonTradingEnterpriseZonesCA)               \
    COLUMN(double, CFCA_NonTradingEnterpriseZonesBC)               \
    COLUMN(double, CFCA_NonTradingZeroEmissionsGoodsVehiclesCA)    \
    COLUMN(double, CFCA_NonTradingZeroEmissionsGoodsVehiclesBC)    \
    COLUMN(double, CFCA_NonTradingZeroEmissionsCarsCA)             \
    COLUMN(double, CFCA_NonTradingZeroEmissionsCarsBC)
// Takes its key from CCorporationsBaseDAO, so a search of the fixed-asset family does not find it.
DOVU_RECORD(CCorporations_ClaimsForCapitalAllowancesDAO, CCorporationsBaseDAO, 244,
            CLAIMS_FOR_CAPITAL_ALLOWANCES_COLUMNS);

}  // namespace Dovu::DataAccess::TaxationData
