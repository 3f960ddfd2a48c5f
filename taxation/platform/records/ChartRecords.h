#pragma once

#include <taxation/platform/records/Corporations.h>

#include <string>

// Charts of accounts, and how their accounts map to the boxes of a return.

namespace Dovu::DataAccess::TaxationData {

#define ACCOUNT_CHART_KEY(COLUMN)  \
    COLUMN(std::string, ChartName) \
    COLUMN(short, Record_type)     \
    COLUMN(long, Key1)             \
    COLUMN(long, Key2)

/// The family of a chart's records.
class DOVU_API CAccountChartBaseDAO : public CDOVUBaseDAO {
    DOVU_KEY(CAccountChartBaseDAO, ACCOUNT_CHART_KEY)
    DOVU_TYPE_COLUMN(Record_type)
};

// An account, whose number is `Key1`, with a word of flags for each legal form.
#define CHART_ACCOUNT_COLUMNS(COLUMN) \
    COLUMN(long, Acc_prop_ltd_co)     \
    COLUMN(long, Acc_prop_partner)    \
    COLUMN(long, Acc_prop_sole_tr)    \
    COLUMN(long, Acc_prop_other)      \
    COLUMN(long, Acc_prop_llp)        \
    COLUMN(long, Acc_prop_ltd_char)   \
    COLUMN(long, Acc_prop_uninc_char)
DOVU_RECORD(CAccountChart_accountDAO, CAccountChartBaseDAO, 2, CHART_ACCOUNT_COLUMNS);

#define TRADES_ACCOUNT_MAPPING_KEY(COLUMN) \
    COLUMN(std::string, Chart)             \
    COLUMN(short, Year)                    \
    COLUMN(bool, IsUserMode)               \
    COLUMN(long, Bus_recno)                \
    COLUMN(short, Section)                 \
    COLUMN(short, Box)

#define TRADES_ACCOUNT_MAPPING_COLUMNS(COLUMN) COLUMN(std::string, Accounts)

/// The accounts behind one box of the partnership pages, as a text in the host's own notation.
/// Business 0 holds the user's mapping for all businesses and, out of user mode, the built-in one.
class DOVU_API CTradesAccountMapping_partnerDAO final : public CDOVUBaseDAO {
    DOVU_KEY(CTradesAccountMapping_partnerDAO, TRADES_ACCOUNT_MAPPING_KEY)
    DOVU_COLUMNS(CDOVUBaseDAO, TRADES_ACCOUNT_MAPPING_COLUMNS)
    DOVU_TABLE()
};

#define CLIENT_MAPPING_SETTINGS_COLUMNS(COLUMN) COLUMN(bool, CopiedTASASFromBaseChart)
DOVU_RECORD(CCorporations_ClientMappingSettingsDAO, CCorporationsBaseDAO, 391, CLIENT_MAPPING_SETTINGS_COLUMNS);

}  // namespace Dovu::DataAccess::TaxationData
