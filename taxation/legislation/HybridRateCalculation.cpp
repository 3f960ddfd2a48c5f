/*
 * Works out one rate for a period in which the rate may change, by weighting each rate with its
 * days. Initialise must set the period and type first. CalculateHybridRate then fetches the
 * sub-periods, WeightedRate cuts them further at certain change dates, and Rounded finishes the
 * result. Calculate stores the day count and, if a change falls inside the period, the blended
 * rate times 100. CTRatesCalculation uses a calculator of its own for each call.
 */
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/legislation/DateCalculations.h>
#include <taxation/legislation/HybridRateCalculation.h>
#include <taxation/legislation/LegislationValues.h>
#include <taxation/legislation/detail/Calendar.h>
#include <taxation/platform/Amounts.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace Dovu::BusinessRules::Taxation {
namespace {

using Hybrid = CHybridRateCalculation;
using Values = CBusinessTaxLegislationValues;

constexpr int kRateDecimals = 4;

int DaysInPeriod(const qdt_DATE_VALUE& from, const qdt_DATE_VALUE& to) {
    return DateCalculations().DaysInPeriodInclusive(from, to);
}

/// A sum of rate x days / days measured against. The days at each rate are added up before they are
/// divided, so that a whole year at one rate gives exactly that rate.
class WeightedSum {
public:
    // Days with the same rate and divisor share one entry: 100 and 265 days at 0.18 against 365
    // become 365 / 365, exactly 1. Separate quotients could miss that by a last binary digit,
    // which rounding up might carry into the fourth decimal.
    void Add(double rate, int days, int measuredAgainst) { m_days[{rate, measuredAgainst}] += days; }

    double Total() const {
        double total = 0;
        for (const auto& [term, days] : m_days) {
            const auto [rate, measuredAgainst] = term;
            total += rate * (static_cast<double>(days) / measuredAgainst);
        }
        return total;
    }

private:
    std::map<std::pair<double, int>, int> m_days;
};

// At four decimals 0.17263 becomes 0.1727 by default and 0.1726 for the step 2 restriction.
double Rounded(double rate, RateChangeType type) {
    switch (type) {
        case RAndDCorporationTax:
        case StructuresAndBuildingsCorporations:
        case StructuresAndBuildingsPartnerships:
            return rate;
        case RAndDCorpTaxRateForStep2Restriction:
            return nqround(rate, kRateDecimals, kRoundDown);
        default:
            return nqround(rate, kRateDecimals, kRoundUp);
    }
}

}  // namespace

counted_ptr<Hybrid> Hybrid::Create() {
    return counted_ptr(new Hybrid);
}

void Hybrid::Initialise(double capitalAllowances, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                        RateChangeType type, int companyType, bool patentLicence, bool hasFreeport) {
    m_capitalAllowances = capitalAllowances;
    m_start = start;
    m_end = end;
    m_type = type;
    m_companyType = companyType;
    m_patentLicence = patentLicence;
    m_hasFreeport = hasFreeport;
}

void Hybrid::Initialise(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end, RateChangeType type, int companyType,
                        bool patentLicence, bool hasFreeport) {
    Initialise(0, start, end, type, companyType, patentLicence, hasFreeport);
}

void Hybrid::Initialise(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end, RateChangeType type, int companyType) {
    Initialise(start, end, type, companyType, false, false);
}

double Hybrid::CalculateHybridRate() {
    // A start that is too early or a reversed period gives 0 and not an exception, even when the
    // end is no calendar day.
    if (m_start < kFirstDay || m_end < m_start) return 0;
    // Past 31 December 9999 a period has no days to weigh its rates by, and the rate would be infinite.
    if (!IsCalendarDay(m_end.day_number())) {
        throw std::out_of_range("day " + std::to_string(m_end.day_number()) +
                                ", which is no date of the calendar, has no rate of allowance");
    }
    m_subPeriods = Broker::GetPeriodCalculationInformationCollection(m_companyType, m_start, m_end, m_type);
    return Rounded(WeightedRate(), m_type);
}

bool Hybrid::IsAverage() const {
    return m_type == RAndDCorporationTax || m_type == RAndDCorpTaxRateForStep2Restriction;
}

// A change on the day on which the business's tables change governs from that day, even in a business
// whose periods are split on another day.
bool Hybrid::CountsFromItsOwnDay(const qdt_DATE_VALUE& changeDate) const {
    const long year = changeDate.year();
    return IsAverage() || changeDate == YearStart(year, m_companyType) ||
           changeDate == TablesYearStart(year, m_companyType);
}

double Hybrid::RateFor(const CRateChangeCollection& changes, const qdt_DATE_VALUE& from,
                       const qdt_DATE_VALUE& to) const {
    // The patent rate wins over the freeport one. Both ignore the dates, so cutting a sub-period
    // does not change their result.
    if (m_patentLicence) return Values::GetPercentage(TAXSTD_DEPREC);
    if (m_hasFreeport) return Values::GetPercentage(STRUCTURESANDBUILDINGALLOWANCE_WDA_FREEPORT);
    return changes.GetGoverningValue(from, to);
}

double Hybrid::WeightedRate() const {
    const auto changes = Broker::GetRateChangeCollection(m_type);
    WeightedSum sum;
    for (const auto& subPeriod : *m_subPeriods) {
        // For an average, 90 days at 0.19 and 275 at 0.25 in a period of 365 give 0.19 x 90 / 365
        // + 0.25 x 275 / 365, about 0.2352. For other types each sub-period brings its own
        // divisor.
        const int measuredAgainst =
            IsAverage() ? DaysInPeriod(m_start, m_end) : subPeriod->GetNumberOfDaysInSuppliedPeriod();
        const auto add = [&](const qdt_DATE_VALUE& from, const qdt_DATE_VALUE& to) {
            sum.Add(RateFor(*changes, from, to), DaysInPeriod(from, to), measuredAgainst);
        };

        // A change that counts from its own day can lie inside a sub-period: a year start on the period's
        // last day or late in a long period, or a change of the companies' tables in a period split on 6 April.
        qdt_DATE_VALUE from = subPeriod->GetStartDate();
        for (const auto& change : *changes) {
            const qdt_DATE_VALUE date = change->GetDate();
            // A change on the first day needs no cut, and one on the last day leaves a stretch of
            // one day. The start of the stretch only moves forward, so the changes have to come in
            // date order.
            if (from < date && date <= subPeriod->GetEndDate() && CountsFromItsOwnDay(date)) {
                // The old stretch ends the day before the change, so no day counts twice: days 1
                // to 100 with a change on 41 give 40 and 60.
                add(from, date - 1);
                from = date;
            }
        }
        add(from, subPeriod->GetEndDate());
    }
    return sum.Total();
}

void Hybrid::Calculate() {
    const qdt_DATE_VALUE changeDate = GetRateChangeDate();
    m_daysInPeriod = DaysInPeriod(m_start, m_end);
    // A change on the first day does not count, as no earlier rate is left to blend. The rate is
    // then stored as 0, so m_applicable has to be read with it.
    m_applicable = m_start < changeDate && changeDate <= m_end;
    m_hybridRate = m_applicable ? CalculateHybridRate() * 100 : 0;
}

counted_ptr<CRateChange> Hybrid::GetRateChange() const {
    return Broker::GetRateChangeCollection(m_type)->GetRateChange(m_start, m_end);
}

qdt_DATE_VALUE Hybrid::GetRateChangeDate() const {
    const auto change = GetRateChange();
    return change ? change->GetDate() : qdt_DATE_VALUE();
}

double Hybrid::GetBeforeRate() const {
    const auto change = GetRateChange();
    // Without a change this is 0, while GetAfterRate still gives the governing rate.
    return change ? change->GetBefore() : 0;
}

double Hybrid::GetAfterRate() const {
    return Broker::GetRateChangeCollection(m_type)->GetGoverningValue(m_start, m_end);
}

qdt_DATE_VALUE Hybrid::GetPartnershipPeriodStartDate(const qdt_DATE_VALUE& date) const {
    const qdt_DATE_VALUE thisYear = TaxYearStart(date.year());
    return thisYear < date ? thisYear : TaxYearStart(date.year() - 1);
}

void Hybrid::Clear() {
    m_capitalAllowances = 0;
    m_start = m_end = {};
    m_patentLicence = false;
    m_hybridRate = 0;
    m_daysInPeriod = 0;
    m_applicable = false;
}

counted_ptr<CTRatesCalculation> CTRatesCalculation::Create() {
    return counted_ptr(new CTRatesCalculation);
}

double CTRatesCalculation::CalculateCTRateForPeriod(qdt_DATE_VALUE start, qdt_DATE_VALUE end) const {
    Hybrid hybrid;
    // This type averages over the whole period and leaves the result unrounded.
    hybrid.Initialise(start, end, RAndDCorporationTax, CompanyType::LimitedCompany);
    return hybrid.CalculateHybridRate();
}

}  // namespace Dovu::BusinessRules::Taxation
