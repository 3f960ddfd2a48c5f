#pragma once

#include <taxation/assets/Asset.h>
#include <taxation/platform/CTAPNo.h>

#include <optional>
#include <string>
#include <utility>

namespace Dovu::BusinessRules::Taxation {

class CAssetCollection;
class CCorpTaxAccountPeriod;

/// Pounds. `Wdv_bf` is the written-down value brought forward, `Wda` the writing-down allowance, `Add`
/// the additions and `Disp` the disposal value. Private use is `Ptef1` over `Ptef2`, or `Pte` per cent.
/// `Value_bf`, `Depreciation` and `Value_cf` are the figures of the accounts.
///
/// The order of the rows is that of the members, and nothing else: the AIA and the private use come first,
/// right after the key, because a total of a period's AIA reads only those of each of its many records, and
/// over a large register each line of memory that a record spans is a wait.
#define ASSET_PERIOD_FIELDS(FIELD) \
    FIELD(double, Aia_ctap1)       \
    FIELD(double, Aia_ctap2)       \
    FIELD(double, Aia_ctap3)       \
    FIELD(double, Aia_ctap4)       \
    FIELD(double, Pte)             \
    FIELD(long, Ptef1)             \
    FIELD(long, Ptef2)             \
    FIELD(double, Wdv_bf)          \
    FIELD(double, Wda)             \
    FIELD(char, Add_flag)          \
    FIELD(double, Add_value)       \
    FIELD(char, Disp_flag)         \
    FIELD(double, Disp)            \
    FIELD(char, Trans_to_pool)     \
    FIELD(double, Wda_ctap1)       \
    FIELD(double, Wda_ctap2)       \
    FIELD(double, Wda_ctap3)       \
    FIELD(double, Wda_ctap4)       \
    FIELD(double, Add_ctap1)       \
    FIELD(double, Add_ctap2)       \
    FIELD(double, Add_ctap3)       \
    FIELD(double, Add_ctap4)       \
    FIELD(double, Value_bf)        \
    FIELD(double, Depreciation)    \
    FIELD(double, Value_cf)        \
    FIELD(double, Loan_repaid)     \
    FIELD(double, Far_wda1)        \
    FIELD(double, Far_wda2)        \
    FIELD(int, Trans_ctap)         \
    FIELD(short, Flags)            \
    FIELD(int, Environ_friend)     \
    FIELD(double, Addfya100)       \
    FIELD(double, Fya100)          \
    FIELD(double, Aia)

/// The capital allowances on one asset in one period of account, and their split over its CTAPs.
///
/// The host stores these through `CAssetPeriod_DefaultDAO`; setters change only the object. A CTAP given
/// as an int is 1 to 4, and any other number has no amounts. The asset is that of the broker's register:
/// without it, or without the period, a rule that needs the asset gives false or 0.
class DOVU_API CAssetPeriod final : public CBusinessObjectBase {
    // First, with the rows of the field list that the totals read (see there). The period before the key
    // keeps the key, which is read as one pair, within one line of memory on 64-bit builds.
    long m_periodRecNo;
    long m_groupNo;
    long m_assetNo;

    DOVU_FIELDS(Fields, ASSET_PERIOD_FIELDS)

public:
    static counted_ptr<CAssetPeriod> Create(const KOMA_INT_REF& client, const std::string& chart, long periodRecNo,
                                            long group, long assetNo, double wdvBf, double wda, char addFlag,
                                            double addValue, char dispFlag, double disp, char transToPool, double pte,
                                            long ptef1, long ptef2, double wdaCtap1, double wdaCtap2, double wdaCtap3,
                                            double wdaCtap4, double addCtap1, double addCtap2, double addCtap3,
                                            double addCtap4, double valueBf, double depreciation, double valueCf,
                                            double loanRepaid, double farWda1, double farWda2, int transCtap,
                                            short flags, int environFriend, double addfya100, double fya100, double aia,
                                            double aiaCtap1, double aiaCtap2, double aiaCtap3, double aiaCtap4,
                                            char appliesAtTenPercent);

    long GetGroupNo() const { return m_groupNo; }
    void SetGroupNo(long group) { m_groupNo = group; }
    long GetAssetNo() const { return m_assetNo; }
    void SetAssetNo(long assetNo) { m_assetNo = assetNo; }

    /// Empty handles when there is none.
    counted_ptr<CAsset> GetAsset() const;
    counted_ptr<CBrokerAccountPeriod> GetAccountPeriod() const;

    // The figures of each CTAP

    double GetWDAForCTAP(int ctap) const;
    double GetAdditionsForCTAP(int ctap) const;
    double GetAiaForCTAP(int ctap) const;

    /// The whole period's additions when `kind` is 1; otherwise the CTAP's.
    double GetAddition(int kind, int ctap) const;
    double GetTotalCTAPAdditions() const { return m_Add_ctap1 + m_Add_ctap2 + m_Add_ctap3 + m_Add_ctap4; }
    double GetTotalCTAPAIA() const { return m_Aia_ctap1 + m_Aia_ctap2 + m_Aia_ctap3 + m_Aia_ctap4; }
    bool DoesAdditionExist() const;

    /// What the earlier CTAPs leave; 0 once the asset has been sold.
    double GetWDVBFForCTAP(int ctap) const;

    /// Here, any `Disp_flag` but the zero character counts as set.
    bool GetIsDisposalInCTAP(int ctap) const;

    // Balancing. A charge is positive and an allowance negative. A super-deduction asset disposed of within
    // the period or the CTAP is charged on its proceeds, up to its price, raised at the super-deduction rate
    // of those dates, whatever its written-down value; otherwise its proceeds and additions are so raised.
    // The proceeds of any other asset also count up to its price. The additions count less their AIA. After a
    // 50% allowance, the allowance's share of the cost, half of it at most, of the proceeds is charged on its
    // own, and the rest comes off the pool. While a pool goes on, the CTAP of a disposal from it has a charge
    // only where its disposals pass what the pool holds. In the CTAP in which it ends, the charges and
    // allowances of its disposals are set against each other, so that the pool has one or the other.

    double CalculateBalancingCharge(qdt_DATE_VALUE start, qdt_DATE_VALUE end) const;
    double GetChargeOrAllowance(CTAPNo ctap) const;

    // The boxes of the return, each 0 for an asset of another kind. In the CTAP of the disposal they hold
    // the balancing allowance or charge, as a positive amount; in any other, the allowance is the WDA. A
    // super-deduction asset has no balancing allowance: its allowance is always the one claimed in the CTAP.
    // Nor has a pooled asset while its pool goes on. An asset with a first-year allowance sold in the CTAP in
    // which it was bought keeps that allowance beside its balance.

    double GetSuperDeductionAllow(CTAPNo ctap) const;
    double GetSuperDeductionCharges(CTAPNo ctap) const;
    double GetFullExpensingFYA100Allow(CTAPNo ctap) const;
    double GetFullExpensingFYA100Charges(CTAPNo ctap) const;

    /// For an asset with no box of its own, and for a 50% asset after the period in which it was bought and in
    /// the CTAP of its disposal; in the CTAP of purchase they leave out the 50% allowance, which has a box of its own.
    double GetOtherAllow(CTAPNo ctap) const;
    double GetOtherCharges(CTAPNo ctap) const;

    /// The share of private use, as a fraction.
    double GetPrivateFactor() const;

    /// The CTAP's AIA less the private share, for an asset that was bought from `start` to `end` and is
    /// neither pooled nor given 100%. It is rounded to pounds only where there is private use.
    double GetAIAWithPrivateUse(int ctap, qdt_DATE_VALUE start, qdt_DATE_VALUE end) const;

    // The rate of writing down. "10%" and "20%" stand for the special and the general rate.

    /// 'Y' for a high-emission car, and for a 50% asset in the period in which it was bought; otherwise
    /// the flag as it was set.
    char GetAppliesAtTenPercent() const { return AppliesAtTenPercent(GetAsset().get()); }
    void SetAppliesAtTenPercent(char flag) { m_appliesAtTenPercent = flag; }

    bool GetIsAssetAllowanceAt20Percent() const;
    bool GetIsAssetInPatentsAndLicenses() const;
    bool GetHasGeneralWDA() const { return HasWDA(GetAsset().get(), false); }
    bool GetHasSpecialWDA() const { return HasWDA(GetAsset().get(), true); }

    /// Despite the name: the asset was not bought in this period, and has an allowance or a disposal in it.
    bool WasAssetPurchasedInPeriodAndWDACalculated() const;
    /// Hosts depend on this spelling.
    bool WasAssetPurchardInPeriodAndNoFYA() const;
    bool WasAssetExpensiveCarPurchasedBeforeMotorPoolsDateWithWDA() const;

    // Moving the stored records when an asset changes its group or number. Each is one save and leaves
    // the object as it is; send `EVENT_ASSETS_CHANGED` afterwards. A record never moves onto another. Of a period
    // that its collection read, each is false, with a report, where another host has removed the asset since, even
    // where a new asset has taken its number: the records under that number are not the ones that were read.

    /// Moves this period's record. False when there is none, or it could not be moved.
    bool SetGroup(int group, int assetNo);

    /// Moves the records that go with the asset, and gives them the depreciation policy. False when any
    /// could not be written.
    bool SetAssociatedVOKFKeys(int group, int assetNo, int policyIndex);
    bool SetAssociatedVOKFKeys(int policyIndex);

    /// Keeps the key and `IsPopulated`.
    void Clear() override;
    bool Populate() override { return true; }
    bool Persist() override { return false; }

private:
    // Their totals look each asset up in an index, and pass it to the members below; null for none.
    friend class CAssetCollection;
    friend class CAssetPeriodCollection;

    CAssetPeriod(const KOMA_INT_REF& client, std::string chart, long periodRecNo, long group, long assetNo)
        : m_periodRecNo(periodRecNo),
          m_groupNo(group),
          m_assetNo(assetNo),
          m_client(client),
          m_chart(std::move(chart)) {}

    void Load(const CAssetPeriod_DefaultDAO& record);
    /// The record of this period and asset, with its key set.
    CAssetPeriod_DefaultDAO OwnRecord() const;
    /// "asset 523/1 of client 2/17".
    std::string AssetName() const;
    void RefuseIfAssetRemoved() const;

    double ShortLifeAIA(const CAsset* asset, int ctap, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;
    char AppliesAtTenPercent(const CAsset* asset) const;
    bool HasWDA(const CAsset* asset, bool atSpecialRate) const;

    bool HasPrivateUse() const;
    double PrivateShareOf(double amount) const;
    double LessPrivateShare(double amount) const;

    counted_ptr<CAssetCollection> GetRegister() const;
    counted_ptr<CCorpTaxAccountPeriod> GetCTAP(int ctap) const;
    bool WasBoughtInThisPeriod(const CAsset& asset) const;
    bool WasSoldBefore(int ctap) const;
    bool AssetIs(bool (CAsset::*test)() const) const;
    /// Whether the CTAP's figures go in the boxes of other plant.
    bool IsOtherAsset(CTAPNo ctap) const;
    double Uplift(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;
    /// The proceeds, no more than the price.
    double DisposalValue() const;
    /// None unless a super-deduction asset was disposed of from `start` to `end`.
    std::optional<double> SuperDeductionCharge(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;
    /// Whether the asset is pooled, and another asset of its pool is still owned at the end of the CTAP.
    bool PoolGoesOnAfter(CTAPNo ctap) const;
    /// Whether the asset's disposal is set against a pool that it shares with others.
    bool SharesItsPool() const;
    /// The asset's part of the pool's charge in the CTAP of its disposal, while the pool goes on.
    double PoolCharge(CTAPNo ctap) const;
    /// The share of the disposal value that is charged apart from the pool: 0 but after a 50% allowance.
    double ShareChargedOnItsOwn() const;
    /// The first-year allowance claimed in the CTAP of purchase; none where no record of it is stored.
    std::optional<double> FirstYearClaim(const CAsset& asset) const;

    /// The balance of a CTAP in two parts: what is charged on its own, and what the pool gives, a charge
    /// positive and an allowance negative.
    struct Balance {
        double ownCharge;
        double pool;
    };
    Balance BalanceOf(CTAPNo ctap) const;
    /// What is charged on its own in the CTAP, by its number.
    double OwnCharge(int ctap) const;
    /// The asset's value set against what its disposal gives the pool, as if it were the pool's only asset.
    double OwnBalance(int ctap, double uplift) const;
    /// The asset's part of the pool's balance in the CTAP in which the pool ends.
    double BalanceOfThePoolThatEnds(CTAPNo ctap) const;
    /// Whether the asset has a first-year allowance and was bought in the CTAP.
    bool KeepsFirstYearAllowance(CTAPNo ctap) const;
    double Allowance(CTAPNo ctap) const;
    /// The allowance of the CTAP of a disposal that its pool gives, beside any first-year allowance.
    double BalancingAllowance(CTAPNo ctap) const;
    double Charge(CTAPNo ctap) const;

    KOMA_INT_REF m_client;
    std::string m_chart;
    char m_appliesAtTenPercent = '\0';
    /// Of the asset that the record was read for; of one that was not read, any.
    LineIdentity m_assetLine = kAnyLine;
};

inline AssetKey KeyOf(const CAssetPeriod& record) {
    return {record.GetGroupNo(), record.GetAssetNo()};
}

}  // namespace Dovu::BusinessRules::Taxation
