#pragma once

#include <taxation/platform/Record.h>

#include <string>

// Who the practice's clients are, and the standing data of a business.

namespace Dovu::DataAccess::TaxationData {

#define CLIENT_ID_KEY(COLUMN) COLUMN(long, Internal_id)

#define CLIENT_ID_COLUMNS(COLUMN)    \
    COLUMN(signed char, Record_type) \
    COLUMN(std::string, Visible_id)  \
    COLUMN(long, Component)

/// One record for each person, business and trust. The record type is one of `ClientKind`.
class DOVU_API CClientIDBaseDAO final : public CDOVUBaseDAO {
    DOVU_KEY(CClientIDBaseDAO, CLIENT_ID_KEY)
    DOVU_COLUMNS(CDOVUBaseDAO, CLIENT_ID_COLUMNS)
    DOVU_TABLE()
};
DOVU_QUERY(CClientIDDAQuery, CClientIDBaseDAO, CLIENT_ID_KEY);

#define CLIENT_CHART_COLUMNS(COLUMN) COLUMN(std::string, ChartName)

/// The chart of accounts that a client uses. A client without a chart has no record.
class DOVU_API CClientChartDAO final : public CDOVUBaseDAO {
    DOVU_KEY(CClientChartDAO, CLIENT_ID_KEY)
    DOVU_COLUMNS(CDOVUBaseDAO, CLIENT_CHART_COLUMNS)
    DOVU_TABLE()
};

#define PERSONNEL_KEY(COLUMN) COLUMN(long, Personnel_no)

#define PERSONNEL_COLUMNS(COLUMN)  \
    COLUMN(std::string, Title)     \
    COLUMN(std::string, Initials)  \
    COLUMN(std::string, Forenames) \
    COLUMN(std::string, Surname)

/// A person, under the client's internal id.
class DOVU_API CPersonnelBaseDAO final : public CDOVUBaseDAO {
    DOVU_KEY(CPersonnelBaseDAO, PERSONNEL_KEY)
    DOVU_COLUMNS(CDOVUBaseDAO, PERSONNEL_COLUMNS)
    DOVU_TABLE()
};

#define BUSINESS_KEY(COLUMN) COLUMN(long, Business_no)

#define BUSINESS_COLUMNS(COLUMN)        \
    COLUMN(std::string, Name)           \
    COLUMN(short, Bus_type)             \
    COLUMN(short, Bus_base)             \
    COLUMN(DayNumber, Date_trade_begun) \
    COLUMN(DayNumber, Date_trade_ended) \
    COLUMN(short, Trade_type)           \
    COLUMN(std::string, Trade_or_prof)

/// A business, under its client's internal id. `Bus_type` is one of `CompanyType`. A trust has such a
/// record too, for its name.
class DOVU_API CBusinessBaseDAO final : public CDOVUBaseDAO {
    DOVU_KEY(CBusinessBaseDAO, BUSINESS_KEY)
    DOVU_COLUMNS(CDOVUBaseDAO, BUSINESS_COLUMNS)
    DOVU_TABLE()
};
DOVU_QUERY(CBusinessDAQuery, CBusinessBaseDAO, BUSINESS_KEY);

#define BUSINESS_INFO_KEY(COLUMN) \
    COLUMN(long, Bus_recno)       \
    COLUMN(short, Record_type)    \
    COLUMN(long, Key2_recno)      \
    COLUMN(long, Key3_recno)

/// The family of further records about a business.
class DOVU_API CBusinessInfoBaseDAO : public CDOVUBaseDAO {
    DOVU_KEY(CBusinessInfoBaseDAO, BUSINESS_INFO_KEY)
    DOVU_TYPE_COLUMN(Record_type)
};
DOVU_QUERY(CBusinessInfoDAQuery, CBusinessInfoBaseDAO, BUSINESS_INFO_KEY);

#define BUSINESS_FULL_NAMES_COLUMNS(COLUMN) \
    COLUMN(std::string, User_tr_desc)       \
    COLUMN(std::string, Full_bus_name1)     \
    COLUMN(std::string, Full_bus_name2)     \
    COLUMN(std::string, Full_bus_name3)     \
    COLUMN(std::string, Full_trade_name1)   \
    COLUMN(std::string, Full_trade_name2)   \
    COLUMN(std::string, Full_trade_name3)   \
    COLUMN(short, Full_ap_prefix)           \
    COLUMN(short, Full_pt_propt)            \
    COLUMN(short, NameToUse)
DOVU_RECORD(CBusinessInfo_full_namesDAO, CBusinessInfoBaseDAO, 1, BUSINESS_FULL_NAMES_COLUMNS);

#define BUSINESS_TAX_REFERENCE_COLUMNS(COLUMN) \
    COLUMN(std::string, Tax_dist)              \
    COLUMN(std::string, Tax_ref)               \
    COLUMN(std::string, Paye_dist)             \
    COLUMN(std::string, Paye_ref)              \
    COLUMN(std::string, Prev_trans)            \
    COLUMN(std::string, Paye_dist_user_desc)
DOVU_RECORD(CBusinessInfo_business_taxDAO, CBusinessInfoBaseDAO, 4, BUSINESS_TAX_REFERENCE_COLUMNS);

#define BUSINESS_MISC_COLUMNS(COLUMN) COLUMN(DayNumber, Date_incorporated)
DOVU_RECORD(CBusinessInfo_bus_miscDAO, CBusinessInfoBaseDAO, 6, BUSINESS_MISC_COLUMNS);

#define ACCOUNT_PERIOD_KEY(COLUMN) \
    COLUMN(long, Client)           \
    COLUMN(DayNumber, End_date)    \
    COLUMN(long, Period_recno)

#define ACCOUNT_PERIOD_COLUMNS(COLUMN) COLUMN(int, Period_type)

/// A period of account. It begins on the day after the one before it ends, so no start is stored.
class DOVU_API CAccountPeriodDAO final : public CDOVUBaseDAO {
    DOVU_KEY(CAccountPeriodDAO, ACCOUNT_PERIOD_KEY)
    DOVU_COLUMNS(CDOVUBaseDAO, ACCOUNT_PERIOD_COLUMNS)
    DOVU_TABLE()
};
DOVU_QUERY(CAccountPeriodDAQuery, CAccountPeriodDAO, ACCOUNT_PERIOD_KEY);

}  // namespace Dovu::DataAccess::TaxationData
