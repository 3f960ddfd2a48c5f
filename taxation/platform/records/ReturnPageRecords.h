/*
 * Declares six small record classes, each built from a list of typed columns. A list is a macro
 * that applies whatever macro it is given as COLUMN to its type and name pairs, and DOVU_RECORD
 * joins it to a class name, the common base CCorporationsBaseDAO and a number. The six numbers
 * differ from one another, so a new record must not reuse one.
 */
#pragma once

#include <taxation/platform/records/Corporations.h>

#include <string>

// The short pages of the company return.

namespace Dovu::DataAccess::TaxationData {

// The references are text, so leading zeros survive; the Northern Ireland settings are four
// separate flags.
#define COMPANY_INFORMATION_COLUMNS(COLUMN)                          \
    COLUMN(short, CT600_CompInfo_NameType)                           \
    COLUMN(std::string, CT600_CompInfo_Ref1)                         \
    COLUMN(std::string, CT600_CompInfo_Ref2)                         \
    COLUMN(std::string, CT600_CompInfo_Ref3)                         \
    COLUMN(short, CT600_CompInfo_AddPrn)                             \
    COLUMN(long, CT600_CompInfo_CloseInvestCo)                       \
    COLUMN(long, CT600_CompInfo_CompanyType)                         \
    COLUMN(long, CT600_CompInfo_ForceDetailed)                       \
    COLUMN(bool, CT600_CompInfo_NorthernIrelandTradingActivity)      \
    COLUMN(bool, CT600_CompInfo_NorthernIrelandEmployer)             \
    COLUMN(bool, CT600_CompInfo_NorthernIrelandSME)                  \
    COLUMN(bool, CT600_CompInfo_NorthernIrelandSpecialCircumstances) \
    COLUMN(bool, CT600_CompInfo_ForceFullRateOfTax)
DOVU_RECORD(CCorporations_CT600_CompInfoDAO, CCorporationsBaseDAO, 5, COMPANY_INFORMATION_COLUMNS);

// The date is a DayNumber, and CT600_Dec_BlankDate is a column of its own, so a blank date need
// not be told from the day's value.
#define CT600_DECLARATION_COLUMNS(COLUMN) \
    COLUMN(DayNumber, CT600_Dec_Date)     \
    COLUMN(short, CT600_Dec_BlankDate)    \
    COLUMN(std::string, CT600_Dec_Name)   \
    COLUMN(std::string, CT600_Dec_Status)
DOVU_RECORD(CCorporations_CT600_DecDAO, CCorporationsBaseDAO, 15, CT600_DECLARATION_COLUMNS);

// The rate has its own type, ConversionRate, and is not interchangeable with the Rate or
// Percentage columns of other records.
#define EXCHANGE_RATE_COLUMNS(COLUMN)                   \
    COLUMN(ConversionRate, ExchangeRate_ConversionRate) \
    COLUMN(std::string, ExchangeRate_DefaultNote)
DOVU_RECORD(CCorporations_ExchangeRateDAO, CCorporationsBaseDAO, 248, EXCHANGE_RATE_COLUMNS);

// The overpayment is stored, not derived: with 100 received and 80 of entitlement, nothing here
// sets it to 20.
#define CORONAVIRUS_SUPPORT_COLUMNS(COLUMN)                                        \
    COLUMN(double, CoronavirusSupportSchemesAndOverpayments_CJRSAndJSSReceived)    \
    COLUMN(double, CoronavirusSupportSchemesAndOverpayments_CJRSAndJSSEntitlement) \
    COLUMN(double, CoronavirusSupportSchemesAndOverpayments_CJRSAndJSSOverpayment) \
    COLUMN(double, CoronavirusSupportSchemesAndOverpayments_JRBAndOTHOOverpayments)
DOVU_RECORD(CCorporations_CoronavirusSupportSchemesAndOverpaymentsDAO, CCorporationsBaseDAO, 257,
            CORONAVIRUS_SUPPORT_COLUMNS);

// Three independent flags rather than one choice, so code that sets one must also clear those that
// contradict it.
#define EXPORTER_INFORMATION_COLUMNS(COLUMN) \
    COLUMN(bool, ExpInfo_Goods)              \
    COLUMN(bool, ExpInfo_Services)           \
    COLUMN(bool, ExpInfo_Neither)
DOVU_RECORD(CCorporations_ExporterInformationDAO, CCorporationsBaseDAO, 260, EXPORTER_INFORMATION_COLUMNS);

// Holds two levies, told apart by the prefixes EPL and EGL, although the class is named after one.
#define ENERGY_PROFITS_LEVY_COLUMNS(COLUMN) \
    COLUMN(double, EPL_AmountLiable)        \
    COLUMN(double, EGL_GeneratedReceipts)
DOVU_RECORD(CCorporations_EnergyProfitsLevyDAO, CCorporationsBaseDAO, 261, ENERGY_PROFITS_LEVY_COLUMNS);

}  // namespace Dovu::DataAccess::TaxationData
