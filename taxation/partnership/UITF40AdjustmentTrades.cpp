/*
 * Spreads a trade's adjustment over six tax years, and stores the total, the first year and the
 * overrides of the first five years. Periods are made on demand by `GetPeriod`, which fixes each
 * one's tax year and rule at that moment. Reading and writing share one table of record accessors,
 * and each class supplies only the record that it is stored in. The queries by tax year look
 * through the six periods and work from their taxed amounts.
 */
#include <taxation/core/BusinessObjectBase.h>
#include <taxation/partnership/UITF40AdjustmentTrades.h>
#include <taxation/platform/NumberText.h>

#include <iterator>
#include <string>

namespace Dovu::BusinessRules::Taxation::BusinessTax {
namespace {

using Trades = CUITF40AdjustmentTrades;
using Record = CUITF40AdjustmentTradeBaseDAO;

// Position gives the rule, with year 1 first. The length of this table also sets the number of
// periods.
constexpr UITF40Rule kRuleOfYear[] = {Rule10_2,           Rule10_2,           Rule10_2,
                                      RuleThirdOrBalance, RuleThirdOrBalance, RuleFinalBalance};
constexpr long kFirstQualifyingYear = 2005;
constexpr long kLastQualifyingYear = 2012;
constexpr long kEstimatedBytes = 241;

/// Where the override of one year is stored.
struct StoredYear {
    int index;
    // Pointers to the record's accessors let one loop serve all stored years, both in reading and
    // in writing.
    bool (Record::*getInUse)() const;
    void (Record::*setInUse)(bool);
    double (Record::*getAmount)() const;
    void (Record::*setAmount)(double);
};

// `STORED_YEAR(3)` pairs index 3 with `GetYear3OverrideDefault` and its three companions. Year 6
// has no entry, so nothing set on it as an override is stored.
#define STORED_YEAR(n)                                                                 \
    StoredYear {                                                                       \
        n, &Record::GetYear##n##OverrideDefault, &Record::SetYear##n##OverrideDefault, \
            &Record::GetYear##n##OverrideAmount, &Record::SetYear##n##OverrideAmount   \
    }
constexpr StoredYear kStoredYears[] = {STORED_YEAR(1), STORED_YEAR(2), STORED_YEAR(3), STORED_YEAR(4), STORED_YEAR(5)};
#undef STORED_YEAR

class CUITF40AdjustmentTaxYear final : public CUITF40AdjustmentPeriod {
public:
    CUITF40AdjustmentTaxYear(long taxYear, UITF40Rule rule) : m_taxYear(taxYear) { SetRuleUsed(rule); }

    /// As in "2005-06".
    cQSW_STRING GetString() const override {
        const std::string year = std::to_string(m_taxYear);
        // 2006 gives "2005", a dash and "06". A year of fewer than four digits, such as an unset
        // 0, gets no ending, as `substr` could throw on so short a text.
        return std::to_string(m_taxYear - 1) + '-' + (year.size() >= 4 ? year.substr(2, 2) : "");
    }

    long GetID() const override { return m_taxYear; }

private:
    long m_taxYear;
};

}  // namespace

Trades::CUITF40AdjustmentTrades(const KOMA_INT_REF& client, double profit) : CUITF40Adjustment(client, profit) {
    SetFirstYearOfAdjustment(Trades::GetDefaultTaxYearForFirstRepayment());
}

Trades::CUITF40AdjustmentTrades(const Trades& other) : CUITF40Adjustment(other) {
    CopyPeriods<CUITF40AdjustmentTaxYear>(other);
}

Trades& Trades::operator=(const Trades& other) {
    CopyPeriods<CUITF40AdjustmentTaxYear>(other);
    CUITF40Adjustment::operator=(other);
    return *this;
}

Trades* Trades::Create(const KOMA_INT_REF& client, double profit) {
    // `make_unique` cannot reach the protected constructor. Holding the object here frees it if
    // `Populate` throws.
    std::unique_ptr<Trades> adjustment(new Trades(client, profit));
    adjustment->Populate();
    return adjustment.release();
}

Trades* Trades::Clone(const Trades& source) {
    return new Trades(source);
}

bool Trades::Persist() {
    return WriteTo(CUITF40AdjustmentPatnershipDAO(GetReference()));
}

bool Trades::Populate() {
    return ReadFrom(CUITF40AdjustmentPatnershipDAO(GetReference()));
}

bool Trades::ReadFrom(Record&& record) {
    return ReadInCurrentPractice([&] {
        if (!record.Read()) {
            // Having nothing stored is not a failure, so the result is still true.
            Reset();
            return true;
        }
        // The first year must be set before any period is made, because `GetPeriod` numbers from
        // it. Clearing then drops periods that carry older years: with 2007 read here, the loop
        // makes 2007 to 2011.
        SetFirstYearOfAdjustment(record.GetFirstYearOfAdjustment());
        SetTotalAdjustment(record.GetTotalAdjustment());
        m_periods.clear();
        for (const StoredYear& year : kStoredYears) {
            GetPeriod(year.index)->SetUseOverride((record.*year.getInUse)());
            GetPeriod(year.index)->SetOverrideAmount((record.*year.getAmount)());
        }
        // Runs last, so that it works on the total and the overrides just read.
        Compute();
        return true;
    });
}

bool Trades::WriteTo(Record&& record) {
    return SaveInOwnPractice([&] {
        record.SetFirstYearOfAdjustment(GetFirstYearOfAdjustment());
        record.SetTotalAdjustment(GetTotalAdjustment());
        // `GetPeriod` makes any year not yet asked for, so all five are written even if no caller
        // has touched them.
        for (const StoredYear& year : kStoredYears) {
            (record.*year.setInUse)(GetPeriod(year.index)->GetUseOverride());
            (record.*year.setAmount)(GetPeriod(year.index)->GetOverrideAmount());
        }
        return record.Update();
    });
}

CUITF40AdjustmentPeriod* Trades::GetPeriod(int index) {
    // The lookup adds an empty slot for a new index, and the slot is filled at once. With a first
    // year of 2006, index 3 becomes 2008. An index outside 1 to 6 also gets a period, with
    // `RuleNotUsed`.
    auto& period = m_periods[index];
    if (!period) {
        period =
            std::make_unique<CUITF40AdjustmentTaxYear>(GetFirstYearOfAdjustment() - 1 + index, GetRuleByPeriod(index));
    }
    return period.get();
}

UITF40Rule Trades::GetRuleByPeriod(int index) {
    return index >= 1 && index <= std::ssize(kRuleOfYear) ? kRuleOfYear[index - 1] : RuleNotUsed;
}

int Trades::GetNumberOfPeriods() const {
    // Counts the table and not `m_periods`, which holds only the periods made so far.
    return static_cast<int>(std::size(kRuleOfYear));
}

cQSW_STRING Trades::GetTotalUntaxedStatement(long taxYear) {
    return "Total untaxed at end of " + std::to_string(taxYear) + "  tax year";
}

long Trades::GetDefaultTaxYearForFirstRepayment() const {
    const qper_BAP first = GetPeriodContainingStartofUITF40Date();
    // A later end does not push the year further: a period that ends in tax year 2008 still gives
    // 2007. Without a valid period the year of issue stands.
    return first.is_valid() && first.ends_in_tax_year() > kTaxYearOfIssue ? kTaxYearOfIssue + 1 : kTaxYearOfIssue;
}

CUITF40AdjustmentPeriod* Trades::GetPeriodByTaxYear(long taxYear) {
    for (int index = 1; index <= GetNumberOfPeriods(); ++index) {
        if (GetPeriod(index)->GetID() == taxYear) return GetPeriod(index);
    }
    return nullptr;
}

double Trades::TotalUntaxedAtEndOfYearByTaxYear(long taxYear) {
    double untaxed = GetTotalAdjustment();
    for (int index = 1; index <= GetNumberOfPeriods(); ++index) {
        CUITF40AdjustmentPeriod* year = GetPeriod(index);
        // Both ends count. With a total of 6,000, a first year of 2006 and 1,000 taxed in each
        // year, 4,000 is left at the end of 2007. A year before the first leaves the whole total.
        if (year->GetID() >= GetFirstYearOfAdjustment() && year->GetID() <= taxYear) untaxed -= year->GetTaxedAmount();
    }
    return untaxed;
}

bool Trades::QualifiesForUITF40Adjustment(long taxYear) const {
    return taxYear >= kFirstQualifyingYear && taxYear <= kLastQualifyingYear &&
           PeriodPresentBeforePeriodContainingStartDate();
}

void Trades::GetUITF40QualifyingPeriod(long taxYear, qdt_DATE_VALUE& start, qdt_DATE_VALUE& end) const {
    const qper_BAP earlier = GetPeriodBeforePeriodContainingStartDate();
    if (!earlier.is_valid()) return;
    // If the earlier period ended on 30 June 2005, tax year 2008 moves the end by two years to 30
    // June 2007, and the start becomes 1 July 2006.
    end = qdt_DATE_VALUE(earlier.period_end_date()).add_year(taxYear - kTaxYearOfIssue);
    start = qdt_DATE_VALUE(end).add_year(-1).add_day(1);
}

cQSW_STRING Trades::GetAdditionalInformation(long taxYear, long split, double exPartnersAmount) {
    CUITF40AdjustmentPeriod* year = GetPeriodByTaxYear(taxYear);
    if (!year || !DataPresent()) return {};

    const double charged = year->GetTaxedAmount();
    std::string text = "UITF 40 adjustment: Total adjustment " + PoundsText(GetTotalAdjustment());
    text += ", total charged this year " + PoundsText(charged);
    if (split > 0) {
        // The current partners' part is what remains: 1,000 charged with 250 for ex partners
        // leaves 750.
        text += ", charged this year allocated to current partners " + PoundsText(charged - exPartnersAmount);
        text += ", charged this year allocated to ex partners " + PoundsText(exPartnersAmount);
    }
    // This year's charge is already taken off here, so the figure covers later years only.
    return text + ", to be charged in future years " + PoundsText(TotalUntaxedAtEndOfYearByTaxYear(taxYear));
}

long Trades::EstimatedMemoryUsed() const {
    return kEstimatedBytes;
}

bool CUITF40AdjustmentSoleTrader::Persist() {
    // The proprietor is part of the record's key, and `Populate` must use the same pair to find
    // what was saved here.
    return WriteTo(CUITF40AdjustmentSoleTraderDAO(GetReference(), m_proprietor));
}

bool CUITF40AdjustmentSoleTrader::Populate() {
    return ReadFrom(CUITF40AdjustmentSoleTraderDAO(GetReference(), m_proprietor));
}

}  // namespace Dovu::BusinessRules::Taxation::BusinessTax
