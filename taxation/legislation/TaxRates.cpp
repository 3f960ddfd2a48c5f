/*
 * Finds the tax rate for a day, first among the stored rows and then, where no row is in force, in
 * the rates of the law. Populate reads the rows in one query, and GetRate goes through
 * GetTaxRatesDetail to choose among them. The law's rates are fractions while GetRate answers in
 * per cent, so they are scaled on the way out. The collection also remembers which gaps it has
 * reported, so that repeated lookups stay quiet.
 */
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/legislation/HybridRateCalculation.h>
#include <taxation/legislation/LegislationValues.h>
#include <taxation/legislation/TaxRates.h>
#include <taxation/legislation/detail/Calendar.h>
#include <taxation/platform/Amounts.h>
#include <taxation/platform/ErrorReport.h>
#include <taxation/platform/NumberText.h>
#include <taxation/platform/records/TaxRatesRecords.h>

#include <algorithm>
#include <string>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr double kPerCent = 100;
// The law's rates are whole per cents, or a few places of one; the product of a fraction and 100 may not be.
constexpr int kPerCentDecimals = 4;

using Values = CBusinessTaxLegislationValues;

/// The law's main rate on a day, a fraction; 0 before the first financial year whose rate the library holds.
double LawsMainRate(const qdt_DATE_VALUE& day) {
    // The day is passed as both ends of the period, so no change of rate can fall inside it.
    return Broker::GetCTRateCalculation()->CalculateCTRateForPeriod(day, day);
}

std::string ReportOfTheLawsRate(int financialYear, bool ringFence, double perCent) {
    const std::string missing =
        std::string("No rate of corporation tax is stored for the financial year ") + std::to_string(financialYear);
    // Zero means that the law's table does not reach the year, so the text must not claim that a
    // rate is used. With 20 it ends "so the law's main rate, 20%, is used".
    if (IsZero(perCent)) return missing + ", and the library holds no main rate of the law for it, so none is used";
    return missing + ", so the law's main rate" + (ringFence ? " of ring fence profits, " : ", ") +
           GeneralText(perCent, 6) + "%, is used";
}

}  // namespace

counted_ptr<CTaxRatesDetail> CTaxRatesDetail::Create(long startDate, double mainCtax, double smallCtax,
                                                     double startCtax, double ncdRate, double incTax, double mrrLow,
                                                     double mrrUpp, long mrrFrac1, long mrrFrac2, double smrrLow,
                                                     double smrrUpp, long smrrFrac1, long smrrFrac2,
                                                     double ringFenceRate, long rfFrac1, long rfFrac2, double aiaCap,
                                                     double ringFencedMainRate, double restitutionTaxRate,
                                                     double northernIrelandTaxRate) {
    // Arguments are matched by position and many neighbours share a type, so a swapped pair still
    // compiles.
    counted_ptr row(new CTaxRatesDetail);
    row->SetStartDate(startDate);
    row->SetMainCtax(mainCtax);
    row->SetSmallCtax(smallCtax);
    row->SetStartCtax(startCtax);
    row->SetNCDrate(ncdRate);
    row->SetIncTax(incTax);
    row->SetMrrLow(mrrLow);
    row->SetMrrUpp(mrrUpp);
    row->SetMrrFrac1(mrrFrac1);
    row->SetMrrFrac2(mrrFrac2);
    row->SetSmrrLow(smrrLow);
    row->SetSmrrUpp(smrrUpp);
    row->SetSmrrFrac1(smrrFrac1);
    row->SetSmrrFrac2(smrrFrac2);
    row->SetRingFenceRate(ringFenceRate);
    row->SetRfFrac1(rfFrac1);
    row->SetRfFrac2(rfFrac2);
    row->SetAIACap(aiaCap);
    row->SetRingFencedMainRate(ringFencedMainRate);
    row->SetRestitutionTaxRate(restitutionTaxRate);
    row->SetNorthernIrelandTaxRate(northernIrelandTaxRate);
    return row;
}

counted_ptr<CTaxRatesCollection> CTaxRatesCollection::Create() {
    return counted_ptr(new CTaxRatesCollection);
}

counted_ptr<CTaxRatesDetail> CTaxRatesCollection::GetTaxRatesDetail(long date) const {
    // The row in force is the one before the first that starts later. With rows from days 100, 200
    // and 300, day 250 finds index 2 and takes index 1; day 200 also takes index 1, as a row
    // counts from its own first day. Day 50 leads to index -1, which is no row.
    const auto later = std::ranges::find_if(m_rows, [&](const auto& row) { return row->GetStartDate() > date; });
    return HandleAt(m_rows, later - m_rows.begin() - 1);
}

double CTaxRatesCollection::GetRate(long date, CTRate rate) const {
    // A row in force settles the answer even when its rate is 0.
    if (const auto row = GetTaxRatesDetail(date)) {
        switch (rate) {
            case CTRate::Main:
                return row->GetMainCtax();
            case CTRate::IncomeTax:
                return row->GetIncTax();
            case CTRate::RingFencedMain:
                return row->GetRingFencedMainRate();
        }
    }
    if (!IsCalendarDay(date)) return 0;
    const bool ringFence = rate == CTRate::RingFencedMain;
    const qdt_DATE_VALUE day(date);
    // Rounding removes the noise of binary fractions: 0.28 * 100 comes out as 28.000000000000004
    // and becomes 28. The ring fence rate is looked up without the day.
    const double lawRate =
        nqround((ringFence ? Values::GetPercentage(RINGFENCE_MAINRATE) : LawsMainRate(day)) * kPerCent,
                kPerCentDecimals, kRoundNearest);
    // The insertion succeeds only the first time, which limits the reports. Main and IncomeTax
    // share one entry for a year, while the ring fence has its own.
    if (const int year = FinancialYearOf(day); m_reportedYears.emplace(ringFence, year).second) {
        _exgen_error(0, ReportOfTheLawsRate(year, ringFence, lawRate).c_str(), 0, "TaxRates", __LINE__);
    }
    return lawRate;
}

void CTaxRatesCollection::Clear() {
    // Gaps are reported anew after a clear; Populate alone keeps the record of them.
    m_reportedYears.clear();
    m_rows.clear();
    SetPopulated(false);
}

bool CTaxRatesCollection::Populate() {
    // Emptying first keeps a second read from doubling the rows. They stay in the order of the
    // query, unsorted, and GetTaxRatesDetail depends on ascending start dates.
    m_rows.clear();
    CTaxRatesDAQuery query;
    query.SetStart_date(0);
    query.ExecuteQuery(QUERY_FROM);
    for (const auto* record : query.ResultsOf<CTaxRates_DefaultDAO>()) {
        m_rows.push_back(counted_ptr(new CTaxRatesDetail));
        m_rows.back()->LoadFields(*record);
    }
    return true;
}

}  // namespace Dovu::BusinessRules::Taxation
