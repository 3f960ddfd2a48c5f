#pragma once

#include <taxation/assets/AssetAdditions.h>
#include <taxation/assets/AssetDisposals.h>
#include <taxation/client/AccountPeriods.h>
#include <taxation/core/BusinessObjectBase.h>
#include <taxation/core/Fields.h>
#include <taxation/legislation/AssetCodes.h>
#include <taxation/legislation/BusinessSize.h>
#include <taxation/platform/records/AssetRecords.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Dovu::BusinessRules::Taxation {

/// `Date_start`, `Date_end` and `Policy_index` are those of depreciation in the accounts. A flag is 'Y'
/// when set; the pool type and the additional flags are in AssetCodes.h. A price "without rate" is in
/// the foreign currency, and CO2 is in grams per kilometre.
///
/// The order of the rows is that of the members, and nothing else. An index of the register reads every
/// asset's key, and a total of the AIA then reads its date bought and its flags: over a large register each
/// line of memory that they span is a wait, so they lie together. On 64-bit builds the key, read as one
/// pair, then lies within one line.
#define ASSET_FIELDS(FIELD)                                                                      \
    FIELD(qdt_DATE_VALUE, Date_start)                                                            \
    FIELD(long, Policy_index)                                                                    \
    FIELD(qdt_DATE_VALUE, Date_end)                                                              \
    FIELD(long, AssetNo, Asset_recno)                                                            \
    FIELD(long, Group)                                                                           \
    FIELD(qdt_DATE_VALUE, Purchase_date)                                                         \
    FIELD(unsigned char, Pooled_flag)                                                            \
    FIELD(unsigned char, Pool_type)                                                              \
    FIELD(unsigned char, CAexclude_flag)                                                         \
    FIELD(unsigned char, NoFYAFlag)                                                              \
    FIELD(unsigned char, FYA100Flag)                                                             \
    FIELD(unsigned char, EnvironFriendFlag)                                                      \
    FIELD(unsigned char, Do_Not_Apply_AIA)                                                       \
    FIELD(int, AdditionalFlags)                                                                  \
    FIELD(double, Price)                                                                         \
    FIELD(double, Ins_value)                                                                     \
    FIELD(qdt_DATE_VALUE, Disposal_date)                                                         \
    FIELD(double, Disposal_value)                                                                \
    FIELD(std::string, Lhp)                                                                      \
    FIELD(std::string, Desc1)                                                                    \
    FIELD(std::string, Desc2)                                                                    \
    FIELD(std::string, Supplier)                                                                 \
    FIELD(std::string, Purchaser)                                                                \
    FIELD(std::string, Insurance_co)                                                             \
    FIELD(double, Net_book_value)                                                                \
    FIELD(qdt_DATE_VALUE, Trans_to_pool_date)                                                    \
    FIELD(double, Residual_value)                                                                \
    FIELD(qdt_DATE_VALUE, Wda_sdate)                                                             \
    FIELD(double, Initial_wdv)                                                                   \
    FIELD(long, FuelType)                                                                        \
    FIELD(double, CO2EmissionValue, CO2EmissionValue, GetCO2EmissionsValue, SetCO2EmissionValue) \
    FIELD(double, Disposal_Price_Without_Rate)                                                   \
    FIELD(double, Purchase_Price_Without_Rate)                                                   \
    FIELD(double, Disposal_ExchangeRate, Disposal_Exchange_Rate)                                 \
    FIELD(double, Purchase_ExchangeRate, Purchase_Exchange_Rate)

/// What tells a client's assets apart: the group, and the number within it.
using AssetKey = std::pair<long, long>;

#define ASSET_ACCOUNT_FIELDS(FIELD) \
    FIELD(DOVU_ACCOUNT, Pl_ac)      \
    FIELD(DOVU_ACCOUNT, Loss_on_disp)

/// One fixed asset of a client, and the rules of capital allowances that turn on a single asset.
///
/// Its register reads it. Both ends belong to a period unless a member says otherwise. "Bought" and
/// "sold" go by `Purchase_date` and `Disposal_date`.
class DOVU_API CAsset final : public CBusinessObjectBase {
    DOVU_FIELDS(Fields, ASSET_FIELDS)
    DOVU_PRIVATE_FIELDS(Accounts, ASSET_ACCOUNT_FIELDS)

public:
    /// Note that the seven flags do not come in the order of the fields.
    static counted_ptr<CAsset> Create(
        int companyType, const KOMA_INT_REF& client, long assetNo, long group, const qdt_DATE_VALUE& depreciationStart,
        long policyIndex, const qdt_DATE_VALUE& depreciationEnd, const qdt_DATE_VALUE& purchaseDate, double price,
        double insuranceValue, const qdt_DATE_VALUE& disposalDate, double disposalValue, const std::string& lhp,
        const DOVU_ACCOUNT& depreciationAccount, const std::string& desc1, const std::string& desc2,
        const std::string& supplier, const std::string& purchaser, const std::string& insuranceCompany,
        const DOVU_ACCOUNT& disposalAccount, double netBookValue, const qdt_DATE_VALUE& transferToPoolDate,
        double residualValue, const qdt_DATE_VALUE& wdaStartDate, double initialWDV, char pooledFlag,
        char doNotApplyAIA, char poolType, char caExcludeFlag, char noFYAFlag, char fya100Flag, char environFriendFlag,
        bool includeInIBA, counted_ptr<CDisposalOfAssetsCollection> disposals,
        counted_ptr<CAssetAdditionsCollection> additions, int additionalFlags, long fuelType, double co2Emissions,
        double purchaseExchangeRate, double purchasePriceWithoutRate, double disposalExchangeRate,
        double disposalPriceWithoutRate, long multipleTradeID, int freeportLocation);

    /// An asset as `Clear` leaves it, for the setters to fill.
    static counted_ptr<CAsset> Create(int companyType, const KOMA_INT_REF& client);

    int GetCompanyType() const { return m_companyType; }
    KOMA_INT_REF GetClient() const { return m_client; }

    /// The accounts for depreciation, and for the profit or loss on disposal.
    DOVU_ACCOUNT& GetPl_ac() { return m_Pl_ac; }
    const DOVU_ACCOUNT& GetPl_ac() const { return m_Pl_ac; }
    void SetPl_ac(const DOVU_ACCOUNT& account) { m_Pl_ac = account; }
    DOVU_ACCOUNT& GetLoss_on_disp() { return m_Loss_on_disp; }
    const DOVU_ACCOUNT& GetLoss_on_disp() const { return m_Loss_on_disp; }
    void SetLoss_on_disp(const DOVU_ACCOUNT& account) { m_Loss_on_disp = account; }

    /// These are read with the asset, but only the host writes them, through the record class.
    long GetMultipleTradeID() const { return m_multipleTradeID; }
    void SetMultipleTradeID(long trade) { m_multipleTradeID = trade; }
    int GetFreeportLocation() const { return m_freeportLocation; }

    /// These are never stored. The handle may be empty.
    bool GetIncludeInIBA() const { return m_includeInIBA; }
    counted_ptr<CDisposalOfAssetsCollection> GetDisposals() const { return m_disposals; }

    // The additional flags, one by one

    bool GetCarRulesDontApply() const { return Has(AssetOption::CarRulesDontApply); }
    bool GetIsZeroEmissionsGoodsVehicle() const { return Has(AssetOption::ZeroEmissionsGoodsVehicle); }
    bool GetAssetWasImportedFromCSV() const { return Has(AssetOption::ImportedFromCSV); }
    bool GetEnterpriseZonesApply() const { return Has(AssetOption::EnterpriseZone); }
    bool GetIsElectricChargePoint() const { return Has(AssetOption::ElectricChargePoint); }
    bool GetIsRDA() const { return Has(AssetOption::ResearchAndDevelopment); }
    bool GetIsZeroEmissionsCars() const { return Has(AssetOption::ZeroEmissionsCar); }
    bool IsFYA50Asset() const { return Has(AssetOption::FYA50); }
    bool IsSuperDeductionAsset() const { return Has(AssetOption::SuperDeduction); }
    bool IsECAFreeportAsset() const { return Has(AssetOption::FreeportECA); }
    bool IsFullExpensingFYA50Asset() const { return Has(AssetOption::FullExpensingFYA50); }
    bool IsFullExpensingFYA100Asset() const { return Has(AssetOption::FullExpensingFYA100); }

    /// New in the fixed-asset register (FAR), and marked as not excluded from allowances.
    bool GetIsNewAssetCreatedInFAR() const;

    void SetCarRulesDontApply(bool on) { Set(AssetOption::CarRulesDontApply, on); }
    void SetIsZeroEmissionsGoodsVehicle(bool on) { Set(AssetOption::ZeroEmissionsGoodsVehicle, on); }
    void SetAssetWasImportedFromCSV(bool on) { Set(AssetOption::ImportedFromCSV, on); }
    void SetAssetWasImportedFromCSVShowIcon(bool on) { Set(AssetOption::ShowImportedIcon, on); }
    void SetEnterpriseZonesApply(bool on) { Set(AssetOption::EnterpriseZone, on); }

    bool IsMotorGroup() const;
    bool IsPatentAndLicences() const;

    // Expensive cars

    /// In the motor-car pool, the price, or the initial written-down value for want of one; otherwise 0.
    double GetValueOfCar() const;
    qdt_DATE_VALUE GetDateOfCar() const { return m_Purchase_date; }

    /// In the motor-car pool, and either bought before the date or worth 12,000 or more. The date is
    /// the start of the car rules of April 2009 unless one is given.
    bool IsExpensiveCar() const;
    bool IsExpensiveCar(const qdt_DATE_VALUE& date) const;

    /// Whether the asset was bought before the date.
    bool isExpensiveCarOptionApplicable(const qdt_DATE_VALUE& date) const { return m_Purchase_date < date; }
    /// True also where the option is not applicable.
    bool isAssetExpensiveOption(const qdt_DATE_VALUE& date) const;

    /// Whether the allowance in the period that holds the date is still at the cap that ended in April 2014.
    bool IsExpensiveCarWithRestrictedWDAPost2014(const qdt_DATE_VALUE& date, const std::string& chart) const;

    // Cars by their CO2. "10%" and "20%" stand for the special and the general rate. As in `CCO2Limits`,
    // only a figure above the upper limit is over it: a car at the limit has the general rate.

    /// For a car bought under the first CO2 rules of the business's tax: from April 2009 to April 2013.
    bool GetIsAssetAllowanceAt10Percent() const;
    /// For a car that is in no pool.
    bool GetForceAssetAllowanceAt10Percent() const;
    /// Goes by the date and the CO2 figure, whatever the group.
    bool GetIsAssetAllowanceAt20PercentDueToMotorRules() const;
    /// An expensive car from before 6 April 2009.
    bool GetIsAssetNotAllowanceAt20PercentDueToMotorRules() const;
    /// For a car bought in the period.
    bool IsAssetCarWithCO2OverLimitInPeriod(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;

    // What the register repairs: a figure strictly above the limit, where the CO2 rules apply

    bool IsCarPurchasedAfter2015WithCO2OverLowerLimit() const;
    bool IsCarInGeneralPoolWithCO2OutsideOfLimits() const;

    // Ownership. A period that the client does not have gives false.

    bool GetIsAssetOwnedInPeriod(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;
    bool GetWasAssetPurchasedInPeriod(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;
    bool GetWasAssetDisposedOfInPeriod(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;
    bool GetWasAssetPurchasedAndDisposedInSamePeriod() const;
    bool WasPurchasedInAccountPeriod(counted_ptr<CBrokerAccountPeriod> period) const;
    bool WasPurchasedInAccountPeriodRecNo(long periodRecNo) const;

    // The annual investment allowance (AIA) and first-year allowances (FYA)

    /// Hosts depend on the sense, which is the opposite of the name: false for an asset that can have
    /// the AIA in the period, and true for every other.
    bool GetAIACouldApply(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;

    /// False only for an asset marked to have the AIA, and bought from `from` and before `to`.
    bool GetDoesFYAApply(const qdt_DATE_VALUE& from, const qdt_DATE_VALUE& to) const;

    /// Whether it was bought in the year 2009/10, and is marked to have the 40% allowance of that year.
    bool IsAssetAIAAdditions40Percent() const;

    /// Environmentally friendly, pooled, and bought in the period.
    bool IsGreen(const qdt_DATE_VALUE& from, const qdt_DATE_VALUE& to) const;

    /// Whether `CBusinessTaxLegislation::GetFYARate` gives 100 for any earlier period of the client.
    bool GetWasAssetClaimedAt100PercentInPreviousPeriod(const KOMA_INT_REF& client, long periodRecNo, bool flag,
                                                        int companyType, BusinessSize size) const;

    /// Whether the asset's flags, or its date by the law of the business's tax, leave room for a first-year
    /// allowance.
    bool RequiresFYARateCalculation() const;

    /// By the additional flags alone; `IsRate100` also looks at `FYA100Flag`.
    bool IsFYA100Asset() const;
    bool IsRate100() const { return m_FYA100Flag == kFlagSet || IsFYA100Asset(); }
    bool HasBoxOnCT600() const;

    /// The proceeds, but no more than the price where there is one.
    double GetLimitedDisposalValue() const;
    double GetInitialWDVProportion(double percent) const { return m_Initial_wdv * (percent / 100); }
    double GetPriceProportion(double percent) const { return m_Price * (percent / 100); }

    /// Keeps the client, the company type and `IsPopulated`. Empties the shared disposals and additions.
    void Clear() override;
    bool Populate() override { return true; }

    /// Stores the asset under its present group and number; false for a client without a chart, and, with a
    /// report, for an asset read or made before the data directory last changed. An asset that was read and has not
    /// changed since is neither read nor written. Once the save has committed, the broker's register holds a new
    /// object for each asset that it wrote, as a read would, and the other objects that it held.
    ///
    /// An asset that was read, or has been stored, is written over its record. Any other asset, or one
    /// given another group or number since, is a new record: where its group and number are taken, or
    /// its number is below 1, nothing is stored, the report names the asset, the whole save fails and
    /// the result is false. The host then reads the register again and takes the next free number.
    bool Persist() override;

private:
    friend class CAssetCollection;
    friend class CAssetFactory;

    CAsset(int companyType, const KOMA_INT_REF& client) : m_companyType(companyType), m_client(client) {}

    void Load(const CFixedAsset_assetDAO& record);
    /// The same as `Persist`, where the register knows the client's chart already.
    bool PersistIn(std::optional<std::string> chart);
    bool Write(const std::string& chart);
    std::string Name() const;

    bool Has(int options) const { return (m_AdditionalFlags & options) != 0; }
    void Set(int option, bool on) { m_AdditionalFlags = on ? m_AdditionalFlags | option : m_AdditionalFlags & ~option; }

    int m_companyType;
    KOMA_INT_REF m_client;
    bool m_includeInIBA = false;
    long m_multipleTradeID = 0;
    int m_freeportLocation = 0;
    counted_ptr<CDisposalOfAssetsCollection> m_disposals;
    counted_ptr<CAssetAdditionsCollection> m_additions;

    /// The group and number of the record that holds the asset; empty for one that was never stored.
    /// Shared with the running save, which puts it back if the save is undone.
    std::shared_ptr<std::optional<AssetKey>> m_storedAs = std::make_shared<std::optional<AssetKey>>();

    /// The two columns that only the host writes, as the asset's record was read or last written; empty when the
    /// asset does not know them, and a save then reads them.
    struct HostColumns {
        long multipleTradeID = 0;
        int freeportLocation = 0;
    };
    std::optional<HostColumns> m_hostColumns;
};

inline AssetKey KeyOf(const CAsset& asset) {
    return {asset.GetGroup(), asset.GetAssetNo()};
}

}  // namespace Dovu::BusinessRules::Taxation
