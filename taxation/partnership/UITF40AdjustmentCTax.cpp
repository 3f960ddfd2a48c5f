/*
 * Spreads a company's adjustment over the CTAPs of its periods of account, and moves the total and
 * the overrides to and from the stored record. The company owns the account periods, and each
 * period holds its CTAPs by value in a map. A second, flat numbering runs through the CTAPs of all
 * periods, for callers that work child by child. A period's amounts are summed from its CTAPs on
 * each request, so a changed CTAP shows at once. Periods and CTAPs must be added before
 * `Populate`, which fills in only those it finds.
 */
#include <taxation/core/BusinessObjectBase.h>
#include <taxation/partnership/UITF40AdjustmentCTax.h>
#include <taxation/platform/Amounts.h>

#include <algorithm>

namespace Dovu::BusinessRules::Taxation::BusinessTax {
namespace {

using CTAP = CUITF40AdjustmentCTAP;
using AccountPeriod = CUITF40AdjustmentAccountPeriod;
using Company = CUITF40AdjustmentCTax;

constexpr long kYearsOfThirds = 3;

}  // namespace

void CTAP::SetDefaultAmount(double amount) {
    // If `DaysFromTo` gives 181 and the year has 365 days, an amount of 1,000 becomes 495.89 and
    // is kept as 496. The dates and the days in the year must be set first: changing them later
    // does not rework the amount.
    const auto days = static_cast<double>(DaysFromTo(m_startDate, m_endDate));
    const double shareOfYear = m_numberOfDaysInYear > 0 ? days / m_numberOfDaysInYear : 0;
    CUITF40AdjustmentPeriod::SetDefaultAmount(NearestPound(shareOfYear * amount));
}

bool CTAP::AdjustmentTimeRemaining(CUITF40Adjustment* adjustment) {
    const int children = adjustment ? adjustment->GetNumberOfChildPeriods() : 0;
    for (int index = 1; index <= children; ++index) {
        const auto* first = dynamic_cast<const CTAP*>(adjustment->GetChildPeriod(index));
        // The first match in child order decides, even when later CTAPs also use `Rule10_2`.
        if (!first || first->GetRuleUsed() != Rule10_2) continue;
        // A start of 1 April 2005 gives a last day of 31 March 2008. A CTAP that ends on that very
        // day has no time remaining; one that ends a day earlier has.
        const qdt_DATE_VALUE lastDay = qdt_DATE_VALUE(first->m_startDate).add_year(kYearsOfThirds) - 1;
        return m_endDate < lastDay.day_number();
    }
    return false;
}

AccountPeriod::CUITF40AdjustmentAccountPeriod(const AccountPeriod& other)
    : CUITF40AdjustmentPeriod(other),
      m_startDate(other.m_startDate),
      m_endDate(other.m_endDate),
      m_periodRecNo(other.m_periodRecNo) {
    // The map starts out empty, so the count plus one is the next free number: CTAPs 2 and 5
    // become 1 and 2.
    for (const auto& [index, ctap] : other.m_ctaps) AddCTAP(GetNumberOfCTAPs() + 1, &ctap);
}

AccountPeriod* AccountPeriod::Create(const AccountPeriod& source) {
    return new AccountPeriod(source);
}

double AccountPeriod::GetDefaultAmount() {
    double sum = 0;
    for (auto& [index, ctap] : m_ctaps) sum += ctap.GetDefaultAmount();
    return sum;
}

bool AccountPeriod::GetUseOverride() {
    return std::ranges::any_of(m_ctaps, [](auto& entry) { return entry.second.GetUseOverride(); });
}

double AccountPeriod::GetOverrideAmount() {
    double sum = 0;
    for (auto& [index, ctap] : m_ctaps) sum += ctap.GetOverrideAmount();
    return sum;
}

CTAP* AccountPeriod::AddCTAP(int index, const CTAP* ctap) {
    // `try_emplace` leaves an existing entry untouched. The pointer stays good while other CTAPs
    // are added, because a map does not move its entries.
    return ctap ? &m_ctaps.try_emplace(index, *ctap).first->second : nullptr;
}

CTAP* AccountPeriod::AddCTAP(int index, long qarn1350CTAP, int daysInYear, long start, long end, UITF40Rule rule) {
    CTAP* ctap = GetCTAP(index);
    ctap->SetQarn1350CTAP(qarn1350CTAP);
    ctap->SetNumberOfDaysInYear(daysInYear);
    ctap->SetStartDate(start);
    ctap->SetEndDate(end);
    ctap->SetRuleUsed(rule);
    return ctap;
}

Company::CUITF40AdjustmentCTax(const Company& other) : CUITF40Adjustment(other) {
    CopyPeriods<AccountPeriod>(other);
}

const Company& Company::operator=(const Company& other) {
    CopyPeriods<AccountPeriod>(other);
    CUITF40Adjustment::operator=(other);
    return *this;
}

AccountPeriod* Company::AddAccountPeriod(long periodRecNo, long index, long start, long end, bool isRealPeriod) {
    AccountPeriod* period = GetPeriod(static_cast<int>(index));
    period->SetPeriodRecNo(periodRecNo);
    period->SetStartDate(start);
    period->SetEndDate(end);
    period->SetIsRealPeriod(isRealPeriod);
    return period;
}

bool Company::Populate() {
    return ReadInCurrentPractice([this] {
        CUITF40AdjustmentCorporationDAO record(GetReference());
        record.Read();
        SetTotalAdjustment(record.GetTotalAdjustment());
        for (AccountPeriod* period : AccountPeriods()) {
            for (auto& [index, ctap] : period->m_ctaps) {
                // The record finds an override by period record number and stored CTAP number, not
                // by map index, so both must be set before this runs.
                ctap.SetOverrideAmount(record.GetOverrideAmount(period->GetPeriodRecNo(), ctap.GetQarn1350CTAP()));
                ctap.SetUseOverride(record.GetIsOverridden(period->GetPeriodRecNo(), ctap.GetQarn1350CTAP()));
            }
        }
        return true;
    });
}

void Company::Queue(AccountPeriod& period, CUITF40AdjustmentCorporationDAO& record) {
    // Periods that are not real add nothing to the record, in a full save or a single-period one.
    if (!period.GetIsRealPeriod()) return;
    for (auto& [index, ctap] : period.m_ctaps) {
        record.AddCTAP(period.GetPeriodRecNo(), ctap.GetQarn1350CTAP(), ctap.GetUseOverride(),
                       ctap.GetOverrideAmount());
    }
}

bool Company::Persist() {
    return SaveInOwnPractice([this] {
        CUITF40AdjustmentCorporationDAO record(GetReference());
        record.SetTotalAdjustment(GetTotalAdjustment());
        for (AccountPeriod* period : AccountPeriods()) Queue(*period, record);
        return record.Update();
    });
}

bool Company::PersistAllCTAPsInPeriod(long index) {
    return SaveInOwnPractice([this, index] {
        CUITF40AdjustmentCorporationDAO record(GetReference());
        // An index without a period gets a new, empty one here, which has no CTAPs to queue.
        Queue(*GetPeriod(static_cast<int>(index)), record);
        return record.UpdatePeriodDataOnly();
    });
}

AccountPeriod* Company::GetPeriod(int index) {
    if (!m_periods.contains(index)) m_periods.emplace(index, std::make_unique<AccountPeriod>());
    // The cast relies on every entry being an account period, so nothing of another type may be
    // put into `m_periods`.
    return static_cast<AccountPeriod*>(m_periods.at(index).get());
}

std::vector<AccountPeriod*> Company::AccountPeriods() {
    std::vector<AccountPeriod*> periods;
    for (const auto& [index, period] : m_periods) periods.push_back(static_cast<AccountPeriod*>(period.get()));
    return periods;
}

// This list defines the child numbers. If the first period has two CTAPs and the second has one,
// child 3 is the second period's only CTAP. Adding a CTAP to an earlier period shifts the numbers
// after it, so a child number should not be kept across additions.
std::vector<CTAP*> Company::CTAPs() {
    std::vector<CTAP*> ctaps;
    for (AccountPeriod* period : AccountPeriods()) {
        for (auto& [index, ctap] : period->m_ctaps) ctaps.push_back(&ctap);
    }
    return ctaps;
}

CTAP* Company::GetChildPeriod(int index) {
    // The list is temporary, but its pointers lead to the CTAPs in the periods' maps and outlive
    // it.
    return index >= 1 ? HandleAt(CTAPs(), index - 1) : nullptr;
}

UITF40Rule Company::GetRuleByPeriod(int childIndex) {
    const CTAP* ctap = GetChildPeriod(childIndex);
    return ctap ? ctap->GetRuleUsed() : RuleNotUsed;
}

int Company::GetNumberOfChildPeriods() {
    return static_cast<int>(CTAPs().size());
}

// Unlike `GetPeriod`, this creates nothing. If two periods share a record number, the first one
// found is returned.
AccountPeriod* Company::GetPeriodByPeriodRecNo(long periodRecNo) {
    for (AccountPeriod* period : AccountPeriods()) {
        if (period->GetPeriodRecNo() == periodRecNo) return period;
    }
    return nullptr;
}

CTAP* Company::GetCTAP(long periodRecNo, long qarn1350CTAP) {
    AccountPeriod* period = GetPeriodByPeriodRecNo(periodRecNo);
    if (!period) return nullptr;
    for (auto& [index, ctap] : period->m_ctaps) {
        if (ctap.GetQarn1350CTAP() == qarn1350CTAP) return &ctap;
    }
    return nullptr;
}

cQSW_STRING Company::GetTotalUntaxedStatement(long periodRecNo) {
    const AccountPeriod* period = GetPeriodByPeriodRecNo(periodRecNo);
    return "Total untaxed at end of: " + (period ? period->GetString().str() : "");
}

bool Company::GetShowCTAPButtonForPeriod(int index) {
    // The test for the index comes first because `GetPeriod` would otherwise add a period merely
    // for being asked.
    return m_periods.contains(index) && GetPeriod(index)->GetNumberOfCTAPs() > 1;
}

}  // namespace Dovu::BusinessRules::Taxation::BusinessTax
