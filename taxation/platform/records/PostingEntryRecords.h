#pragma once

#include <taxation/platform/Record.h>

#include <string>

// Which periods of account have been posted, and the entries that their postings left for business tax.

namespace Dovu::DataAccess::TaxationData {

#define PERIOD_POSTING_ENTRY_KEY(COLUMN) \
    COLUMN(long, Client)                 \
    COLUMN(long, Period_recno)

#define PERIOD_POSTING_ENTRY_COLUMNS(COLUMN) COLUMN(long, Entry_no)

/// The posting entry of a period. A period that has not been posted has no record.
class DOVU_API CPeriodPostingEntryDAO final : public CDOVUBaseDAO {
    DOVU_KEY(CPeriodPostingEntryDAO, PERIOD_POSTING_ENTRY_KEY)
    DOVU_COLUMNS(CDOVUBaseDAO, PERIOD_POSTING_ENTRY_COLUMNS)
    DOVU_TABLE()
};

#define POSTING_CODE_KEY(COLUMN)   \
    COLUMN(std::string, ChartName) \
    COLUMN(long, Bus_recno)

#define POSTING_CODE_COLUMNS(COLUMN) COLUMN(std::string, Post_file)

/// The posting code under which a client's entries are kept for a chart.
class DOVU_API CClientChartPostingCodeBaseDAO final : public CDOVUBaseDAO {
    DOVU_KEY(CClientChartPostingCodeBaseDAO, POSTING_CODE_KEY)
    DOVU_COLUMNS(CDOVUBaseDAO, POSTING_CODE_COLUMNS)
    DOVU_TABLE()
};
DOVU_QUERY(CClientChartPostingCodeDAQuery, CClientChartPostingCodeBaseDAO, POSTING_CODE_KEY);

#define BUSINESS_TAX_POSTING_KEY(COLUMN) \
    COLUMN(std::string, ChartName)       \
    COLUMN(std::string, PostingCode)     \
    COLUMN(short, Record_type)           \
    COLUMN(long, Serial_no)              \
    COLUMN(long, Key2)                   \
    COLUMN(long, Entry_no)

#define BUSINESS_TAX_POSTING_COLUMNS(COLUMN) COLUMN(short, Posting_type)

/// A business-tax record under a posting code. The serial number of an entry is its period's posting entry.
class DOVU_API CBusinessTaxPostingBaseDAO final : public CDOVUBaseDAO {
    DOVU_KEY(CBusinessTaxPostingBaseDAO, BUSINESS_TAX_POSTING_KEY)
    DOVU_COLUMNS(CDOVUBaseDAO, BUSINESS_TAX_POSTING_COLUMNS)
    DOVU_TABLE()
    static constexpr short kEntryRecordType = 2;
};
DOVU_QUERY(CBusinessTaxPostingDAQuery, CBusinessTaxPostingBaseDAO, BUSINESS_TAX_POSTING_KEY);

}  // namespace Dovu::DataAccess::TaxationData
