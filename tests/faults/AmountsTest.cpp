#include <taxation/assets/AssetCollection.h>
#include <taxation/corptax/AboveTheLine.h>
#include <taxation/loans/CorpLoansCollection.h>
#include <taxation/partnership/UITF40AdjustmentTrades.h>
#include <taxation/platform/records/TaxRatesRecords.h>

#include <tests/faults/Saves.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>

namespace Dovu::BusinessRules::Taxation {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

/// The day after 31 December 9999.
constexpr long kPastTheCalendar = qb_builddate(31, 12, 9999) + 1;

/// The same objects, given another value, each time; so a second call is a retry.
using Entering = std::function<bool(double)>;

/// A value that no return holds, whichever page it is entered on; and the column that the report names.
struct Entry {
    const char* name;
    /// Makes the objects, and gives what enters the value in them and saves.
    std::function<Entering(const Practice&)> prepare;
    const char* column;
};

Entering OnANewAsset(const Practice& p, const std::function<void(CAsset&, double)>& enter) {
    const auto assets = Broker::GetAssetCollection(p.company, p.kStart, p.kEnd, false);
    const auto asset = CAsset::Create(CompanyType::LimitedCompany, p.company);
    asset->SetGroup(523);
    asset->SetAssetNo(assets->GetNextFreeAssetNumber(523));
    asset->SetPurchase_date(Date(1, 3, 2022));
    assets->Add(asset);
    return [=](double value) {
        enter(*asset, value);
        return assets->EnsurePersisted();
    };
}

/// Two lines, as two participants' loans of 1.7e308 each once summed to infinity.
Entering OnTwoLoans(const Practice& p, const std::function<void(CCorpLoanParticipant&, double)>& enter) {
    const auto page = Broker::GetCorpLoan(p.company, p.period, CTAP_SECOND);
    const auto first = page->GetOtherParticipants()->AddNewItem();
    const auto second = page->GetOtherParticipants()->AddNewItem();
    return [=](double value) {
        enter(*first, value);
        enter(*second, value);
        return page->EnsurePersisted();
    };
}

const Entry kAmounts[] = {
    {"a loan to a participant",
     [](const Practice& p) {
         return OnTwoLoans(p, [](CCorpLoanParticipant& line, double amount) { line.SetLoanOutstanding(amount); });
     },
     "Corporations_CT600_A_LOAN_Participant.CT600_A_Loan_Participant_LoanOutstanding of the record"},
    {"the price of an asset",
     [](const Practice& p) { return OnANewAsset(p, [](CAsset& asset, double amount) { asset.SetPrice(amount); }); },
     "FixedAsset_asset.Price of the record"},
    {"R&D expenditure",
     [](const Practice& p) -> Entering {
         const auto page = Broker::GetAboveTheLine(p.company, p.period, CTAP_FIRST, 0);
         return [page](double amount) {
             page->SetPostApril2020QualifyingExpenditure(amount);
             return page->EnsurePersisted();
         };
     },
     ".PostApril2020QualifyingExpenditure of the record"},
    {"a UITF40 total",
     [](const Practice& p) -> Entering {
         const auto adjustment = Broker::GetTradesUITF40(p.firm);
         return [adjustment](double amount) {
             adjustment->SetTotalAdjustment(amount);
             return adjustment->Persist();
         };
     },
     "UITF40AdjustmentPatnership.TotalAdjustment of the record"},
};

/// A day that is no date of the calendar, entered where a day is stored.
const Entry kDays[] = {
    {"the purchase of an asset",
     [](const Practice& p) {
         return OnANewAsset(
             p, [](CAsset& asset, double day) { asset.SetPurchase_date(qdt_DATE_VALUE(static_cast<long>(day))); });
     },
     "FixedAsset_asset.Purchase_date of the record"},
    {"the disposal of an asset",
     [](const Practice& p) {
         return OnANewAsset(
             p, [](CAsset& asset, double day) { asset.SetDisposal_date(qdt_DATE_VALUE(static_cast<long>(day))); });
     },
     "FixedAsset_asset.Disposal_date of the record"},
    {"a repayment",
     [](const Practice& p) {
         return OnTwoLoans(p, [](CCorpLoanParticipant& line, double day) {
             line.SetLoanOutstanding(1'000);
             line.SetRepaymentWithin9Months(CCorpLoanRepayment(100, 0, static_cast<long>(day)));
         });
     },
     "Corporations_CT600_A_LOAN_Participant.CT600_A_Loan_Participant_RepaidWithin9MonthDate of the record"},
    {"a posting",
     [](const Practice& p) -> Entering {
         return [p](double day) {
             return AddPosting({p.company, p.person, {727, 2}, static_cast<long>(day), 500}) != 0;
         };
     },
     "LedgerPosting.date of the record"},
    {"the start of an involvement",
     [](const Practice& p) -> Entering {
         return [p](double day) { return AddInvolvement({p.company, p.person, static_cast<long>(day)}) != 0; };
     },
     "Involvements_Default.Date_started of the record"},
};

class StoredValuesTest : public TaxationTest {
protected:
    StoredValuesTest() {
        for (const auto& [year, rate] : {std::pair(2021, 19), {2023, 25}}) {
            CTaxRates_DefaultDAO rates;
            rates.SetStart_date(Day(1, 4, year));
            rates.SetMain_ctax(rate);
            EXPECT_TRUE(rates.Update());
        }
    }

    /// Expects each entry to refuse each value with a report naming its column, and then to store `sound`.
    void ExpectRefused(std::span<const Entry> entries, std::initializer_list<double> values, double sound) {
        for (const Entry& entry : entries) {
            for (const double value : values) {
                Restart();
                const Entering enter = entry.prepare(practice);
                EXPECT_FALSE(enter(value)) << entry.name << ' ' << value;
                EXPECT_THAT(TakeReports(), ElementsAre(Field(&ErrorReport::message, HasSubstr(entry.column))))
                    << entry.name << ' ' << value;
                EXPECT_TRUE(enter(sound)) << "the retry of " << entry.name << ' ' << value;
                EXPECT_THAT(TakeReports(), IsEmpty());
            }
        }
    }

    const Practice practice;
};

// 2^53 pennies, 90,071,992,547,409.92 pounds, is where a double no longer holds every penny.
TEST_F(StoredValuesTest, NoAmountIsStoredThatIsNotFiniteOrNotToThePenny) {
    const double kPennyBound = std::ldexp(1, 53) / 100;
    ExpectRefused(kAmounts, {HUGE_VAL, -HUGE_VAL, std::nan(""), 1.7e308, kPennyBound, -kPennyBound}, 1'234);
    Restart();
    EXPECT_EQ(
        Sql("SELECT DISTINCT CT600_A_Loan_Participant_LoanOutstanding FROM Corporations_CT600_A_LOAN_Participant"),
        "1234.0");
    EXPECT_EQ(Sql("SELECT DISTINCT Price FROM FixedAsset_asset"), "1234.0");
    EXPECT_EQ(Sql("SELECT DISTINCT TotalAdjustment FROM UITF40AdjustmentPatnership"), "1234.0");
}

// An amount of 12.345 is held as it is: only amounts past exact pennies are refused, and the report shows the
// figure whole, not rounded to a few digits.
TEST_F(StoredValuesTest, AnAmountPastExactPenniesIsReportedWhole) {
    const auto priced = [&](double price) {
        return OnANewAsset(practice, [](CAsset& asset, double amount) { asset.SetPrice(amount); })(price);
    };
    EXPECT_TRUE(priced(12.345));
    EXPECT_EQ(Sql("SELECT Price FROM FixedAsset_asset"), "12.345");
    EXPECT_FALSE(priced(90'071'992'547'410));
    EXPECT_THAT(TakeReports(),
                ElementsAre(Field(&ErrorReport::message,
                                  HasSubstr(" is 90071992547410, past the largest amount held to the penny"))));
}

// The largest whole pound below the bound is stored; a CO2 figure of the largest double means that none is set,
// and it and a large exchange rate stay, since they are no money.
TEST_F(StoredValuesTest, WhatIsNotMoneyAndAmountsBelowTheBoundAreStored) {
    const auto loans = Broker::GetCorpLoan(practice.company, practice.period, CTAP_SECOND);
    loans->GetOtherParticipants()->AddNewItem()->SetLoanOutstanding(90'071'992'547'409);
    EXPECT_TRUE(loans->EnsurePersisted());
    const Entering asset = OnANewAsset(practice, [](CAsset& asset, double) {
        asset.SetCO2EmissionValue(DBL_MAX);
        asset.SetPurchase_ExchangeRate(1e300);
    });
    EXPECT_TRUE(asset(0));

    Restart();
    const auto stored = Broker::GetAssetCollection(practice.company, practice.kStart, practice.kEnd, false);
    ASSERT_TRUE(stored->IsPopulated());
    EXPECT_EQ(stored->GetAsset(0)->GetCO2EmissionsValue(), DBL_MAX);
    EXPECT_EQ(Broker::GetCorpLoan(practice.company, practice.period, CTAP_SECOND)
                  ->GetCorpLoansTotals()
                  .GetTotalLoanOutstanding(LOAN_TOTAL_WHOLE),
              90'071'992'547'409);
}

TEST_F(StoredValuesTest, NoDayIsStoredThatIsNoDateOfTheCalendar) {
    ExpectRefused(kDays, {-1, kPastTheCalendar, 2'958'466, 2'147'483'647}, Day(1, 6, 2022));
}

TEST_F(StoredValuesTest, APostingNeedsADate) {
    EXPECT_EQ(AddPosting({practice.company, practice.person, {727, 2}, 0, 500}), 0);
    EXPECT_THAT(TakeReports(), ElementsAre(Field(&ErrorReport::message, HasSubstr("a posting needs a date"))));
    EXPECT_EQ(Sql("SELECT count(*) FROM LedgerPosting"), "0");
}

/// What a getter gave, and its save.
struct Read {
    bool populated, faulted;
    std::function<bool()> save;
};

Read ReadOf(const auto& page) {
    return {page->IsPopulated(), page->ReadFaulted(), [page] { return page->EnsurePersisted(); }};
}

// Another program stores what the library would refuse to: a new process reads no figure from such a record,
// and the report names the column that was stored, not one that the library works out from it. Once the value
// is mended, the page is read and saved again.
TEST_F(StoredValuesTest, AnAmountStoredOutsideTheRulesIsAFaultOfTheRead) {
    const Practice& p = practice;
    const struct {
        const char* table;
        const char* column;
        const char* stored;
        const char* fault;
        std::function<Read()> page;
    } kCases[] = {
        {"FixedAsset_asset", "Price", "1e999", "FixedAsset_asset.Price is not a finite amount",
         [&] { return ReadOf(Broker::GetAssetCollection(p.company, p.kStart, p.kEnd, false)); }},
        {"Corporations_AboveTheLine", "BfwdExpenditureCredit", "-1e999",
         "Corporations_AboveTheLine.BfwdExpenditureCredit is not a finite amount",
         [&] { return ReadOf(Broker::GetAboveTheLine(p.company, p.period, CTAP_FIRST, 0)); }},
        {"Corporations_CT600_A_LOAN_Participant", "CT600_A_Loan_Participant_LoanOutstanding", "1.7e308",
         "CT600_A_Loan_Participant_LoanOutstanding is 1.7e+308, past the largest amount held to the penny",
         [&] { return ReadOf(Broker::GetCorpLoan(p.company, p.period, CTAP_SECOND)); }},
    };
    ASSERT_TRUE(OnANewAsset(p, [](CAsset& asset, double price) { asset.SetPrice(price); })(1'000));
    ASSERT_TRUE(OnTwoLoans(p, [](CCorpLoanParticipant& line, double loan) { line.SetLoanOutstanding(loan); })(1'000));
    const auto credit = Broker::GetAboveTheLine(p.company, p.period, CTAP_FIRST, 0);
    credit->SetBfwdExpenditureCredit(10);
    ASSERT_TRUE(credit->EnsurePersisted());

    for (const auto& c : kCases) {
        const std::string update = std::string("UPDATE ") + c.table + " SET " + c.column + " = ";
        Sql(update + c.stored);
        Restart();
        const Read unread = c.page();
        EXPECT_FALSE(unread.populated) << c.table;
        EXPECT_TRUE(unread.faulted) << c.table;
        EXPECT_THAT(TakeReports(), ElementsAre(Field(&ErrorReport::message, HasSubstr(c.fault)))) << c.table;
        EXPECT_FALSE(unread.save()) << c.table;
        TakeReports();

        Sql(update + "2000");
        Restart();
        const Read page = c.page();
        EXPECT_TRUE(page.populated) << c.table;
        EXPECT_TRUE(page.save()) << c.table;
        EXPECT_THAT(TakeReports(), IsEmpty()) << c.table;
    }
    // Two loans of 2,000 at 33.75%
    EXPECT_EQ(Broker::GetCorpLoan(p.company, p.period, CTAP_SECOND)->GetCorpLoansTotals().GetTaxDue(LOAN_TOTAL_WHOLE),
              1'350);
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
