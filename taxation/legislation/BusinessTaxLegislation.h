#pragma once

#include <taxation/client/AccountPeriods.h>
#include <taxation/core/BusinessObjectBase.h>
#include <taxation/core/CheckBoxState.h>
#include <taxation/legislation/BusinessSize.h>
#include <taxation/legislation/LegislationTables.h>
#include <taxation/legislation/RateChanges.h>
#include <taxation/platform/Date.h>
#include <taxation/platform/Identifiers.h>

#include <cstdint>
#include <string>

// Hosts name these two without a namespace.

/// How a vehicle stands under the car rules of April 2009.
enum Year_CompanyType : std::int32_t {
    CAR_RULES_2009_NONE = 0,  ///< Bought before them, or not in a motor group.
    CAR_RULES_2009_TRADE = 1,
    CAR_RULES_2009_COMPANY = 2,
    CAR_RULES_2009_TRADE_NOT_A_CAR = 3,
    CAR_RULES_2009_COMPANY_NOT_A_CAR = 4,
};

/// The host's number for a kind of rental income. Only one kind makes a difference here.
enum RentalIncomeType : std::int32_t {
    RENTAL_INCOME_WITHOUT_BUILDINGS_ALLOWANCE = 1,
};

namespace Dovu::BusinessRules::Taxation {

class CAsset;

/// Where a period lies against the reform of losses on 1 April 2017.
enum LossesLegislationType : std::int32_t {
    LOSSES_BEFORE_REFORM = 1,
    LOSSES_STRADDLING_REFORM = 2,
    LOSSES_FROM_REFORM = 3,
};

/// Where a furnished holiday letting lies.
enum EconomicAreas : std::int32_t {
    ECONOMIC_AREA_UK = 1,
    ECONOMIC_AREA_EEA = 2,
};

/// Decides which piece of tax law applies, from dates and a few facts about a business or an asset.
///
/// Both ends belong to a period, and a `long` date is a day number. Unless a member says otherwise, a
/// limited company follows the dates of the financial year and every other `CompanyType` those of the
/// tax year. An asset's pool type and additional flags are those of AssetCodes.h.
class DOVU_API CBusinessTaxLegislation final : public CStatelessObject {
public:
    class CACheckBoxState : public CheckBoxState {
    public:
        using CheckBoxState::CheckBoxState;
    };

    static counted_ptr<CBusinessTaxLegislation> Create();

    // First-year allowances (FYA). Their dates are those of the tax that the business pays: only
    // partnerships, LLPs and sole traders follow the tax year.

    /// The allowance on an asset in a period, in per cent: 0, 40, 50 or 100. An asset that is marked for
    /// 100% gets it in any period. The 40% of 2009/10 is for every size of business, but not for the
    /// special-rate pool. The unnamed flag has no effect. With an asset and one of its client's periods, 0
    /// also for what was bought in the chargeable period in which the trade ceased, by the client's trading
    /// dates.
    double GetFYARate(counted_ptr<CAsset> asset, counted_ptr<CBrokerAccountPeriod> period, bool, int companyType,
                      BusinessSize size) const;
    double GetFYARate(const qdt_DATE_VALUE& purchased, char poolType, long group, char noFYAFlag, char fya100Flag,
                      int additionalFlags, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end, bool,
                      int companyType, BusinessSize size) const;
    double GetFYARate(long purchased, char poolType, long group, char noFYAFlag, char fya100Flag, int additionalFlags,
                      long start, long end, bool, int companyType, BusinessSize size) const;

    /// The rate, in per cent, that the date of purchase alone would give.
    double GetFYARateForDate(BusinessSize size, const qdt_DATE_VALUE& purchased, long companyType) const;
    double GetFYARateForDate(BusinessSize size, long purchased, long companyType) const;

    bool DoDatesContainFYA40Period(BusinessSize size, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                                   long companyType) const;
    bool DoDatesContainFYA40Period(BusinessSize size, long start, long end, long companyType) const;

    /// True only when the period encloses a whole 50% window, with a day to spare on each side.
    bool DoDatesContainFYA50Period(BusinessSize size, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                                   long companyType) const;

    /// Whether the date is from the start of the AIA and outside the 40% allowance of 2009, by the dates of
    /// the business's tax. The one without a company type takes the tax year's, for every business.
    bool IsInPeriodWithoutFYA(int companyType, const qdt_DATE_VALUE& date) const;
    bool IsInPeriodWithoutFYA(const qdt_DATE_VALUE& date) const;

    /// Whether a rate in per cent is one of the first-year rates.
    bool GetIsFYA(double rate) const;
    bool GetIsValidCompanyType(int companyType) const;
    bool IsAssetOfFYA100Type(int additionalFlags) const;

    /// Whether the asset's first-year allowance has a box of its own on the return.
    bool IsAssetTypeOnCT600(int additionalFlags) const;
    bool QualifiesForEnvironAllow(long date) const;

    /// In per cent, by the start alone.
    double GetCapAllowFirstYearTaxCreditPercentage(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;
    /// Whether the change of that rate lies strictly inside the period.
    bool GetCapAllowFirstYearTaxCreditStraddles(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;

    // The annual investment allowance (AIA). Here only partnerships, LLPs and sole traders follow the tax year.

    /// The first and last day of the 40% allowance of 2009/10 on additions above the limit.
    qdt_DATE_VALUE GetAIAAdditions40PercentLegislationStartDate(int companyType) const;
    qdt_DATE_VALUE GetAIAAdditions40PercentLegislationEndDate(int companyType) const;

    /// Only a limited company can leave out the change of 2019.
    RateChangeType GetAIARateChangeType(int companyType, bool without2019Change) const;
    bool GetAIARelevantForPeriod(int companyType, long start, long end) const;

    // Cars

    Year_CompanyType GetMotorCarLegislationType(int companyType, const qdt_DATE_VALUE& purchased, bool motorGroup,
                                                int additionalFlags) const;
    Year_CompanyType GetMotorCarLegislationType(int companyType, long purchased, bool motorGroup,
                                                int additionalFlags) const;
    bool IsCar(int companyType, const qdt_DATE_VALUE& purchased, char poolType, long group, int additionalFlags) const;

    /// Pounds a year. The empty date gets the later cap.
    double GetExpensiveCarWDACap(const qdt_DATE_VALUE& purchased) const;
    double GetExpensiveCarWDACap(long purchased) const;

    qdt_DATE_VALUE GetCO2MotorPoolsLegislationBegins(int companyType) const;
    bool ZeroEmissionsCarsApplies(int companyType, const qdt_DATE_VALUE& purchased, long group) const;

    // Pools, the super-deduction, full expensing and freeports

    /// From 2 April 2008, for every business.
    bool GetIsSpecialPoolApplicable(const qdt_DATE_VALUE& date) const;
    bool SuperDeductionOrFYA50Applies(const qdt_DATE_VALUE& purchased, long group, bool carRulesDontApply) const;
    bool FullExpensingFYA50orFYA100Applies(const qdt_DATE_VALUE& purchased, long group, bool carRulesDontApply) const;

    /// In per cent, not rounded: 100, and a further 30 for the share of the period before 1 April 2023.
    double GetSuperDeductionRate(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;
    static bool QualifiedAsECAForPlantAndMachineFreeport(int companyType, const qdt_DATE_VALUE& purchased, long group);

    // The structures and buildings allowance

    bool IsBeforeStructuresAndBuildingsAllowanceTaxYear(long taxYear) const;
    bool IsStructuresAndBuildingAllowancesPermitted(long taxYear, RentalIncomeType type) const;
    bool IsBeforeStructuresAndBuildingsAllowanceDate(const qdt_DATE_VALUE& date) const;

    // The size of a business. A read that fails is reported, and gives "not recorded".

    BusinessSize ReadBusinessSize(unsigned long periodRecNo) const;
    /// For the client's annual period that holds the date.
    BusinessSize ReadBusinessSizeForClientAndDate(unsigned long clientId, long date) const;

    // Creative industries

    bool UseFilmEnhancedExpenditure(const qdt_DATE_VALUE& date) const;
    bool UseCreativeIndustryEnhancedExpenditure(const qdt_DATE_VALUE& date) const;
    bool UseTheatreTaxCredit(const qdt_DATE_VALUE& date) const;
    bool UseChildrensProgrammingEnhancedExpenditure(const qdt_DATE_VALUE& date) const;
    bool UseOrchestraEnhancedExpenditure(const qdt_DATE_VALUE& date) const;
    bool UseMuseumEnhancedExpenditure(const qdt_DATE_VALUE& date) const;
    bool UseLegacyAudioVisualEnhancedExpenditure(const qdt_DATE_VALUE& date) const;
    bool UseAudioVisualExpenditureCredit(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;

    /// Whether any of the amounts is positive. The last counts only from 1 April 2006.
    bool TickBoxFilmsExpenditure(double a1, double a2, double a3, double a4, double a5, double a6, double a7, double a8,
                                 double a9, double a10, double a11, double a12, const qdt_DATE_VALUE& date) const;

    // Research and development. "Above the line" (ATL) is the expenditure credit.

    bool DoesSubContractedResearchApply(long date) const;
    bool DoesVaccineTaxCreditApply(const qdt_DATE_VALUE& date) const;
    /// The relief ended in 2012, but lasted until 2017 for code 37.
    bool DoesVaccineResearchApply(const qdt_DATE_VALUE& date, int code) const;
    bool CanUseAboveTheLineBoxC(const qdt_DATE_VALUE& date) const;

    /// The first change in the credit's rate that the period straddles; `DATENOTSET` for none.
    DateId GetDateIdIfPeriodStraddlesATLLegislationChange(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;
    /// The last such change on or before the date; `DATENOTSET` for none.
    DateId GetATLLegislationChangeDateId(const qdt_DATE_VALUE& date) const;

    // The company tax return and its wording

    bool GetIsUsingPostApril2015CT600(const qdt_DATE_VALUE& date) const;
    std::string GetCFCChargeLessThanZeroErrorMessage(const qdt_DATE_VALUE& date) const;
    std::string GetCFCChargeDueText(const qdt_DATE_VALUE& date) const;
    std::string GetCFCChargeText(const qdt_DATE_VALUE& date) const;
    bool IsTonnageBoxF30Available(const qdt_DATE_VALUE& date) const;
    bool IsCT600NAvailable(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;

    /// The other companies and this one. From 1 April 2015 a negative count is taken as none.
    long GetNumberOfGroupCompanies(const qdt_DATE_VALUE& date, long otherCompanies) const;

    /// False for a period wholly in the financial years 2015 to 2022. Hosts depend on the spelling.
    bool IsAssociatedCompaniesLegistlationActiveInPeriod(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;
    bool DoesNonResidentCT600LegislationApply(const KOMA_INT_REF& client, long date) const;

    // Losses

    LossesLegislationType GetLossesLegislationType(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;

    /// For the last CTAP of the period of account that ends on the day before `start`. Where there is
    /// none, or the read fails and is reported, for the given period.
    LossesLegislationType GetLossesLegislationTypeForPreviousCTAP(const KOMA_INT_REF& client,
                                                                  const qdt_DATE_VALUE& start,
                                                                  const qdt_DATE_VALUE& end) const;

    /// The shares of the period's days before the reform and from it on; both 0 for an unknown type.
    void GetLossesLegislationCTAPFractions(LossesLegislationType type, const qdt_DATE_VALUE& start,
                                           const qdt_DATE_VALUE& end, double& before, double& after) const;

    // Periods and years

    bool IsDateInPeriod(const qdt_DATE_VALUE& date, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;
    bool IsDateInPeriod(const qdt_DATE_VALUE& date, counted_ptr<CBrokerAccountPeriod> period) const;
    bool Overlap(const qdt_DATE_VALUE& start1, const qdt_DATE_VALUE& end1, const qdt_DATE_VALUE& start2,
                 const qdt_DATE_VALUE& end2) const;

    /// Whether neither date is empty.
    bool IsValidPeriod(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;
    bool IsLeapYear(long year) const;

    /// Of the twelve months from the date.
    long GetNumberOfDaysInYear(const qdt_DATE_VALUE& date) const;

    /// Whether the end lies after the anniversary of the start: a year and a day is not enough.
    bool GetIsPeriodLongerThanAYear(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;
    bool IsCoronavirusLegislationInForce(long taxYear) const;

    /// The days of a period over those of the year from its start, not rounded. For an LLP that has a
    /// trade start or a `thirdDate`, only the days on which it traded count. 0 is no date, and the
    /// unnamed argument has no effect.
    double CalculateTradingPeriodFactor(int, long companyType, long start, long end, long tradeStart, long tradeEnd,
                                        long thirdDate) const;

    /// The date's calendar year, plus one in April only: from the 6th for a limited company, and from
    /// the 1st for others. This is not the financial year as the law numbers it.
    int GetFinancialYearDateIsIn(int companyType, const qdt_DATE_VALUE& date) const;

    /// The area's code in stored records; the zero character for an unknown area.
    char GetEconomicArea(EconomicAreas area) const;
};

}  // namespace Dovu::BusinessRules::Taxation
