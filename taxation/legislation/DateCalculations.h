#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/platform/Date.h>

namespace Dovu::BusinessRules::Taxation {

/// Counts the days of periods and years.
class DOVU_API DateCalculations final : public CStatelessObject {
public:
    static counted_ptr<DateCalculations> Create();

    /// With both ends, and with only one of them. Each is 0 when the end lies before the start.
    int DaysInPeriodInclusive(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;
    int DaysInPeriodExclusive(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;

    /// Of the date's calendar year.
    int GetNumberOfDaysInYear(const qdt_DATE_VALUE& date) const;

    /// 366 when the start's calendar year has a 29 February on or after the start, or the end's has one
    /// on or before the end. That day need not lie inside a short period.
    int GetNumberOfDaysInYear(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;
};

}  // namespace Dovu::BusinessRules::Taxation
