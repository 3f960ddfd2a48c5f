#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/platform/Date.h>

#include <cstdint>
#include <vector>

namespace Dovu::BusinessRules::Taxation {

/// A rate or limit that the law has changed over the years. Hosts pass these as plain numbers.
/// "Partnerships" includes sole traders.
enum RateChangeType : std::int32_t {
    GeneralWDACorporations = 0,
    GeneralWDAPartnerships = 1,
    SpecialWDACorporations = 2,
    SpecialWDAPartnerships = 3,
    AIACorporations = 4,
    AIAPartnerships = 5,
    RAndDVaccineSMECorporations = 6,
    RAndDVaccineLargeCompanyCorporations = 7,
    IntensiveSMEs = 8,
    RAndDCorporationTax = 9,
    RAndDCorpTaxRateForStep2Restriction = 10,  ///< The same rates as 9; its hybrid rate is rounded down.
    AIACorporationsNo2019Change = 11,
    StructuresAndBuildingsCorporations = 12,
    StructuresAndBuildingsPartnerships = 13,
};

/// One change in the law. The values are fractions, or pounds for a limit.
class DOVU_API CRateChange final : public CStatelessObject {
public:
    /// The change is populated already.
    static counted_ptr<CRateChange> Create(double before, double after, qdt_DATE_VALUE date);

    double GetBefore() const { return m_before; }
    double GetAfter() const { return m_after; }

    /// The first day of the new value.
    qdt_DATE_VALUE GetDate() const { return m_date; }

private:
    CRateChange(double before, double after, qdt_DATE_VALUE date) : m_before(before), m_after(after), m_date(date) {}

    double m_before;
    double m_after;
    qdt_DATE_VALUE m_date;
};

/// The changes of one rate or limit, in date order, from an opening row dated 1 January 1900. An
/// unknown type has none. A lookup that finds nothing gives an empty handle.
///
/// A period straddles a change when from < date <= to.
class DOVU_API CRateChangeCollection final : public CBusinessObjectBase {
public:
    static counted_ptr<CRateChangeCollection> Create(RateChangeType type);

    /// Holds only the changes that the range straddles; all of them if it starts on 1 January 1900.
    static counted_ptr<CRateChangeCollection> Create(RateChangeType type, const qdt_DATE_VALUE& from,
                                                     const qdt_DATE_VALUE& to);

    /// Appends without sorting. A change outside the range, or on a date that has one, is dropped.
    void Add(counted_ptr<CRateChange> change);

    int Size() const { return static_cast<int>(m_changes.size()); }
    auto begin() const { return m_changes.begin(); }
    auto end() const { return m_changes.end(); }

    counted_ptr<CRateChange> GetRateChange(unsigned int index) const { return HandleAt(m_changes, index); }
    counted_ptr<CRateChange> GetFirstRateChange() const { return HandleAt(m_changes, 0); }
    counted_ptr<CRateChange> GetLatestRateChange() const { return HandleAt(m_changes, Size() - 1); }
    counted_ptr<CRateChange> GetRateChangeByDate(const qdt_DATE_VALUE& date) const;

    /// The change in force on the date, which may be one on that very day.
    counted_ptr<CRateChange> GetPreviousRateChange(const qdt_DATE_VALUE& date) const;

    /// The change that governs a period: the last that it straddles, or else the one in force at its start.
    counted_ptr<CRateChange> GetRateChange(const qdt_DATE_VALUE& from, const qdt_DATE_VALUE& to) const;

    /// The value that the governing change brought in; 0 when there is none.
    double GetGoverningValue(const qdt_DATE_VALUE& from, const qdt_DATE_VALUE& to) const;

    /// Copies of the changes strictly between the two dates. The result is not marked populated.
    counted_ptr<CRateChangeCollection> GetRateChanges(const qdt_DATE_VALUE& from, const qdt_DATE_VALUE& to) const;

    bool DoDatesStraddle(const qdt_DATE_VALUE& from, const qdt_DATE_VALUE& to) const;
    bool DoesPeriodStraddleRateIncrease(const qdt_DATE_VALUE& from, const qdt_DATE_VALUE& to) const;
    bool DidRateIncreaseOnThisDate(const qdt_DATE_VALUE& date) const;

    /// Leaves `IsPopulated` as it is.
    void Clear() override { m_changes.clear(); }
    bool Persist() override { return false; }

private:
    CRateChangeCollection(RateChangeType type, qdt_DATE_VALUE from, qdt_DATE_VALUE to)
        : m_type(type), m_from(from), m_to(to) {}

    bool Populate() override;

    // The tables are in RateChangeTables.cpp.
    void PopulateTable();
    void PopulateGeneralWDACorporations();
    void PopulateGeneralWDAPartnerships();
    void PopulateSpecialWDACorporations();
    void PopulateSpecialWDAPartnerships();
    void PopulateAIACorporations();
    void PopulateAIACorporationsNo2019Change();
    void PopulateAIAPartnerships();
    void PopulateRAndDVaccineSMECorporations();
    void PopulateIntensiveSMEs();
    void PopulateRAndDVaccineLargeCompanyCorporations();
    void PopulateRAndDCorporationTax();
    void PopulateRAndDCorpTaxRateForStep2Restriction();
    void PopulateStructuresAndBuildingsCorporations();
    void PopulateStructuresAndBuildingsPartnerships();

    RateChangeType m_type;
    std::vector<counted_ptr<CRateChange>> m_changes;
    qdt_DATE_VALUE m_from;
    qdt_DATE_VALUE m_to;
};

}  // namespace Dovu::BusinessRules::Taxation
