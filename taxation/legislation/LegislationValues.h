#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/legislation/LegislationTables.h>

namespace Dovu::BusinessRules::Taxation {

/// The amounts, thresholds and percentages of the law. A key that has no value gives 0.
class DOVU_API CBusinessTaxLegislationValues final : public CStatelessObject {
public:
    static counted_ptr<CBusinessTaxLegislationValues> Create();

    /// Pounds.
    static double GetValue(MoneyId id);
    static double GetValue(int id) { return GetValue(static_cast<MoneyId>(id)); }

    /// A fraction for most keys; the table names the few that are in per cent.
    static double GetPercentage(PercentageId id);
    static double GetPercentage(int id) { return GetPercentage(static_cast<PercentageId>(id)); }

    static int GetNumber(NumberId id);
    static int GetNumber(int id) { return GetNumber(static_cast<NumberId>(id)); }

private:
    CBusinessTaxLegislationValues() = default;
};

}  // namespace Dovu::BusinessRules::Taxation
