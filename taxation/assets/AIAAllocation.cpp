/*
 * Shares out a period's AIA in six steps, one for each pool and limit period, against a running
 * total. `Initialise` stores the inputs; `Calculate` then clears the old claims, runs the steps in
 * one of two orders and works out the expenditure that got no AIA. Each step asks the broker's
 * limit calculation for its limit, holds its claim to that and to the period's limit, and hands
 * the raised total to the next. Some steps also read what earlier ones claimed, so their order
 * changes the result.
 */
#include <taxation/assets/AIAAllocation.h>
#include <taxation/assets/AIALimitCalculation.h>
#include <taxation/assets/detail/AllowanceLaw.h>
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/platform/Amounts.h>

#include <algorithm>

namespace Dovu::BusinessRules::Taxation {
namespace {

using Step = double (CAIAAllocation::*)(double periodLimit, double used);

// Both orders take the special pool's steps before the general pool's, because `ClaimGeneral`
// takes the special claim of the same limit period off its room. Here FY2 also comes before FY1,
// whose steps pass on what FY2 has claimed.
constexpr Step kAfterARise[] = {
    &CAIAAllocation::AllocateSpecialPoolFY3, &CAIAAllocation::AllocateSpecialPoolFY2,
    &CAIAAllocation::AllocateSpecialPoolFY1, &CAIAAllocation::AllocateGeneralPoolFY3,
    &CAIAAllocation::AllocateGeneralPoolFY2, &CAIAAllocation::AllocateGeneralPoolFY1,
};
constexpr Step kAfterAFall[] = {
    &CAIAAllocation::AllocateSpecialPoolFY1, &CAIAAllocation::AllocateSpecialPoolFY2,
    &CAIAAllocation::AllocateSpecialPoolFY3, &CAIAAllocation::AllocateGeneralPoolFY1,
    &CAIAAllocation::AllocateGeneralPoolFY2, &CAIAAllocation::AllocateGeneralPoolFY3,
};

counted_ptr<CAIALimitCalculation> Limits() {
    return Broker::GetAIALimitCalculation();
}

}  // namespace

counted_ptr<CAIAAllocation> CAIAAllocation::Create() {
    return counted_ptr(new CAIAAllocation);
}

// The results of an earlier run stay readable until `Calculate` replaces them. The amounts are all
// doubles, in groups of FY1, FY2 and FY3, so two swapped arguments would still compile.
void CAIAAllocation::Initialise(int companyType, long periodStart, long periodEnd, double specialFY1AlreadyClaimed,
                                double specialFY2AlreadyClaimed, double specialFY3AlreadyClaimed,
                                double generalFY1AlreadyClaimed, double generalFY2AlreadyClaimed,
                                double generalFY3AlreadyClaimed, double specialFY1, double specialFY2,
                                double specialFY3, double generalFY1, double generalFY2, double generalFY3,
                                double fya40FY1, double fya40FY2, double fya40FY3, bool overridden,
                                double overrideLimit) {
    m_companyType = companyType;
    m_start = qdt_DATE_VALUE(periodStart);
    m_end = qdt_DATE_VALUE(periodEnd);
    m_special.alreadyClaimed = {specialFY1AlreadyClaimed, specialFY2AlreadyClaimed, specialFY3AlreadyClaimed};
    m_general.alreadyClaimed = {generalFY1AlreadyClaimed, generalFY2AlreadyClaimed, generalFY3AlreadyClaimed};
    m_special.expenditure = {specialFY1, specialFY2, specialFY3};
    m_general.expenditure = {generalFY1, generalFY2, generalFY3};
    m_fya40 = {fya40FY1, fya40FY2, fya40FY3};
    m_overridden = overridden;
    m_overrideLimit = overrideLimit;
}

void CAIAAllocation::Calculate() {
    // A step may read the claim of a later one, which must not be left over from another run.
    m_special.claimed = m_general.claimed = {};

    const double periodLimit = Limits()->GetAIALimit(m_companyType, m_start, m_end, m_overridden, m_overrideLimit);
    const auto change = GetRateChangeCollection()->GetRateChange(m_start, m_end);
    // A period with no change of rate, or with one that leaves the limit as it was, takes the
    // order for a rise.
    const bool fell = change && nqdoubcmp(change->GetBefore(), change->GetAfter()) > 0;
    // Earlier claims use up the period's limit first: with a limit of 100,000 and 30,000 already
    // claimed, the first step can give at most 70,000.
    double used = Sum(m_special.alreadyClaimed) + Sum(m_general.alreadyClaimed);
    for (const Step step : fell ? kAfterAFall : kAfterARise) used = (this->*step)(periodLimit, used);
    CalculateAdditions();
}

// The AIA of the general pool covers its ordinary expenditure first: only what it claims beyond that
// falls on the 40% expenditure, and the 40% allowance takes the rest of it.
void CAIAAllocation::CalculateAdditions() {
    double claimedOnFYA40 = 0;
    // The excess is taken for each limit period by itself, so a shortfall in one does not hide an
    // excess in another. With ordinary expenditure of 10,000, 40% expenditure of 5,000 and a claim
    // of 12,000, 2,000 falls on the 40% expenditure, which leaves 3,000 for that allowance and
    // nothing for the general pool.
    for (const LimitPeriod fy : {FY1, FY2, FY3}) {
        claimedOnFYA40 += NotBelowZero(m_general.claimed[fy] - m_general.expenditure[fy]);
    }
    m_fya40Addition = NotBelowZero(Sum(m_fya40) - claimedOnFYA40);
    m_general.addition = NotBelowZero(Sum(m_general.expenditure) - (GetGeneralPoolClaimed() - claimedOnFYA40));
    m_special.addition = NotBelowZero(Sum(m_special.expenditure) - GetSpecialPoolClaimed());
}

counted_ptr<CRateChangeCollection> CAIAAllocation::GetRateChangeCollection() const {
    return Broker::GetRateChangeCollection(Law()->GetAIARateChangeType(m_companyType, false));
}

double CAIAAllocation::GetFYAIALimitFY1(double periodLimit) const {
    return Limits()->GetAIALimitFY1(m_companyType, m_start, m_end, periodLimit);
}

double CAIAAllocation::GetFYAIALimitFY2(double periodLimit) const {
    return Limits()->GetAIALimitFY2(m_companyType, m_start, m_end, periodLimit);
}

double CAIAAllocation::GetFYAIALimitFY3(double periodLimit) const {
    return Limits()->GetAIALimitFY3(m_companyType, m_start, m_end, periodLimit);
}

double CAIAAllocation::GetFYAIALimit(double limit) const {
    if (!Limits()->GetStraddlesAIALimitChange(m_companyType, m_start, m_end)) return 0;
    return Limits()->GetApportionedAIALimit(DaysFromTo(m_start, m_end), DaysInYearFrom(m_start), limit);
}

double CAIAAllocation::RoomIn(LimitPeriod fy, double limit) const {
    return limit - m_general.alreadyClaimed[fy] - m_special.alreadyClaimed[fy];
}

double CAIAAllocation::ClaimSpecial(LimitPeriod fy, double limit, double periodLimit, double used) {
    // The room is negative when earlier claims are above the limit. The floor turns that into no
    // claim, so `used` does not go down from one step to the next.
    m_special.claimed[fy] = NotBelowZero(std::min({periodLimit - used, RoomIn(fy, limit), m_special.expenditure[fy]}));
    return used + m_special.claimed[fy];
}

double CAIAAllocation::ClaimGeneral(LimitPeriod fy, double limit, double periodLimit, double used) {
    const double room = RoomIn(fy, limit) - m_special.claimed[fy];
    m_general.claimed[fy] = NotBelowZero(std::min({periodLimit - used, room, m_general.expenditure[fy] + m_fya40[fy]}));
    return used + m_general.claimed[fy];
}

double CAIAAllocation::AllocateSpecialPoolFY1(double periodLimit, double used) {
    const double limit = Limits()->GetAIALimitFY1(m_companyType, m_start, m_end, periodLimit, m_special.claimed[FY2]);
    return ClaimSpecial(FY1, limit, periodLimit, used);
}

double CAIAAllocation::AllocateSpecialPoolFY2(double periodLimit, double used) {
    return ClaimSpecial(FY2, GetFYAIALimitFY2(periodLimit), periodLimit, used);
}

double CAIAAllocation::AllocateSpecialPoolFY3(double periodLimit, double used) {
    return ClaimSpecial(FY3, GetFYAIALimitFY3(periodLimit), periodLimit, used);
}

double CAIAAllocation::AllocateGeneralPoolFY1(double periodLimit, double used) {
    // FY2's claims count against FY1 only where the period has two changes; otherwise the limit
    // calculation ignores them. In the order for a fall, the general pool's FY2 step has yet to
    // run, so the sum holds the special claim alone.
    const double claimedInFY2 = m_special.claimed[FY2] + m_general.claimed[FY2];
    const double limit = Limits()->GetAIALimitFY1(m_companyType, m_start, m_end, periodLimit, claimedInFY2);
    return ClaimGeneral(FY1, limit, periodLimit, used);
}

double CAIAAllocation::AllocateGeneralPoolFY2(double periodLimit, double used) {
    const double limit = Limits()->GetAIALimitFY2(m_companyType, m_start, m_end, periodLimit, m_special.claimed[FY1]);
    return ClaimGeneral(FY2, limit, periodLimit, used);
}

double CAIAAllocation::AllocateGeneralPoolFY3(double periodLimit, double used) {
    return ClaimGeneral(FY3, GetFYAIALimitFY3(periodLimit), periodLimit, used);
}

}  // namespace Dovu::BusinessRules::Taxation
