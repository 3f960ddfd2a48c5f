#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/legislation/PeriodCalculationInformation.h>
#include <taxation/legislation/RateChanges.h>
#include <taxation/platform/Date.h>

namespace Dovu::BusinessRules::Taxation {

/// The one rate that stands for a whole period, during which the law may have changed.
///
/// An allowance rate is a rate for a year, so six months get about half of it and eighteen months half
/// as much again. A change at the start of the business's financial or tax year counts from that day;
/// one on any other day governs all of the sub-period that it falls in.
///
/// The two corporation-tax types are averages: each day's rate, weighted over the whole period.
class DOVU_API CHybridRateCalculation final : public CBusinessObjectBase {
public:
    static counted_ptr<CHybridRateCalculation> Create();

    /// A patent or licence, or else a freeport, has a rate of its own, whatever the type. The amount of
    /// capital allowances has no effect on any result.
    void Initialise(double capitalAllowances, const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end,
                    RateChangeType type, int companyType, bool patentLicence, bool hasFreeport);
    void Initialise(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end, RateChangeType type, int companyType,
                    bool patentLicence, bool hasFreeport);
    void Initialise(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end, RateChangeType type, int companyType);

    /// A fraction, rounded up to four places; down for `RAndDCorpTaxRateForStep2Restriction`; and not at
    /// all for `RAndDCorporationTax` or structures and buildings. 0 for an empty date or a reversed period.
    /// Throws `std::out_of_range` for a period that ends past the calendar, which has no rate.
    double CalculateHybridRate();

    /// The sub-periods of the last `CalculateHybridRate`; an empty handle before the first.
    counted_ptr<CPeriodCalculationInformationCollection> GetPeriodCalculationInformationCollection() const {
        return m_subPeriods;
    }

    /// Works out the next three. A hybrid rate is applicable only to a period that straddles a change.
    void Calculate();
    bool GetHybridRateApplicable() const { return m_applicable; }
    /// In per cent; 0 where none is applicable.
    double GetHybridRate() const { return m_hybridRate; }
    int GetDaysInPeriod() const { return m_daysInPeriod; }

    /// The change that governs the period, and its parts: empty, or 0, when there is none.
    counted_ptr<CRateChange> GetRateChange() const;
    qdt_DATE_VALUE GetRateChangeDate() const;
    double GetBeforeRate() const;
    double GetAfterRate() const;

    int GetCompanyType() const { return m_companyType; }
    bool GetPatentLicence() const { return m_patentLicence; }
    bool GetHasFreeport() const { return m_hasFreeport; }

    /// The last 6 April before the date: for 6 April itself, that of the year before.
    qdt_DATE_VALUE GetPartnershipPeriodStartDate(const qdt_DATE_VALUE& date) const;

    /// Keeps the type, the company type, the freeport flag and the sub-periods.
    void Clear() override;
    bool Populate() override { return false; }
    bool Persist() override { return false; }

private:
    bool IsAverage() const;
    bool CountsFromItsOwnDay(const qdt_DATE_VALUE& changeDate) const;
    double RateFor(const CRateChangeCollection& changes, const qdt_DATE_VALUE& from, const qdt_DATE_VALUE& to) const;
    double WeightedRate() const;

    double m_capitalAllowances = 0;
    qdt_DATE_VALUE m_start;
    qdt_DATE_VALUE m_end;
    RateChangeType m_type = AIACorporations;
    int m_companyType = 0;
    bool m_patentLicence = false;
    bool m_hasFreeport = false;
    double m_hybridRate = 0;
    int m_daysInPeriod = 0;
    bool m_applicable = false;
    counted_ptr<CPeriodCalculationInformationCollection> m_subPeriods;
};

/// The main rate of corporation tax for a period.
class DOVU_API CTRatesCalculation final : public CStatelessObject {
public:
    static counted_ptr<CTRatesCalculation> Create();

    /// A fraction, not rounded: the average of each day's main rate of corporation tax, which is 0 before the
    /// financial year 2008, the first that the library holds.
    double CalculateCTRateForPeriod(qdt_DATE_VALUE start, qdt_DATE_VALUE end) const;

    bool Populate() override { return false; }
};

}  // namespace Dovu::BusinessRules::Taxation
