/*
 * Sets up the demo's company with its period of account, and stores and shows its group relief.
 * SetUpCompany has to run first, as the Company it returns holds the keys by which ShowGroupRelief
 * finds its page.
 */
#include "Demo.h"

namespace Demo {

Company SetUpCompany() {
    Company company;
    company.client = AddBusiness({
        .name = "Harbour Instruments Ltd",
        .companyType = CompanyType::LimitedCompany,
        .chart = "HARB",
        .incorporated = qb_builddate(1, 1, 2022),
    });
    // Only the end date is given. Counted from incorporation on 1 January 2022 the period has 18
    // months, which split into CTAPs of 365 and 181 days.
    company.period = AddAccountPeriod(company.client, qb_builddate(30, 6, 2023));
    Require(company.period != 0, "set up the company");

    Heading("Harbour Instruments Ltd: 18 months to 30 June 2023");
    const auto ctaps = Broker::GetCorpTaxAccountPeriodCollection(company.client, company.period);
    for (CCTAPEnumerationSupport number(CTAP_FIRST); const auto ctap = ctaps->GetCTAP(number.enumVal()); number++) {
        Line("Accounting period " + ctap->GetCTAPStringRepresentation(),
             std::to_string(ctap->GetDaysInPeriod()) + " days");
    }
    return company;
}

void ShowGroupRelief(const Company& company) {
    const auto page = Broker::GetGroupReliefValues(company.client, company.period, CTAP_FIRST);
    page->SetLossWithoutGroupRelief(48'250);
    page->SetTradingLossMaxGR(41'000);
    page->SetGroupReliefValuesCalculated(true);
    Require(page->EnsurePersisted(), "store the group relief");
    // Forces a read, so that the figures printed below come from the store and not from the
    // setters above.
    Require(page->EnsurePopulated(true), "read the group relief back");

    Heading("Group relief, first accounting period");
    Line("Loss before group relief", page->GetLossWithoutGroupRelief());
    Line("Trading loss available for surrender", page->GetTradingLossMaxGR());
}

}  // namespace Demo
