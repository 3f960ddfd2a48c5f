#pragma once

#include <taxation/core/BusinessObjectBase.h>

namespace Dovu::BusinessRules::Taxation {

/// The period of account that the host has declared current. It is never stored.
class DOVU_API CurrentBusinessAccountPeriod final : public CBusinessObjectBase {
public:
    /// Counts as populated.
    static counted_ptr<CurrentBusinessAccountPeriod> Create(long startDate, long endDate, long periodRecNo);
    /// All zeros, and not populated.
    static counted_ptr<CurrentBusinessAccountPeriod> Create();

    long GetStartDate() const { return m_startDate; }
    long GetEndDate() const { return m_endDate; }
    long GetPeriodRecNo() const { return m_periodRecNo; }

    /// Resets only `IsPopulated`.
    void Clear() override { SetPopulated(false); }
    bool Populate() override { return true; }
    bool Persist() override { return true; }

private:
    CurrentBusinessAccountPeriod() = default;

    long m_startDate = 0;
    long m_endDate = 0;
    long m_periodRecNo = 0;
};

}  // namespace Dovu::BusinessRules::Taxation
