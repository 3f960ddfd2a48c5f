// The smallest useful host: it enters a company and stores one figure of its return.

#include <taxation/Taxation.h>

#include <iostream>

using namespace Dovu::BusinessRules::Taxation;
using Broker = CTaxBusinessObjectBroker;

int main() {
    const KOMA_INT_REF company = AddBusiness({.name = "Harbour Ltd", .incorporated = qb_builddate(1, 1, 2023)});
    const long period = AddAccountPeriod(company, qb_builddate(30, 6, 2024));

    // Eighteen months of accounts make two corporation-tax accounting periods (CTAPs).
    const auto ctap = Broker::GetCorpTaxAccountPeriodCollection(company, period)->GetCTAP(CTAP_SECOND);
    if (!ctap) return 1;
    std::cout << ctap->GetCTAPStringRepresentation() << '\n';  // 01/01/2024 - 30/06/2024

    const auto page = Broker::GetGroupReliefValues(company, period, CTAP_SECOND);
    page->SetTradingLossMaxGR(41'000);
    return page->EnsurePersisted() ? 0 : 1;
}
