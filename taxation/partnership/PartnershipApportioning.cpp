/*
 * Cuts a partnership's figures for a tax year down to the share of an accounting period that falls
 * in it, where no period ends in that year. Create loads the client's periods, and the ratios are
 * worked out from these, the commencement date and the request flag. TaxYearRequiresApportioning
 * decides whether a share is needed, the ratio methods give it, and the Apportion overloads apply
 * it. They change the figures in place, so a second call on the same figures scales them again.
 */
#include <taxation/client/SoletraderToFromPartnership.h>
#include <taxation/legislation/detail/Calendar.h>
#include <taxation/partnership/PartnershipApportioning.h>
#include <taxation/platform/Amounts.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr long kYearOfIntroduction = 2006;
constexpr long kLastYearBeforeAIA = 2008;

// A tax year is named by the calendar year in which it ends: 2009 begins on 6 April 2008.
long FirstDayOf(long taxYear) {
    return TaxYearStart(taxYear - 1).day_number();
}

long LastDayOf(long taxYear) {
    return FirstDayOf(taxYear + 1) - 1;
}

double Ratio(long days, long ofDays, double ifNoDays) {
    return ofDays == 0 ? ifNoDays : static_cast<double>(days) / static_cast<double>(ofDays);
}

double Scaled(double amount, double ratio) {
    return NearestPound(amount * ratio);
}

// Works on bytes, because the amounts of a packed record are not aligned.
void ScaleAmounts(void* amounts, std::size_t bytes, double ratio) {
    // The range must hold nothing but doubles and be a whole number of them long. A member of
    // another type in a record that is passed whole would be scaled as if it were an amount.
    for (std::size_t offset = 0; offset < bytes; offset += sizeof(double)) {
        unsigned char* place = static_cast<unsigned char*>(amounts) + offset;
        double amount;
        std::memcpy(&amount, place, sizeof amount);
        amount = Scaled(amount, ratio);
        std::memcpy(place, &amount, sizeof amount);
    }
}

void ScaleExpenses(TLD_1300_INCOME_AND_EXPENSES::Expenses& column, double ratio) {
    ScaleAmounts(&column, sizeof column, ratio);
    // Added up again from the rounded overheads, so that the total matches its lines. Three
    // overheads of 10 at a third become 3 each and total 9, where scaling the old total of 30
    // would give 10.
    column.overheadsTotal = 0;
    for (std::size_t i = 0; i < sizeof column.overheads / sizeof(double); ++i)
        column.overheadsTotal += column.overheads[i];
}

}  // namespace

CPartnershipApportioning::CPartnershipApportioning(const KOMA_INT_REF& client, long commencementDate,
                                                   bool apportioningRequested)
    : m_client(client), m_commencementDate(commencementDate), m_apportioningRequested(apportioningRequested) {}

// The caller owns the result. Until the release the unique_ptr holds it, so an exception during
// the read does not leak it.
CPartnershipApportioning* CPartnershipApportioning::Create(const KOMA_INT_REF& client, long commencementDate,
                                                           bool apportioningRequested) {
    std::unique_ptr<CPartnershipApportioning> created(
        new CPartnershipApportioning(client, commencementDate, apportioningRequested));
    // Not EnsurePopulated, whose Clear would lose the arguments.
    created->SetPopulated(GuardedRead([&] { return created->Populate(); }));
    return created.release();
}

long CPartnershipApportioning::GetYearOfIntroduction() {
    return kYearOfIntroduction;
}

long CPartnershipApportioning::FirstTaxYear() const {
    return qper_BAP::ends_in_tax_year(m_commencementDate);
}

bool CPartnershipApportioning::AnyPeriodEndDatesInTaxYearIgnorePShipChange(long taxYear) const {
    return std::ranges::any_of(m_periods, [&](const qper_BAP& period) { return period.ends_in_tax_year() == taxYear; });
}

bool CPartnershipApportioning::AnyPeriodEndDatesInFirstTaxYear() const {
    return AnyPeriodEndDatesInTaxYearIgnorePShipChange(FirstTaxYear());
}

// Finds a period that closed just before the trade became a partnership within the same tax year,
// such as one that ends on 30 September 2018 with commencement on 1 October, for 2019. The
// comparisons are strict, so a date on the first or last day of the year does not match.
bool CPartnershipApportioning::EndsBeforeBecomingPartnership(const qper_BAP& period, long taxYear) const {
    const long end = period.period_end_date();
    return FirstDayOf(taxYear) < end && end < m_commencementDate && m_commencementDate < LastDayOf(taxYear) &&
           CSoletraderToFromPartnership::Instance().HasBecomePartnership(m_client, end, LastDayOf(taxYear));
}

bool CPartnershipApportioning::AnyPeriodEndDatesInTaxYear(long taxYear) const {
    for (const qper_BAP& period : m_periods) {
        // Tested first, because such a period may itself end in the tax year and would otherwise
        // count as one of the partnership's.
        if (EndsBeforeBecomingPartnership(period, taxYear)) return false;
        if (period.ends_in_tax_year() == taxYear) return true;
    }
    return false;
}

// Looks at the next two tax years only: for 2019, a period that ends in 2020 or 2021. If there is
// none, the result is a default-constructed period.
qper_BAP CPartnershipApportioning::FirstPeriodThatEndsAfterTaxYear(long taxYear) const {
    for (const qper_BAP& period : m_periods) {
        if (period.ends_in_tax_year() == taxYear + 1 || period.ends_in_tax_year() == taxYear + 2) return period;
    }
    return {};
}

bool CPartnershipApportioning::EndsBeforeTheTradeBegan(long taxYear) const {
    return m_commencementDate != 0 && taxYear < FirstTaxYear();
}

bool CPartnershipApportioning::TaxYearRequiresApportioning(long taxYear) const {
    if (!m_apportioningRequested || taxYear < kYearOfIntroduction || EndsBeforeTheTradeBegan(taxYear)) return false;
    return taxYear == FirstTaxYear() ? !AnyPeriodEndDatesInFirstTaxYear() : !AnyPeriodEndDatesInTaxYear(taxYear);
}

// Gives 0 for a year before the trade began and 1 where nothing needs apportioning. Either end
// date may be 0: the end of the tax year then stands in for countEnd, and the end of the first
// period for periodEnd.
double CPartnershipApportioning::ApportioningRatio(long taxYear, long countEnd, long periodEnd) const {
    if (m_apportioningRequested && EndsBeforeTheTradeBegan(taxYear)) return 0;
    if (!TaxYearRequiresApportioning(taxYear)) return 1;

    if (taxYear != FirstTaxYear()) {
        const bool wholePeriodCounts = periodEnd != 0 && countEnd == periodEnd && periodEnd < LastDayOf(taxYear);
        if (wholePeriodCounts) return 1;
    } else if (const auto first = PeriodRunningThrough(taxYear); first != m_periods.end()) {
        // With commencement on 1 January 2019 and a first period to 31 December 2019, tax year
        // 2019 counts the days to 5 April 2019, about 95 of 365, a ratio of about 0.26.
        const long counted = DaysFromTo(m_commencementDate, countEnd != 0 ? countEnd : LastDayOf(taxYear));
        const long inPeriod = DaysFromTo(m_commencementDate, periodEnd != 0 ? periodEnd : first->period_end_date());
        if (inPeriod != 0) return static_cast<double>(counted) / static_cast<double>(inPeriod);
    }
    return ShareOfPeriodRunningThrough(taxYear);
}

// However long the period, and however many tax years it spans before the one in which it ends.
std::vector<qper_BAP>::const_iterator CPartnershipApportioning::PeriodRunningThrough(long taxYear) const {
    // Takes the first match, so it relies on the periods being in date order, as does the step
    // back to the previous period below.
    return std::ranges::find_if(m_periods, [&](const qper_BAP& period) { return period.ends_in_tax_year() > taxYear; });
}

double CPartnershipApportioning::ShareOfPeriodRunningThrough(long taxYear) const {
    const auto period = PeriodRunningThrough(taxYear);
    if (period == m_periods.end()) return 1;
    // A period starts the day after the one before it ends. If that was 31 December 2017 and this
    // one ends on 30 June 2019, tax year 2019 gets about 365 of 546 days, or 0.67.
    const long start = period == m_periods.begin() ? m_commencementDate : std::prev(period)->period_end_date() + 1;
    if (start == 0) return 1;  // Without a commencement date the first period has no known length.
    return Ratio(DaysFromTo(FirstDayOf(taxYear), LastDayOf(taxYear)), DaysFromTo(start, period->period_end_date()), 1);
}

// A share of the allowance, like the general ratio: all of it where the tax year needs no apportioning,
// and never less than none nor more than all, whichever year the period lies in.
double CPartnershipApportioning::ApportioningRatioAIA(long periodStart, long periodEnd, long taxYear) const {
    if (m_apportioningRequested && EndsBeforeTheTradeBegan(taxYear)) return 0;
    if (!TaxYearRequiresApportioning(taxYear)) return 1;
    const long firstDayOfAIA = FirstDayOf(kLastYearBeforeAIA + 1);
    // Only a period that spans 6 April 2008 gets a share of its own. For the others the 0 makes
    // the capital allowances fall back on the general ratio.
    if (periodStart >= firstDayOfAIA || periodEnd <= firstDayOfAIA) return 0;

    const long yearStart = FirstDayOf(taxYear);
    const long yearEnd = LastDayOf(taxYear);
    // For a period of 1 January to 31 December 2008, tax year 2008 gets the days to 5 April, about
    // 96 of 366, or 0.26. In other years the days before the tax year are left out of the divisor
    // too: for a period to 30 June 2009, tax year 2009 gets about 365 of 451, or 0.81.
    const double share =
        taxYear != kLastYearBeforeAIA
            ? Ratio(DaysFromTo(yearStart, yearEnd), DaysFromTo(yearStart, periodEnd), 0)
            : Ratio(DaysFromTo(std::max(periodStart, yearStart), yearEnd), DaysFromTo(periodStart, periodEnd), 0);
    return std::clamp(share, 0.0, 1.0);
}

void CPartnershipApportioning::Apportion(double& amount, double ratio) const {
    // A ratio of 1 still rounds the amount to whole pounds.
    amount = Scaled(amount, ratio);
}

void CPartnershipApportioning::Apportion(TLD_1300_CAPITAL_ALLOWANCES& figures, long taxYear, long periodStart,
                                         long periodEnd) const {
    const double ratio = ApportioningRatio(taxYear, 0, 0);
    const double aiaRatio = ApportioningRatioAIA(periodStart, periodEnd, taxYear);
    // Worked out before the whole record is scaled, because that step also multiplies this
    // allowance by the general ratio. The result is put back afterwards, and the totals are then
    // rebuilt from the rounded lines.
    const double aia = Scaled(figures.annualInvestmentAllowance, IsZero(aiaRatio) ? ratio : aiaRatio);

    ScaleAmounts(&figures, sizeof figures, ratio);
    figures.annualInvestmentAllowance = aia;
    figures.allowanceTotal = figures.allowanceMotor + figures.allowancePlant + figures.allowanceAgricultural +
                             figures.allowanceElectricChargePoint + figures.allowanceStructuresAndBuilding +
                             figures.allowanceFreeportStructuresAndBuilding + figures.allowanceZeroEmissionCars +
                             figures.allowanceOther + aia + figures.allowanceEquipment;
    figures.balancingTotal = figures.balancingMotor + figures.balancingPlant + figures.balancingAgricultural +
                             figures.balancingElectricChargePoint + figures.balancingOther + figures.balancingEquipment;
}

void CPartnershipApportioning::Apportion(TLD_1300_INCOME_AND_EXPENSES& figures, long taxYear) const {
    const double ratio = ApportioningRatio(taxYear, 0, 0);
    figures.turnover = Scaled(figures.turnover, ratio);
    figures.otherIncome = Scaled(figures.otherIncome, ratio);
    ScaleExpenses(figures.disallowable, ratio);
    ScaleExpenses(figures.expenses, ratio);

    const auto& costs = figures.expenses;
    // Derived from the figures already scaled, so it agrees with them to the pound. Other income
    // has no part in it.
    figures.grossProfit = figures.turnover - (costs.costOfSales + costs.construction + costs.otherDirect);
}

void CPartnershipApportioning::Apportion(TLD_VOSP_TOTALS& figures, long taxYear) const {
    ScaleAmounts(&figures, sizeof figures, ApportioningRatio(taxYear, 0, 0));
}

void CPartnershipApportioning::Apportion(TLD_VOSP_SA_PROPERTY& figures, long taxYear) const {
    const double ratio = ApportioningRatio(taxYear, 0, 0);
    // The four arrays are scaled one by one, which leaves the rest of the record as it is.
    ScaleAmounts(figures.amounts1, sizeof figures.amounts1, ratio);
    ScaleAmounts(figures.amounts2, sizeof figures.amounts2, ratio);
    ScaleAmounts(figures.amounts3, sizeof figures.amounts3, ratio);
    ScaleAmounts(figures.amounts4, sizeof figures.amounts4, ratio);
}

// Without the request flag every ratio is 1. The client is kept, but a later Populate brings back
// only the periods, not the date or the flag.
void CPartnershipApportioning::Clear() {
    m_commencementDate = 0;
    m_apportioningRequested = false;
    m_periods.clear();
    SetPopulated(false);
}

bool CPartnershipApportioning::Populate() {
    const qper_CLIENT client(static_cast<unsigned long>(m_client.InternalId()));
    std::vector<qper_BAP> periods;
    qper_BAP_FCB cursor;
    qper_BAP period;
    bool found = cursor.first_by_client(client, period, kAnnualPeriod);
    // The last period stored tells the cursor where to go on. The body runs before the advance, so
    // back() has an element to return.
    for (; found; found = cursor.next_period(periods.back(), period)) periods.push_back(period);
    // Replaced only after the last read, so an exception on the way leaves the earlier periods in
    // place.
    m_periods = std::move(periods);
    return true;
}

}  // namespace Dovu::BusinessRules::Taxation
