#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/legislation/LegislationTables.h>
#include <taxation/platform/Date.h>

namespace Dovu::BusinessRules::Taxation {

/// The dates of the law, and tests of a period against one of them, D. Every test is false for a key
/// that has no date.
class DOVU_API CBusinessTaxLegislationDates final : public CStatelessObject {
public:
    static counted_ptr<CBusinessTaxLegislationDates> Create();

    /// The empty date for a key that has none.
    static qdt_DATE_VALUE GetDate(DateId id);
    static qdt_DATE_VALUE GetDate(int id) { return GetDate(static_cast<DateId>(id)); }

    /// start < D <= end
    static bool DoesPeriodStraddleDate(DateId id, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end);
    /// D < start
    static bool DoesPeriodStartAfter(DateId id, const qdt_DATE_VALUE& start);
    /// D <= start
    static bool IsPeriodOnOrAfter(DateId id, const qdt_DATE_VALUE& start);
    /// D <= end
    static bool DoesPeriodEndOnOrAfter(DateId id, const qdt_DATE_VALUE& end);
    /// start <= D <= end
    static bool IsDateWithinPeriod(DateId id, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end);
    /// D <= start, or start <= D <= end
    static bool DoesPeriodContainOrStartAfter(DateId id, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end);

private:
    CBusinessTaxLegislationDates() = default;
};

}  // namespace Dovu::BusinessRules::Taxation
