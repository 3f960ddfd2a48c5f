/*
 * Spreads a one-off adjustment over child periods and guards its reading and saving. Compute
 * clears the defaults, then visits the children in order and picks a slice by each child's rule.
 * Every slice rests on what the earlier children are taxed, whether by default or by override, so
 * the order matters. The slices pass through SetSlice or SetFinalBalance, which hold them to what
 * is still untaxed. Reads and saves share a practice stamp, a fault flag and the stored images, by
 * which a save can be refused.
 */
#include <taxation/core/BusinessObjectBase.h>
#include <taxation/partnership/UITF40Adjustment.h>
#include <taxation/platform/Amounts.h>
#include <taxation/platform/Transaction.h>

#include <algorithm>

namespace Dovu::BusinessRules::Taxation::BusinessTax {
namespace {

using Period = CUITF40AdjustmentPeriod;

constexpr double kSlices = 3;
constexpr double kLowProfitsDivisor = 6;

// The amount is called through a member pointer, which still dispatches virtually, so a derived
// period's own version is the one summed.
double Sum(const std::vector<Period*>& periods, double (Period::*amount)()) {
    double sum = 0;
    for (Period* period : periods) sum += (period->*amount)();
    return sum;
}

double Lowest(double a, double b) {
    return nqdoubcmp(a, b) < 0 ? a : b;
}

}  // namespace

// A default of 100 overridden with 150 gives 50; overridden with 80 it gives 0, so a lower
// override never enlarges the later thirds.
double CUITF40AdjustmentPeriod::GetExcessAmount() {
    return NotBelowZero(GetTaxedAmount() - GetDefaultAmount());
}

CUITF40Adjustment::CUITF40Adjustment(const KOMA_INT_REF& client, double profit)
    : m_values{.client = client, .profitForThePeriod = profit} {}

// Only the values are copied. The periods of the target stay as they were until the derived class
// calls CopyPeriods.
CUITF40Adjustment& CUITF40Adjustment::operator=(const CUITF40Adjustment& other) {
    m_values = other.m_values;
    return *this;
}

// The stamp is renewed and the old images dropped before reading, so nothing from an earlier read
// survives a failed one. The fault flag then makes SaveInOwnPractice refuse until a read succeeds.
bool CUITF40Adjustment::ReadInCurrentPractice(const std::function<bool()>& read) {
    m_values.practice = PracticeStamp();
    m_values.stored.Forget();
    const RecordImages::Scope noted(m_values.stored);
    m_values.readFaulted = !GuardedRead(read);
    return !m_values.readFaulted;
}

bool CUITF40Adjustment::SaveInOwnPractice(const std::function<bool()>& write) const {
    // Both refusals stand inside the save and ahead of the write, so a refused adjustment writes
    // nothing.
    return Save([&] {
        RefuseIfReadFaulted(m_values.readFaulted);
        m_values.practice.RefuseIfOfAnotherPractice();
        const RecordImages::Scope noted(m_values.stored);
        return write();
    });
}

qper_BAP CUITF40Adjustment::GetPeriodContainingStartofUITF40Date() const {
    const auto client = static_cast<unsigned long>(GetReference().InternalId());
    const long date = m_UITF40AdjustmentAdoptedDateOfIssueStart.day_number();
    qper_BAP period;
    GuardedRead([&] { return qper_BAP_FCB().find_for_date(client, date, false, kAnnualPeriod, period); });
    return period;
}

qper_BAP CUITF40Adjustment::GetPeriodBeforePeriodContainingStartDate() const {
    const qper_BAP first = GetPeriodContainingStartofUITF40Date();
    qper_BAP previous;
    if (first.is_valid()) GuardedRead([&] { return qper_BAP_FCB().previous_period(first, previous); });
    return previous;
}

bool CUITF40Adjustment::PeriodPresentBeforePeriodContainingStartDate() const {
    return GetPeriodBeforePeriodContainingStartDate().is_valid();
}

// Children count from 1, so an index of 1 gives an empty list, and an index beyond the last child
// gives them all, which is how Children uses it.
std::vector<Period*> CUITF40Adjustment::ChildrenBefore(long childIndex) {
    std::vector<Period*> children;
    const int count = GetNumberOfChildPeriods();
    for (int index = 1; index < childIndex && index <= count; ++index) children.push_back(GetChildPeriod(index));
    return children;
}

double CUITF40Adjustment::GetTotalDefaultAllocated() {
    return Sum(Children(), &Period::GetDefaultAmount);
}

double CUITF40Adjustment::GetTotalPaymentsForAllPeriods() {
    return Sum(Children(), &Period::GetTaxedAmount);
}

double CUITF40Adjustment::GetPreviousPeriodsPaymentsTotalAdjustment(long childIndex) {
    return Sum(ChildrenBefore(childIndex), &Period::GetTaxedAmount);
}

bool CUITF40Adjustment::PreviousPeriodsPaymentsBelowTotalAdjustment(long childIndex) {
    return nqdoubcmp(GetPreviousPeriodsPaymentsTotalAdjustment(childIndex), GetTotalAdjustment()) < 0;
}

bool CUITF40Adjustment::PreviousPeriodsOverridden(int childIndex) {
    return std::ranges::any_of(ChildrenBefore(childIndex), &Period::GetUseOverride);
}

// This walks the periods shown, not the child periods, and an index past the last period stops at
// the last.
double CUITF40Adjustment::TotalUntaxedAtEndOfPeriod(long index) {
    double untaxed = GetTotalAdjustment();
    for (int i = 1; i <= index && i <= GetNumberOfPeriods(); ++i) untaxed -= GetPeriod(i)->GetTaxedAmount();
    return untaxed;
}

bool CUITF40Adjustment::DoTotalPaymentsExceedTotalAdjustment() {
    return nqdoubcmp(GetTotalPaymentsForAllPeriods(), GetTotalAdjustment()) > 0;
}

bool CUITF40Adjustment::ValidateOverrideAmount(double amount) const {
    return nqdoubcmp(amount, GetTotalAdjustment()) <= 0;
}

// With a profit of 6000 the limit is 1000: a slice of 1001 gives true, one of 1000 false. A
// missing child gives false.
bool CUITF40Adjustment::LowProfitsCheckForPeriod(long childIndex, double profit) {
    Period* child = GetChildPeriod(static_cast<int>(childIndex));
    return child && nqdoubcmp(profit / kLowProfitsDivisor, child->GetTaxedAmount()) < 0;
}

int CUITF40Adjustment::GetLastRule10_2PeriodIndex() {
    const std::vector<Period*> children = Children();
    const auto next = std::ranges::find_if(children, [](Period* child) { return child->GetRuleUsed() != Rule10_2; });
    // The offset from 0 of the first child outside the run equals the number, counted from 1, of
    // the last child inside it. Two Rule10_2 children followed by another rule give 2. If the
    // first child has another rule the result is 0, which matches no child.
    return next == children.end() ? -1 : static_cast<int>(next - children.begin());
}

bool CUITF40Adjustment::DataPresent() {
    return IsPositive(GetTotalAdjustment()) || GetFirstYearOfAdjustment() != GetDefaultTaxYearForFirstRepayment() ||
           std::ranges::any_of(Children(), &Period::DataPresent);
}

void CUITF40Adjustment::Compute() {
    const std::vector<Period*> children = Children();
    // All defaults are cleared before any is worked out, because ComputeThirdOrBalance subtracts
    // the defaults of every child, later ones included, and stale amounts there would shrink the
    // balance.
    for (Period* child : children) child->SetDefaultAmount(0);

    int index = 0;
    for (Period* child : children) {
        ++index;
        switch (child->GetRuleUsed()) {
            case RuleNotUsed:
                child->SetDefaultAmount(0);
                child->SetOverrideAmount(0);
                break;
            case RuleNoDefaultA:
            // The default stays at 0, but unlike RuleNotUsed the override amount is kept.
            case RuleNoDefaultB:
                break;
            case Rule10_2:
                ComputeThird(index);
                break;
            case RuleThirdOrBalance:
                ComputeThirdOrBalance(index);
                break;
            case RuleFinalBalance:
                ComputeLastPeriod(index);
                break;
        }
    }
}

double CUITF40Adjustment::UntaxedBefore(int childIndex) {
    return GetTotalAdjustment() - GetPreviousPeriodsPaymentsTotalAdjustment(childIndex);
}

// A trade or a company may elect to bring more than the default into charge in a period, and the later periods
// are then worked as if the original amount were less by the additional amount.
double CUITF40Adjustment::GetThirdOfTotalAdjustment(int childIndex) {
    // With a total of 9000 and a first child raised from 3000 to 4500, the excess is 1500 and the
    // later thirds are of 7500, so 2500. The second child takes 2500 and the third the 2000 still
    // untaxed.
    const double original = GetTotalAdjustment() - Sum(ChildrenBefore(childIndex), &Period::GetExcessAmount);
    return NearestPound(original / kSlices);
}

// A slice rounded to whole pounds, or scaled by its period's days, may pass what remains untaxed; the
// slices never charge more than the total, so the period then takes what remains.
void CUITF40Adjustment::SetSlice(int childIndex, double slice) {
    Period* child = GetChildPeriod(childIndex);
    child->SetDefaultAmount(slice);
    const double untaxed = UntaxedBefore(childIndex);
    // The default is read back because SetDefaultAmount is virtual and may store another figure
    // than the slice. SetFinalBalance is not virtual, so the capped amount goes in unaltered.
    if (nqdoubcmp(child->GetDefaultAmount(), untaxed) > 0) child->SetFinalBalance(untaxed);
}

void CUITF40Adjustment::ComputeThird(int childIndex) {
    if (!PreviousPeriodsPaymentsBelowTotalAdjustment(childIndex)) return;

    const double untaxed = UntaxedBefore(childIndex);
    // Taking the rest absorbs the rounding: a total of 10000 gives 3333, 3333 and then 3334. If
    // the run reaches the last child the index is -1, so no child takes the rest here.
    const bool takesTheRest = childIndex == GetLastRule10_2PeriodIndex() && !PreviousPeriodsOverridden(childIndex) &&
                              !GetChildPeriod(childIndex)->AdjustmentTimeRemaining(this);
    SetSlice(childIndex, takesTheRest ? untaxed : Lowest(untaxed, GetThirdOfTotalAdjustment(childIndex)));
}

void CUITF40Adjustment::ComputeThirdOrBalance(int childIndex) {
    if (!PreviousPeriodsPaymentsBelowTotalAdjustment(childIndex)) return;

    // Without an earlier override, this child's own default is still 0, so the subtraction leaves
    // what the other children have not been allocated. After an override the defaults no longer
    // show what was taxed, so the untaxed amount is used instead.
    const double slice = PreviousPeriodsOverridden(childIndex)
                             ? Lowest(UntaxedBefore(childIndex), GetThirdOfTotalAdjustment(childIndex))
                             : GetTotalAdjustment() - GetTotalDefaultAllocated();
    if (IsPositive(slice)) SetSlice(childIndex, slice);
}

// The period that carries the rule takes the balance, whatever periods that take no part follow it.
void CUITF40Adjustment::ComputeLastPeriod(int childIndex) {
    // If the earlier children already cover the total, the default stays at the 0 set by Compute.
    if (PreviousPeriodsPaymentsBelowTotalAdjustment(childIndex)) {
        GetChildPeriod(childIndex)->SetFinalBalance(UntaxedBefore(childIndex));
    }
}

// The client, the profit, the practice stamp and the stored images are left as they are.
void CUITF40Adjustment::Reset() {
    SetFirstYearOfAdjustment(GetDefaultTaxYearForFirstRepayment());
    SetTotalAdjustment(0);
    m_periods.clear();
}

}  // namespace Dovu::BusinessRules::Taxation::BusinessTax
