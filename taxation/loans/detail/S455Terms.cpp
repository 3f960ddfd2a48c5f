#include <taxation/legislation/LegislationDates.h>
#include <taxation/legislation/LegislationValues.h>
#include <taxation/loans/detail/LoanAccess.h>
#include <taxation/loans/detail/S455Terms.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

using Dates = CBusinessTaxLegislationDates;
using Values = CBusinessTaxLegislationValues;

/// The rate is that of the tax year in which the loan is made: a CTAP that straddles the first day of a new
/// rate is split there, and one that starts on or after it has the new rate.
struct RateChange {
    DateId firstDay;
    PercentageId newRate;
};

constexpr PercentageId kFirstRate = CORPLOANTAXRATE_PRE_2016;

// In date order. Each rate is the dividend upper rate of the tax year, so each change falls on 6 April.
constexpr RateChange kRateChanges[] = {
    {CORPLOAN_2016_TAXRATE_STARTDATE, CORPLOANTAXRATE_FROM_2016},
    {CORPLOAN_2022_TAXRATE_STARTDATE, CORPLOANTAXRATE_FROM_2022},
};

S455Terms TermsBetween(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) {
    double rate = Values::GetPercentage(kFirstRate);
    for (const RateChange& change : kRateChanges) {
        const double newRate = Values::GetPercentage(change.newRate);
        if (Dates::DoesPeriodStraddleDate(change.firstDay, start, end)) {
            return {start, end, Dates::GetDate(change.firstDay), rate, newRate};
        }
        if (Dates::IsPeriodOnOrAfter(change.firstDay, start)) rate = newRate;
    }
    return {.start = start, .end = end, .splitDate = {}, .rate = rate};
}

}  // namespace

bool WasSplitOnATestOf1April2022(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) {
    return Dates::DoesPeriodStraddleDate(CORPLOAN_2022_TAXRATE_STRADDLEDATE, start, end) &&
           !Dates::DoesPeriodStraddleDate(CORPLOAN_2022_TAXRATE_STARTDATE, start, end);
}

S455Terms S455TermsOf(const CCTAPDataKey& key) {
    const auto ctap = FindCTAP(key);
    if (!ctap) return TermsBetween({}, {});
    return TermsBetween(qdt_DATE_VALUE(ctap->GetStartDate()), qdt_DATE_VALUE(ctap->GetEndDate()));
}

}  // namespace Dovu::BusinessRules::Taxation
