/*
 * Answers which tax rules hold for a date or a period, mostly by comparing it with days looked up
 * through `CBusinessTaxLegislationDates::GetDate`. A rule's first day belongs to it: starts are
 * tested with `>=` and ends with `<`, so an old rule and its successor on the same day meet
 * without a gap. The class keeps no state, so its methods can be called in any order. The search
 * for the previous CTAP runs inside `GuardedRead` and falls back to the period it was given.
 */
#include <taxation/client/Business.h>
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/legislation/BusinessTaxLegislation.h>
#include <taxation/legislation/LegislationDates.h>
#include <taxation/legislation/PeriodFactorCalculation.h>
#include <taxation/legislation/detail/Calendar.h>
#include <taxation/platform/Amounts.h>
#include <taxation/platform/CTAPDates.h>

#include <algorithm>
#include <array>

namespace Dovu::BusinessRules::Taxation {
namespace {

using Law = CBusinessTaxLegislation;
using Dates = CBusinessTaxLegislationDates;

constexpr int kVaccineCodeUntil2017 = 37;
constexpr long kFirstCoronavirusTaxYear = 2021;
constexpr long kLastCoronavirusTaxYear = 2023;

/// The days on which the rate of the expenditure credit changed, in order.
constexpr DateId kExpenditureCreditChanges[] = {
    CT600_V3_STARTDATE,
    ABOVETHELINECREDITRATECHANGE2018,
    RDECRATECHANGE_2020,
    RDECRATECHANGE_2023,
};

/// The days from `start` to `end` on which a trade was carried on. A trade date of 0 has not come.
long TradingDays(long start, long end, long tradeStart, long tradeEnd) {
    // An end of 0 has to be singled out, or `std::min` would take it as the earliest day. Ruling
    // out trades that miss the period first means the clipped range can't run backwards. For a
    // period of days 100 to 465 and a trade of 150 to 400, the range is 150 to 400, which is 251
    // days with both ends counted.
    const bool ceased = tradeEnd != 0;
    if (tradeStart == 0 || tradeStart > end || (ceased && tradeEnd < start)) return 0;
    return DaysFromTo(std::max(start, tradeStart), ceased ? std::min(end, tradeEnd) : end);
}

}  // namespace

counted_ptr<Law> Law::Create() {
    return counted_ptr(new Law);
}

bool Law::UseFilmEnhancedExpenditure(const qdt_DATE_VALUE& date) const {
    return date >= Dates::GetDate(FILMENHANCEDEXPENDITUREDATE);
}

bool Law::UseCreativeIndustryEnhancedExpenditure(const qdt_DATE_VALUE& date) const {
    return date >= Dates::GetDate(CREATIVEINDUSTRIESDATE);
}

bool Law::UseTheatreTaxCredit(const qdt_DATE_VALUE& date) const {
    return date >= Dates::GetDate(THEATRETAXDATE);
}

bool Law::UseChildrensProgrammingEnhancedExpenditure(const qdt_DATE_VALUE& date) const {
    return date >= Dates::GetDate(CHILDRENSPROGRAMMINGEESTARTDATE);
}

bool Law::UseOrchestraEnhancedExpenditure(const qdt_DATE_VALUE& date) const {
    return date >= Dates::GetDate(ORCHESTRAEESTARTDATE);
}

bool Law::UseMuseumEnhancedExpenditure(const qdt_DATE_VALUE& date) const {
    return date >= Dates::GetDate(MUSEUMEESTARTDATE);
}

bool Law::UseLegacyAudioVisualEnhancedExpenditure(const qdt_DATE_VALUE& date) const {
    return date < Dates::GetDate(LEGACY_ENHANCED_EXPENDITURE_END_DATE);
}

bool Law::UseAudioVisualExpenditureCredit(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const {
    return Dates::DoesPeriodContainOrStartAfter(AVEC_REFORM_STARTDATE, start, end);
}

bool Law::TickBoxFilmsExpenditure(double a1, double a2, double a3, double a4, double a5, double a6, double a7,
                                  double a8, double a9, double a10, double a11, double a12,
                                  const qdt_DATE_VALUE& date) const {
    // The first eleven amounts count whatever the date; only the twelfth depends on it.
    return std::ranges::any_of(std::array{a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11}, IsPositive) ||
           (IsPositive(a12) && date >= Dates::GetDate(CT600_2006_ENDDATE));
}

bool Law::DoesSubContractedResearchApply(long date) const {
    return qdt_DATE_VALUE(date) < Dates::GetDate(ENHANCEDEXPLARGECOMP2008);
}

bool Law::DoesVaccineTaxCreditApply(const qdt_DATE_VALUE& date) const {
    return date >= Dates::GetDate(ENHANCEDEXPSME2012);
}

// For codes other than 37 this ends on the day `DoesVaccineTaxCreditApply` begins, so exactly one
// of the two holds. For code 37 both hold between the 2012 and 2017 dates.
bool Law::DoesVaccineResearchApply(const qdt_DATE_VALUE& date, int code) const {
    return date < Dates::GetDate(code == kVaccineCodeUntil2017 ? ENHANCEDEXPSME2017 : ENHANCEDEXPSME2012);
}

bool Law::CanUseAboveTheLineBoxC(const qdt_DATE_VALUE& date) const {
    return date >= Dates::GetDate(ABOVETHELINEBOXCVALIDDATE);
}

DateId Law::GetDateIdIfPeriodStraddlesATLLegislationChange(const qdt_DATE_VALUE& start,
                                                           const qdt_DATE_VALUE& end) const {
    // Relies on the list being in date order: a period that straddles two changes gets the earlier
    // one, and the later is not reported.
    for (const DateId change : kExpenditureCreditChanges) {
        if (Dates::DoesPeriodStraddleDate(change, start, end)) return change;
    }
    return DATENOTSET;
}

DateId Law::GetATLLegislationChangeDateId(const qdt_DATE_VALUE& date) const {
    DateId latest = DATENOTSET;
    // Runs through the whole list without stopping, so the last change that passes wins. A date
    // between the second and third changes passes two tests and gives the second. A change added
    // out of order would give a wrong answer.
    for (const DateId change : kExpenditureCreditChanges) {
        if (date >= Dates::GetDate(change)) latest = change;
    }
    return latest;
}

bool Law::GetIsUsingPostApril2015CT600(const qdt_DATE_VALUE& date) const {
    return date >= Dates::GetDate(CT600_V3_STARTDATE);
}

// This message and the two labels below turn on the same test, so for one date they use the same
// term.
std::string Law::GetCFCChargeLessThanZeroErrorMessage(const qdt_DATE_VALUE& date) const {
    return GetIsUsingPostApril2015CT600(date) ? "CFC charge cannot be less than 0"
                                              : "S747 Tax Chargeable cannot be less than 0";
}

std::string Law::GetCFCChargeDueText(const qdt_DATE_VALUE& date) const {
    return GetIsUsingPostApril2015CT600(date) ? "CFC charge due" : "Total S747 tax chargeable";
}

std::string Law::GetCFCChargeText(const qdt_DATE_VALUE& date) const {
    return GetIsUsingPostApril2015CT600(date) ? "CFC charge" : "S747 tax";
}

bool Law::IsTonnageBoxF30Available(const qdt_DATE_VALUE& date) const {
    return date < Dates::GetDate(CT600F_UPDATE_BOXF30_STARTDATE);
}

bool Law::IsCT600NAvailable(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const {
    return Dates::DoesPeriodContainOrStartAfter(CT600N_STARTDATE, start, end);
}

long Law::GetNumberOfGroupCompanies(const qdt_DATE_VALUE& date, long otherCompanies) const {
    // With 3 other companies the result is 4 on any date. With -1 it is 1 from April 2015, but 0
    // before.
    return (GetIsUsingPostApril2015CT600(date) ? std::max(otherCompanies, 0L) : otherCompanies) + 1;
}

bool Law::IsAssociatedCompaniesLegistlationActiveInPeriod(const qdt_DATE_VALUE& start,
                                                          const qdt_DATE_VALUE& end) const {
    // The first test looks at the start alone, so a period from 1 January to 31 December 2015
    // counts as active although most of it lies after the change. One that starts later must reach
    // the reinstatement date.
    return !GetIsUsingPostApril2015CT600(start) ||
           Dates::DoesPeriodContainOrStartAfter(ASSOCIATED_COMPANIES_REINSTATED_DATE, start, end);
}

bool Law::DoesNonResidentCT600LegislationApply(const KOMA_INT_REF& client, long date) const {
    // The date is tested first, so the client's business type is fetched only when it can matter.
    return qdt_DATE_VALUE(date) >= Dates::GetDate(NONRESIDENTCAPITALASSETCT600STARTDATE) &&
           Broker::GetBusinessType(client)->IsNonResident();
}

LossesLegislationType Law::GetLossesLegislationType(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const {
    const qdt_DATE_VALUE reform = Dates::GetDate(LOSSESREFORMS_2017_STARTDATE);
    // An end on 31 March 2017 is still before the reform, and a start on 1 April 2017 is already
    // wholly after it. The second test relies on the end having reached the reform.
    if (end < reform) return LOSSES_BEFORE_REFORM;
    return start < reform ? LOSSES_STRADDLING_REFORM : LOSSES_FROM_REFORM;
}

LossesLegislationType Law::GetLossesLegislationTypeForPreviousCTAP(const KOMA_INT_REF& client,
                                                                   const qdt_DATE_VALUE& start,
                                                                   const qdt_DATE_VALUE& end) const {
    const ZUNE_CTAP_DATA* ctap = nullptr;
    const bool found = GuardedRead([&] {
        // Asks for the day before `start`, which is the last day of the preceding period. The list
        // ends with an entry whose start is 0, so a first entry of 0 means an empty list and
        // counts as not found.
        ctap = zune080_get_ctap_dates(&client, start.day_number() - 1, 0);
        return ctap && ctap->startDate != 0;
    });
    if (!found) return GetLossesLegislationType(start, end);

    while (ctap[1].startDate != 0) ++ctap;
    return GetLossesLegislationType(qdt_DATE_VALUE(ctap->startDate), qdt_DATE_VALUE(ctap->endDate));
}

void Law::GetLossesLegislationCTAPFractions(LossesLegislationType type, const qdt_DATE_VALUE& start,
                                            const qdt_DATE_VALUE& end, double& before, double& after) const {
    before = type == LOSSES_BEFORE_REFORM ? 1 : 0;
    after = type == LOSSES_FROM_REFORM ? 1 : 0;
    // The two whole cases are settled by now. A straddling period that ends before it starts keeps
    // 0 for both shares, which also keeps the day count below from being zero.
    if (type != LOSSES_STRADDLING_REFORM || end < start) return;

    const qdt_DATE_VALUE reform = Dates::GetDate(LOSSESREFORMS_2017_STARTDATE);
    const auto days = static_cast<double>(DaysFromTo(start, end));
    // The reform day belongs to the second share, so it is left out here and counted below. For
    // the calendar year 2017 that gives 90 / 365 before and 275 / 365 after, which together make
    // 1.
    before = static_cast<double>(reform - start) / days;
    after = static_cast<double>(DaysFromTo(reform, end)) / days;
}

bool Law::IsDateInPeriod(const qdt_DATE_VALUE& date, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const {
    return IsWithin(date, start, end);
}

bool Law::IsDateInPeriod(const qdt_DATE_VALUE& date, counted_ptr<CBrokerAccountPeriod> period) const {
    // A null period contains no date.
    return period && period->IsInPeriod(date.day_number());
}

bool Law::Overlap(const qdt_DATE_VALUE& start1, const qdt_DATE_VALUE& end1, const qdt_DATE_VALUE& start2,
                  const qdt_DATE_VALUE& end2) const {
    // Periods that share a single day overlap, as when one ends on the day the other starts. Each
    // start must not lie after its own end.
    return start1 <= end2 && start2 <= end1;
}

bool Law::IsValidPeriod(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const {
    return !start.is_empty() && !end.is_empty();
}

bool Law::IsLeapYear(long year) const {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

long Law::GetNumberOfDaysInYear(const qdt_DATE_VALUE& date) const {
    return DaysInYearFrom(date);
}

bool Law::GetIsPeriodLongerThanAYear(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const {
    // For a start on 1 January 2020 the anniversary is 1 January 2021: an end on that day gives
    // false, and 2 January gives true.
    return Anniversary(start) < end;
}

bool Law::IsCoronavirusLegislationInForce(long taxYear) const {
    return taxYear >= kFirstCoronavirusTaxYear && taxYear <= kLastCoronavirusTaxYear;
}

double Law::CalculateTradingPeriodFactor(int, long companyType, long start, long end, long tradeStart, long tradeEnd,
                                         long thirdDate) const {
    // A `thirdDate` alone is enough to switch an LLP to its trading days. With no trade start
    // `TradingDays` then gives 0, and so does the factor.
    const bool followsTrade =
        companyType == CompanyType::LimitedLiabilityPartnership && (tradeStart != 0 || thirdDate != 0);
    const long days = followsTrade ? TradingDays(start, end, tradeStart, tradeEnd) : DaysFromTo(start, end);
    const long daysInYear = CPeriodFactorCalculation().CalculateYearMore(start) - start;
    // The guard avoids dividing by zero. An LLP with 251 trading days in a year of 365 gets about
    // 0.688.
    return daysInYear > 0 ? static_cast<double>(days) / static_cast<double>(daysInYear) : 0;
}

int Law::GetFinancialYearDateIsIn(int companyType, const qdt_DATE_VALUE& date) const {
    const int year = date.year();
    const qdt_DATE_VALUE from =
        companyType == CompanyType::LimitedCompany ? TaxYearStart(year) : FinancialYearStart(year);
    // The month test limits the extra year to April. For a limited company 5 April 2020 gives
    // 2020, 6 April gives 2021, and 1 May gives 2020 again.
    return !date.is_empty() && date >= from && date.month() == from.month() ? year + 1 : year;
}

char Law::GetEconomicArea(EconomicAreas area) const {
    switch (area) {
        case ECONOMIC_AREA_UK:
            return 'U';
        case ECONOMIC_AREA_EEA:
            return 'E';
    }
    // Reached when a host passes a number outside the enum.
    return '\0';
}

}  // namespace Dovu::BusinessRules::Taxation
