#pragma once

#include <taxation/platform/Identifiers.h>

#include <optional>

namespace Dovu::BusinessRules::Taxation {

/// Tells from the comings and goings of its partners whether a business changed between a sole trade
/// and a partnership in a period. Every call reads them afresh.
///
/// A starter began on or after the period's start, and a leaver ended on or before its end; a start
/// or end of 0 makes nobody one. Nothing changes for a business that has only ever had one person,
/// or that has two who are neither.
class DOVU_API CSoletraderToFromPartnership {
public:
    static CSoletraderToFromPartnership& Instance();

    bool HasBecomeSoleTrader(const KOMA_INT_REF& business, long periodStart, long periodEnd) const;
    bool HasBecomePartnership(const KOMA_INT_REF& business, long periodStart, long periodEnd) const;

    /// The first day of the earliest starter who is not also a leaver. When there is none the result is
    /// false and `date` is `kLargestLong`, or is left alone if the business has only ever had one person.
    bool GetDateWhenBecamePartnership(const KOMA_INT_REF& business, long periodStart, long periodEnd, long& date) const;

private:
    CSoletraderToFromPartnership() = default;

    /// Returns the number of involvements, and counts the starters and leavers among them.
    int readClient(const KOMA_INT_REF& business, long periodStart, long periodEnd, int& starters, int& leavers) const;

    /// The involvements, less the leavers, plus the starters; none when nothing can have changed.
    std::optional<int> HeadcountAfterChange(const KOMA_INT_REF& business, long periodStart, long periodEnd) const;
};

}  // namespace Dovu::BusinessRules::Taxation
