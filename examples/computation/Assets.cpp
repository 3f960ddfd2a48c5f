/*
 * Shows the company's fixed assets and the capital allowance limits and rates that apply to it.
 * ShowAssets reads a CSV register for the period of account, stores the result and prints the
 * collection it then asks the broker for. ShowCapitalAllowances goes through the CTAPs of that
 * period, because limit and rates are asked for by the dates of each.
 */
#include "Demo.h"

namespace Demo {
namespace {

// The literal is broken after \xA3 because a hex escape takes in every hex digit that follows, and
// would swallow the 84 of the price. Quotes protect the commas inside a field, and a doubled quote
// stands for one.
constexpr const char* kRegister =
    "Group,Description,Price,Purchase date,Supplier\n"
    "523,\"Lathe, 12\"\" swing\",\"\xA3"
    "84,500.00\",14/02/2022,Northern Tools\n"
    "523,Calibration rig,23750.40,3-Oct-22,Metrology Direct\n"
    "524,Office furniture,6120,09.01.2023,\n";

// Takes the rate as a fraction: 0.18 is shown as 18 per cent.
std::string PerCent(double rate) {
    return FixedText(rate * 100, 2) + '%';
}

}  // namespace

void ShowAssets(const Company& company) {
    const auto period = Broker::GetAccountPeriods(company.client)->GetAccountPeriod(company.period);
    const auto importer = Broker::GetAssetImportExport();
    const auto imported =
        importer->GetAssetCollectionFromCSV(company.client, period->GetStartDate(), period->GetEndDate(), kRegister);
    Require(importer->GetErrorString().empty(), "import the assets: " + importer->GetErrorString());
    Require(imported->EnsurePersisted(), "store the assets");

    Heading("Fixed assets, imported from CSV");
    const auto stored = Broker::GetAssetCollection(company.client, period->GetStartDate(), period->GetEndDate(), false);
    for (const auto& asset : *stored) {
        Line(asset->GetPurchase_date().string_value().str() + "  " + asset->GetDesc1(), asset->GetPrice());
    }
}

void ShowCapitalAllowances(const Company& company) {
    constexpr int kType = CompanyType::LimitedCompany;
    const auto wda = Broker::GetWDACalculation();
    const auto ctaps = Broker::GetCorpTaxAccountPeriodCollection(company.client, company.period);
    // The loop ends at the first number for which GetCTAP gives a null pointer.
    for (CCTAPEnumerationSupport number(CTAP_FIRST); const auto ctap = ctaps->GetCTAP(number.enumVal()); number++) {
        const qdt_DATE_VALUE start(ctap->GetStartDate()), end(ctap->GetEndDate());
        const auto aia = Broker::GetAIALimitCalculation();

        Heading("Capital allowances, " + ctap->GetCTAPStringRepresentation());
        Line("Annual investment allowance limit", aia->GetAIALimit(kType, start, start, end));
        Narrative(aia->GetCalculationNarrative());
        Line("Writing-down rate, general pool",
             PerCent(wda->GetWDARate(start, end, GeneralWDACorporations, kType, false, false)));
        Line("Writing-down rate, special-rate pool",
             PerCent(wda->GetWDARate(start, end, SpecialWDACorporations, kType, false, false)));
    }
}

}  // namespace Demo
