#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/platform/Date.h>

#include <vector>

namespace Dovu::BusinessRules::Taxation {

/// Splits a period into sub-periods, and measures each as a fraction of a year, its factor.
///
/// A list of split dates holds the first day of each sub-period. A date that is there twice gives a
/// sub-period of no days. An index outside the list gives the empty date, or 0.
class DOVU_API CPeriodFactorCalculation final : public CStatelessObject {
public:
    static counted_ptr<CPeriodFactorCalculation> Create();

    /// Appends the start and the dates of the next two members, and sorts the list.
    void FillListOfSplitDates(std::vector<long>& dates, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                              int companyType) const;

    /// Appends the year starts of the start's calendar year and the next, where they lie strictly inside
    /// the period: 1 April for companies and charities, 6 April for all others.
    void AddTaxYearStartDates(std::vector<long>& dates, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                              int companyType) const;

    /// Appends the first anniversary of the start, if the period reaches it.
    void AddYearStartDates(std::vector<long>& dates, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;

    qdt_DATE_VALUE GetStartDate(const std::vector<long>& dates, unsigned int index) const;
    qdt_DATE_VALUE GetEndDate(const std::vector<long>& dates, unsigned int index, long periodEnd) const;

    /// Both ends count; 0 when the end lies before the start.
    long CalculatePeriodLength(long start, long end) const;

    /// 366 when the period holds a 29 February, otherwise 365.
    long CalculateNumberOfDaysToUse(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end) const;

    /// The sub-period's length over its own `CalculateNumberOfDaysToUse`.
    double GetFactorForPeriod(const std::vector<long>& dates, int index, const qdt_DATE_VALUE& periodEnd) const;

    /// The sum of those factors, which for twelve months with a 29 February may be a little over 1.
    double CalculateFactorYear(int companyType, long start, long end) const;
    double CalculatePartnershipFactorYear(long start, long end) const;

    /// The anniversary, except that 28 February becomes the 29th in a leap year.
    long CalculateYearMore(long date) const;
};

}  // namespace Dovu::BusinessRules::Taxation
