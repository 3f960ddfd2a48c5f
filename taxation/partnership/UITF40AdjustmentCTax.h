#pragma once

#include <taxation/partnership/UITF40Adjustment.h>
#include <taxation/platform/records/UITF40Records.h>

#include <map>
#include <vector>

namespace Dovu::BusinessRules::Taxation::BusinessTax {

/// The slice of one CTAP. Dates are day numbers, and its ID is its stored CTAP number.
class DOVU_API CUITF40AdjustmentCTAP final : public CUITF40AdjustmentPeriod {
public:
    /// The end date.
    cQSW_STRING GetString() const override { return qdt_DATE_VALUE(m_endDate).string_value(); }
    long GetID() const override { return m_qarn1350CTAP; }

    /// Takes a full year's amount, and keeps the CTAP's share of it by days, in whole pounds. That is 0
    /// until the days in the year are set. The final balance is not scaled: see `SetFinalBalance`.
    void SetDefaultAmount(double amount) override;

    /// The three years run from the start of the adjustment's first CTAP with `Rule10_2`.
    bool AdjustmentTimeRemaining(CUITF40Adjustment* adjustment) override;

    long GetStartDate() const { return m_startDate; }
    void SetStartDate(long date) { m_startDate = date; }
    long GetEndDate() const { return m_endDate; }
    void SetEndDate(long date) { m_endDate = date; }
    int GetNumberOfDaysInYear() const { return m_numberOfDaysInYear; }
    void SetNumberOfDaysInYear(int days) { m_numberOfDaysInYear = days; }
    /// As `CCTAPEnumerationSupport::CTAPEnumToQarn1350Value` gives it.
    long GetQarn1350CTAP() const { return m_qarn1350CTAP; }
    void SetQarn1350CTAP(long storedCTAP) { m_qarn1350CTAP = storedCTAP; }
    /// Kept for the host; no calculation uses it.
    double GetProfit() const { return m_profit; }
    void SetProfit(double profit) { m_profit = profit; }

private:
    long m_startDate = 0;
    long m_endDate = 0;
    int m_numberOfDaysInYear = 0;
    long m_qarn1350CTAP = 0;
    double m_profit = 0;
};

/// A period of account and its CTAPs, counted from 1. Its ID is its record number.
///
/// Its amounts are the sums over its CTAPs, and it counts as overridden when any of them is. Its taxed
/// amount is then the sum of their override amounts alone.
class DOVU_API CUITF40AdjustmentAccountPeriod final : public CUITF40AdjustmentPeriod {
public:
    CUITF40AdjustmentAccountPeriod() = default;
    /// The copy numbers its CTAPs from 1 without gaps; an assignment keeps their numbers.
    CUITF40AdjustmentAccountPeriod(const CUITF40AdjustmentAccountPeriod& other);
    CUITF40AdjustmentAccountPeriod& operator=(const CUITF40AdjustmentAccountPeriod&) = default;
    /// A copy that the caller owns.
    static CUITF40AdjustmentAccountPeriod* Create(const CUITF40AdjustmentAccountPeriod& source);

    /// The end date.
    cQSW_STRING GetString() const override { return qdt_DATE_VALUE(m_endDate).string_value(); }
    long GetID() const override { return m_periodRecNo; }

    double GetDefaultAmount() override;
    bool GetUseOverride() override;
    double GetOverrideAmount() override;

    /// These two reach the first CTAP, so they serve only a period that has no other.
    void SetOverrideAmount(double amount) override { GetCTAP(1)->SetOverrideAmount(amount); }
    void SetUseOverride(bool useOverride) override { GetCTAP(1)->SetUseOverride(useOverride); }
    bool GetAllowOverride() const override { return GetNumberOfCTAPs() < 2; }

    int GetNumberOfChildPeriods() const override { return GetNumberOfCTAPs(); }
    int GetNumberOfCTAPs() const { return static_cast<int>(m_ctaps.size()); }

    long GetStartDate() const { return m_startDate; }
    void SetStartDate(long date) { m_startDate = date; }
    long GetEndDate() const { return m_endDate; }
    void SetEndDate(long date) { m_endDate = date; }
    long GetPeriodRecNo() const { return m_periodRecNo; }
    void SetPeriodRecNo(long periodRecNo) { m_periodRecNo = periodRecNo; }

    /// Creates the CTAP if there is none with this index.
    CUITF40AdjustmentCTAP* GetCTAP(int index) { return &m_ctaps[index]; }
    /// Keeps a copy unless the index is taken, and returns the CTAP at the index. Null for a null `ctap`.
    CUITF40AdjustmentCTAP* AddCTAP(int index, const CUITF40AdjustmentCTAP* ctap);
    /// A CTAP that is there already keeps its amounts.
    CUITF40AdjustmentCTAP* AddCTAP(int index, long qarn1350CTAP, int daysInYear, long start, long end, UITF40Rule rule);

private:
    friend class CUITF40AdjustmentCTax;

    long m_startDate = 0;
    long m_endDate = 0;
    long m_periodRecNo = 0;
    std::map<int, CUITF40AdjustmentCTAP> m_ctaps;
};

/// The adjustment of a company, spread over its CTAPs.
///
/// The host adds the periods of account and their CTAPs, and then calls `Populate` and `Compute`. The
/// first year is 0 until the host sets it.
class DOVU_API CUITF40AdjustmentCTax final : public CUITF40Adjustment {
public:
    CUITF40AdjustmentCTax() = default;
    CUITF40AdjustmentCTax(const KOMA_INT_REF& client, double profit) : CUITF40Adjustment(client, profit) {}
    CUITF40AdjustmentCTax(const CUITF40AdjustmentCTax& other);
    const CUITF40AdjustmentCTax& operator=(const CUITF40AdjustmentCTax& other);

    /// A period that is there already keeps its CTAPs.
    CUITF40AdjustmentAccountPeriod* AddAccountPeriod(long periodRecNo, long index, long start, long end,
                                                     bool isRealPeriod);

    /// Reads the total, and the override of each CTAP that has been added.
    bool Populate() override;
    /// Stores the total and the overrides of the real periods, all or none.
    bool Persist() override;
    /// Stores one period's overrides, if it is real, and not the total.
    bool PersistAllCTAPsInPeriod(long index);

    CUITF40AdjustmentAccountPeriod* GetPeriod(int index) override;
    /// The CTAPs are counted through all the periods; null when there is no such CTAP.
    CUITF40AdjustmentCTAP* GetChildPeriod(int index) override;
    UITF40Rule GetRuleByPeriod(int childIndex) override;
    int GetNumberOfPeriods() const override { return static_cast<int>(m_periods.size()); }
    int GetNumberOfChildPeriods() override;

    /// Both give null when there is none.
    CUITF40AdjustmentAccountPeriod* GetPeriodByPeriodRecNo(long periodRecNo);
    CUITF40AdjustmentCTAP* GetCTAP(long periodRecNo, long qarn1350CTAP);

    cQSW_STRING GetPeriodColumnHeader() const override { return "Period"; }
    cQSW_STRING GetIndexColumnHeader() const override { return "AP"; }
    cQSW_STRING GetTotalTaxStatement() const override { return "Total tax paid over all periods."; }
    cQSW_STRING GetFirstForAdjustmentStatement() const override { return {}; }
    cQSW_STRING GetTotalUntaxedStatement(long periodRecNo) override;
    bool GetShowFirstYearRadioButtons() const override { return false; }
    /// True for a period with more than one CTAP.
    bool GetShowCTAPButtonForPeriod(int index) override;
    long GetDefaultTaxYearForFirstRepayment() const override { return kTaxYearOfIssue; }
    bool GetAllowsScreenReset() const override { return false; }

private:
    std::vector<CUITF40AdjustmentAccountPeriod*> AccountPeriods();
    std::vector<CUITF40AdjustmentCTAP*> CTAPs();
    static void Queue(CUITF40AdjustmentAccountPeriod& period, CUITF40AdjustmentCorporationDAO& record);
};

}  // namespace Dovu::BusinessRules::Taxation::BusinessTax
