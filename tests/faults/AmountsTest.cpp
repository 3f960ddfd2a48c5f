#include <taxation/assets/AssetCollection.h>
#include <taxation/corptax/AboveTheLine.h>
#include <taxation/corptax/ExchangeRate.h>
#include <taxation/loans/CorpLoansCollection.h>
#include <taxation/partnership/UITF40AdjustmentTrades.h>
#include <taxation/platform/records/AssetRecords.h>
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

/// An exchange rate, entered where one is stored.
const Entry kExchangeRates[] = {
    {"the exchange rate of a CTAP",
     [](const Practice& p) -> Entering {
         const auto exchange = Broker::GetExchangeRate(p.company, p.period, CTAP_SECOND);
         return [exchange](double rate) {
             exchange->SetExchangeRate(rate);
             return exchange->EnsurePersisted();
         };
     },
     "Corporations_ExchangeRate.ExchangeRate_ConversionRate of the record"},
    {"the exchange rate of an asset's purchase",
     [](const Practice& p) {
         return OnANewAsset(p, [](CAsset& asset, double rate) { asset.SetPurchase_ExchangeRate(rate); });
     },
     "FixedAsset_asset.Purchase_Exchange_Rate of the record"},
};

Entering OnTheRatesOf2022(void (CTaxRates_DefaultDAO::*set)(double)) {
    return [set](double rate) {
        CTaxRates_DefaultDAO rates;
        rates.SetStart_date(Day(1, 4, 2022));
        (rates.*set)(rate);
        return rates.Update();
    };
}

/// A rate of the rates table, which is in per cent.
const Entry kTaxRates[] = {
    {"the main rate", [](const Practice&) { return OnTheRatesOf2022(&CTaxRates_DefaultDAO::SetMain_ctax); },
     "TaxRates_Default.Main_ctax of the record"},
    {"the small profits rate", [](const Practice&) { return OnTheRatesOf2022(&CTaxRates_DefaultDAO::SetSmall_ctax); },
     "TaxRates_Default.Small_ctax of the record"},
    {"the ring fence rate",
     [](const Practice&) { return OnTheRatesOf2022(&CTaxRates_DefaultDAO::SetRing_fenced_main); },
     "TaxRates_Default.Ring_fenced_main of the record"},
    {"the income tax rate", [](const Practice&) { return OnTheRatesOf2022(&CTaxRates_DefaultDAO::SetInc_tax); },
     "TaxRates_Default.Inc_tax of the record"},
};

Entering OnTheUsersRDECRates(const Practice& p, void (CAboveTheLine::*set)(double)) {
    const auto page = Broker::GetAboveTheLine(p.company, p.period, CTAP_FIRST, 0);
    page->SetRdecRateOverrideFlag(true);
    return [page, set](double rate) {
        ((*page).*set)(rate);
        return page->EnsurePersisted();
    };
}

/// Other rates in per cent: of an asset's private use, and the R&D credit's rate that the user enters. Private use
/// of 250% once made an allowance of 1,000 a charge of 1,500, and a credit rate of 1e300 an infinite credit.
const Entry kOtherPercentages[] = {
    {"the private use of an asset",
     [](const Practice&) -> Entering {
         return [](double rate) {
             CAssetPeriod_DefaultDAO record;
             record.SetChart_id("PLNT");
             record.SetGroup_no(523);
             record.SetAsset_no(1);
             record.SetPeriod_recno(1);
             record.SetPte(rate);
             return record.Update();
         };
     },
     "AssetPeriod_Default.Pte of the record"},
    {"the user's R&D credit rate",
     [](const Practice& p) { return OnTheUsersRDECRates(p, &CAboveTheLine::SetRdecRate); },
     "Corporations_AboveTheLine.RdecRate of the record"},
    {"the user's R&D credit rate before a change",
     [](const Practice& p) { return OnTheUsersRDECRates(p, &CAboveTheLine::SetRdecRatePreLegislationChangeDate); },
     "Corporations_AboveTheLine.RdecRatePreLegislationChangeDate of the record"},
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

// An exchange rate is units of a currency to the pound, from a millionth to a million, or 0 where none is entered;
// the rates of the rates table are per cent. A drawing of 10,000 at a rate of 1e-300 was once 1e304 pounds, and at
// 1e300 nothing; a rate of 0 keeps its meaning of no rate.
TEST_F(StoredValuesTest, NoRateIsStoredOutsideTheBoundsOfWhatItMeans) {
    ExpectRefused(kExchangeRates, {1e-300, 5e-324, 9.99e-7, 1.000001e6, 1e300, HUGE_VAL, -2, -HUGE_VAL, std::nan("")},
                  1.25);
    ExpectRefused(kTaxRates, {HUGE_VAL, 1e300, 250, 100.01, -25, -HUGE_VAL, std::nan("")}, 19);
    ExpectRefused(kOtherPercentages, {HUGE_VAL, 1e300, 250, 100.01, -25, std::nan("")}, 25);
    const struct {
        std::span<const Entry> entries;
        std::vector<double> bounds;
    } kBounds[] = {{kExchangeRates, {0, kLeastExchangeRate, kGreatestExchangeRate}},
                   {kTaxRates, {0, 100}},
                   {kOtherPercentages, {0, 100}}};
    for (const auto& [entries, bounds] : kBounds) {
        for (const Entry& entry : entries) {
            Restart();
            const Entering enter = entry.prepare(practice);
            for (const double bound : bounds) EXPECT_TRUE(enter(bound)) << entry.name << ' ' << bound;
        }
    }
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
// and it stays, since it is no money; so does the greatest exchange rate.
TEST_F(StoredValuesTest, WhatIsNotMoneyAndAmountsBelowTheBoundAreStored) {
    const auto loans = Broker::GetCorpLoan(practice.company, practice.period, CTAP_SECOND);
    loans->GetOtherParticipants()->AddNewItem()->SetLoanOutstanding(90'071'992'547'409);
    EXPECT_TRUE(loans->EnsurePersisted());
    const Entering asset = OnANewAsset(practice, [](CAsset& asset, double) {
        asset.SetCO2EmissionValue(DBL_MAX);
        asset.SetPurchase_ExchangeRate(kGreatestExchangeRate);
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

// Another program may make a table without the library's column types or key, and store in it what no column of
// the library holds: text, a blob or NULL in a number, a fraction in a day, one record twice. A new process
// reads no figure from such a table, and the report names the table, the column and the key.
TEST_F(StoredValuesTest, ATableThatAnotherProgramMadeIsReadOnlyAsItsColumnsHoldIt) {
    const Practice& p = practice;
    const auto assets = [&] { return ReadOf(Broker::GetAssetCollection(p.company, p.kStart, p.kEnd, false)); };
    const auto loans = [&] { return ReadOf(Broker::GetCorpLoan(p.company, p.period, CTAP_SECOND)); };
    const auto exchange = [&] { return ReadOf(Broker::GetExchangeRate(p.company, p.period, CTAP_SECOND)); };
    const struct {
        const char* table;
        const char* change;
        const char* fault;
        std::function<Read()> page;
    } kCases[] = {
        {"FixedAsset_asset", "UPDATE FixedAsset_asset SET Price = '12abc'",
         "FixedAsset_asset.Price holds text, not a number in the stored record (1, 2, \"PLNT\", 523, 1)", assets},
        {"FixedAsset_asset", "UPDATE FixedAsset_asset SET Price = NULL",
         "FixedAsset_asset.Price holds NULL, not a number", assets},
        {"FixedAsset_asset", "UPDATE FixedAsset_asset SET Price = x'31'",
         "FixedAsset_asset.Price holds a blob, not a number", assets},
        {"FixedAsset_asset", "UPDATE FixedAsset_asset SET Purchase_date = 2.5",
         "FixedAsset_asset.Purchase_date holds a real number, not a whole number", assets},
        {"FixedAsset_asset", "UPDATE FixedAsset_asset SET Purchase_date = 1e300",
         "FixedAsset_asset.Purchase_date holds a real number, not a whole number", assets},
        {"FixedAsset_asset", "INSERT INTO FixedAsset_asset SELECT * FROM FixedAsset_asset",
         "FixedAsset_asset holds the record (1, 2, \"PLNT\", 523, 1) more than once", assets},
        {"Corporations_CT600_A_LOAN_Participant",
         "UPDATE Corporations_CT600_A_LOAN_Participant SET CT600_A_Loan_Participant_LoanOutstanding = 'abc'",
         "Corporations_CT600_A_LOAN_Participant.CT600_A_Loan_Participant_LoanOutstanding holds text", loans},
        {"Corporations_CT600_A_LOAN_Participant",
         "INSERT INTO Corporations_CT600_A_LOAN_Participant SELECT * FROM Corporations_CT600_A_LOAN_Participant",
         "more than once, so it is not read", loans},
        {"Corporations_ExchangeRate", "UPDATE Corporations_ExchangeRate SET ExchangeRate_ConversionRate = 'abc'",
         "Corporations_ExchangeRate.ExchangeRate_ConversionRate holds text", exchange},
        {"Corporations_ExchangeRate", "UPDATE Corporations_ExchangeRate SET ExchangeRate_ConversionRate = '1e999'",
         "ExchangeRate_ConversionRate is not a finite rate", exchange},
        {"Corporations_ExchangeRate", "UPDATE Corporations_ExchangeRate SET ExchangeRate_ConversionRate = 1e-300",
         "ExchangeRate_ConversionRate is 1e-300, not an exchange rate from 1e-06 to 1e+06, nor 0 for none", exchange},
        {"Corporations_ExchangeRate", "UPDATE Corporations_ExchangeRate SET ExchangeRate_ConversionRate = 1e-300",
         "ExchangeRate_ConversionRate is 1e-300", loans},
    };
    ASSERT_NE(AddPosting({p.company, p.person, {727, 2}, Day(1, 2, 2023), 10'000}), 0);
    ASSERT_TRUE(OnANewAsset(p, [](CAsset& asset, double price) { asset.SetPrice(price); })(1'000));
    ASSERT_TRUE(OnTwoLoans(p, [](CCorpLoanParticipant& line, double loan) { line.SetLoanOutstanding(loan); })(1'000));
    ASSERT_TRUE(kExchangeRates[0].prepare(p)(1.25));
    for (const char* table :
         {"FixedAsset_asset", "Corporations_CT600_A_LOAN_Participant", "Corporations_ExchangeRate"}) {
        const std::string name = table;
        Sql("CREATE TABLE loose AS SELECT * FROM " + name + "; DROP TABLE " + name + "; ALTER TABLE loose RENAME TO " +
            name);
    }

    for (const auto& c : kCases) {
        const std::string table = c.table;
        Sql("CREATE TABLE kept AS SELECT * FROM " + table);
        Sql(c.change);
        Restart();
        const Read unread = c.page();
        EXPECT_FALSE(unread.populated) << c.change;
        EXPECT_TRUE(unread.faulted) << c.change;
        // A page that reads the record more than once reports each time.
        EXPECT_THAT(TakeReports(), testing::AllOf(testing::Not(IsEmpty()),
                                                  testing::Each(Field(&ErrorReport::message, HasSubstr(c.fault)))))
            << c.change;
        EXPECT_FALSE(unread.save()) << c.change;
        TakeReports();

        Sql("DELETE FROM " + table + "; INSERT INTO " + table + " SELECT * FROM kept; DROP TABLE kept");
        Restart();
        const Read page = c.page();
        EXPECT_TRUE(page.populated) << c.change;
        EXPECT_TRUE(page.save()) << c.change;
        EXPECT_THAT(TakeReports(), IsEmpty()) << c.change;
    }
    EXPECT_EQ(Broker::GetAssetCollection(p.company, p.kStart, p.kEnd, false)->GetNumberOfAssets(), 1);
    // The director's drawing of 10,000 at 1.25 to the pound, 8,000, and two loans of 1,000: 10,000 at 33.75%
    EXPECT_EQ(Broker::GetCorpLoan(p.company, p.period, CTAP_SECOND)->GetCorpLoansTotals().GetTaxDue(LOAN_TOTAL_WHOLE),
              3'375);
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
