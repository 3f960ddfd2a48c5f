#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/platform/AccountingPeriods.h>
#include <taxation/platform/Date.h>
#include <taxation/platform/Identifiers.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// UITF Abstract 40 made businesses recognise revenue on unfinished service contracts. The one-off rise
// in profit, the adjustment, is taxed in slices over several periods. Amounts are in pounds.

namespace Dovu::BusinessRules::Taxation::BusinessTax {

/// How `Compute` finds a period's slice.
enum UITF40Rule : std::int32_t {
    RuleNotUsed = -1,    ///< No slice, and the override amount is set to 0.
    RuleNoDefaultA = 0,  ///< No slice unless the user gives one.
    RuleNoDefaultB = 1,  ///< The same.
    /// A third of the total, or what is untaxed if that is less. The last of the leading run of such periods
    /// takes all that is untaxed, unless an earlier period is overridden or it ends within the three years.
    Rule10_2 = 2,
    /// After an override, a third or what is untaxed if that is less; otherwise all that is not allocated.
    RuleThirdOrBalance = 3,
    RuleFinalBalance = 4,  ///< The period takes all that is untaxed before it.
};

class CUITF40Adjustment;

/// One period's slice: the computed default, and the amount that the user may put in its place.
class DOVU_API CUITF40AdjustmentPeriod {
public:
    virtual ~CUITF40AdjustmentPeriod() = default;

    /// The period's label.
    virtual cQSW_STRING GetString() const = 0;
    virtual long GetID() const = 0;

    virtual double GetDefaultAmount() { return m_defaultAmount; }
    virtual bool GetUseOverride() { return m_useOverride; }
    virtual double GetOverrideAmount() { return m_overrideAmount; }
    virtual double GetTaxedAmount() { return GetUseOverride() ? GetOverrideAmount() : GetDefaultAmount(); }
    /// How much more than the default is taxed; never negative.
    virtual double GetExcessAmount();

    virtual void SetDefaultAmount(double amount) { m_defaultAmount = amount; }
    /// The final balance is all that remains untaxed, as it stands: no period scales or rounds it.
    void SetFinalBalance(double amount) { m_defaultAmount = amount; }
    virtual void SetOverrideAmount(double amount) { m_overrideAmount = amount; }
    virtual void SetUseOverride(bool useOverride) { m_useOverride = useOverride; }

    virtual int GetNumberOfChildPeriods() const { return 1; }
    /// Whether the period ends before the adjustment's three years of thirds are over.
    virtual bool AdjustmentTimeRemaining(CUITF40Adjustment*) { return false; }
    virtual bool GetAllowOverride() const { return true; }

    /// A period that is not real takes its slice like any other, but a company stores nothing for it.
    virtual bool GetIsRealPeriod() const { return m_isRealPeriod; }
    virtual void SetIsRealPeriod(bool isRealPeriod) { m_isRealPeriod = isRealPeriod; }

    UITF40Rule GetRuleUsed() const { return m_ruleUsed; }
    void SetRuleUsed(UITF40Rule rule) { m_ruleUsed = rule; }

    bool DataPresent() { return GetUseOverride(); }

protected:
    CUITF40AdjustmentPeriod() = default;
    CUITF40AdjustmentPeriod(const CUITF40AdjustmentPeriod&) = default;
    CUITF40AdjustmentPeriod& operator=(const CUITF40AdjustmentPeriod&) = default;

private:
    double m_defaultAmount = 0;
    bool m_isRealPeriod = true;
    double m_overrideAmount = 0;
    bool m_useOverride = false;
    UITF40Rule m_ruleUsed = RuleNotUsed;
};

/// An adjustment and its spread.
///
/// It is shown by periods, and its slices belong to child periods; both are counted from 1. For a trade
/// both are the tax years, for a company they are its periods of account and their CTAPs. The adjustment
/// owns them: a pointer to one lasts until `Reset`, an assignment, or a trade's `Populate`.
///
/// An override above a child's default is an election to bring more into charge, for a trade and a company
/// alike: the thirds of the later children are then of the total less the additional amounts.
///
/// Call `Compute` after changing the total or an override. A storage fault is reported and never thrown.
/// An adjustment read or made before the data directory last changed is not saved until it is read
/// again: its client belongs to another practice. Nor is one whose last read failed.
class DOVU_API CUITF40Adjustment {
public:
    virtual ~CUITF40Adjustment() = default;

    /// Stores the total and the overrides.
    virtual bool Persist() = 0;
    /// Creates the period if there is none with this index.
    virtual CUITF40AdjustmentPeriod* GetPeriod(int index) = 0;
    virtual CUITF40AdjustmentPeriod* GetChildPeriod(int index) = 0;
    /// True also when nothing is stored; false when the store cannot be read.
    virtual bool Populate() = 0;
    virtual UITF40Rule GetRuleByPeriod(int childIndex) = 0;
    virtual int GetNumberOfPeriods() const = 0;
    virtual int GetNumberOfChildPeriods() = 0;

    // The wording and the controls of the host's screen.
    virtual cQSW_STRING GetPeriodColumnHeader() const = 0;
    virtual cQSW_STRING GetIndexColumnHeader() const = 0;
    virtual cQSW_STRING GetTotalTaxStatement() const = 0;
    virtual cQSW_STRING GetFirstForAdjustmentStatement() const = 0;
    virtual cQSW_STRING GetTotalUntaxedStatement(long periodID) = 0;
    virtual bool GetShowFirstYearRadioButtons() const = 0;
    virtual bool GetShowCTAPButtonForPeriod(int index) = 0;
    virtual long GetDefaultTaxYearForFirstRepayment() const = 0;
    virtual bool GetAllowsScreenReset() const = 0;
    virtual cQSW_STRING GetAdditionalInformation(long, long, long) { return {}; }

    /// The tax year of the first slice.
    long GetFirstYearOfAdjustment() const { return m_values.firstYearOfAdjustment; }
    void SetFirstYearOfAdjustment(long taxYear) { m_values.firstYearOfAdjustment = taxYear; }
    double GetTotalAdjustment() const { return m_values.totalAdjustment; }
    void SetTotalAdjustment(double total) { m_values.totalAdjustment = total; }
    const KOMA_INT_REF& GetReference() const { return m_values.client; }
    void SetReference(const KOMA_INT_REF& client) { m_values.client = client; }
    /// No calculation uses the profit.
    void SetProfitForThePeriod(const double& profit) { m_values.profitForThePeriod = profit; }

    /// The abstract applies to periods that end on or after this day.
    const qdt_DATE_VALUE& GetUITF40AdjustmentAdoptedDateOfIssueStart() const {
        return m_UITF40AdjustmentAdoptedDateOfIssueStart;
    }
    /// The client's annual period that contains that day, and the one before it; not valid if there is none.
    qper_BAP GetPeriodContainingStartofUITF40Date() const;
    qper_BAP GetPeriodBeforePeriodContainingStartDate() const;
    bool PeriodPresentBeforePeriodContainingStartDate() const;

    double GetTotalDefaultAllocated();
    double GetTotalPaymentsForAllPeriods();
    /// What is taxed in the children before this one.
    double GetPreviousPeriodsPaymentsTotalAdjustment(long childIndex);
    bool PreviousPeriodsPaymentsBelowTotalAdjustment(long childIndex);
    bool PreviousPeriodsOverridden(int childIndex);
    double TotalUntaxedAtEndOfPeriod(long index);
    bool DoTotalPaymentsExceedTotalAdjustment();
    /// An override may not exceed the total.
    bool ValidateOverrideAmount(double amount) const;
    /// Whether the child's slice is more than a sixth of the profit.
    bool LowProfitsCheckForPeriod(long childIndex, double profit);
    /// The number of children in the leading run of `Rule10_2`; -1 when no child follows that run.
    int GetLastRule10_2PeriodIndex();
    /// Whether there is a total above 0, an override, or a first year other than the default.
    bool DataPresent();

    /// Works out the default slice of every child. No default passes what is untaxed before its child.
    void Compute();
    /// Back to the default first year, a total of 0 and no periods. Nothing is stored.
    void Reset();

protected:
    CUITF40Adjustment() = default;
    CUITF40Adjustment(const KOMA_INT_REF& client, double profit);

    /// A copy has no periods until `CopyPeriods` gives it its own.
    CUITF40Adjustment(const CUITF40Adjustment& other) : m_values(other.m_values) {}
    CUITF40Adjustment& operator=(const CUITF40Adjustment& other);

    /// Runs `read` behind the barrier of `GuardedRead`; the adjustment then belongs to the practice now set.
    bool ReadInCurrentPractice(const std::function<bool()>& read);
    /// Runs `write` as one save, or refuses it with a report if the adjustment's last read failed or it
    /// belongs to another practice.
    bool SaveInOwnPractice(const std::function<bool()>& write) const;

    template <class Period>
    void CopyPeriods(const CUITF40Adjustment& other) {
        PeriodMap copies;
        for (const auto& [index, period] : other.m_periods) {
            copies[index] = std::make_unique<Period>(static_cast<const Period&>(*period));
        }
        m_periods = std::move(copies);
    }

    /// The tax year in which the abstract came into force.
    static constexpr long kTaxYearOfIssue = 2006;

    using PeriodMap = std::map<int, std::unique_ptr<CUITF40AdjustmentPeriod>>;
    PeriodMap m_periods;

private:
    struct Values {
        long firstYearOfAdjustment = 0;
        KOMA_INT_REF client;
        double profitForThePeriod = 0;
        double totalAdjustment = 0;
        PracticeStamp practice{};
        bool readFaulted = false;
        /// What the last read found and the saves since wrote, so that a save writes only what changed.
        mutable RecordImages stored{};
    };

    static constexpr qdt_DATE_VALUE m_UITF40AdjustmentAdoptedDateOfIssueStart{22, 6, 2005};

    std::vector<CUITF40AdjustmentPeriod*> ChildrenBefore(long childIndex);
    std::vector<CUITF40AdjustmentPeriod*> Children() { return ChildrenBefore(kLargestLong); }
    double UntaxedBefore(int childIndex);
    /// A third of the total, less what earlier children brought into charge by election; in whole pounds.
    double GetThirdOfTotalAdjustment(int childIndex);
    void SetSlice(int childIndex, double slice);
    void ComputeThird(int childIndex);
    void ComputeThirdOrBalance(int childIndex);
    void ComputeLastPeriod(int childIndex);

    Values m_values;
};

}  // namespace Dovu::BusinessRules::Taxation::BusinessTax
