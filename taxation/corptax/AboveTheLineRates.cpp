#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/corptax/AboveTheLine.h>
#include <taxation/corptax/CompanyInformation.h>
#include <taxation/corptax/CorpTaxAccountPeriods.h>
#include <taxation/legislation/BusinessTaxLegislation.h>
#include <taxation/legislation/LegislationDates.h>
#include <taxation/legislation/LegislationValues.h>
#include <taxation/legislation/TaxRates.h>
#include <taxation/legislation/TaxYearHelpers.h>
#include <taxation/legislation/detail/Calendar.h>
#include <taxation/platform/Amounts.h>

#include <algorithm>
#include <cmath>

// The rates of the expenditure credit, and the notional corporation tax that is charged on it.

namespace Dovu::BusinessRules::Taxation {
namespace {

using Dates = CBusinessTaxLegislationDates;
using Values = CBusinessTaxLegislationValues;
using Expenditure = double (CAboveTheLine::*)() const;

constexpr double kPerCent = 100;

/// The type of company, on the return, that pays at the rate of income tax.
constexpr long kPaysIncomeTaxRate = 1;

constexpr double kMainRateBefore2017 = 0.2;
constexpr double kMainRateFrom2017 = 0.19;

constexpr Expenditure kPre2015 = &CAboveTheLine::GetPreApril2015QualifyingExpenditure;
constexpr Expenditure kPre2020 = &CAboveTheLine::GetPreApril2020QualifyingExpenditure;
constexpr Expenditure kPost2020 = &CAboveTheLine::GetPostApril2020QualifyingExpenditure;

struct CreditChange {
    DateId date;
    PercentageId rateBefore;
    PercentageId rateFrom;
    Expenditure spentBefore;
    Expenditure spentFrom;
};

constexpr CreditChange kCreditChanges[] = {
    {CT600_V3_STARTDATE, ABOVETHELINE10, ABOVETHELINE11, kPre2015, kPre2020},
    {ABOVETHELINECREDITRATECHANGE2018, ABOVETHELINE11, ABOVETHELINE12, kPre2015, kPre2020},
    {RDECRATECHANGE_2020, ABOVETHELINE12, ABOVETHELINE13, kPre2020, kPost2020},
    {RDECRATECHANGE_2023, ABOVETHELINE13, ABOVETHELINE20, kPre2020, kPost2020},
};

// Its "rate from" is the credit's first rate, which applied until 2015.
constexpr CreditChange kNoChange = {DATENOTSET, ABOVETHELINE13, ABOVETHELINE10, nullptr, nullptr};

const CreditChange& ChangeOn(DateId date) {
    const auto change = std::ranges::find(kCreditChanges, date, &CreditChange::date);
    return change == std::end(kCreditChanges) ? kNoChange : *change;
}

DateId StraddledChange(const CCorpTaxAccountPeriod& ctap) {
    return Broker::GetBusinessTaxLegislation()->GetDateIdIfPeriodStraddlesATLLegislationChange(
        qdt_DATE_VALUE(ctap.GetStartDate()), qdt_DATE_VALUE(ctap.GetEndDate()));
}

double RingFenceRate() {
    return Values::GetPercentage(ABOVETHELINE49);
}

/// The rate of the law, unless the trade is ring-fenced or the user has overridden it.
double RateThatApplies(bool ringFenced, bool overridden, double usersPerCent, double rateOfTheLaw) {
    if (ringFenced) return RingFenceRate();
    return overridden ? usersPerCent / kPerCent : rateOfTheLaw;
}

/// The share of the days from `start` to `end` that lie before `date`.
double ShareBefore(long date, long start, long end) {
    return static_cast<double>(date - start) / static_cast<double>(DaysFromTo(start, end));
}

}  // namespace

double CAboveTheLine::GetAboveTheLineTaxCreditPreLegislationChange(DateId change) const {
    return Values::GetPercentage(ChangeOn(change).rateBefore);
}

double CAboveTheLine::GetAboveTheLineTaxCreditPercentage(DateId change) const {
    return Values::GetPercentage(ChangeOn(change).rateFrom);
}

double CAboveTheLine::GetQualifyingExpenditurePreLegislationChangeDate(DateId change) const {
    const Expenditure spent = ChangeOn(change).spentBefore;
    return spent ? (this->*spent)() : 0;
}

double CAboveTheLine::GetQualifyingExpenditurePostLegislationChangeDate(DateId change) const {
    const Expenditure spent = ChangeOn(change).spentFrom;
    return spent ? (this->*spent)() : 0;
}

double CAboveTheLine::GetCalculatedTaxCreditPreLegislationChangeDate(DateId change) const {
    // Before a change, a stored rate of 49% marks a ring-fence trade just as the flag does.
    const bool ringFenced = m_RingFenceTradeFlag || m_StoredTaxCreditPercentage == RingFenceRate();
    return NotBelowZero(GetQualifyingExpenditurePreLegislationChangeDate(change)) *
           RateThatApplies(ringFenced, m_RdecRateOverrideFlag, m_RdecRatePreLegislationChangeDate,
                           GetAboveTheLineTaxCreditPreLegislationChange(change));
}

double CAboveTheLine::GetCalculatedTaxCreditPostLegislationChangeDate(DateId change) const {
    return NotBelowZero(GetQualifyingExpenditurePostLegislationChangeDate(change)) *
           RateThatApplies(m_RingFenceTradeFlag, m_RdecRateOverrideFlag, m_RdecRate,
                           GetAboveTheLineTaxCreditPercentage(change));
}

double CAboveTheLine::GetCalculatedTaxCreditPercentage() const {
    double rateOfTheLaw = 0;
    if (const auto ctap = GetCTAP()) {
        const qdt_DATE_VALUE start(ctap->GetStartDate());
        rateOfTheLaw = GetAboveTheLineTaxCreditPercentage(
            Broker::GetBusinessTaxLegislation()->GetATLLegislationChangeDateId(start));
    }
    return RateThatApplies(m_RingFenceTradeFlag, m_RdecRateOverrideFlag, m_RdecRate, rateOfTheLaw);
}

bool CAboveTheLine::IsCreditEnteredAsOneAmount() const {
    return m_WorkSubcontractedByLargeCompany > 0 || m_SubsidisedAndCappedWork > 0;
}

// An amount below 0 earns no credit: expenditure, in a CTAP that straddles no change as in one that does,
// and either part of a credit entered as one amount. Nor does a CTAP that ends before the credit began, for
// expenditure from 1 April 2013.
double CAboveTheLine::GetCalculatedTaxCredit() const {
    const auto ctap = GetCTAP();
    if (ctap && !Dates::DoesPeriodEndOnOrAfter(ABOVETHELINESTARTDATE, qdt_DATE_VALUE(ctap->GetEndDate()))) return 0;
    if (IsCreditEnteredAsOneAmount()) {
        return NotBelowZero(m_WorkSubcontractedByLargeCompany) + NotBelowZero(m_SubsidisedAndCappedWork);
    }
    if (!ctap) return 0;

    const DateId change = StraddledChange(*ctap);
    if (change == DATENOTSET) {
        return NotBelowZero(m_PreApril2020QualifyingExpenditure) * GetCalculatedTaxCreditPercentage();
    }
    return GetCalculatedTaxCreditPreLegislationChangeDate(change) +
           GetCalculatedTaxCreditPostLegislationChangeDate(change);
}

double CAboveTheLine::GetNetExpenditureCredit() const {
    if (m_NetExpenditureCreditOverrideFlag) return m_NetExpenditureCredit;
    if (!GetCTAP()) return 0;

    // Each charge is the credit at a rate of tax, so no credit asks for no rate.
    const double credit = GetCalculatedTaxCredit();
    const double charge = credit == 0 ? 0 : m_RingFenceTradeFlag ? GetRingFenceCharge() : GetMainRateCharge();
    return NotBelowZero(nqround(credit - charge + m_BfwdExpenditureCredit, 2, kRoundNearest));
}

counted_ptr<CCorpTaxAccountPeriod> CAboveTheLine::GetCTAP() const {
    return Broker::GetCorpTaxAccountPeriodCollection(GetClient(), GetPeriodRecNo())->GetCTAP(GetCTAPNo());
}

// The days before 1 April bear the rate of the CTAP's first day, and the others that of its last.
double CAboveTheLine::GetRingFenceCharge() const {
    const auto ctap = GetCTAP();
    const long start = ctap->GetStartDate(), end = ctap->GetEndDate();
    const qdt_DATE_VALUE first(start), last(end);
    const int year = first < FinancialYearStart(first.year()) ? first.year() : last.year();
    const long split = std::clamp(FinancialYearStart(year).day_number(), start, end + 1);
    return GetApportionedRingfencedTaxCreditAtTaxRate(*ctap, start, split - start) +
           GetApportionedRingfencedTaxCreditAtTaxRate(*ctap, end, DaysFromTo(split, end));
}

double CAboveTheLine::GetApportionedRingfencedTaxCreditAtTaxRate(const CCorpTaxAccountPeriod& ctap, long date,
                                                                 long days) const {
    if (days <= 0) return 0;
    return GetCalculatedTaxCredit() * (static_cast<double>(days) / ctap.GetDaysInPeriod()) *
           (Broker::GetTaxRates()->GetRate(date, CTRate::RingFencedMain) / kPerCent);
}

// Across 1 April 2017 the rates are weighted by the CTAP's own days, each to four places.
double CAboveTheLine::GetMainRateCharge() const {
    const auto ctap = GetCTAP();
    const long start = ctap->GetStartDate(), end = ctap->GetEndDate();
    if (!Dates::DoesPeriodStraddleDate(RAND_COPRTAX_2017, qdt_DATE_VALUE(start), qdt_DATE_VALUE(end))) {
        return GetApportionedTaxCredit(start, end);
    }

    const double before = ShareBefore(Dates::GetDate(RAND_COPRTAX_2017).day_number(), start, end);
    return GetCalculatedTaxCredit() * (nqround(before * kMainRateBefore2017, 4, kRoundNearest) +
                                       nqround((1 - before) * kMainRateFrom2017, 4, kRoundNearest));
}

double CAboveTheLine::GetApportionedTaxCredit(long start, long end) const {
    return Dates::DoesPeriodStraddleDate(RDECRATECHANGE_2023, qdt_DATE_VALUE(start), qdt_DATE_VALUE(end))
               ? GetCTChargeOnRDECForPeriodSpanningACTRateChangeAndRDECRateChangeOnSameDate()
               : GetCTChargeOnRDECForPeriodWithNoCTRateChange();
}

// On 1 April 2023 the rates of the credit and of corporation tax both changed. The credit takes its rates by
// the dates of the expenditure, but it is a receipt of the whole CTAP, whose profits fall into the two financial
// years by days: so it bears the two years' rates weighted by days, as in any other CTAP.
double CAboveTheLine::GetCTChargeOnRDECForPeriodSpanningACTRateChangeAndRDECRateChangeOnSameDate() const {
    return GetCTChargeOnRDECForPeriodWithNoCTRateChange();
}

// The whole credit bears one rate: that of the CTAP's financial year, or those of its two weighted by days.
double CAboveTheLine::GetCTChargeOnRDECForPeriodWithNoCTRateChange() const {
    const auto ctap = GetCTAP();
    const long start = ctap->GetStartDate(), end = ctap->GetEndDate();
    const auto [first, second] = GetFinancialYearRates(start, end);
    const long secondYearStart = TaxYearHelpers::get_tax_years(start, end).SecondYearStart;
    const double rate =
        secondYearStart == 0 ? first : std::lerp(second, first, ShareBefore(secondYearStart, start, end));
    return nqround(GetCalculatedTaxCredit() * rate, 2, kRoundUp);
}

std::pair<double, double> CAboveTheLine::GetFinancialYearRates(long start, long end) const {
    const auto years = TaxYearHelpers::get_tax_years(start, end);
    const auto company = Broker::GetCompanyInformation(GetClient(), GetPeriodRecNo(), GetCTAPNo());
    return {GetTaxRate(*company, years.FirstYearStart) / kPerCent,
            years.SecondYearStart == 0 ? 0 : GetTaxRate(*company, years.SecondYearStart) / kPerCent};
}

double CAboveTheLine::GetTaxRate(const CCompanyInformation& company, long date) {
    return Broker::GetTaxRates()->GetRate(
        date, company.GetCT600_CompInfo_CompanyType() == kPaysIncomeTaxRate ? CTRate::IncomeTax : CTRate::Main);
}

}  // namespace Dovu::BusinessRules::Taxation
