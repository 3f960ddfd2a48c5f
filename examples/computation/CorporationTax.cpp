/*
 * Shows two corporation tax computations: the research credit of the second CTAP and the trading
 * losses of the first. Both set their figures on an object from the broker, store it and print
 * what it works out.
 */
#include "Demo.h"

namespace Demo {
namespace {

// The rate starts on 1 April of `financialYear`. With 19% from 2017 and 25% from 2023, the second
// CTAP, January to June 2023, has 90 days at the first rate and 91 at the second.
void EnterMainRate(int financialYear, double perCent) {
    CTaxRates_DefaultDAO rates;
    rates.SetStart_date(qb_builddate(1, 4, financialYear));
    rates.SetMain_ctax(perCent);
    Require(rates.Update(), "enter a rate of corporation tax");
}

}  // namespace

void ShowResearchCredit(const Company& company) {
    EnterMainRate(2017, 19);
    EnterMainRate(2023, 25);

    const auto credit = Broker::GetAboveTheLine(company.client, company.period, CTAP_SECOND, 0);
    // Whatever year the setters name, these sums are shown below as spent before and from 1 April
    // 2023: 13% of 40,000 is 5,200, and 20% of 60,000 is 12,000.
    credit->SetPreApril2020QualifyingExpenditure(40'000);
    credit->SetPostApril2020QualifyingExpenditure(60'000);
    credit->SetPAYEAndClass1Liabilities(11'500);
    Require(credit->EnsurePersisted(), "store the expenditure credit");

    Heading("Research and development expenditure credit, second accounting period");
    Line("13% of 40,000 spent before 1 April 2023",
         credit->GetCalculatedTaxCreditPreLegislationChangeDate(RDECRATECHANGE_2023));
    Line("20% of 60,000 spent from that day",
         credit->GetCalculatedTaxCreditPostLegislationChangeDate(RDECRATECHANGE_2023));
    Line("Notional tax at 19% and 25%, by days", -credit->GetNotionalTaxExpenditureCredit());
    Line("Carried forward, above the PAYE cap", -credit->GetExpenditureCreditCarriedForward());
    Line("Payable", credit->GetConditionalPayableTaxCredit());
}

void ShowTradingLosses(const Company& company) {
    const auto ctap = Broker::GetCorpTaxAccountPeriodCollection(company.client, company.period)->GetCTAP(CTAP_FIRST);
    const auto losses = Broker::GetCorporationTradingLosses(company.client, company.period, CTAP_FIRST, 0);
    losses->SetLossesArisingInTheCTAP(48'250);
    losses->SetLessUtilizedAgainstTotalProfits(7'250);
    losses->SetSurrenderedToGroup(15'000);
    // Comes after the three figures are set and before the save. Of the 48,250 that arose, 7,250
    // and 15,000 are used, which leaves 26,000.
    losses->CalculateAmountToCarryForward(qdt_DATE_VALUE(ctap->GetStartDate()), qdt_DATE_VALUE(ctap->GetEndDate()));
    Require(losses->EnsurePersisted(), "store the trading losses");

    Heading("Trading losses, first accounting period");
    Line("Loss arising", losses->GetLossesArisingInTheCTAP());
    Line("Set against total profits", -losses->GetLessUtilizedAgainstTotalProfits());
    Line("Surrendered to the group", -losses->GetSurrenderedToGroup());
    Line("Carried forward", losses->GetAmountToCarryForward());
}

}  // namespace Demo
