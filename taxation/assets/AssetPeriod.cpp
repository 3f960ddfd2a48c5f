#include <taxation/assets/AssetCollection.h>
#include <taxation/assets/AssetPeriod.h>
#include <taxation/assets/AssetPeriodCollection.h>
#include <taxation/assets/detail/AllowanceLaw.h>
#include <taxation/assets/detail/AssetIndex.h>
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/corptax/CorpTaxAccountPeriods.h>
#include <taxation/platform/Amounts.h>
#include <taxation/platform/Transaction.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr int kCTAPs = CCTAPEnumerationSupport::MAX_NUMBER_OF_CTAPS;
constexpr int kWholePeriod = 1;

bool IsCTAP(int ctap) {
    return ctap >= 1 && ctap <= kCTAPs;
}

double OfCTAP(int ctap, const std::array<double, kCTAPs>& amounts) {
    return IsCTAP(ctap) ? amounts[static_cast<std::size_t>(ctap - 1)] : 0;
}

int PositionOf(CTAPNo ctap) {
    return static_cast<int>(CCTAPEnumerationSupport::CTAPEnumToNumericValue(ctap));
}

bool HasFYA50(const CAsset& asset) {
    return asset.IsFYA50Asset() || asset.IsFullExpensingFYA50Asset();
}

/// Whether `other` is in the pool of `asset`: pooled, of its pool type and trade, and not left out of the
/// allowances.
bool InPoolOf(const CAsset& asset, const CAsset& other) {
    return other.GetPooled_flag() == kFlagSet && other.GetCAexclude_flag() != kFlagSet &&
           other.GetPool_type() == asset.GetPool_type() && other.GetMultipleTradeID() == asset.GetMultipleTradeID();
}

/// Super-deduction and full-expensing plant is charged on its own (FA 2021 s12, CAA 2001 s59A), and sets
/// nothing of its disposal against the pool.
bool IsChargedApartFromThePool(const CAsset& asset) {
    return asset.IsSuperDeductionAsset() || asset.IsFullExpensingFYA100Asset();
}

}  // namespace

counted_ptr<CAssetPeriod> CAssetPeriod::Create(
    const KOMA_INT_REF& client, const std::string& chart, long periodRecNo, long group, long assetNo, double wdvBf,
    double wda, char addFlag, double addValue, char dispFlag, double disp, char transToPool, double pte, long ptef1,
    long ptef2, double wdaCtap1, double wdaCtap2, double wdaCtap3, double wdaCtap4, double addCtap1, double addCtap2,
    double addCtap3, double addCtap4, double valueBf, double depreciation, double valueCf, double loanRepaid,
    double farWda1, double farWda2, int transCtap, short flags, int environFriend, double addfya100, double fya100,
    double aia, double aiaCtap1, double aiaCtap2, double aiaCtap3, double aiaCtap4, char appliesAtTenPercent) {
    const counted_ptr period(new CAssetPeriod(client, chart, periodRecNo, group, assetNo));
    period->m_Wdv_bf = wdvBf;
    period->m_Wda = wda;
    period->m_Add_flag = addFlag;
    period->m_Add_value = addValue;
    period->m_Disp_flag = dispFlag;
    period->m_Disp = disp;
    period->m_Trans_to_pool = transToPool;
    period->m_Pte = pte;
    period->m_Ptef1 = ptef1;
    period->m_Ptef2 = ptef2;
    period->m_Wda_ctap1 = wdaCtap1;
    period->m_Wda_ctap2 = wdaCtap2;
    period->m_Wda_ctap3 = wdaCtap3;
    period->m_Wda_ctap4 = wdaCtap4;
    period->m_Add_ctap1 = addCtap1;
    period->m_Add_ctap2 = addCtap2;
    period->m_Add_ctap3 = addCtap3;
    period->m_Add_ctap4 = addCtap4;
    period->m_Value_bf = valueBf;
    period->m_Depreciation = depreciation;
    period->m_Value_cf = valueCf;
    period->m_Loan_repaid = loanRepaid;
    period->m_Far_wda1 = farWda1;
    period->m_Far_wda2 = farWda2;
    period->m_Trans_ctap = transCtap;
    period->m_Flags = flags;
    period->m_Environ_friend = environFriend;
    period->m_Addfya100 = addfya100;
    period->m_Fya100 = fya100;
    period->m_Aia = aia;
    period->m_Aia_ctap1 = aiaCtap1;
    period->m_Aia_ctap2 = aiaCtap2;
    period->m_Aia_ctap3 = aiaCtap3;
    period->m_Aia_ctap4 = aiaCtap4;
    period->m_appliesAtTenPercent = appliesAtTenPercent;
    return period;
}

void CAssetPeriod::Load(const CAssetPeriod_DefaultDAO& record) {
    LoadFields(record);
    m_appliesAtTenPercent = record.GetApplies_at_ten_percent();
    m_assetLine = record.KnownLine();
}

void CAssetPeriod::Clear() {
    ClearFields();
    m_appliesAtTenPercent = '\0';
}

counted_ptr<CBrokerAccountPeriod> CAssetPeriod::GetAccountPeriod() const {
    return Broker::GetAccountPeriods(m_client)->GetAccountPeriod(m_periodRecNo);
}

counted_ptr<CAssetCollection> CAssetPeriod::GetRegister() const {
    const auto period = GetAccountPeriod();
    if (!period) return {};
    return Broker::GetAssetCollection(m_client, period->GetStartDate(), period->GetEndDate(), false);
}

counted_ptr<CAsset> CAssetPeriod::GetAsset() const {
    const auto assets = GetRegister();
    return assets ? assets->GetAsset(m_groupNo, m_assetNo) : counted_ptr<CAsset>();
}

counted_ptr<CCorpTaxAccountPeriod> CAssetPeriod::GetCTAP(int ctap) const {
    return Broker::GetCorpTaxAccountPeriodCollection(m_client, m_periodRecNo)
        ->GetCTAP(CCTAPEnumerationSupport::NumericValueToCTAPEnum(ctap));
}

bool CAssetPeriod::AssetIs(bool (CAsset::*test)() const) const {
    const auto asset = GetAsset();
    return asset && (*asset.*test)();
}

bool CAssetPeriod::WasBoughtInThisPeriod(const CAsset& asset) const {
    return asset.WasPurchasedInAccountPeriod(GetAccountPeriod());
}

double CAssetPeriod::GetWDAForCTAP(int ctap) const {
    return OfCTAP(ctap, {m_Wda_ctap1, m_Wda_ctap2, m_Wda_ctap3, m_Wda_ctap4});
}

double CAssetPeriod::GetAdditionsForCTAP(int ctap) const {
    return OfCTAP(ctap, {m_Add_ctap1, m_Add_ctap2, m_Add_ctap3, m_Add_ctap4});
}

double CAssetPeriod::GetAiaForCTAP(int ctap) const {
    return OfCTAP(ctap, {m_Aia_ctap1, m_Aia_ctap2, m_Aia_ctap3, m_Aia_ctap4});
}

double CAssetPeriod::GetAddition(int kind, int ctap) const {
    return kind == kWholePeriod ? m_Add_value : GetAdditionsForCTAP(ctap);
}

bool CAssetPeriod::DoesAdditionExist() const {
    return AnyNonZero({m_Add_value, m_Add_ctap1, m_Add_ctap2, m_Add_ctap3, m_Add_ctap4});
}

double CAssetPeriod::GetWDVBFForCTAP(int ctap) const {
    if (!IsCTAP(ctap) || (ctap > 1 && WasSoldBefore(ctap))) return 0;
    double value = m_Wdv_bf;
    for (int earlier = 1; earlier < ctap; ++earlier) {
        value += GetAdditionsForCTAP(earlier) - GetWDAForCTAP(earlier) - GetAiaForCTAP(earlier);
    }
    return value;
}

bool CAssetPeriod::WasSoldBefore(int ctap) const {
    if (m_Disp_flag == '\0') return false;
    const auto asset = GetAsset();
    if (!asset || asset->GetDisposal_date().is_empty()) return false;
    const auto dates = GetCTAP(ctap);
    return dates && asset->GetDisposal_date().day_number() < dates->GetStartDate();
}

bool CAssetPeriod::GetIsDisposalInCTAP(int ctap) const {
    if (m_Disp_flag == '\0') return false;
    const auto asset = GetAsset();
    const auto dates = GetCTAP(ctap);
    return asset && dates && dates->IsInPeriod(asset->GetDisposal_date().day_number());
}

double CAssetPeriod::Uplift(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const {
    return AssetIs(&CAsset::IsSuperDeductionAsset) ? Law()->GetSuperDeductionRate(start, end) / 100 : 1;
}

// A disposal value counts for no more than the expenditure that qualified (CAA 2001 s62), whatever the
// allowance, so that a charge gives back only what the allowances gave.
double CAssetPeriod::DisposalValue() const {
    const auto asset = GetAsset();
    return asset ? LimitedToCost(m_Disp, asset->GetPrice()) : m_Disp;
}

// The disposal of super-deduction plant is charged on its own, never set against a balance, so it gives no
// balancing allowance: the charge is the disposal value, up to the cost, times the factor of the chargeable
// period in which the disposal falls (FA 2021 s12). What the claim left to bring forward, after 130% of the
// cost or the cost alone, plays no part.
std::optional<double> CAssetPeriod::SuperDeductionCharge(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const {
    const auto asset = GetAsset();
    if (!asset || !asset->IsSuperDeductionAsset() || m_Disp_flag == '\0') return std::nullopt;
    if (!asset->GetWasAssetDisposedOfInPeriod(start, end)) return std::nullopt;
    return LimitedToCost(m_Disp, asset->GetPrice()) * Law()->GetSuperDeductionRate(start, end) / 100;
}

// After a 50% first-year allowance, the relevant proportion of a disposal value is charged on its own, and the
// rest is the pool's disposal receipt (FA 2021 s13, CAA 2001 s59B): half of it where the whole cost had the
// allowance, and where only part of it had, the allowance's share of the cost. The allowance is the one in the
// record of the CTAP of purchase; where none is stored, the whole cost had it.
double CAssetPeriod::ShareChargedOnItsOwn() const {
    constexpr double kWholeCost = 0.5;
    const auto asset = GetAsset();
    if (!asset || !HasFYA50(*asset)) return 0;
    const double cost = asset->GetPrice();
    const std::optional<double> claimed = FirstYearClaim(*asset);
    if (!claimed || !IsPositive(cost)) return kWholeCost;
    return std::clamp(*claimed / cost, 0.0, kWholeCost);
}

std::optional<double> CAssetPeriod::FirstYearClaim(const CAsset& asset) const {
    const long purchased = asset.GetPurchase_date().day_number();
    const auto periodOfPurchase = Broker::GetAccountPeriods(m_client)->GetAccountPeriodByDate(purchased);
    if (!periodOfPurchase) return std::nullopt;
    const long periodRecNo = periodOfPurchase->GetPeriodRecNo();
    counted_ptr<CAssetPeriod> earlier;
    if (periodRecNo != m_periodRecNo) {
        earlier =
            Broker::GetAssetPeriodCollection(m_client, m_chart, periodRecNo)->GetAssetPeriod(m_groupNo, m_assetNo);
        if (!earlier) return std::nullopt;
    }
    const CAssetPeriod* record = earlier ? earlier.get() : this;
    for (int ctap = 1; ctap <= kCTAPs; ++ctap) {
        const auto dates = record->GetCTAP(ctap);
        if (dates && dates->IsInPeriod(purchased)) return record->GetWDAForCTAP(ctap);
    }
    return std::nullopt;
}

// Expenditure that the AIA met adds nothing to the pool (CAA 2001 s58(4A)), as it adds nothing to what a
// later CTAP brings forward.
double CAssetPeriod::CalculateBalancingCharge(qdt_DATE_VALUE start, qdt_DATE_VALUE end) const {
    if (const auto charge = SuperDeductionCharge(start, end)) return *charge;
    const double uplift = Uplift(start, end);
    return m_Wda + DisposalValue() * uplift - m_Wdv_bf - (m_Add_value * uplift - m_Aia);
}

CAssetPeriod::Balance CAssetPeriod::BalanceOf(CTAPNo ctap) const {
    const int position = PositionOf(ctap);
    double uplift = 1;
    if (const auto dates = GetCTAP(position)) {
        const qdt_DATE_VALUE start(dates->GetStartDate()), end(dates->GetEndDate());
        if (const auto charge = SuperDeductionCharge(start, end)) return {*charge, 0};
        uplift = Uplift(start, end);
    }
    const double ownCharge = OwnCharge(position);
    if (GetIsDisposalInCTAP(position) && SharesItsPool()) {
        return {ownCharge, PoolGoesOnAfter(ctap) ? PoolCharge(ctap) : BalanceOfThePoolThatEnds(ctap)};
    }
    return {ownCharge, OwnBalance(position, uplift)};
}

double CAssetPeriod::OwnCharge(int ctap) const {
    return GetIsDisposalInCTAP(ctap) ? DisposalValue() * ShareChargedOnItsOwn() : 0;
}

double CAssetPeriod::OwnBalance(int ctap, double uplift) const {
    return GetWDAForCTAP(ctap) + (DisposalValue() - OwnCharge(ctap)) * uplift - GetWDVBFForCTAP(ctap) -
           (GetAdditionsForCTAP(ctap) * uplift - GetAiaForCTAP(ctap));
}

// In the CTAP in which the pool ends, its balance is what all of its disposals give less what it holds (CAA 2001
// s55), one charge or one allowance: the assets' own charges and allowances are set against each other, falling
// on the disposals in the order of the register. Where all are of one kind, each asset keeps its own.
double CAssetPeriod::BalanceOfThePoolThatEnds(CTAPNo ctap) const {
    const int position = PositionOf(ctap);
    const double own = OwnBalance(position, 1);
    const auto asset = GetAsset();
    const auto assets = GetRegister();
    if (!asset || !assets || IsZero(own)) return own;
    const AssetIndex index(*assets);
    double charges = 0, allowances = 0, earlierOfItsKind = 0;
    bool reached = false;
    for (const auto& record : *Broker::GetAssetPeriodCollection(m_client, m_chart, m_periodRecNo)) {
        const CAsset* other = index.Find(KeyOf(*record));
        if (!other || !InPoolOf(*asset, *other) || IsChargedApartFromThePool(*other) ||
            !record->GetIsDisposalInCTAP(position))
            continue;
        const bool isThis = KeyOf(*record) == KeyOf(*this);
        const double balance = isThis ? own : record->OwnBalance(position, 1);
        (IsPositive(balance) ? charges : allowances) += std::abs(balance);
        reached = reached || isThis;
        if (!reached && IsPositive(balance) == IsPositive(own)) earlierOfItsKind += std::abs(balance);
    }
    const double setOff = NotBelowZero((IsPositive(own) ? allowances : charges) - earlierOfItsKind);
    const double left = NotBelowZero(std::abs(own) - setOff);
    return IsPositive(own) ? left : -left;
}

double CAssetPeriod::GetChargeOrAllowance(CTAPNo ctap) const {
    const Balance balance = BalanceOf(ctap);
    return balance.ownCharge + balance.pool;
}

// A first-year allowance is given for the chargeable period in which the expenditure is incurred (CAA 2001 s52),
// and a sale in that period does not take it away: the disposal value is set against what the allowance
// left, beside it.
bool CAssetPeriod::KeepsFirstYearAllowance(CTAPNo ctap) const {
    const auto asset = GetAsset();
    const auto dates = GetCTAP(PositionOf(ctap));
    return asset && dates && (asset->IsRate100() || HasFYA50(*asset) || asset->IsSuperDeductionAsset()) &&
           asset->GetWasAssetPurchasedInPeriod(qdt_DATE_VALUE(dates->GetStartDate()),
                                               qdt_DATE_VALUE(dates->GetEndDate()));
}

// The charge on super-deduction plant stands on its own, beside the super-deduction of the CTAP in which the
// expenditure was incurred (FA 2021 s9).
double CAssetPeriod::Allowance(CTAPNo ctap) const {
    const int position = PositionOf(ctap);
    const bool chargedOnItsOwn = AssetIs(&CAsset::IsSuperDeductionAsset);
    if (chargedOnItsOwn || !GetIsDisposalInCTAP(position)) return GetWDAForCTAP(position);
    const double firstYear = KeepsFirstYearAllowance(ctap) ? GetWDAForCTAP(position) : 0;
    return firstYear + BalancingAllowance(ctap);
}

double CAssetPeriod::BalancingAllowance(CTAPNo ctap) const {
    const double pool = BalanceOf(ctap).pool;
    return IsPositive(pool) || PoolGoesOnAfter(ctap) ? 0 : std::abs(pool);
}

bool CAssetPeriod::SharesItsPool() const {
    const auto asset = GetAsset();
    return asset && asset->GetPooled_flag() == kFlagSet && !IsChargedApartFromThePool(*asset);
}

// A pool has a balancing allowance only in its final chargeable period (CAA 2001 s65(1), s55(2)): while another
// asset of the pool is still owned at the end of the CTAP, the proceeds only come off the pool. An asset that
// is not pooled is in a pool of its own.
bool CAssetPeriod::PoolGoesOnAfter(CTAPNo ctap) const {
    const auto asset = GetAsset();
    const auto dates = GetCTAP(PositionOf(ctap));
    const auto assets = GetRegister();
    if (!asset || !dates || !assets || asset->GetPooled_flag() != kFlagSet) return false;
    const qdt_DATE_VALUE end(dates->GetEndDate());
    return std::ranges::any_of(*assets, [&](const counted_ptr<CAsset>& other) {
        return other != asset && InPoolOf(*asset, *other) && other->GetPurchase_date() <= end &&
               (other->GetDisposal_date().is_empty() || other->GetDisposal_date() > end);
    });
}

// While the pool goes on, what its disposals give it only comes off what it holds (CAA 2001 s55): a charge
// arises only where the disposal receipts of the CTAP pass the expenditure of all of its assets, and it falls
// to the disposals, in the order of the register, that take the pool below nothing.
double CAssetPeriod::PoolCharge(CTAPNo ctap) const {
    const auto asset = GetAsset();
    const auto assets = GetRegister();
    if (!asset || !assets) return 0;
    const AssetIndex index(*assets);
    const int position = PositionOf(ctap);
    double pool = 0;
    std::vector<counted_ptr<CAssetPeriod>> disposals;
    for (const auto& record : *Broker::GetAssetPeriodCollection(m_client, m_chart, m_periodRecNo)) {
        const CAsset* other = index.Find(KeyOf(*record));
        if (!other || !InPoolOf(*asset, *other) || IsChargedApartFromThePool(*other)) continue;
        pool += record->GetWDVBFForCTAP(position) + record->GetAdditionsForCTAP(position) -
                record->GetAiaForCTAP(position) -
                (record->KeepsFirstYearAllowance(ctap) ? record->GetWDAForCTAP(position) : 0);
        if (record->GetIsDisposalInCTAP(position)) disposals.push_back(record);
    }
    for (const auto& sold : disposals) {
        const double receipt = sold->DisposalValue() * (1 - sold->ShareChargedOnItsOwn());
        if (KeyOf(*sold) == KeyOf(*this)) return NotBelowZero(receipt - NotBelowZero(pool));
        pool -= receipt;
    }
    return 0;
}

double CAssetPeriod::Charge(CTAPNo ctap) const {
    if (!GetIsDisposalInCTAP(PositionOf(ctap))) return 0;
    const Balance balance = BalanceOf(ctap);
    return balance.ownCharge + (IsPositive(balance.pool) ? balance.pool : 0);
}

double CAssetPeriod::GetSuperDeductionAllow(CTAPNo ctap) const {
    return AssetIs(&CAsset::IsSuperDeductionAsset) ? Allowance(ctap) : 0;
}

double CAssetPeriod::GetSuperDeductionCharges(CTAPNo ctap) const {
    return AssetIs(&CAsset::IsSuperDeductionAsset) ? Charge(ctap) : 0;
}

double CAssetPeriod::GetFullExpensingFYA100Allow(CTAPNo ctap) const {
    return AssetIs(&CAsset::IsFullExpensingFYA100Asset) ? Allowance(ctap) : 0;
}

double CAssetPeriod::GetFullExpensingFYA100Charges(CTAPNo ctap) const {
    return AssetIs(&CAsset::IsFullExpensingFYA100Asset) ? Charge(ctap) : 0;
}

// A 50% allowance has its own box on the return, in the CTAP of purchase; the charge and the balancing allowance
// of a disposal after it, in that CTAP or any later one, are filed with those of other plant.
bool CAssetPeriod::IsOtherAsset(CTAPNo ctap) const {
    const auto asset = GetAsset();
    if (!asset) return false;
    if (!HasFYA50(*asset)) return !asset->HasBoxOnCT600();
    return !WasBoughtInThisPeriod(*asset) || GetIsDisposalInCTAP(PositionOf(ctap));
}

double CAssetPeriod::GetOtherAllow(CTAPNo ctap) const {
    if (!IsOtherAsset(ctap)) return 0;
    const auto asset = GetAsset();
    return HasFYA50(*asset) && KeepsFirstYearAllowance(ctap) ? BalancingAllowance(ctap) : Allowance(ctap);
}

double CAssetPeriod::GetOtherCharges(CTAPNo ctap) const {
    return IsOtherAsset(ctap) ? Charge(ctap) : 0;
}

double CAssetPeriod::GetPrivateFactor() const {
    return m_Ptef1 != 0 && m_Ptef2 != 0 ? static_cast<double>(m_Ptef1) / static_cast<double>(m_Ptef2) : m_Pte / 100;
}

bool CAssetPeriod::HasPrivateUse() const {
    return !IsZero(GetPrivateFactor());
}

double CAssetPeriod::PrivateShareOf(double amount) const {
    return NearestPound(amount * GetPrivateFactor());
}

// Nothing less a share of nothing is nothing, so most records of a total of the AIA, which have none, need not
// have their private use read.
double CAssetPeriod::LessPrivateShare(double amount) const {
    if (amount == 0) return amount;
    return HasPrivateUse() ? NearestPound(amount - PrivateShareOf(amount)) : amount;
}

double CAssetPeriod::ShortLifeAIA(const CAsset* asset, int ctap, const qdt_DATE_VALUE& start,
                                  const qdt_DATE_VALUE& end) const {
    if (!asset || !asset->GetWasAssetPurchasedInPeriod(start, end) || asset->GetPooled_flag() == kFlagSet) return 0;
    if (asset->GetEnvironFriendFlag() == kFlagSet || asset->GetFYA100Flag() == kFlagSet) return 0;
    const double aia = GetAiaForCTAP(ctap);
    return IsPositive(aia) ? aia : 0;
}

double CAssetPeriod::GetAIAWithPrivateUse(int ctap, qdt_DATE_VALUE start, qdt_DATE_VALUE end) const {
    return LessPrivateShare(ShortLifeAIA(GetAsset().get(), ctap, start, end));
}

char CAssetPeriod::AppliesAtTenPercent(const CAsset* asset) const {
    const bool forced =
        asset && (asset->GetForceAssetAllowanceAt10Percent() || (HasFYA50(*asset) && WasBoughtInThisPeriod(*asset)));
    return forced ? kFlagSet : m_appliesAtTenPercent;
}

bool CAssetPeriod::HasWDA(const CAsset* asset, bool atSpecialRate) const {
    return asset && asset->GetCAexclude_flag() != kFlagSet && IsPositive(m_Wda) &&
           (AppliesAtTenPercent(asset) == kFlagSet) == atSpecialRate;
}

bool CAssetPeriod::WasAssetPurchasedInPeriodAndWDACalculated() const {
    const auto asset = GetAsset();
    return asset && !WasBoughtInThisPeriod(*asset) && (IsPositive(m_Wda) || m_Disp_flag == kFlagSet);
}

bool CAssetPeriod::WasAssetPurchardInPeriodAndNoFYA() const {
    const auto asset = GetAsset();
    return asset && WasBoughtInThisPeriod(*asset) &&
           (asset->GetNoFYAFlag() == kFlagSet ||
            Law()->IsInPeriodWithoutFYA(asset->GetCompanyType(), asset->GetPurchase_date()));
}

bool CAssetPeriod::WasAssetExpensiveCarPurchasedBeforeMotorPoolsDateWithWDA() const {
    const auto asset = GetAsset();
    if (!asset) return false;
    const qdt_DATE_VALUE carRules = CarRulesOf2009(asset->GetCompanyType());
    return asset->GetPurchase_date() < carRules && asset->IsExpensiveCar(carRules) && IsPositive(m_Wda);
}

bool CAssetPeriod::GetIsAssetAllowanceAt20Percent() const {
    const auto asset = GetAsset();
    if (!asset || asset->IsPatentAndLicences() || asset->IsRate100()) return false;
    if (asset->GetIsAssetNotAllowanceAt20PercentDueToMotorRules()) return false;
    return WasAssetPurchasedInPeriodAndWDACalculated() || WasAssetPurchardInPeriodAndNoFYA() ||
           asset->GetIsAssetAllowanceAt20PercentDueToMotorRules() ||
           WasAssetExpensiveCarPurchasedBeforeMotorPoolsDateWithWDA();
}

bool CAssetPeriod::GetIsAssetInPatentsAndLicenses() const {
    return AssetIs(&CAsset::IsPatentAndLicences);
}

CAssetPeriod_DefaultDAO CAssetPeriod::OwnRecord() const {
    CAssetPeriod_DefaultDAO record;
    record.SetChart_id(m_chart);
    record.SetPeriod_recno(m_periodRecNo);
    record.SetGroup_no(m_groupNo);
    record.SetAsset_no(m_assetNo);
    return record;
}

std::string CAssetPeriod::AssetName() const {
    return "asset " + std::to_string(m_groupNo) + '/' + std::to_string(m_assetNo) + " of client " +
           ClientText(m_client);
}

// A move takes the records of the asset that was read, never those of an asset that another host has given its
// number since: the record that was read for the period holds its asset's identity.
void CAssetPeriod::RefuseIfAssetRemoved() const {
    if (OwnRecord().IsLineStored(m_assetLine)) return;
    throw StorageError(AssetName() +
                       " was removed by another host since its records for the period were read; read them again");
}

bool CAssetPeriod::SetGroup(int group, int assetNo) {
    return Save([&] {
        RefuseIfAssetRemoved();
        CAssetPeriod_DefaultDAO record = OwnRecord();
        if (!record.Read()) return false;
        if (group == m_groupNo && assetNo == m_assetNo) return true;
        record.SetGroup_no(group);
        record.SetAsset_no(assetNo);
        return record.Update();
    });
}

// All of the asset's records move, or none: split across two keys they would belong to two assets.
bool CAssetPeriod::SetAssociatedVOKFKeys(int group, int assetNo, int policyIndex) {
    const auto move = [&](CFixedAssetBaseDAO* record) {
        record->SetGroup(group);
        record->SetAsset_recno(assetNo);
        record->SetPolicy_index(policyIndex);
        const ReadScope faults;  // A fault is reported already; a key that is taken is not.
        if (record->Update()) return true;
        if (faults.Faulted()) return false;
        throw StorageError("the records of " + AssetName() + " are not moved: asset " + std::to_string(group) + '/' +
                           std::to_string(assetNo) + " has such a record already");
    };
    return Save([&] {
        RefuseIfAssetRemoved();
        CFixedAssetDAQuery query;
        query.SetBus_recno(m_client.InternalId());
        query.SetChartName(m_chart);
        query.SetGroup(m_groupNo);
        query.SetAsset_recno(m_assetNo);
        bool found = false;
        // After the first failure the save is lost whole, and what follows would be false as well.
        const bool moved = std::ranges::all_of(CFixedAssetBaseDAO::kAssociatedTypes, [&](short type) {
            query.SetRecord_type(type);
            query.ExecuteQuery();
            const auto records = query.ResultsOf<CFixedAssetBaseDAO>();
            found = found || !records.empty();
            return std::ranges::all_of(records, move);
        });
        // A move is true only of records that it moved: another host may have moved them since this was read.
        if (!found) {
            throw StorageError("the records of " + AssetName() +
                               " are not moved: none is stored under that number; read the asset periods again");
        }
        return moved;
    });
}

bool CAssetPeriod::SetAssociatedVOKFKeys(int policyIndex) {
    return SetAssociatedVOKFKeys(static_cast<int>(m_groupNo), static_cast<int>(m_assetNo), policyIndex);
}

}  // namespace Dovu::BusinessRules::Taxation
