#include <taxation/assets/AssetCollection.h>
#include <taxation/corptax/AboveTheLine.h>
#include <taxation/loans/CorpLoansCollection.h>
#include <taxation/partnership/UITF40AdjustmentTrades.h>
#include <taxation/platform/records/TaxRatesRecords.h>

#include <tests/faults/Saves.h>

#include <cmath>
#include <functional>
#include <string>

namespace Dovu::BusinessRules::Taxation {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

/// No return holds an amount without end or one that is no number, whichever page it is entered on.
struct Entry {
    const char* name;
    /// Enters the amount and saves; the column that the report names.
    std::function<bool(const Practice&, double)> save;
    const char* column;
};

const Entry kEntries[] = {
    {"a loan to a participant",
     [](const Practice& p, double amount) {
         const auto page = Broker::GetCorpLoan(p.company, p.period, CTAP_FIRST);
         page->GetOtherParticipants()->AddNewItem()->SetLoanOutstanding(amount);
         return page->EnsurePersisted();
     },
     "Corporations_CT600_A_LOAN_Participant.CT600_A_Loan_Participant_LoanOutstanding of the record"},
    {"the price of an asset",
     [](const Practice& p, double amount) {
         const auto assets = Broker::GetAssetCollection(p.company, p.kStart, p.kEnd, false);
         const auto asset = CAsset::Create(CompanyType::LimitedCompany, p.company);
         asset->SetGroup(523);
         asset->SetAssetNo(assets->GetNextFreeAssetNumber(523));
         asset->SetPrice(amount);
         assets->Add(asset);
         return assets->EnsurePersisted();
     },
     "FixedAsset_asset.Price of the record"},
    {"R&D expenditure",
     [](const Practice& p, double amount) {
         const auto page = Broker::GetAboveTheLine(p.company, p.period, CTAP_FIRST, 0);
         page->SetPostApril2020QualifyingExpenditure(amount);
         return page->EnsurePersisted();
     },
     ".PostApril2020QualifyingExpenditure of the record"},
    {"a UITF40 total",
     [](const Practice& p, double amount) {
         const auto adjustment = Broker::GetTradesUITF40(p.firm);
         adjustment->SetTotalAdjustment(amount);
         return adjustment->Persist();
     },
     "UITF40AdjustmentPatnership.TotalAdjustment of the record"},
};

using NotFiniteTest = TaxationTest;

TEST_F(NotFiniteTest, AnAmountThatIsNotFiniteIsNeverStored) {
    const Practice practice;
    for (const auto& [year, rate] : {std::pair(2021, 19), {2023, 25}}) {
        CTaxRates_DefaultDAO rates;
        rates.SetStart_date(Day(1, 4, year));
        rates.SetMain_ctax(rate);
        ASSERT_TRUE(rates.Update());
    }
    const std::string before = Sql("SELECT count(*) FROM sqlite_schema");
    for (const Entry& entry : kEntries) {
        for (const double amount : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
            Restart();
            EXPECT_FALSE(entry.save(practice, amount)) << entry.name << ' ' << amount;
            EXPECT_THAT(TakeReports(), ElementsAre(Field(&ErrorReport::message, HasSubstr(entry.column))))
                << entry.name << ' ' << amount;
        }
    }
    Restart();
    for (const auto* table :
         {"Corporations_CT600_A_LOAN_Participant", "FixedAsset_asset", "UITF40AdjustmentPatnership"}) {
        EXPECT_EQ(Sql(std::string("SELECT count(*) FROM ") + table), "0") << table;
    }
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
