#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/core/Fields.h>

#include <set>
#include <utility>
#include <vector>

namespace Dovu::BusinessRules::Taxation {

#define TAX_RATES_FIELDS(FIELD)                                  \
    FIELD(long, StartDate, Start_date)                           \
    FIELD(double, MainCtax, Main_ctax)                           \
    FIELD(double, SmallCtax, Small_ctax)                         \
    FIELD(double, StartCtax, Start_ctax)                         \
    FIELD(double, NCDRate, Ncdrate_ctax, GetNCDRate, SetNCDrate) \
    FIELD(double, IncTax, Inc_tax)                               \
    FIELD(double, MrrLow, Mrr_low)                               \
    FIELD(double, MrrUpp, Mrr_upp)                               \
    FIELD(long, MrrFrac1, Mrr_frac1)                             \
    FIELD(long, MrrFrac2, Mrr_frac2)                             \
    FIELD(double, SmrrLow, Smrr_low)                             \
    FIELD(double, SmrrUpp, Smrr_upp)                             \
    FIELD(long, SmrrFrac1, Smrr_frac1)                           \
    FIELD(long, SmrrFrac2, Smrr_frac2)                           \
    FIELD(double, RingFenceRate, Ring_fence_rate)                \
    FIELD(long, RfFrac1, Rf_frac1)                               \
    FIELD(long, RfFrac2, Rf_frac2)                               \
    FIELD(double, AIACap, Aia_cap)                               \
    FIELD(double, RingFencedMainRate, Ring_fenced_main)          \
    FIELD(double, RestitutionTaxRate, Restitution_tax_rate)      \
    FIELD(double, NorthernIrelandTaxRate, Northern_ireland_tax_rate)

/// The corporation-tax rates from one day on, unscaled, as the host stored them. "Mrr" is marginal
/// relief, "Smrr" that of the starting rate and "Rf" the ring fence; each fraction is Frac1 over Frac2.
class DOVU_API CTaxRatesDetail final : public CBusinessObjectBase {
public:
    static counted_ptr<CTaxRatesDetail> Create(long startDate, double mainCtax, double smallCtax, double startCtax,
                                               double ncdRate, double incTax, double mrrLow, double mrrUpp,
                                               long mrrFrac1, long mrrFrac2, double smrrLow, double smrrUpp,
                                               long smrrFrac1, long smrrFrac2, double ringFenceRate, long rfFrac1,
                                               long rfFrac2, double aiaCap, double ringFencedMainRate,
                                               double restitutionTaxRate, double northernIrelandTaxRate);

    /// A row is filled by its collection: it is neither read nor stored by itself.
    void Clear() override { ClearFields(); }
    bool Populate() override { return false; }
    bool Persist() override { return false; }

    DOVU_READ_ONLY_FIELDS(Fields, TAX_RATES_FIELDS)
    DOVU_PRIVATE_SETTERS(TAX_RATES_FIELDS)

    friend class CTaxRatesCollection;
    CTaxRatesDetail() = default;
};

/// The rates of a row that a figure may be worked at.
enum class CTRate { Main, IncomeTax, RingFencedMain };

/// The stored table of corporation-tax rates, in date order. The broker reads it once, and no event
/// reads it again. A lookup that finds nothing gives an empty handle.
class DOVU_API CTaxRatesCollection final : public CBusinessObjectBase {
public:
    static counted_ptr<CTaxRatesCollection> Create();

    /// The row in force on the date.
    counted_ptr<CTaxRatesDetail> GetTaxRatesDetail(long date) const;
    counted_ptr<CTaxRatesDetail> GetFirstTaxRatesDetail() const { return HandleAt(m_rows, 0); }

    /// A rate in per cent of the row in force on the date. Where the host stored none in force on it, the main
    /// rate that the law sets for the day: that of ring fence profits for `RingFencedMain`, and otherwise the
    /// main rate of corporation tax, from the table of `CalculateCTRateForPeriod`; 0 before the first financial
    /// year that the table holds. That is reported, naming the financial year, once for each year. 0 for a day
    /// outside the calendar.
    double GetRate(long date, CTRate rate) const;

    /// Also resets `IsPopulated`.
    void Clear() override;
    /// True also when the table is empty.
    bool Populate() override;
    /// Writes nothing.
    bool Persist() override { return true; }

private:
    CTaxRatesCollection() = default;

    std::vector<counted_ptr<CTaxRatesDetail>> m_rows;
    /// The financial years whose missing rates have been reported: whether of the ring fence, and the year.
    mutable std::set<std::pair<bool, int>> m_reportedYears;
};

}  // namespace Dovu::BusinessRules::Taxation
