#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/legislation/RateChanges.h>
#include <taxation/platform/Date.h>

#include <vector>

namespace Dovu::BusinessRules::Taxation {

/// One sub-period of a period, with the rate that governs it.
class DOVU_API CPeriodCalculationInformation final : public CStatelessObject {
public:
    static counted_ptr<CPeriodCalculationInformation> Create(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                                                             double rate, int companyType, int daysInSuppliedPeriod);

    qdt_DATE_VALUE GetStartDate() const { return m_start; }
    void SetStartDate(const qdt_DATE_VALUE& start) { m_start = start; }
    qdt_DATE_VALUE GetEndDate() const { return m_end; }
    void SetEndDate(const qdt_DATE_VALUE& end) { m_end = end; }
    double GetRateForPeriod() const { return m_rate; }
    void SetRateForPeriod(double rate) { m_rate = rate; }
    int GetCompanyType() const { return m_companyType; }

    int GetNumberOfDaysInSubperiod() const;

    /// The days that the sub-period is measured against.
    int GetNumberOfDaysInSuppliedPeriod() const { return m_daysInSuppliedPeriod; }

    /// The one over the other.
    double GetFactor() const;

private:
    CPeriodCalculationInformation(qdt_DATE_VALUE start, qdt_DATE_VALUE end, double rate, int companyType,
                                  int daysInSuppliedPeriod)
        : m_start(start),
          m_end(end),
          m_daysInSuppliedPeriod(daysInSuppliedPeriod),
          m_rate(rate),
          m_companyType(companyType) {}

    qdt_DATE_VALUE m_start;
    qdt_DATE_VALUE m_end;
    int m_daysInSuppliedPeriod;
    double m_rate;
    int m_companyType;
};

/// The sub-periods into which `CPeriodFactorCalculation` splits a period, in date order.
///
/// Each is measured against the twelve months from the period's start or, once past them, against the
/// next twelve. In the first twelve months, `RAndDCorporationTax` measures a sub-period against itself
/// and `RAndDCorpTaxRateForStep2Restriction` against the whole period.
class DOVU_API CPeriodCalculationInformationCollection final : public CBusinessObjectBase {
public:
    static counted_ptr<CPeriodCalculationInformationCollection> Create(int companyType, qdt_DATE_VALUE start,
                                                                       qdt_DATE_VALUE end, RateChangeType type);

    unsigned int Count() const { return static_cast<unsigned int>(m_subPeriods.size()); }
    auto begin() const { return m_subPeriods.begin(); }
    auto end() const { return m_subPeriods.end(); }

    counted_ptr<CPeriodCalculationInformation> Get(unsigned int index) const { return HandleAt(m_subPeriods, index); }
    void Add(counted_ptr<CPeriodCalculationInformation> subPeriod);

    /// Leaves `IsPopulated` as it is.
    void Clear() override { m_subPeriods.clear(); }
    bool Persist() override { return false; }

private:
    CPeriodCalculationInformationCollection(int companyType, qdt_DATE_VALUE start, qdt_DATE_VALUE end,
                                            RateChangeType type)
        : m_companyType(companyType), m_start(start), m_end(end), m_type(type) {}

    bool Populate() override;
    int DaysToMeasureAgainst(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;

    int m_companyType;
    qdt_DATE_VALUE m_start;
    qdt_DATE_VALUE m_end;
    RateChangeType m_type;
    std::vector<counted_ptr<CPeriodCalculationInformation>> m_subPeriods;
};

}  // namespace Dovu::BusinessRules::Taxation
