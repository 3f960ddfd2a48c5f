/*
 * Pins the days on which tax rules begin or end, by asking the legislation object about the day
 * before and the day itself. The first test does so from a table of conditions, each kept as a
 * function together with its own source text for messages. The others cover answers that depend on
 * a whole period: changes it straddles, losses split by days, trading days and lengths of years.
 * Tests that need businesses or account periods add them through the fixture before they ask.
 */
#include <taxation/legislation/AssetGroup.h>
#include <taxation/legislation/BusinessTaxLegislation.h>

#include <tests/support/Fixture.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

using CompanyType::LimitedCompany;
using CompanyType::Partnership;

// Lives at namespace scope so that the lambdas made by RULE can use it without a capture; only a
// lambda without captures converts to the plain function pointer stored in the table.
const CBusinessTaxLegislation law;

using LawByDate = TaxationTest;

/// A condition on `date`, with its own text as its name.
#define RULE(...) #__VA_ARGS__, [](const qdt_DATE_VALUE& date) -> bool { return __VA_ARGS__; }

// A negated condition marks the day a rule stops. A rule may have several rows:
// IsInPeriodWithoutFYA starts on 6 April 2008, stops on 6 April 2009 and starts again on 6 April
// 2010. Only the two days around a change are asked, so a rule that changes again needs a row for
// that too.
TEST_F(LawByDate, EachRuleTurnsOnItsDay) {
    const struct {
        // The first day on which the condition holds. Conditions on a period use this date as its
        // start, with date + 364 as the end, or as its end, with date - 364 as the start. The
        // associated companies rule needs both: it stops for periods starting from 1 April 2015
        // and returns for periods ending from 1 April 2023.
        qdt_DATE_VALUE firstDay;
        // RULE expands to two initialisers, so one use fills this field and the next.
        const char* name;
        bool (*holds)(const qdt_DATE_VALUE&);
    } rules[] = {
        {Date(17, 4, 2002), RULE(law.QualifiesForEnvironAllow(date.day_number()))},
        {Date(1, 4, 2006), RULE(law.TickBoxFilmsExpenditure(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 1, date))},
        {Date(1, 4, 2007), RULE(law.UseFilmEnhancedExpenditure(date))},
        {Date(1, 4, 2008), RULE(!law.DoesSubContractedResearchApply(date.day_number()))},
        {Date(2, 4, 2008), RULE(law.GetIsSpecialPoolApplicable(date))},
        {Date(6, 4, 2008), RULE(law.IsInPeriodWithoutFYA(date))},
        {Date(6, 4, 2009), RULE(!law.IsInPeriodWithoutFYA(date))},
        {Date(6, 4, 2010), RULE(law.IsInPeriodWithoutFYA(date))},
        {Date(1, 4, 2012), RULE(law.DoesVaccineTaxCreditApply(date))},
        {Date(1, 4, 2012), RULE(!law.DoesVaccineResearchApply(date, 36))},
        {Date(1, 4, 2013), RULE(law.UseCreativeIndustryEnhancedExpenditure(date))},
        {Date(1, 4, 2014), RULE(law.CanUseAboveTheLineBoxC(date))},
        {Date(1, 9, 2014), RULE(law.UseTheatreTaxCredit(date))},
        {Date(1, 4, 2015), RULE(law.UseChildrensProgrammingEnhancedExpenditure(date))},
        {Date(1, 4, 2015), RULE(law.GetIsUsingPostApril2015CT600(date))},
        {Date(1, 4, 2015), RULE(law.GetCFCChargeText(date) == "CFC charge")},
        {Date(1, 4, 2015), RULE(law.GetCFCChargeDueText(date) == "CFC charge due")},
        {Date(1, 4, 2015), RULE(law.GetCFCChargeLessThanZeroErrorMessage(date).starts_with("CFC"))},
        {Date(1, 4, 2015), RULE(law.GetNumberOfGroupCompanies(date, -2) == 1)},
        {Date(1, 4, 2015), RULE(!law.IsAssociatedCompaniesLegistlationActiveInPeriod(date, date + 364))},
        {Date(1, 4, 2015), RULE(law.GetATLLegislationChangeDateId(date) != DATENOTSET)},
        {Date(1, 4, 2016), RULE(law.UseOrchestraEnhancedExpenditure(date))},
        {Date(1, 4, 2017), RULE(law.UseMuseumEnhancedExpenditure(date))},
        {Date(1, 4, 2017), RULE(!law.DoesVaccineResearchApply(date, 37))},
        {Date(1, 1, 2018), RULE(law.GetATLLegislationChangeDateId(date) == 133)},
        {Date(1, 4, 2018), RULE(law.GetCapAllowFirstYearTaxCreditPercentage(date, date + 364) == 12.67)},
        {Date(1, 4, 2018), RULE(!law.GetCapAllowFirstYearTaxCreditStraddles(date, date + 364))},
        {Date(2, 4, 2018), RULE(law.GetCapAllowFirstYearTaxCreditStraddles(date - 364, date))},
        {Date(29, 10, 2018), RULE(!law.IsBeforeStructuresAndBuildingsAllowanceDate(date))},
        {Date(1, 1, 2019), RULE(law.IsStructuresAndBuildingAllowancesPermitted(date.year(), RentalIncomeType{2}))},
        {Date(1, 4, 2020), RULE(law.GetATLLegislationChangeDateId(date) == 149)},
        {Date(1, 1, 2021), RULE(law.IsCoronavirusLegislationInForce(date.year()))},
        {Date(1, 4, 2021), RULE(law.ZeroEmissionsCarsApplies(LimitedCompany, date, kCarsGroup))},
        {Date(6, 4, 2021), RULE(law.ZeroEmissionsCarsApplies(Partnership, date, kCarsGroup))},
        {Date(1, 4, 2021), RULE(law.SuperDeductionOrFYA50Applies(date, 523, false))},
        {Date(1, 10, 2021), RULE(law.QualifiedAsECAForPlantAndMachineFreeport(LimitedCompany, date, 523))},
        {Date(1, 2, 2022), RULE(!law.IsTonnageBoxF30Available(date))},
        {Date(1, 4, 2022), RULE(law.IsCT600NAvailable(date - 364, date))},
        {Date(1, 4, 2023), RULE(!law.SuperDeductionOrFYA50Applies(date, 523, false))},
        {Date(1, 4, 2023), RULE(law.FullExpensingFYA50orFYA100Applies(date, 523, false))},
        {Date(1, 4, 2023), RULE(law.IsAssociatedCompaniesLegistlationActiveInPeriod(date - 364, date))},
        {Date(1, 4, 2023), RULE(law.GetATLLegislationChangeDateId(date) == 165)},
        {Date(1, 1, 2024), RULE(law.UseAudioVisualExpenditureCredit(date - 364, date))},
        {Date(1, 1, 2024), RULE(!law.IsCoronavirusLegislationInForce(date.year()))},
        {Date(1, 4, 2027), RULE(!law.UseLegacyAudioVisualEnhancedExpenditure(date))},
        {Date(1, 10, 2031), RULE(!law.QualifiedAsECAForPlantAndMachineFreeport(LimitedCompany, date, 523))},
    };
    for (const auto& rule : rules) {
        // Without this check a condition that held on all days would pass. It also fixes edges
        // such as the first-year tax credit: a period ending on 1 April 2018 does not straddle the
        // change, one ending on 2 April does.
        EXPECT_FALSE(rule.holds(rule.firstDay - 1)) << rule.name;
        EXPECT_TRUE(rule.holds(rule.firstDay)) << rule.name;
    }
    // The year alone is not enough: 2019 permits the allowance for type 2, as the table shows, but
    // not for type 1.
    EXPECT_FALSE(law.IsStructuresAndBuildingAllowancesPermitted(2019, RentalIncomeType{1}));
    // On this day the table's closing arguments -1, 1 must fail, while 1, 0 pass, so the change of
    // 1 April 2006 also alters which arguments count.
    EXPECT_TRUE(law.TickBoxFilmsExpenditure(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, Date(31, 3, 2006)));
}

// A change on the period's first day is not straddled: the table has one on 1 April 2015, yet the
// first period yields DATENOTSET. The second reaches both the change to 133 in 2018 and that to
// 149 on its last day, and the earlier one is returned.
TEST_F(LawByDate, APeriodStraddlesTheEarliestChangeOfTheExpenditureCredit) {
    EXPECT_EQ(law.GetDateIdIfPeriodStraddlesATLLegislationChange(Date(1, 4, 2015), Date(31, 3, 2016)), DATENOTSET);
    EXPECT_EQ(law.GetDateIdIfPeriodStraddlesATLLegislationChange(Date(1, 4, 2015), Date(1, 4, 2020)), 133);
}

// The date matters only for a business with base 2; one with the fixture's defaults stays outside
// the rule even on 6 April 2019.
TEST_F(LawByDate, NonResidentsFileACompanyReturnFrom6April2019) {
    const KOMA_INT_REF abroad = AddBusiness({.base = 2});
    EXPECT_FALSE(law.DoesNonResidentCT600LegislationApply(abroad, Day(5, 4, 2019)));
    EXPECT_TRUE(law.DoesNonResidentCT600LegislationApply(abroad, Day(6, 4, 2019)));
    EXPECT_FALSE(law.DoesNonResidentCT600LegislationApply(AddBusiness({}), Day(6, 4, 2019)));
}

// The fractions are days before and from 1 April 2017 over the days of the period. From 2 April
// 2016 to 1 April 2017 that is 364 and 1 of 365.
TEST_F(LawByDate, LossesAreSplitAt1April2017) {
    const struct {
        qdt_DATE_VALUE start, end;
        LossesLegislationType type;
        double before, after;
    } cases[] = {
        {Date(1, 4, 2016), Date(31, 3, 2017), LOSSES_BEFORE_REFORM, 1, 0},
        {Date(2, 4, 2016), Date(1, 4, 2017), LOSSES_STRADDLING_REFORM, 364.0 / 365, 1.0 / 365},
        {Date(1, 1, 2017), Date(31, 12, 2017), LOSSES_STRADDLING_REFORM, 90.0 / 365, 275.0 / 365},
        {Date(1, 4, 2017), Date(31, 3, 2018), LOSSES_FROM_REFORM, 0, 1},
    };
    // No fraction can be -1, so the first call is seen to write both outputs.
    double before = -1, after = -1;
    for (const auto& c : cases) {
        EXPECT_EQ(law.GetLossesLegislationType(c.start, c.end), c.type);
        law.GetLossesLegislationCTAPFractions(c.type, c.start, c.end, before, after);
        EXPECT_EQ(std::pair(before, after), std::pair(c.before, c.after));
    }
    // A reversed period has no days to divide by and gives 0 for both, even though the type says
    // it straddles. The last case left 0 and 1 here, so the second output must really be
    // overwritten.
    law.GetLossesLegislationCTAPFractions(LOSSES_STRADDLING_REFORM, Date(1, 4, 2017), Date(31, 3, 2017), before, after);
    EXPECT_EQ(std::pair(before, after), std::pair(0.0, 0.0));
}

// Without an earlier account period the answer is the type from the reform on. Counted from
// incorporation on 1 January 2016, a period to 30 June 2017 is longer than twelve months; its last
// part, from 1 January 2017, crosses 1 April.
TEST_F(LawByDate, ThePreviousCTAPIsTheLastOfThePreviousPeriod) {
    const KOMA_INT_REF company = AddBusiness({.incorporated = Day(1, 1, 2016)});
    // Asks afresh at each call, so the three expectations see the data as it stands at that point.
    const auto previous = [&] {
        return law.GetLossesLegislationTypeForPreviousCTAP(company, Date(1, 7, 2017), Date(30, 6, 2018));
    };
    EXPECT_EQ(previous(), LOSSES_FROM_REFORM);

    AddAccountPeriod(company, Day(30, 6, 2017));
    EXPECT_EQ(previous(), LOSSES_STRADDLING_REFORM);

    // A failed read gives the same answer as having no earlier period, so only the single report
    // tells the two apart.
    BreakTable("AccountPeriod");
    EXPECT_EQ(previous(), LOSSES_FROM_REFORM);
    EXPECT_EQ(TakeReports().size(), 1u);
}

// The period has 366 days. Type 7 gets the days on which trading and period overlap, both ends
// included: from 1 October 2023 to 5 April 2024 there are 188, and from 6 April to 1 October 2023
// there are 179. The partnership gets the whole period despite its October start.
TEST_F(LawByDate, OnlyAnLLPCountsItsTradingDays) {
    const long start = Day(6, 4, 2023), end = Day(5, 4, 2024), october = Day(1, 10, 2023);
    const struct {
        const char* name;
        // Zero means that a date is not set. Without a trade start, an end date alone still gives
        // the whole period, while a third date alone gives nothing.
        long companyType, tradeStart, tradeEnd, thirdDate;
        double days;
    } cases[] = {
        {"a partnership", Partnership, october, 0, 1, 366},
        {"no dates", 7, 0, october, 0, 366},
        {"not begun", 7, 0, 0, 1, 0},
        {"begins afterwards", 7, end + 1, 0, 0, 0},
        {"ceased before", 7, 1, start - 1, 0, 0},
        {"begins inside", 7, october, 0, 1, 188},
        {"ceases inside", 7, 1, october, 0, 179},
        {"both inside", 7, october, october + 30, 0, 31},
        {"throughout", 7, 1, end + 1, 0, 366},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(law.CalculateTradingPeriodFactor(0, c.companyType, start, end, c.tradeStart, c.tradeEnd, c.thirdDate),
                  c.days / 366)
            << c.name;
    }
    // With all dates zero the factor is 0, whereas the partnership above had 1.
    EXPECT_EQ(law.CalculateTradingPeriodFactor(0, LimitedCompany, 0, 0, 0, 0, 0), 0);
}

TEST_F(LawByDate, YearsAndPeriods) {
    EXPECT_TRUE(law.IsLeapYear(2000) && law.IsLeapYear(2024) && !law.IsLeapYear(2100) && !law.IsLeapYear(2023));
    // The year meant here is the twelve months that start on the date, so 1 March 2023 counts the
    // 29 February of 2024 and 1 March 2024 counts none.
    EXPECT_EQ(law.GetNumberOfDaysInYear(Date(1, 3, 2023)), 366);
    EXPECT_EQ(law.GetNumberOfDaysInYear(Date(1, 3, 2024)), 365);
    // Length is judged by the anniversary and not by days: up to and including 1 January 2024
    // there are 366 days, yet only 2 January makes it longer than a year.
    EXPECT_FALSE(law.GetIsPeriodLongerThanAYear(Date(1, 1, 2023), Date(1, 1, 2024)));
    EXPECT_TRUE(law.GetIsPeriodLongerThanAYear(Date(1, 1, 2023), Date(2, 1, 2024)));
    EXPECT_FALSE(law.IsDateInPeriod(Date(1, 1, 2023), {}));

    EXPECT_EQ(law.GetFinancialYearDateIsIn(LimitedCompany, Date(5, 4, 2023)), 2023);
    EXPECT_EQ(law.GetFinancialYearDateIsIn(LimitedCompany, Date(6, 4, 2023)), 2024);
    EXPECT_EQ(law.GetFinancialYearDateIsIn(Partnership, Date(1, 4, 2023)), 2024);
    EXPECT_EQ(law.GetFinancialYearDateIsIn(Partnership, Date(1, 5, 2023)), 2023);
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
