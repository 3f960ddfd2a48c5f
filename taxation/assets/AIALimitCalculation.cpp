/*
 * Works out the AIA limit of a period, and of the limit periods FY1 to FY3 that changes in the
 * yearly limit cut it into. `SplitDates` cuts the period into sub-periods, each gets a share of a
 * yearly limit by its days, and the shares are added up. The limits of FY1 and FY2 often rest on
 * what the period would have had without a later change. Each share also adds a line to
 * `m_narrative`, so the order of the calls is the order of the text. An empty date stands for a
 * limit period that does not exist.
 */
#include <taxation/assets/AIALimitCalculation.h>
#include <taxation/assets/AssetCollection.h>
#include <taxation/assets/detail/AllowanceLaw.h>
#include <taxation/assets/detail/Cessation.h>
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/legislation/LegislationValues.h>
#include <taxation/legislation/detail/Calendar.h>
#include <taxation/platform/Amounts.h>
#include <taxation/platform/ErrorReport.h>
#include <taxation/platform/NumberText.h>

#include <algorithm>
#include <array>
#include <set>

namespace Dovu::BusinessRules::Taxation {
namespace {

// A lookup that finds no change gives a null pointer. These helpers turn it into a limit of 0 or
// an empty date, so that their callers can go on without a test of their own.
double Before(const counted_ptr<CRateChange>& change) {
    return change ? change->GetBefore() : 0;
}

double After(const counted_ptr<CRateChange>& change) {
    return change ? change->GetAfter() : 0;
}

qdt_DATE_VALUE DateOf(const counted_ptr<CRateChange>& change) {
    return change ? change->GetDate() : qdt_DATE_VALUE();
}

/// The yearly limit between two neighbouring split dates.
double YearlyLimit(const CRateChangeCollection& changes, const qdt_DATE_VALUE& first, const qdt_DATE_VALUE& next) {
    // A change on `next` knows the limit that it ended, which is the one in force up to the day
    // before. Where the sub-period ends for another reason, such as an anniversary, the limit is
    // the one that the previous change set, or 0 if there was none.
    const auto endingChange = changes.GetRateChangeByDate(next);
    return endingChange ? endingChange->GetBefore() : After(changes.GetPreviousRateChange(first));
}

/// A limit that the law which set it meant to last only until a day, with the limit that was to follow.
struct TemporaryLimit {
    MoneyId limit;
    qdt_DATE_VALUE lastDay;
    MoneyId then;
};

// FA 2013 s7 set 250,000 until 31 December 2014, and 25,000 after; FA 2014 Sch 2 raised it from April 2014.
constexpr TemporaryLimit kTemporaryLimits[] = {
    {AIACAP2013, {31, 12, 2014}, AIACAP2012},
};

/// The temporary limit that a yearly limit is; none for one that was to last.
const TemporaryLimit* TemporaryLimitOf(double limit) {
    // The match is on the amount alone, not on any date, so a caller still has to check that the
    // last day falls in its own period.
    const auto found = std::ranges::find_if(kTemporaryLimits, [&](const TemporaryLimit& temporary) {
        return nqdoubcmp(CBusinessTaxLegislationValues::GetValue(temporary.limit), limit) == 0;
    });
    return found == std::end(kTemporaryLimits) ? nullptr : found;
}

/// The last start of the business's year strictly between the dates; empty when there is none.
qdt_DATE_VALUE LastYearStartBetween(int companyType, const qdt_DATE_VALUE& first, const qdt_DATE_VALUE& last) {
    // Both ends are left out for the sake of `StraddledLimit`, which calls itself with the date
    // found here. Its later part then begins on that date, and finding the same date again would
    // keep it from ending.
    for (int year = last.year(); year >= first.year(); --year) {
        const qdt_DATE_VALUE yearStart = TablesYearStart(year, companyType);
        if (first < yearStart && yearStart < last) return yearStart;
    }
    return {};
}

}  // namespace

counted_ptr<CAIADetails> CAIADetails::Create(double limit, double pools, double individualAssets) {
    return counted_ptr(new CAIADetails(limit, pools, individualAssets));
}

counted_ptr<CAIALimitCalculation> CAIALimitCalculation::Create() {
    return counted_ptr(new CAIALimitCalculation);
}

// The split dates, the limits and the limit periods take their changes from here, so the flag for
// the 2019 change affects them together.
counted_ptr<CRateChangeCollection> CAIALimitCalculation::Changes(int companyType) const {
    return Broker::GetRateChangeCollection(Law()->GetAIARateChangeType(companyType, m_remove2019RateChange));
}

// A change on the period's last day starts a sub-period of that one day.
std::vector<qdt_DATE_VALUE> CAIALimitCalculation::SplitDates(int companyType, const qdt_DATE_VALUE& start,
                                                             const qdt_DATE_VALUE& end) const {
    // The last split date is the day after the period, so each sub-period runs from one date to
    // the day before the next. The set sorts the dates and merges equal ones, such as a change on
    // the first day.
    const qdt_DATE_VALUE after = end + 1;
    std::set dates{start, after};
    const auto changes = Changes(companyType);
    bool changeInside = false;
    for (const auto& change : *changes) {
        const qdt_DATE_VALUE date = change->GetDate();
        if (!IsWithin(date, start, end)) continue;
        dates.insert(date);
        changeInside = changeInside || (start < date && date < end);
    }
    // Only a period with a change inside it is also split where the business's year begins.
    if (changeInside) {
        // A period of up to a year can meet the start of a business's year only in the calendar
        // year in which it begins, or in the next.
        for (const int year : {start.year(), start.year() + 1}) {
            const qdt_DATE_VALUE yearStart = TablesYearStart(year, companyType);
            if (start <= yearStart && yearStart < end) dates.insert(yearStart);
        }
    }
    // Days beyond the first year become a sub-period of their own, because `GetAIALimit` divides
    // them by the length of a later year.
    if (Anniversary(start) < end) dates.insert(Anniversary(start));
    // A period that ends the day before it starts has one date in the set. Callers read the second
    // element without a test, so the result has two dates even then.
    if (dates.size() == 1) return {start, after};
    return {dates.begin(), dates.end()};
}

double CAIALimitCalculation::GetApportionedAIALimit(long days, long daysInYear, double limit) {
    const double share = daysInYear == 0 ? 0 : static_cast<double>(days) / static_cast<double>(daysInYear);
    // Each share is rounded up to a whole pound: 274 of 365 days at 200,000 is 150,136.99, which
    // becomes 150,137. A year of no days gives 0 instead of a division by zero.
    const double apportioned = nqround(share * limit, 0, kRoundUp);
    m_narrative += std::to_string(days) + '/' + std::to_string(daysInYear) + " x " + PoundsText(limit) + " = " +
                   PoundsText(apportioned) + " \n";
    return apportioned;
}

double CAIALimitCalculation::GetAIALimit(int companyType, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& from,
                                         const qdt_DATE_VALUE& end) {
    const auto changes = Changes(companyType);
    const auto dates = SplitDates(companyType, start, end);
    std::set<double> yearlyLimits;
    double total = 0;
    for (std::size_t i = 1; i < dates.size(); ++i) {
        const qdt_DATE_VALUE first = dates[i - 1], next = dates[i];
        // The split is still made from `start`, and whole sub-periods before `from` are then left
        // out. `from` should therefore be a split date itself, as the start of FY2 is, or the days
        // up to the next split would be lost.
        if (first < from) continue;
        const double limit = YearlyLimit(*changes, first, next);
        yearlyLimits.insert(limit);
        // `next` belongs to the following sub-period, so the count stops a day earlier.
        // Sub-periods that begin in the first year are all divided by the length of the year from
        // `start`, so that the days of a full year add up to the divisor; later ones use the year
        // from their own first day.
        total += GetApportionedAIALimit(DaysFromTo(first, next - 1),
                                        DaysInYearFrom(first < Anniversary(start) ? start : first), limit);
    }
    // Rounding each line up must not lift a year above its limit.
    if (yearlyLimits.size() == 1 && !Law()->GetIsPeriodLongerThanAYear(start, end)) {
        // If 90 and 275 days of a 365-day year both have a limit of 25,000, their shares are
        // rounded up to 6,165 and 18,836. That is 25,001, which is brought back to 25,000. Where
        // the yearly limits differ there is no single figure to hold the total to.
        total = std::min(total, *yearlyLimits.begin());
    }
    m_narrative += (IsPartnershipOrSoleTrade(companyType) ? "AIA Limit: " : "CTAP AIA Limit: ") + PoundsText(total);
    return total;
}

double CAIALimitCalculation::GetAIALimit(int companyType, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                                         bool useOverride, double overrideLimit) {
    const double limit = GetAIALimit(companyType, start, start, end);
    // A negative override is reported and then passed over. Without this test it would count as a
    // lower limit, and be returned.
    if (useOverride && IsNegative(overrideLimit)) {
        const std::string message = "an AIA limit of " + PoundsText(overrideLimit) +
                                    " is not used: no limit is below nothing, so the period keeps its limit of " +
                                    PoundsText(NearestPound(limit));
        _exgen_error(0, message.c_str(), 0, "CAIALimitCalculation", __LINE__);
        return NearestPound(limit);
    }
    // The override can lower the limit but not raise it: against a limit of 200,000, an override
    // of 150,000 is used, and one of 250,000 leaves 200,000.
    return NearestPound(useOverride && nqdoubcmp(overrideLimit, limit) <= 0 ? overrideLimit : limit);
}

double CAIALimitCalculation::GetAIALimit(int companyType, counted_ptr<CRateChange> change, const qdt_DATE_VALUE& start,
                                         const qdt_DATE_VALUE& end) {
    const qdt_DATE_VALUE legislationStart = GetAIALegislationStartDate(companyType);
    if (!change || end < legislationStart) return 0;

    const double before = change->GetBefore(), after = change->GetAfter();
    // Three cases follow. A period that ends before the change has the old limit, or nothing if it
    // began before the legislation; one with the change after its first day is split there; and
    // one that starts on the change or later has the new limit throughout.
    if (end < change->GetDate()) {
        return start < legislationStart ? 0
                                        : GetApportionedAIALimit(DaysFromTo(start, end), DaysInYearFrom(start), before);
    }
    if (start < change->GetDate()) return StraddledLimit(companyType, change->GetDate(), start, end, before, after);

    // After the change, every business's period is split on 1 April.
    for (const int year : {start.year(), end.year()}) {
        const qdt_DATE_VALUE april = FinancialYearStart(year);
        // Both sides of the split have the same limit, so `StraddledLimit` holds the sum to one
        // yearly limit. Where the period itself starts on 1 April, the part before the split has
        // no days and adds nothing.
        if (IsWithin(april, start, end)) return StraddledLimit(companyType, april, start, end, after, after);
    }
    return GetApportionedAIALimit(DaysFromTo(start, end), DaysInYearFrom(start), after);
}

double CAIALimitCalculation::StraddledLimit(int companyType, const qdt_DATE_VALUE& change, const qdt_DATE_VALUE& start,
                                            const qdt_DATE_VALUE& end, double before, double after) {
    // A part that contains a year start is split again there, with the same limit on both sides,
    // until no part has one inside it. In such a nested call `start` is the first day of that
    // part, and its shares are divided by the year from that day.
    const auto limitOfPart = [&](const qdt_DATE_VALUE& first, const qdt_DATE_VALUE& last, double limit) {
        const qdt_DATE_VALUE yearStart = LastYearStartBetween(companyType, first, last);
        return yearStart.is_empty() ? GetApportionedAIALimit(DaysFromTo(first, last), DaysInYearFrom(start), limit)
                                    : StraddledLimit(companyType, yearStart, first, last, limit, limit);
    };
    // The parts are added in two statements because the operands of one sum may be evaluated in
    // either order, and the narrative has to show the earlier part first.
    double total = limitOfPart(start, change - 1, before);
    total += limitOfPart(change, end, after);
    // With one limit on both sides, rounding each part up could take the total a pound or so over
    // it.
    return nqdoubcmp(before, after) == 0 ? std::min(total, before) : total;
}

// What is bought before a fall that a rise follows gets no more than the period would have had without the rise
// (FA 2013 Sch 1 para 2(2)): the limit across the fall alone.
double CAIALimitCalculation::GetAIALimitFY1(int companyType, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                                            double periodLimit) {
    if (DoesPeriodStraddleAnAIALimitIncreaseChangeDate(companyType, start, end)) {
        const auto first = FirstChange(companyType, start, end);
        // Only the first change is passed on, so the limit after the fall runs to the end of the
        // period as if no rise had come.
        if (first && first->GetAfter() < first->GetBefore()) return GetAIALimit(companyType, first, start, end);
        return FY1LimitOfIncrease(companyType, start, end);
    }
    // With no rise in the period, what is bought before the change is not held to a lower figure
    // than the period as a whole.
    return DoesPeriodStraddle1stJan2016AIALimitChangeDate(start, end) ? periodLimit
                                                                      : GetAIALimit(companyType, start, start, end);
}

// What was bought before an increase gets no more than the period would have had without it.
double CAIALimitCalculation::FY1LimitOfIncrease(int companyType, const qdt_DATE_VALUE& start,
                                                const qdt_DATE_VALUE& end) {
    const auto changes = Changes(companyType);
    // There are at least two split dates, so the second exists. It is the rise only if no year
    // start or anniversary comes before it, which the next line finds out.
    const qdt_DATE_VALUE split = SplitDates(companyType, start, end)[1];
    const bool splitIsIncrease = changes->DidRateIncreaseOnThisDate(split);
    const double oldLimit = After(changes->GetPreviousRateChange(start));
    const long daysInYear = DaysInYearFrom(start);

    // The narrative shows these two lines even where the result does not come from them.
    double limit = GetApportionedAIALimit(split - start, daysInYear, oldLimit);
    if (!splitIsIncrease) {
        GetApportionedAIALimit(0, daysInYear, oldLimit);
        // Another split comes before the rise, so the whole period is taken in one line, at the
        // limit in force before the change.
        return GetApportionedAIALimit(DaysFromTo(start, end), daysInYear, Before(changes->GetRateChange(start, end)));
    }

    // Without the rise, a temporary limit would have ended when the law that set it said.
    const TemporaryLimit* temporary = TemporaryLimitOf(oldLimit);
    // The last day must leave at least one day of the period after it, for the limit that was to
    // follow. For a company's period from 1 February 2014 to 31 January 2015, with the rise on 1
    // April 2014, 59 and 275 days at 250,000 give 40,411 and 188,357, and 31 days at 25,000 give
    // 2,124: 230,892 in all.
    if (temporary && IsWithin(temporary->lastDay, split, end - 1)) {
        limit += GetApportionedAIALimit(DaysFromTo(split, temporary->lastDay), daysInYear, oldLimit);
        limit += GetApportionedAIALimit(DaysFromTo(temporary->lastDay + 1, end), daysInYear,
                                        CBusinessTaxLegislationValues::GetValue(temporary->then));
    } else {
        limit += GetApportionedAIALimit(DaysFromTo(split, end), daysInYear, oldLimit);
    }
    // The shares are each rounded up, so a period of up to a year is held to the old yearly limit.
    return Law()->GetIsPeriodLongerThanAYear(start, end) ? limit : std::min(limit, oldLimit);
}

double CAIALimitCalculation::GetAIALimitFY2(int companyType, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                                            double periodLimit) {
    const qdt_DATE_VALUE first = GetFY2StartDate(companyType, start, end);
    double limit =
        first.is_empty() ? 0 : GetAIALimit(companyType, start, first, GetFY2EndDate(companyType, start, end));
    if (DoesPeriodStraddleTwoAIALimitChanges(companyType, start, end)) {
        // As if the second change had not been made. After a fall, the limit of the days from it; after a rise,
        // that of the whole period (FA 2014 Sch 2), whose days before the rise keep the limit before it.
        const auto firstChange = FirstChange(companyType, start, end);
        const bool afterARise = firstChange && firstChange->GetAfter() > firstChange->GetBefore();
        // This replaces the limit worked out above, though the lines that it added stay in the
        // narrative. The days before the first change count only after a rise; after a fall the
        // sum begins at 0 and has the days from the fall alone.
        limit = afterARise ? GetApportionedAIALimit(first - start, DaysInYearFrom(start), firstChange->GetBefore()) : 0;
        limit += GetApportionedAIALimit(DaysFromTo(first, end), DaysInYearFrom(start),
                                        Before(Changes(companyType)->GetRateChange(first, end)));
    } else if (DoesPeriodStraddleAnAIALimitIncreaseChangeDate(companyType, start, end)) {
        // What is bought after a single rise may use the whole of the period's limit. It is FY1
        // that is held to less.
        limit = periodLimit;
    }
    return std::min(limit, periodLimit);
}

// What is bought after the second change may use the limit of the whole period, so `periodLimit`
// is not read. The parameter stays because `LimitPeriodOf` keeps the three limit methods in one
// table, which needs them to have the same signature.
double CAIALimitCalculation::GetAIALimitFY3(int companyType, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                                            double) {
    return GetAIALimit(companyType, start, start, end);
}

double CAIALimitCalculation::GetAIALimitFY1(int companyType, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                                            double periodLimit, double claimed) {
    const double limit = GetAIALimitFY1(companyType, start, end, periodLimit);
    if (!DoesPeriodStraddleTwoAIALimitChanges(companyType, start, end)) return limit;
    // FY1 and FY2 share one limit here, so what the other has claimed comes off it: if the shared
    // limit is 60,000 and FY2 has claimed 45,000, FY1 has at most 15,000. The result can be
    // negative, and `CAIAAllocation` turns that into no claim.
    return std::min(limit, LimitBeforeTheSecondChange(companyType, start, end, periodLimit) - claimed);
}

double CAIALimitCalculation::GetAIALimitFY2(int companyType, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                                            double periodLimit, double claimed) {
    const double limit = GetAIALimitFY2(companyType, start, end, periodLimit);
    if (!DoesPeriodStraddleTwoAIALimitChanges(companyType, start, end)) return limit;
    return std::min(limit, LimitBeforeTheSecondChange(companyType, start, end, periodLimit) - claimed);
}

// Where the first of two changes is a fall, what is bought before the rise that follows shares the limit of FY1,
// as if the rise had not been made (FA 2013 Sch 1 para 2(2)). Where both are rises, only FY1 is held to the
// first limit (FA 2013 s7); FY1 and FY2 share the limit of FY2, as if the second rise had not been made
// (FA 2014 Sch 2).
double CAIALimitCalculation::LimitBeforeTheSecondChange(int companyType, const qdt_DATE_VALUE& start,
                                                        const qdt_DATE_VALUE& end, double periodLimit) {
    const auto first = FirstChange(companyType, start, end);
    return first && first->GetAfter() > first->GetBefore() ? GetAIALimitFY2(companyType, start, end, periodLimit)
                                                           : GetAIALimitFY1(companyType, start, end, periodLimit);
}

std::optional<CAIALimitCalculation::LimitPeriod> CAIALimitCalculation::LimitPeriodOf(const qdt_DATE_VALUE& purchased,
                                                                                     int companyType,
                                                                                     const qdt_DATE_VALUE& start,
                                                                                     const qdt_DATE_VALUE& end,
                                                                                     double periodLimit) const {
    using Self = CAIALimitCalculation;
    // Each row joins the methods for one limit period's first day, last day and limit. The row's
    // position is also the index that callers use for their FY1 to FY3 amounts, so the rows must
    // stay in that order.
    struct Rules {
        decltype(&Self::GetFY1StartDate) start, end;
        double (Self::*limit)(int, const qdt_DATE_VALUE&, const qdt_DATE_VALUE&, double);
    };
    static constexpr Rules kLimitPeriods[] = {
        {&Self::GetFY1StartDate, &Self::GetFY1EndDate, &Self::GetAIALimitFY1},
        {&Self::GetFY2StartDate, &Self::GetFY2EndDate, &Self::GetAIALimitFY2},
        {&Self::GetFY3StartDate, &Self::GetFY3EndDate, &Self::GetAIALimitFY3},
    };
    for (std::size_t index = 0; index < std::size(kLimitPeriods); ++index) {
        const Rules& rules = kLimitPeriods[index];
        const qdt_DATE_VALUE first = (this->*rules.start)(companyType, start, end);
        const qdt_DATE_VALUE last = (this->*rules.end)(companyType, start, end);
        // An empty first day means that the period has no such limit period.
        if (first.is_empty() || !IsWithin(purchased, first, last)) continue;
        // The limit methods write to the narrative and so are not const. Calling them on a
        // temporary object keeps their lines out of this object's narrative.
        return LimitPeriod{index, first, last, (Self().*rules.limit)(companyType, start, end, periodLimit)};
    }
    return std::nullopt;
}

double CAIALimitCalculation::GetAmountAvailableToClaim(const qdt_DATE_VALUE& purchased, double periodLimit,
                                                       const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                                                       int companyType, double firstFY1, double firstFY2,
                                                       double firstFY3, double secondFY1, double secondFY2,
                                                       double secondFY3) const {
    const std::array claimed{firstFY1 + secondFY1, firstFY2 + secondFY2, firstFY3 + secondFY3};
    const auto period = LimitPeriodOf(purchased, companyType, start, end, periodLimit);
    // A purchase outside the limit periods has nothing available. Inside one, only the claims of
    // that limit period count: a limit of 200,000 with claims of 50,000 and 30,000 leaves 120,000.
    // The result is negative where the claims are above the limit.
    return period ? period->limit - claimed[period->index] : 0;
}

counted_ptr<CAIADetails> CAIALimitCalculation::GetAIADetails(const KOMA_INT_REF& client, const std::string& chart,
                                                             long periodRecNo, counted_ptr<CAssetCollection> assets,
                                                             long companyType, const qdt_DATE_VALUE& start,
                                                             const qdt_DATE_VALUE& end, const qdt_DATE_VALUE& purchased,
                                                             double periodLimit, double poolsFY1, double poolsFY2,
                                                             double poolsFY3, CTAPNo ctap, int multipleTradeID) const {
    const auto period = LimitPeriodOf(purchased, static_cast<int>(companyType), start, end, periodLimit);
    // `HasAIALimitBeenExceeded` takes a null result as not exceeded.
    if (!period || !assets) return {};
    const std::array pools{poolsFY1, poolsFY2, poolsFY3};
    // The claims for short-life assets are asked for between the dates of the limit period, not of
    // the whole period, to match the limit and the pools' claims beside them.
    const double shortLife =
        assets->GetAIAClaimedForShortLifeAssets(client, chart, periodRecNo, period->start, period->end,
                                                CCTAPEnumerationSupport::CTAPEnumToNumericValue(ctap), multipleTradeID);
    const bool ceased =
        IsInTheChargeablePeriodOfCessation(client, static_cast<int>(companyType), periodRecNo, purchased);
    // A purchase in the chargeable period of cessation gets a limit of 0, while the claims are
    // still reported.
    return CAIADetails::Create(ceased ? 0 : period->limit, pools[period->index], shortLife);
}

bool CAIALimitCalculation::HasAIALimitBeenExceeded(counted_ptr<CAIADetails> first, counted_ptr<CAIADetails> second,
                                                   double amount, double ownClaim) const {
    const auto exceeds = [&](const counted_ptr<CAIADetails>& details) {
        if (!details) return false;
        const double limit = details->GetAIALimit();
        // The amount is held to the smallest of the three: with a limit of 200,000 and 60,000
        // claimed in the pools, no more than 140,000 passes. An amount equal to the smallest is
        // not exceeded.
        return nqdoubcmp(amount,
                         std::min({limit, limit - details->GetAIAPools(), details->GetAIAAvailable(ownClaim)})) > 0;
    };
    return exceeds(first) || exceeds(second);
}

qdt_DATE_VALUE CAIALimitCalculation::GetFY1StartDate(int, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE&) const {
    return start;
}

qdt_DATE_VALUE CAIALimitCalculation::GetFY1EndDate(int companyType, const qdt_DATE_VALUE& start,
                                                   const qdt_DATE_VALUE& end) const {
    const qdt_DATE_VALUE next = GetFY2StartDate(companyType, start, end);
    // Without a change there is no FY2, and FY1 covers the whole period.
    return next.is_empty() ? end : next - 1;
}

counted_ptr<CRateChange> CAIALimitCalculation::FirstChange(int companyType, const qdt_DATE_VALUE& start,
                                                           const qdt_DATE_VALUE& end) const {
    // The day after the end is passed so that a change on the period's last day is found too, as
    // it is in `SplitDates`.
    return Changes(companyType)->GetRateChanges(start, end + 1)->GetFirstRateChange();
}

qdt_DATE_VALUE CAIALimitCalculation::GetFY2StartDate(int companyType, const qdt_DATE_VALUE& start,
                                                     const qdt_DATE_VALUE& end) const {
    return DateOf(FirstChange(companyType, start, end));
}

qdt_DATE_VALUE CAIALimitCalculation::GetFY2EndDate(int companyType, const qdt_DATE_VALUE& start,
                                                   const qdt_DATE_VALUE& end) const {
    // Two split dates mean that the period is not divided at all, so there is no FY2 to end.
    if (SplitDates(companyType, start, end).size() <= 2) return {};
    const qdt_DATE_VALUE next = GetFY3StartDate(companyType, start, end);
    return next.is_empty() ? end : next - 1;
}

qdt_DATE_VALUE CAIALimitCalculation::GetFY3StartDate(int companyType, const qdt_DATE_VALUE& start,
                                                     const qdt_DATE_VALUE& end) const {
    // Two changes inside a period give at least four split dates: the start, both changes and the
    // day after the end. A year start or an anniversary can also bring the number to four, so the
    // changes themselves are counted as well.
    if (SplitDates(companyType, start, end).size() <= 3 ||
        !DoesPeriodStraddleTwoAIALimitChanges(companyType, start, end))
        return {};
    // A change on the last day starts FY3 on that day; FY2 ends the day before.
    return DateOf(Changes(companyType)->GetRateChanges(start, end + 1)->GetLatestRateChange());
}

qdt_DATE_VALUE CAIALimitCalculation::GetFY3EndDate(int companyType, const qdt_DATE_VALUE& start,
                                                   const qdt_DATE_VALUE& end) const {
    return GetFY3StartDate(companyType, start, end).is_empty() ? qdt_DATE_VALUE() : end;
}

bool CAIALimitCalculation::GetStraddlesAIALimitChange(int companyType, const qdt_DATE_VALUE& start,
                                                      const qdt_DATE_VALUE& end) const {
    return Changes(companyType)->DoDatesStraddle(start, end);
}

bool CAIALimitCalculation::DoesPeriodStraddleAnAIALimitIncreaseChangeDate(int companyType, const qdt_DATE_VALUE& start,
                                                                          const qdt_DATE_VALUE& end) const {
    return Changes(companyType)->DoesPeriodStraddleRateIncrease(start, end);
}

bool CAIALimitCalculation::DoesPeriodStraddleTwoAIALimitChanges(int companyType, const qdt_DATE_VALUE& start,
                                                                const qdt_DATE_VALUE& end) const {
    // Changes are counted here and not split dates, so a year start does not make a second one.
    // The count must be exactly two.
    return Changes(companyType)->GetRateChanges(start, end + 1)->Size() == 2;
}

bool CAIALimitCalculation::DoesPeriodStraddle1stJan2013AIALimitChangeDate(const qdt_DATE_VALUE& start,
                                                                          const qdt_DATE_VALUE& end) const {
    return CBusinessTaxLegislationDates::DoesPeriodStraddleDate(AIA2013DATE, start, end);
}

bool CAIALimitCalculation::DoesPeriodStraddleApril2014AIALimitChangeDate(int companyType, const qdt_DATE_VALUE& start,
                                                                         const qdt_DATE_VALUE& end) const {
    // The rise of April 2014 began on 1 April for companies and on 6 April for trades under income
    // tax, so the date depends on the type of business.
    const DateId change = IsPartnershipOrSoleTrade(companyType) ? AIA2014DATETRADES : AIA2014DATELTD;
    return CBusinessTaxLegislationDates::DoesPeriodStraddleDate(change, start, end);
}

bool CAIALimitCalculation::DoesPeriodStraddle1stJan2016AIALimitChangeDate(const qdt_DATE_VALUE& start,
                                                                          const qdt_DATE_VALUE& end) const {
    return CBusinessTaxLegislationDates::DoesPeriodStraddleDate(AIA2016DATE, start, end);
}

bool CAIALimitCalculation::DoesPeriodStraddle1stJan2019AIALimitChangeDate(const qdt_DATE_VALUE& start,
                                                                          const qdt_DATE_VALUE& end) const {
    return CBusinessTaxLegislationDates::DoesPeriodStraddleDate(AIA2019DATE, start, end);
}

qdt_DATE_VALUE CAIALimitCalculation::GetAIALimitChange(int companyType, const qdt_DATE_VALUE& start,
                                                       const qdt_DATE_VALUE& end) const {
    // The date is empty when no change is found.
    return DateOf(Changes(companyType)->GetRateChange(start, end));
}

qdt_DATE_VALUE CAIALimitCalculation::GetAIALegislationStartDate(int companyType) const {
    // The allowance began on different days in April 2008 for companies and for other businesses.
    // `GetAIALimit` for a single change gives 0 to a period that ends before this date.
    return LawDate(IsPartnershipOrSoleTrade(companyType) ? CA2008TRADESSTARTDATE : CA2008LTDSTARTDATE);
}

}  // namespace Dovu::BusinessRules::Taxation
