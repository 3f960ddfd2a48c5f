#pragma once

#include <taxation/partnership/UITF40Adjustment.h>
#include <taxation/platform/records/UITF40Records.h>

namespace Dovu::BusinessRules::Taxation::BusinessTax {

/// The adjustment of a partnership's trade, spread over six tax years. The first five may be overridden.
///
/// A period's ID is its tax year, named by the year in which it ends. A period keeps the year that it was
/// created with: after changing the first year, `Persist` and `Populate` to renumber them.
class DOVU_API CUITF40AdjustmentTrades : public CUITF40Adjustment {
public:
    /// The client's adjustment, read and computed. The caller owns it, as it does a clone.
    static CUITF40AdjustmentTrades* Create(const KOMA_INT_REF& client, double profit = 0);
    static CUITF40AdjustmentTrades* Clone(const CUITF40AdjustmentTrades& source);

    CUITF40AdjustmentTrades& operator=(const CUITF40AdjustmentTrades& other);

    bool Persist() override;
    /// Also computes the defaults. Resets the adjustment when nothing is stored.
    bool Populate() override;

    CUITF40AdjustmentPeriod* GetPeriod(int index) override;
    CUITF40AdjustmentPeriod* GetChildPeriod(int index) override { return GetPeriod(index); }
    UITF40Rule GetRuleByPeriod(int index) override;
    int GetNumberOfPeriods() const override;
    int GetNumberOfChildPeriods() override { return GetNumberOfPeriods(); }

    cQSW_STRING GetPeriodColumnHeader() const override { return "Year"; }
    cQSW_STRING GetIndexColumnHeader() const override { return "Tax Year"; }
    cQSW_STRING GetTotalTaxStatement() const override { return "Total tax paid over 6 years."; }
    cQSW_STRING GetFirstForAdjustmentStatement() const override { return "First Tax Year for Adjustment."; }
    cQSW_STRING GetTotalUntaxedStatement(long taxYear) override;
    bool GetShowFirstYearRadioButtons() const override { return true; }
    bool GetShowCTAPButtonForPeriod(int) override { return false; }
    bool GetAllowsScreenReset() const override { return true; }

    /// 2006, or 2007 when the period that first falls under the abstract ends after 5 April 2006.
    long GetDefaultTaxYearForFirstRepayment() const override;

    /// Null for a year that is not one of the six.
    CUITF40AdjustmentPeriod* GetPeriodByTaxYear(long taxYear);
    double TotalUntaxedAtEndOfYearByTaxYear(long taxYear);

    /// True from 2005 to 2012 for a business that had a period before the abstract applied.
    bool QualifiesForUITF40Adjustment(long taxYear) const;
    /// For 2006, the twelve months to the end of that earlier period; for other years, the same moved by
    /// whole years. Leaves both dates alone when there was no such period.
    void GetUITF40QualifyingPeriod(long taxYear, qdt_DATE_VALUE& start, qdt_DATE_VALUE& end) const;

    /// The note for one year's return; empty when there is no data or the year is not one of the six.
    /// A `split` above 0 also divides the charge between current and former partners.
    cQSW_STRING GetAdditionalInformation(long taxYear, long split, double exPartnersAmount);

    /// A fixed figure, in bytes.
    long EstimatedMemoryUsed() const;

protected:
    CUITF40AdjustmentTrades() = default;
    CUITF40AdjustmentTrades(const KOMA_INT_REF& client, double profit);
    CUITF40AdjustmentTrades(const CUITF40AdjustmentTrades& other);

    bool ReadFrom(CUITF40AdjustmentTradeBaseDAO&& record);
    bool WriteTo(CUITF40AdjustmentTradeBaseDAO&& record);

private:
    // The base's overload takes three longs and gives no text. It is private here, so that a call with a whole
    // number for the amount fails to compile rather than give an empty note.
    using CUITF40Adjustment::GetAdditionalInformation;
};

/// The same for a sole trade, stored apart for each proprietor. The host calls `Populate` itself.
class DOVU_API CUITF40AdjustmentSoleTrader final : public CUITF40AdjustmentTrades {
public:
    CUITF40AdjustmentSoleTrader(const KOMA_INT_REF& client, const KOMA_INT_REF& proprietor, double profit)
        : CUITF40AdjustmentTrades(client, profit), m_proprietor(proprietor) {}

    const KOMA_INT_REF& GetProprietor() const { return m_proprietor; }

    bool Persist() override;
    bool Populate() override;

private:
    KOMA_INT_REF m_proprietor;
};

}  // namespace Dovu::BusinessRules::Taxation::BusinessTax
