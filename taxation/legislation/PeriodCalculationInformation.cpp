/*
 * Cuts a period into sub-periods and gives each the rate that governs it and the days it is
 * measured against. `Populate` takes the first days from `CPeriodFactorCalculation` and the rates
 * from the broker's collection for the type. `GetFactor` then puts a sub-period's own days over
 * the days stored with it.
 */
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/legislation/DateCalculations.h>
#include <taxation/legislation/PeriodCalculationInformation.h>
#include <taxation/legislation/PeriodFactorCalculation.h>
#include <taxation/legislation/detail/Calendar.h>

#include <algorithm>
#include <utility>

namespace Dovu::BusinessRules::Taxation {
namespace {

using SubPeriod = CPeriodCalculationInformation;
using SubPeriods = CPeriodCalculationInformationCollection;

bool CompareCalculationInformationByStart(const counted_ptr<SubPeriod>& a, const counted_ptr<SubPeriod>& b) {
    return a->GetStartDate() < b->GetStartDate();
}

}  // namespace

counted_ptr<SubPeriod> SubPeriod::Create(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end, double rate,
                                         int companyType, int daysInSuppliedPeriod) {
    return counted_ptr(new SubPeriod(start, end, rate, companyType, daysInSuppliedPeriod));
}

int SubPeriod::GetNumberOfDaysInSubperiod() const {
    return DateCalculations().DaysInPeriodInclusive(m_start, m_end);
}

// The cast comes before the division, which would otherwise truncate: 90 days of 365 give about
// 0.247, not 0.
double SubPeriod::GetFactor() const {
    return static_cast<double>(GetNumberOfDaysInSubperiod()) / m_daysInSuppliedPeriod;
}

counted_ptr<SubPeriods> SubPeriods::Create(int companyType, qdt_DATE_VALUE start, qdt_DATE_VALUE end,
                                           RateChangeType type) {
    return counted_ptr(new SubPeriods(companyType, start, end, type));
}

void SubPeriods::Add(counted_ptr<SubPeriod> subPeriod) {
    if (subPeriod) m_subPeriods.push_back(std::move(subPeriod));
}

bool SubPeriods::Populate() {
    if (IsPopulated()) return true;
    const auto changes = Broker::GetRateChangeCollection(m_type);
    const CPeriodFactorCalculation factors;

    std::vector<long> splitDates;
    // For a company, 1 January to 31 December 2023 splits at 1 April into 90 and 275 days.
    factors.FillListOfSplitDates(splitDates, m_start, m_end, m_companyType);
    for (unsigned int i = 0; i < splitDates.size(); ++i) {
        const qdt_DATE_VALUE start = factors.GetStartDate(splitDates, i);
        const qdt_DATE_VALUE end = factors.GetEndDate(splitDates, i, m_end.day_number());
        Add(SubPeriod::Create(start, end, changes->GetGoverningValue(start, end), m_companyType,
                              DaysToMeasureAgainst(start, end)));
    }
    // The split dates come sorted, so this places sub-periods added beforehand; being stable, it
    // keeps a sub-period of no days ahead of the full one that starts on the same day.
    std::ranges::stable_sort(m_subPeriods, CompareCalculationInformationByStart);
    SetPopulated(true);
    return true;
}

int SubPeriods::DaysToMeasureAgainst(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const {
    const DateCalculations days;
    // The calendar's last year has no anniversary within it, and so no second year.
    const qdt_DATE_VALUE anniversary = Anniversary(m_start);
    // Tested before the type, so that past the first twelve months all types measure alike.
    if (!anniversary.is_empty() && start >= anniversary) return static_cast<int>(DaysInYearFrom(anniversary));
    if (m_type == RAndDCorpTaxRateForStep2Restriction) return days.DaysInPeriodInclusive(m_start, m_end);
    // The end lies before the start here only if the whole period runs backwards; `GetFactor`
    // divides by this result, so a common year takes the place of the missing length.
    if (m_type == RAndDCorporationTax) return end < start ? kDaysInCommonYear : days.DaysInPeriodInclusive(start, end);
    return static_cast<int>(DaysInYearFrom(m_start));
}

}  // namespace Dovu::BusinessRules::Taxation
