/*
 * Decides, from one asset's dates, flags, pool and price, which capital allowance rules reach it:
 * the CO2 rules for cars, the annual investment allowance and the first-year allowances. The start
 * and end dates of those rules depend on the company type, so they are looked up for each question
 * and compared with the purchase date. CO2 questions go through Emissions, which holds the limits
 * for the day of purchase. First-year rates go through FYARateOf, which passes the asset's fields
 * and the bounds of one account period to the legislation object. The CAsset methods are const and
 * leave the asset as it was.
 */
#include <taxation/assets/AIALimitCalculation.h>
#include <taxation/assets/Asset.h>
#include <taxation/assets/CO2Limits.h>
#include <taxation/assets/detail/AllowanceLaw.h>
#include <taxation/assets/detail/Cessation.h>
#include <taxation/assets/detail/RestrictedCars.h>
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/legislation/AssetGroup.h>
#include <taxation/legislation/detail/Calendar.h>
#include <taxation/platform/Amounts.h>

#include <algorithm>

// The rules of capital allowances that turn on a single asset. Asset.cpp holds its storage.

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr double kExpensiveCarValue = 12'000;
constexpr double kFullAllowance = 100;

// RequiresFYARateCalculation tests this mask in a single call, so an option that brings its own
// first-year rate has to be added here to be noticed there.
constexpr int kOptionsWithFYARate = AssetOption::ZeroEmissionsGoodsVehicle | AssetOption::EnterpriseZone |
                                    AssetOption::ElectricChargePoint | AssetOption::FYA50 |
                                    AssetOption::SuperDeduction | AssetOption::FreeportECA |
                                    AssetOption::FullExpensingFYA50 | AssetOption::FullExpensingFYA100;

/// An asset's CO2 figure against the limits of the day it was bought. A figure that was never entered
/// reaches no limit.
class Emissions {
public:
    // The broker creates new limits on each call, so a method with two questions about one asset
    // keeps a single Emissions in a local.
    explicit Emissions(const CAsset& asset)
        : m_limits(Broker::GetCO2Limits(asset.GetCompanyType(), asset.GetPurchase_date())),
          m_co2(asset.GetCO2EmissionsValue()) {}

    bool AreRegulated() const { return m_limits->IsRuleInForce(); }
    // When no rule is in force the lower limit is 0, and an entered figure of 0 or more reaches
    // it. Callers therefore test the purchase date as well.
    bool ReachLowerLimit() const { return Against(m_limits->GetLowerLimit()) >= 0; }
    bool ExceedLowerLimit() const { return Against(m_limits->GetLowerLimit()) > 0; }
    /// Before the rules, a car's CO2 never took it out of the main pool.
    bool ExceedUpperLimit() const { return AreRegulated() && Against(m_limits->GetUpperLimit()) > 0; }

private:
    // A figure equal to the limit gives 0, which reaches the limit without exceeding it. The -1
    // for a figure not entered fails both tests, however low the limit is.
    int Against(int limit) const { return m_limits->IsCO2ValueSet(m_co2) ? nqdoubcmp(m_co2, limit) : -1; }

    counted_ptr<CCO2Limits> m_limits;
    double m_co2;
};

// The special rate is for emissions that exceed the upper limit; a car at the limit has the main rate.
bool IsHighEmissionCar(const CAsset& asset) {
    // The group must be kCarsGroup itself, a different test from the IsMotorGroup used by other
    // methods here. An asset marked as outside the car rules is never a high emission car,
    // whatever its figure.
    return asset.GetGroup() == kCarsGroup && !asset.GetCarRulesDontApply() && Emissions(asset).ExceedUpperLimit();
}

// Cessation is not looked at here. CBusinessTaxLegislation::GetFYARate tests for it before
// calling, while GetWasAssetClaimedAt100PercentInPreviousPeriod calls this directly.
double FYARateOf(const CBusinessTaxLegislation& law, const CAsset& asset, const CBrokerAccountPeriod& period, bool flag,
                 int companyType, BusinessSize size) {
    return law.GetFYARate(asset.GetPurchase_date().day_number(), asset.GetPool_type(), asset.GetGroup(),
                          asset.GetNoFYAFlag(), asset.GetFYA100Flag(), asset.GetAdditionalFlags(),
                          period.GetStartDate(), period.GetEndDate(), flag, companyType, size);
}

}  // namespace

bool CAsset::GetIsNewAssetCreatedInFAR() const {
    return Has(AssetOption::NewInRegister) && m_CAexclude_flag == kFlagClear;
}

bool CAsset::IsMotorGroup() const {
    return Broker::GetAssetGroup(static_cast<int>(m_Group))->IsMotorGroup();
}

bool CAsset::IsPatentAndLicences() const {
    return Broker::GetAssetGroup(static_cast<int>(m_Group))->IsPatentAndLicences();
}

// A car with no price is valued at its initial written-down value: price 0 and an initial value of
// 15,000 give 15,000. Assets outside the motor car pool give 0.
double CAsset::GetValueOfCar() const {
    if (m_Pool_type != AssetPool::MotorCar) return 0;
    return IsZero(m_Price) ? m_Initial_wdv : m_Price;
}

bool CAsset::IsExpensiveCar() const {
    return IsExpensiveCar(CarRulesOf2009(m_companyType));
}

bool CAsset::IsExpensiveCar(const qdt_DATE_VALUE& date) const {
    return m_Pool_type == AssetPool::MotorCar &&
           (m_Purchase_date < date || nqdoubcmp(GetValueOfCar(), kExpensiveCarValue) >= 0);
}

bool CAsset::isAssetExpensiveOption(const qdt_DATE_VALUE& date) const {
    return !isExpensiveCarOptionApplicable(date) || IsExpensiveCar(date);
}

// The answer depends on the client, date and chart as well as on the asset, so a RestrictedCars is
// built from them on each call.
bool CAsset::IsExpensiveCarWithRestrictedWDAPost2014(const qdt_DATE_VALUE& date, const std::string& chart) const {
    return RestrictedCars(m_client, date, chart).Contains(*this);
}

bool CAsset::GetIsAssetAllowanceAt10Percent() const {
    // Taking a day off the 2013 change makes the day before it the end of the range, so a car
    // bought on the day of the change is already outside.
    return GetWasAssetPurchasedInPeriod(Law()->GetCO2MotorPoolsLegislationBegins(m_companyType),
                                        LawDate(m_companyType, CO2RULECHANGE2013LTD, CO2RULECHANGE2013TRADES) - 1) &&
           IsHighEmissionCar(*this);
}

bool CAsset::GetForceAssetAllowanceAt10Percent() const {
    // There is no end date here, unlike GetIsAssetAllowanceAt10Percent, but a pooled asset is
    // ruled out.
    return m_Pooled_flag != kFlagSet && IsHighEmissionCar(*this) &&
           m_Purchase_date >= Law()->GetCO2MotorPoolsLegislationBegins(m_companyType);
}

bool CAsset::GetIsAssetAllowanceAt20PercentDueToMotorRules() const {
    // The date test has to come first: before the rules the lower limit is 0, and an entered
    // figure would reach it. A car with no entered figure passes this line but fails the next
    // test, so the answer for it is false.
    if (m_Purchase_date < CarRulesOf2009(m_companyType) || GetCarRulesDontApply()) return false;
    const Emissions emissions(*this);
    return emissions.ReachLowerLimit() && !emissions.ExceedUpperLimit();
}

bool CAsset::GetIsAssetNotAllowanceAt20PercentDueToMotorRules() const {
    const qdt_DATE_VALUE carRules = CarRulesOf2009(m_companyType);
    return IsMotorGroup() && m_Purchase_date < carRules && IsExpensiveCar(carRules);
}

bool CAsset::IsAssetCarWithCO2OverLimitInPeriod(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const {
    return IsMotorGroup() && GetWasAssetPurchasedInPeriod(start, end) && Emissions(*this).ExceedUpperLimit();
}

bool CAsset::IsCarPurchasedAfter2015WithCO2OverLowerLimit() const {
    if (!IsMotorGroup() || GetCarRulesDontApply()) return false;
    return m_Purchase_date >= LawDate(m_companyType, CA2015LTDSTARTDATE, CA2015TRADESSTARTDATE) &&
           Emissions(*this).ExceedLowerLimit();
}

// Only the upper limit counts. A pooled car below the lower limit, or one without a CO2 figure,
// gives false.
bool CAsset::IsCarInGeneralPoolWithCO2OutsideOfLimits() const {
    if (m_Pooled_flag != kFlagSet || m_Pool_type != AssetPool::General) return false;
    if (!IsMotorGroup() || GetCarRulesDontApply()) return false;
    const Emissions emissions(*this);
    return emissions.AreRegulated() && emissions.ExceedUpperLimit();
}

bool CAsset::GetIsAssetOwnedInPeriod(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const {
    // The two spans need only overlap, and both ends count: an asset bought on the last day of the
    // period or disposed of on its first day was owned in it. An empty disposal date means that
    // the asset is still held.
    return m_Purchase_date <= end && (m_Disposal_date.is_empty() || m_Disposal_date >= start);
}

bool CAsset::GetWasAssetPurchasedInPeriod(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const {
    return IsWithin(m_Purchase_date, start, end);
}

bool CAsset::GetWasAssetDisposedOfInPeriod(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const {
    return IsWithin(m_Disposal_date, start, end);
}

bool CAsset::GetWasAssetPurchasedAndDisposedInSamePeriod() const {
    if (m_Purchase_date.day_number() <= 0 || m_Disposal_date.day_number() <= 0) return false;
    const auto periods = Broker::GetAccountPeriods(m_client);
    const auto bought = periods->GetAccountPeriodByDate(m_Purchase_date.day_number());
    // Without the test of `bought`, two dates that both fall outside the known periods would match
    // as empty handles and pass for the same period.
    return bought && bought == periods->GetAccountPeriodByDate(m_Disposal_date.day_number());
}

// An empty handle gives false, so WasPurchasedInAccountPeriodRecNo passes on the result of its
// lookup without testing it.
bool CAsset::WasPurchasedInAccountPeriod(counted_ptr<CBrokerAccountPeriod> period) const {
    return period && period->IsInPeriod(m_Purchase_date.day_number());
}

bool CAsset::WasPurchasedInAccountPeriodRecNo(long periodRecNo) const {
    return WasPurchasedInAccountPeriod(Broker::GetAccountPeriods(m_client)->GetAccountPeriod(periodRecNo));
}

bool CAsset::GetAIACouldApply(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const {
    const bool qualifies =
        GetWasAssetPurchasedInPeriod(start, end) && !GetWasAssetDisposedOfInPeriod(start, end) &&
        m_Do_Not_Apply_AIA != kFlagSet && m_Pool_type != AssetPool::MotorCar &&
        m_Purchase_date >= Broker::GetAIALimitCalculation()->GetAIALegislationStartDate(m_companyType);
    return !qualifies;
}

bool CAsset::GetDoesFYAApply(const qdt_DATE_VALUE& from, const qdt_DATE_VALUE& to) const {
    return m_Do_Not_Apply_AIA != kFlagClear || !GetWasAssetPurchasedInPeriod(from, to - 1);
}

bool CAsset::IsAssetAIAAdditions40Percent() const {
    return m_NoFYAFlag == kFlagClear &&
           GetWasAssetPurchasedInPeriod(Law()->GetAIAAdditions40PercentLegislationStartDate(m_companyType),
                                        Law()->GetAIAAdditions40PercentLegislationEndDate(m_companyType));
}

bool CAsset::IsGreen(const qdt_DATE_VALUE& from, const qdt_DATE_VALUE& to) const {
    return m_EnvironFriendFlag == kFlagSet && m_Pooled_flag == kFlagSet && GetWasAssetPurchasedInPeriod(from, to);
}

bool CAsset::GetWasAssetClaimedAt100PercentInPreviousPeriod(const KOMA_INT_REF& client, long periodRecNo, bool flag,
                                                            int companyType, BusinessSize size) const {
    const auto earlier = Broker::GetAccountPeriods(client)->GetPreviousAccountPeriods(static_cast<int>(periodRecNo));
    // No past claim is read. The rate is worked out again for each earlier period, with the
    // company type and size given by the caller, and one period at 100% is enough. With no earlier
    // periods the answer is false.
    return std::ranges::any_of(*earlier, [&](const auto& period) {
        return nqdoubcmp(FYARateOf(*Law(), *this, *period, flag, companyType, size), kFullAllowance) == 0;
    });
}

// The first-year allowances before the AIA began, and the 40% of 2009 on what the AIA left, end on
// different days within corporation tax and within income tax.
bool CAsset::RequiresFYARateCalculation() const {
    if (m_Purchase_date < Broker::GetAIALimitCalculation()->GetAIALegislationStartDate(m_companyType)) return true;
    // These grounds hold whatever the purchase date, so they are tested before the dated 40%
    // range.
    if (m_FYA100Flag == kFlagSet || Has(kOptionsWithFYARate)) return true;
    // The 40% range matters only for an asset kept out of the AIA. One bought in the same range
    // without that flag needs no rate on this ground.
    return m_Do_Not_Apply_AIA == kFlagSet &&
           GetWasAssetPurchasedInPeriod(Law()->GetAIAAdditions40PercentLegislationStartDate(m_companyType),
                                        Law()->GetAIAAdditions40PercentLegislationEndDate(m_companyType));
}

bool CAsset::IsFYA100Asset() const {
    return Law()->IsAssetOfFYA100Type(m_AdditionalFlags);
}

bool CAsset::HasBoxOnCT600() const {
    return Law()->IsAssetTypeOnCT600(m_AdditionalFlags);
}

double CAsset::GetLimitedDisposalValue() const {
    return LimitedToCost(m_Disposal_value, m_Price);
}

double CBusinessTaxLegislation::GetFYARate(counted_ptr<CAsset> asset, counted_ptr<CBrokerAccountPeriod> period,
                                           bool flag, int companyType, BusinessSize size) const {
    if (!asset || !period) return 0;
    // First-year allowances are not given for the chargeable period in which the trade ends, so
    // this has to be settled before the law is asked for a rate.
    if (IsInTheChargeablePeriodOfCessation(asset->GetClient(), companyType, period->GetPeriodRecNo(),
                                           asset->GetPurchase_date()))
        return 0;
    return FYARateOf(*this, *asset, *period, flag, companyType, size);
}

}  // namespace Dovu::BusinessRules::Taxation
