/*
 * Decides whether an asset earns a capital allowance, and at what rate, from its purchase date,
 * group, pool and option flags and from the type and size of the business. Rules whose dates
 * differ between the two taxes start at TaxRegimeOf, which picks the set of dates to compare with.
 * GetFYARate is the main path: it tests for 100%, then for exclusions such as IsCar, then for the
 * period, and leaves the rate itself to GetFYARateForDate. Overloads that take day numbers convert
 * them and call the date versions. Nothing is stored between calls.
 */
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/legislation/AssetCodes.h>
#include <taxation/legislation/AssetGroup.h>
#include <taxation/legislation/BusinessTaxLegislation.h>
#include <taxation/legislation/LegislationDates.h>
#include <taxation/legislation/LegislationValues.h>
#include <taxation/legislation/detail/Calendar.h>
#include <taxation/platform/Amounts.h>

// The members of CBusinessTaxLegislation that deal with capital allowances.

namespace Dovu::BusinessRules::Taxation {
namespace {

using Law = CBusinessTaxLegislation;
using Dates = CBusinessTaxLegislationDates;
using Values = CBusinessTaxLegislationValues;

// In per cent.
constexpr double kFYA40 = 40;
constexpr double kFYA50 = 50;
constexpr double kFYA100 = 100;
constexpr double kSuperDeductionUplift = 30;

// GetIsValidCompanyType accepts types up to and including this one, so a type numbered above it
// gets a first-year rate of 0.
constexpr int kHighestCompanyType = 11;
constexpr long kFirstBuildingsAllowanceTaxYear = 2019;

// A single bit of this mask makes GetFYARate return 100. An option added here also counts for
// IsAssetTypeOnCT600.
constexpr int kFYA100Options = AssetOption::ZeroEmissionsGoodsVehicle | AssetOption::EnterpriseZone |
                               AssetOption::ElectricChargePoint | AssetOption::ResearchAndDevelopment |
                               AssetOption::ZeroEmissionsCar | AssetOption::FreeportECA |
                               AssetOption::FullExpensingFYA100;
constexpr int kOtherOptionsOnCT600 = AssetOption::FYA50 | AssetOption::SuperDeduction | AssetOption::FullExpensingFYA50;

/// The days from one date of the law to another, both included.
struct Window {
    // Identifiers rather than dates let a Window be a compile-time constant; First and Last look
    // the dates up on every call.
    DateId firstDay;
    DateId lastDay;

    qdt_DATE_VALUE First() const { return Dates::GetDate(firstDay); }
    qdt_DATE_VALUE Last() const { return Dates::GetDate(lastDay); }
    bool Holds(const qdt_DATE_VALUE& date) const { return IsWithin(date, First(), Last()); }
    // A period that shares an end with the window fails: for a window of days 10 to 20, a period
    // of 9 to 21 passes and one of 10 to 21 does not.
    bool LiesStrictlyInside(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const {
        return start < First() && Last() < end;
    }
};

/// Small and medium businesses had 50% in this window, and after it 40% until the AIA began.
constexpr Window kFYA50Of1997{FYAQUALSTARTDATE1, FYAQUALENDDATE1};

/// The dates that differ between corporation tax and income tax.
struct Regime {
    Window smallFYA50Of2004;
    Window smallFYA50Of2006;
    Window fya40Of2009;
    DateId carRules;
    DateId co2Pools;
    DateId zeroEmissionsCars;
};

// The car rules start on the same identifier as the 40% window, here and in kIncomeTax, so moving
// that date moves both.
constexpr Regime kCorporationTax{
    .smallFYA50Of2004 = {FYAQUALSTARTDATE2LTD, FYAQUALENDDATE2LTD},
    .smallFYA50Of2006 = {FYAQUALSTARTDATE3LTD, FYAQUALENDDATE3LTD},
    .fya40Of2009 = {CA2009LTDSTARTDATE, CA2009LTDENDDATE},
    .carRules = CA2009LTDSTARTDATE,
    .co2Pools = CO2RULECHANGE2009LTD,
    .zeroEmissionsCars = ZEROEMISSIONSCARS_2021_CTAX,
};

constexpr Regime kIncomeTax{
    .smallFYA50Of2004 = {FYAQUALSTARTDATE2TRADE, FYAQUALENDDATE2TRADE},
    .smallFYA50Of2006 = {FYAQUALSTARTDATE3TRADE, FYAQUALENDDATE3TRADE},
    .fya40Of2009 = {CA2009TRADESSTARTDATE, CA2009TRADESENDDATE},
    .carRules = CA2009TRADESSTARTDATE,
    .co2Pools = CO2RULECHANGE2009TRADES,
    .zeroEmissionsCars = ZEROEMISSIONSCARS_2021_TTAX,
};

/// The dates of the tax that the business pays, which every rule of capital allowances follows: only
/// partnerships, LLPs and sole traders take the tax year's; a charitable or other company is within
/// corporation tax.
const Regime& TaxRegimeOf(long companyType) {
    // No validity check is made here: a number not recognised as a partnership or sole trade falls
    // to corporation tax.
    return IsPartnershipOrSoleTrade(static_cast<int>(companyType)) ? kIncomeTax : kCorporationTax;
}

bool IsSmallOrMedium(BusinessSize size) {
    return size == BUSINESS_SIZE_SMALL || size == BUSINESS_SIZE_MEDIUM;
}

counted_ptr<CAssetGroup> Group(long number) {
    return CAssetGroup::Create(static_cast<int>(number));
}

}  // namespace

double Law::GetFYARate(const qdt_DATE_VALUE& purchased, char poolType, long group, char noFYAFlag, char fya100Flag,
                       int additionalFlags, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end, bool,
                       int companyType, BusinessSize size) const {
    if (!GetIsValidCompanyType(companyType)) return 0;
    // Must stay ahead of the exclusions and the period check: an asset flagged for 100% gets it
    // even if it is a car, has noFYAFlag set or was bought outside the period.
    if (fya100Flag == kFlagSet || IsAssetOfFYA100Type(additionalFlags)) return kFYA100;

    // The 40% of 2009 was for businesses of every size, which the rate of the date sees to, but not for
    // special rate expenditure (FA 2009 s24(2)).
    const bool specialRateIn2009 =
        poolType == AssetPool::SpecialRate && TaxRegimeOf(companyType).fya40Of2009.Holds(purchased);
    const bool excluded = noFYAFlag == kFlagSet || specialRateIn2009 || Group(group)->IsPatentAndLicences() ||
                          IsCar(companyType, purchased, poolType, group, additionalFlags);
    if (excluded || !IsDateInPeriod(purchased, start, end)) return 0;
    return GetFYARateForDate(size, purchased, companyType);
}

double Law::GetFYARate(long purchased, char poolType, long group, char noFYAFlag, char fya100Flag, int additionalFlags,
                       long start, long end, bool flag, int companyType, BusinessSize size) const {
    return GetFYARate(qdt_DATE_VALUE(purchased), poolType, group, noFYAFlag, fya100Flag, additionalFlags,
                      qdt_DATE_VALUE(start), qdt_DATE_VALUE(end), flag, companyType, size);
}

double Law::GetFYARateForDate(BusinessSize size, const qdt_DATE_VALUE& purchased, long companyType) const {
    const Regime& regime = TaxRegimeOf(companyType);
    // Comes first because the next test turns away large businesses, and also every purchase after
    // the small-business window of 2006.
    if (regime.fya40Of2009.Holds(purchased)) return kFYA40;
    if (size == BUSINESS_SIZE_LARGE || purchased < kFYA50Of1997.First() || purchased > regime.smallFYA50Of2006.Last())
        return 0;
    if (kFYA50Of1997.Holds(purchased)) return IsSmallOrMedium(size) ? kFYA50 : 0;

    const bool inSmallWindow = regime.smallFYA50Of2004.Holds(purchased) || regime.smallFYA50Of2006.Holds(purchased);
    // What is left lies between the 1997 window and the end of the 2006 one. A purchase in the
    // 2004 window gives 50 to a small business and 40 to a medium one; in the gap before it both
    // have 40.
    return size == BUSINESS_SIZE_SMALL && inSmallWindow ? kFYA50 : kFYA40;
}

double Law::GetFYARateForDate(BusinessSize size, long purchased, long companyType) const {
    return GetFYARateForDate(size, qdt_DATE_VALUE(purchased), companyType);
}

// Mirrors the cases in which GetFYARateForDate gives 40, so a rule changed in one has to be
// changed in the other.
bool Law::DoDatesContainFYA40Period(BusinessSize size, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                                    long companyType) const {
    const Regime& regime = TaxRegimeOf(companyType);
    if (Overlap(start, end, regime.fya40Of2009.First(), regime.fya40Of2009.Last())) return true;

    const auto meetsGapBetween = [&](const Window& earlier, const Window& later) {
        // The gap leaves out the days of both windows: if the earlier ends on day 10 and the later
        // starts on day 20, it runs from 11 to 19.
        return Overlap(start, end, earlier.Last() + 1, later.First() - 1);
    };
    if (size == BUSINESS_SIZE_SMALL) {
        return meetsGapBetween(kFYA50Of1997, regime.smallFYA50Of2004) ||
               meetsGapBetween(regime.smallFYA50Of2004, regime.smallFYA50Of2006);
    }
    const qdt_DATE_VALUE firstDay = kFYA50Of1997.Last() + 1;
    // Two periods meet when the first day of one lies in the other, so these two tests find any
    // overlap with the single unbroken 40% stretch of medium businesses.
    return size == BUSINESS_SIZE_MEDIUM &&
           (IsDateInPeriod(firstDay, start, end) || IsDateInPeriod(start, firstDay, regime.smallFYA50Of2006.Last()));
}

bool Law::DoDatesContainFYA40Period(BusinessSize size, long start, long end, long companyType) const {
    return DoDatesContainFYA40Period(size, qdt_DATE_VALUE(start), qdt_DATE_VALUE(end), companyType);
}

bool Law::DoDatesContainFYA50Period(BusinessSize size, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                                    long companyType) const {
    if (IsSmallOrMedium(size) && kFYA50Of1997.LiesStrictlyInside(start, end)) return true;
    const Regime& regime = TaxRegimeOf(companyType);
    return size == BUSINESS_SIZE_SMALL && (regime.smallFYA50Of2004.LiesStrictlyInside(start, end) ||
                                           regime.smallFYA50Of2006.LiesStrictlyInside(start, end));
}

// The allowances of small and medium businesses ended the day before the AIA began.
bool Law::IsInPeriodWithoutFYA(int companyType, const qdt_DATE_VALUE& date) const {
    const Regime& regime = TaxRegimeOf(companyType);
    return date > regime.smallFYA50Of2006.Last() && !regime.fya40Of2009.Holds(date);
}

bool Law::IsInPeriodWithoutFYA(const qdt_DATE_VALUE& date) const {
    return IsInPeriodWithoutFYA(CompanyType::Partnership, date);
}

// The rate must be in per cent: 40 is recognised and 0.4 is not. A super-deduction rate of 130, or
// a blend such as 106, is not recognised either.
bool Law::GetIsFYA(double rate) const {
    return nqdoubcmp(rate, kFYA40) == 0 || nqdoubcmp(rate, kFYA50) == 0 || nqdoubcmp(rate, kFYA100) == 0;
}

bool Law::GetIsValidCompanyType(int companyType) const {
    return companyType >= CompanyType::LimitedCompany && companyType <= kHighestCompanyType;
}

bool Law::IsAssetOfFYA100Type(int additionalFlags) const {
    return (additionalFlags & kFYA100Options) != 0;
}

bool Law::IsAssetTypeOnCT600(int additionalFlags) const {
    // Has to come first, since this option is also in kFYA100Options and the mask below would
    // accept it. The asset is left out even when it has another listed option.
    if (additionalFlags & AssetOption::ResearchAndDevelopment) return false;
    return (additionalFlags & (kFYA100Options | kOtherOptionsOnCT600)) != 0;
}

bool Law::QualifiesForEnvironAllow(long date) const {
    return qdt_DATE_VALUE(date) >= Dates::GetDate(ENVIRONALLOWSTARTDATE);
}

double Law::GetCapAllowFirstYearTaxCreditPercentage(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE&) const {
    // The start alone decides, so a period that crosses the change has the earlier percentage for
    // its whole length. GetCapAllowFirstYearTaxCreditStraddles lets a caller find such periods.
    const bool reduced = start >= Dates::GetDate(CAPITALALLOWANCESFIRSTYEARALLOWANCESDATE);
    return Values::GetPercentage(reduced ? CAPALLOWFIRSTYEARTAXCREDIT_POST2018 : CAPALLOWFIRSTYEARTAXCREDIT_PRE2018);
}

bool Law::GetCapAllowFirstYearTaxCreditStraddles(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const {
    const qdt_DATE_VALUE change = Dates::GetDate(CAPITALALLOWANCESFIRSTYEARALLOWANCESDATE);
    return start < change && change < end;
}

qdt_DATE_VALUE Law::GetAIAAdditions40PercentLegislationStartDate(int companyType) const {
    return TaxRegimeOf(companyType).fya40Of2009.First();
}

qdt_DATE_VALUE Law::GetAIAAdditions40PercentLegislationEndDate(int companyType) const {
    return TaxRegimeOf(companyType).fya40Of2009.Last();
}

RateChangeType Law::GetAIARateChangeType(int companyType, bool without2019Change) const {
    if (IsPartnershipOrSoleTrade(companyType)) return AIAPartnerships;
    return without2019Change ? AIACorporationsNo2019Change : AIACorporations;
}

bool Law::GetAIARelevantForPeriod(int companyType, long start, long end) const {
    const auto limits = Broker::GetRateChangeCollection(GetAIARateChangeType(companyType, false));
    // The allowance matters when the limit governing the period is above zero. Passing false above
    // keeps the 2019 change in the companies' table.
    return IsPositive(limits->GetGoverningValue(qdt_DATE_VALUE(start), qdt_DATE_VALUE(end)));
}

Year_CompanyType Law::GetMotorCarLegislationType(int companyType, const qdt_DATE_VALUE& purchased, bool motorGroup,
                                                 int additionalFlags) const {
    // This result means that the car rules have no say, not that the asset is no car. IsCar relies
    // on the difference between it and the NOT_A_CAR results.
    if (!motorGroup || purchased < Dates::GetDate(TaxRegimeOf(companyType).carRules)) return CAR_RULES_2009_NONE;
    const bool isCar = (additionalFlags & AssetOption::CarRulesDontApply) == 0;
    if (!IsPartnershipOrSoleTrade(companyType))
        return isCar ? CAR_RULES_2009_COMPANY : CAR_RULES_2009_COMPANY_NOT_A_CAR;
    return isCar ? CAR_RULES_2009_TRADE : CAR_RULES_2009_TRADE_NOT_A_CAR;
}

Year_CompanyType Law::GetMotorCarLegislationType(int companyType, long purchased, bool motorGroup,
                                                 int additionalFlags) const {
    return GetMotorCarLegislationType(companyType, qdt_DATE_VALUE(purchased), motorGroup, additionalFlags);
}

bool Law::IsCar(int companyType, const qdt_DATE_VALUE& purchased, char poolType, long group,
                int additionalFlags) const {
    const bool motorGroup = Group(group)->IsMotorGroup();
    const Year_CompanyType rules = GetMotorCarLegislationType(companyType, purchased, motorGroup, additionalFlags);
    // Once the car rules apply, the pool is not looked at: a motor asset flagged CarRulesDontApply
    // is no car even in the motor car pool.
    if (rules != CAR_RULES_2009_NONE) return rules == CAR_RULES_2009_COMPANY || rules == CAR_RULES_2009_TRADE;
    // Before those rules the pool decides, and the group counts only for an asset without a pool.
    // A motor asset in another pool is not a car.
    return poolType == AssetPool::MotorCar || (poolType == AssetPool::None && motorGroup);
}

double Law::GetExpensiveCarWDACap(const qdt_DATE_VALUE& purchased) const {
    // The test of the day number keeps a date numbered 0 from passing as a very early purchase; it
    // gets the later cap.
    const bool before1992 = purchased.day_number() > 0 && purchased < Dates::GetDate(STARTOFLEASEDEFAULT);
    return Values::GetValue(before1992 ? WDACAPPRE1992 : WDACAPPOST1992);
}

double Law::GetExpensiveCarWDACap(long purchased) const {
    return GetExpensiveCarWDACap(qdt_DATE_VALUE(purchased));
}

qdt_DATE_VALUE Law::GetCO2MotorPoolsLegislationBegins(int companyType) const {
    return Dates::GetDate(TaxRegimeOf(companyType).co2Pools);
}

bool Law::ZeroEmissionsCarsApplies(int companyType, const qdt_DATE_VALUE& purchased, long group) const {
    return Group(group)->IsMotorGroup() && purchased >= Dates::GetDate(TaxRegimeOf(companyType).zeroEmissionsCars);
}

bool Law::GetIsSpecialPoolApplicable(const qdt_DATE_VALUE& date) const {
    return date > Dates::GetDate(CA2008LTDSTARTDATE);
}

bool Law::SuperDeductionOrFYA50Applies(const qdt_DATE_VALUE& purchased, long group, bool carRulesDontApply) const {
    // SUPERDEDUCTIONALLOWANCE_ENDDATE is the first day without the allowance, unlike the last days
    // held in a Window, hence the strict comparison. GetSuperDeductionRate reads it in the same
    // way.
    return Group(group)->IsSuperDeductionGroup(carRulesDontApply) &&
           purchased >= Dates::GetDate(SUPERDEDUCTIONALLOWANCE_STARTDATE) &&
           purchased < Dates::GetDate(SUPERDEDUCTIONALLOWANCE_ENDDATE);
}

bool Law::FullExpensingFYA50orFYA100Applies(const qdt_DATE_VALUE& purchased, long group, bool carRulesDontApply) const {
    return Group(group)->IsFullExpensingGroup(carRulesDontApply) &&
           purchased >= Dates::GetDate(FULLEXPENSINGALLOWANCE_STARTDATE);
}

double Law::GetSuperDeductionRate(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const {
    const qdt_DATE_VALUE withdrawn = Dates::GetDate(SUPERDEDUCTIONALLOWANCE_ENDDATE);
    if (start >= withdrawn) return kFYA100;
    if (end < withdrawn) return kFYA100 + kSuperDeductionUplift;
    // Only the days before the withdrawal carry the uplift, and they are shared over the whole
    // period with both ends counted: 73 of 365 days give 100 + 73 x 30 / 365 = 106.
    return kFYA100 +
           static_cast<double>(withdrawn - start) * kSuperDeductionUplift / static_cast<double>(DaysFromTo(start, end));
}

bool Law::QualifiedAsECAForPlantAndMachineFreeport(int companyType, const qdt_DATE_VALUE& purchased, long group) {
    // Narrower than the corporation tax regime, which takes in other companies too. The end date
    // itself is already outside.
    return companyType == CompanyType::LimitedCompany && group == kPlantAndMachineryGroup &&
           purchased >= Dates::GetDate(CT600M_FREEPORTS_START) && purchased < Dates::GetDate(CT600M_FREEPORTS_END);
}

bool Law::IsBeforeStructuresAndBuildingsAllowanceTaxYear(long taxYear) const {
    return taxYear < kFirstBuildingsAllowanceTaxYear;
}

bool Law::IsStructuresAndBuildingAllowancesPermitted(long taxYear, RentalIncomeType type) const {
    // Both conditions are needed: tax year 2018 is refused for every income type, and from 2019 on
    // the type decides.
    return !IsBeforeStructuresAndBuildingsAllowanceTaxYear(taxYear) &&
           type != RENTAL_INCOME_WITHOUT_BUILDINGS_ALLOWANCE;
}

bool Law::IsBeforeStructuresAndBuildingsAllowanceDate(const qdt_DATE_VALUE& date) const {
    return date < Dates::GetDate(STRUCTURESANDBUILDINGALLOWANCE_STARTDATE);
}

}  // namespace Dovu::BusinessRules::Taxation
