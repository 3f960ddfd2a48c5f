/*
 * Gives the host dates, rates, limits and wording that depend on days, a company type or plain
 * figures, never on a client or a Share. Table entries are looked up by id, while the rest comes
 * from calculators that are either created for the call or taken from the broker. The narrative
 * entry points first run a calculation, drop its result, and then read the wording from the same
 * calculator, so that order must stay. A failure gives 0 or null, which GetFault tells from a real
 * result.
 */
#include <taxation/assets/AIALimitCalculation.h>
#include <taxation/assets/WDACalculation.h>
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/legislation/BusinessTaxLegislation.h>
#include <taxation/legislation/GroupCompanyText.h>
#include <taxation/legislation/HybridRateCalculation.h>
#include <taxation/legislation/LegislationDates.h>
#include <taxation/legislation/LegislationValues.h>
#include <taxation/managed/native/EntryPoint.h>
#include <taxation/partnership/SA800Calculation.h>

// The tables of the law, and the calculators. Each call has a calculator of its own, so that a narrative
// holds one working only.

namespace Dovu::BusinessRules::Taxation::ManagedWrapper {
namespace {

using AIA = CAIALimitCalculation;

// The caller passes its own calculator, so that GetAIANarrative can read the working from it
// afterwards. The start day fills two of the arguments.
double WholePeriodLimit(AIA& aia, int companyType, Day start, Day end) {
    return aia.GetAIALimit(companyType, ToNative(start), ToNative(start), ToNative(end));
}

double PoolRate(RateChangeType (CWDACalculation::*typeFor)(int) const, Day start, Day end, int companyType) {
    const auto wda = Broker::GetWDACalculation();
    // The general and special rates differ only in typeFor, the member that turns the company type
    // into a rate change type. The parentheses around *wda.*typeFor are needed because a call
    // binds tighter than the member pointer operator.
    return wda->GetWDARate(ToNative(start), ToNative(end), (*wda.*typeFor)(companyType), companyType, false, false);
}

}  // namespace

// The tables

DOVU_ENTRY(Day, GetLegislationDate, DateId id) {
    // A result of 0 without a fault means no date; a day outside the calendar is a fault.
    return Guarded([&] { return CBusinessTaxLegislationDates::GetDate(id); });
}

DOVU_ENTRY(double, GetLegislationValue, MoneyId id) {
    return Guarded([&] { return CBusinessTaxLegislationValues::GetValue(id); });
}

DOVU_ENTRY(double, GetLegislationPercentage, PercentageId id) {
    return Guarded([&] { return CBusinessTaxLegislationValues::GetPercentage(id); });
}

DOVU_ENTRY(std::int32_t, GetLegislationNumber, NumberId id) {
    return Guarded([&] { return CBusinessTaxLegislationValues::GetNumber(id); });
}

// The annual investment allowance

DOVU_ENTRY(double, GetAIALimit, std::int32_t companyType, Day start, Day end) {
    // The calculator lives until the end of this expression, so its working is gone when the limit
    // is returned.
    return Guarded([&] { return WholePeriodLimit(*AIA::Create(), companyType, start, end); });
}

// Name serves both as the entry point's name and as the member called: GetAIALimitFY1 gives
// dovu_GetAIALimitFY1. The periodLimit is the caller's and is passed on as it stands.
#define DOVU_AIA_LIMIT(Name)                                                                                           \
    DOVU_ENTRY(double, Name, std::int32_t companyType, Day start, Day end, double periodLimit) {                       \
        return Guarded([&] { return AIA::Create()->Name(companyType, ToNative(start), ToNative(end), periodLimit); }); \
    }
DOVU_AIA_LIMIT(GetAIALimitFY1)
DOVU_AIA_LIMIT(GetAIALimitFY2)
DOVU_AIA_LIMIT(GetAIALimitFY3)

DOVU_ENTRY(Text, GetAIANarrative, std::int32_t companyType, Day start, Day end) {
    return Guarded([&] {
        const auto aia = AIA::Create();
        // Run for the working that it leaves in the calculator; the limit itself is not needed.
        WholePeriodLimit(*aia, companyType, start, end);
        return aia->GetCalculationNarrative();
    });
}

// Rates

DOVU_ENTRY(double, GetGeneralWDARate, Day start, Day end, std::int32_t companyType) {
    return Guarded([&] { return PoolRate(&CWDACalculation::GetGeneralRateChangeType, start, end, companyType); });
}

DOVU_ENTRY(double, GetSpecialWDARate, Day start, Day end, std::int32_t companyType) {
    return Guarded([&] { return PoolRate(&CWDACalculation::GetSpecialRateChangeType, start, end, companyType); });
}

DOVU_ENTRY(double, GetStructuresAndBuildingsWDARate, Day start, Day end, std::int32_t companyType, bool freeport) {
    return Guarded([&] {
        const auto wda = Broker::GetWDACalculation();
        return wda->GetStructuresAndBuildingsWDARate(ToNative(start), ToNative(end), companyType, freeport);
    });
}

DOVU_ENTRY(double, GetRDACorporationTaxRate, Day start, Day end) {
    return Guarded(
        [&] { return Broker::GetCTRateCalculation()->CalculateCTRateForPeriod(ToNative(start), ToNative(end)); });
}

DOVU_ENTRY(double, GetRDApportionedRate, Day start, Day end) {
    return Guarded([&] {
        const auto hybrid = Broker::GetHybridRateCalculation();
        // CalculateHybridRate takes no arguments, so the period, rate and company type must be set
        // here first, on the same object.
        hybrid->Initialise(ToNative(start), ToNative(end), RAndDCorpTaxRateForStep2Restriction,
                           CompanyType::LimitedCompany, false, false);
        return hybrid->CalculateHybridRate();
    });
}

// Wording

DOVU_ENTRY(Text, GetSA800CalculationNarrative, Day start, Day end, std::int32_t taxYear, double turnover,
           double otherIncome) {
    return Guarded([&] {
        // The factor is worked out from day numbers, while the turnover test below takes dates.
        // The same first and last day fill both pairs of arguments.
        const long first = ToNative(start).day_number(), last = ToNative(end).day_number();
        const double factor = CBusinessTaxLegislation::Create()->CalculateTradingPeriodFactor(
            taxYear, CompanyType::LimitedCompany, first, last, first, last, 0);
        const auto test = CSA800Calculation::Create();
        // The answer is dropped, since only the narrative that the test leaves behind is returned.
        test->IsTurnoverBelowLimit(ToNative(start), ToNative(end), taxYear, factor, turnover, otherIncome, true);
        return test->GetBelowLimitNarrative();
    });
}

DOVU_ENTRY(Text, GetGroupText, Day start, Day end) {
    return Guarded([&] { return CGroupCompanyText::Create(ToNative(start), ToNative(end))->GetGroupCompaniesText(); });
}

}  // namespace Dovu::BusinessRules::Taxation::ManagedWrapper
