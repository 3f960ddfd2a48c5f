#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/platform/AccountingPeriods.h>
#include <taxation/platform/Date.h>
#include <taxation/platform/Identifiers.h>

#include <string>
#include <vector>

namespace Dovu::BusinessRules::Taxation {

/// One period of account. Dates are day numbers, and both ends belong to the period.
class DOVU_API CBrokerAccountPeriod final : public CBusinessObjectBase {
public:
    static counted_ptr<CBrokerAccountPeriod> Create(long periodRecNo, long startDate, long endDate,
                                                    bool generatedStartDate);

    long GetPeriodRecNo() const { return m_periodRecNo; }
    long GetStartDate() const { return m_startDate; }
    long GetEndDate() const { return m_endDate; }

    /// Whether the start was taken as twelve months before the end, for want of a trading date.
    bool GetGeneratedFirstAPStartDate() const { return m_generatedStartDate; }

    int GetNumberOfTaxYearsInPeriod() const;
    bool IsInPeriod(long date) const { return m_startDate <= date && date <= m_endDate; }

    /// True for the same record number and dates.
    bool Compare(const counted_ptr<CBrokerAccountPeriod>& other) const;

    /// The end date, as in 31/3/2021.
    std::string GetUIPeriodRepresentation() const;

    /// Whether the period ends on or after the day that allowances for green plant began.
    bool QualifiesForEnvironmentalAllowance() const;

    /// The start date, moved back by whole years until it lies before `date`.
    long MakeAccountPeriodStartDateFromDate(long date) const;

    /// A period is filled by its collection: it is neither read nor stored by itself.
    void Clear() override;
    bool Populate() override { return false; }
    bool Persist() override { return false; }

private:
    CBrokerAccountPeriod(long periodRecNo, long startDate, long endDate, bool generatedStartDate);

    long m_periodRecNo;
    long m_startDate;
    long m_endDate;
    bool m_generatedStartDate;
};

/// A client's periods of account, in date order. Each starts on the day after the one before it ends.
/// A lookup that finds nothing gives an empty handle.
class DOVU_API CAccountPeriodCollection final : public CBusinessObjectBase {
public:
    enum PeriodType : int { ALL_PERIODS = 0, ANNUAL_PERIODS = 1 };

    static counted_ptr<CAccountPeriodCollection> Create(const KOMA_INT_REF& client, PeriodType type = ANNUAL_PERIODS);

    int Size() const { return static_cast<int>(m_periods.size()); }
    auto begin() const { return m_periods.begin(); }
    auto end() const { return m_periods.end(); }

    counted_ptr<CBrokerAccountPeriod> GetAccountPeriod(long periodRecNo) const;
    counted_ptr<CBrokerAccountPeriod> GetAccountPeriodByDate(long date) const;
    counted_ptr<CBrokerAccountPeriod> GetPreviousAccountPeriod(long periodRecNo) const;
    counted_ptr<CBrokerAccountPeriod> GetNextAccountPeriod(long periodRecNo) const;

    /// Throws `std::out_of_range` for an index outside the list.
    counted_ptr<CBrokerAccountPeriod> GetAccountPeriodFromIndex(int index) const;

    /// Copies of the periods that end before this one starts. The result is not marked populated, and
    /// each copy that has a start date says that it was generated.
    counted_ptr<CAccountPeriodCollection> GetPreviousAccountPeriods(int periodRecNo) const;

    /// Whether the period that contains `date` ends in the tax year that ends in the date's calendar year.
    bool DoesFirstAccountingPeriodEndInTaxYear(const qdt_DATE_VALUE& date) const;

    /// True when both hold the same periods with the same dates, in any order.
    bool Compare(const counted_ptr<CAccountPeriodCollection>& other) const;

    /// Also resets `IsPopulated`.
    void Clear() override;
    /// True also when the client has no periods.
    bool Populate() override;
    bool Persist() override { return false; }

private:
    CAccountPeriodCollection(const KOMA_INT_REF& client, PeriodType type) : m_client(client), m_type(type) {}

    void GetAllBAP(std::vector<qper_BAP>& records) const;
    void GetAllAnnualBAP(std::vector<qper_BAP>& records) const;
    void PopulateFromBAPCollection(const std::vector<qper_BAP>& records);
    bool GetFirstBAPStartDate(const qper_BAP& first, long& startDate) const;
    bool AddAccountPeriod(long periodRecNo, long startDate, long endDate, bool generatedStartDate);
    counted_ptr<CBrokerAccountPeriod> Neighbour(long periodRecNo, int step) const;

    KOMA_INT_REF m_client;
    PeriodType m_type;
    std::vector<counted_ptr<CBrokerAccountPeriod>> m_periods;
    bool m_readFromStore = false;
};

}  // namespace Dovu::BusinessRules::Taxation
