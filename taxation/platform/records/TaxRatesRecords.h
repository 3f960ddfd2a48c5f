/*
 * Declares the corporation-tax rates as records keyed by their first day alone, with a query over
 * that key. The base class holds the key and the final class adds the columns and the table.
 */
#pragma once

#include <taxation/platform/Record.h>

namespace Dovu::DataAccess::TaxationData {

// No end date is stored, so a record holds until the next one starts: with starts on days 100 and
// 200, day 150 takes the first.
#define TAX_RATES_KEY(COLUMN) COLUMN(DayNumber, Start_date)

class DOVU_API CTaxRatesBaseDAO : public CDOVUBaseDAO {
    DOVU_KEY(CTaxRatesBaseDAO, TAX_RATES_KEY)
};
DOVU_QUERY(CTaxRatesDAQuery, CTaxRatesBaseDAO, TAX_RATES_KEY);

// The fraction columns are pairs of longs; dividing one by the other unconverted truncates, so 3 /
// 200 gives 0.
#define TAX_RATES_COLUMNS(COLUMN)            \
    COLUMN(Percentage, Main_ctax)            \
    COLUMN(Percentage, Small_ctax)           \
    COLUMN(Percentage, Start_ctax)           \
    COLUMN(Percentage, Ncdrate_ctax)         \
    COLUMN(Percentage, Inc_tax)              \
    COLUMN(double, Mrr_low)                  \
    COLUMN(double, Mrr_upp)                  \
    COLUMN(long, Mrr_frac1)                  \
    COLUMN(long, Mrr_frac2)                  \
    COLUMN(double, Smrr_low)                 \
    COLUMN(double, Smrr_upp)                 \
    COLUMN(long, Smrr_frac1)                 \
    COLUMN(long, Smrr_frac2)                 \
    COLUMN(Percentage, Ring_fence_rate)      \
    COLUMN(long, Rf_frac1)                   \
    COLUMN(long, Rf_frac2)                   \
    COLUMN(double, Aia_cap)                  \
    COLUMN(Percentage, Ring_fenced_main)     \
    COLUMN(Percentage, Restitution_tax_rate) \
    COLUMN(Percentage, Northern_ireland_tax_rate)

/// The corporation-tax rates and bands from a day on. The host keeps this table; the library only reads it.
class DOVU_API CTaxRates_DefaultDAO final : public CTaxRatesBaseDAO {
    DOVU_COLUMNS(CTaxRatesBaseDAO, TAX_RATES_COLUMNS)
    DOVU_TABLE()
};

}  // namespace Dovu::DataAccess::TaxationData
