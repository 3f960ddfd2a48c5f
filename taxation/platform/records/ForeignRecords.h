/*
 * Describes the stored records of a partnership's foreign income as column lists that
 * `DOVU_RECORD` turns into classes of the `CPartnershipsBaseDAO` family. Savings and additional
 * information are one record each, while a property is spread over five. The record numbers, 23 to
 * 28 and 30, share one series with the other partnership records, so a new one must be free in
 * both headers.
 */
#pragma once

#include <taxation/platform/records/Partnerships.h>

#include <string>

// The records of the foreign pages of the partnership return.

namespace Dovu::DataAccess::TaxationData {

// `For_NoNotQualForUKTaxCredit` is text and `For_NoNotQualForUKTaxCreditMoneyValue` is the amount;
// the names are close enough to mix up, and the types are what tells them apart.
#define FOREIGN_SAVINGS_COLUMNS(COLUMN)                   \
    COLUMN(std::string, For_NoTaxCounty)                  \
    COLUMN(std::string, For_NoTaxUnRet)                   \
    COLUMN(std::string, For_NoNotQualForUKTaxCredit)      \
    COLUMN(double, For_NoTaxBefore)                       \
    COLUMN(double, For_NoTaxForeignPaid)                  \
    COLUMN(double, For_NoNotQualForUKTaxCreditMoneyValue) \
    COLUMN(long, For_NoInterestOrDividends)
/// `For_NoTaxCounty` holds the country; hosts depend on this spelling.
DOVU_RECORD(CPartnerships_For_SavNoTaxDedDAO, CPartnershipsBaseDAO, 23, FOREIGN_SAVINGS_COLUMNS);

// Property 2, for example, is the records 24, 25, 26, 27 and 28 that all carry number 2. Code that
// copies, renumbers or deletes a property has to treat the five together, or parts of it are left
// behind or attach to another property.
#define FOREIGN_LAND_MASTER_COLUMNS(COLUMN) \
    COLUMN(std::string, For_LandCountry)    \
    COLUMN(std::string, For_LandUnRet)
/// A property is this record and the next four, all with the same number.
DOVU_RECORD(CPartnerships_For_LandMasterDAO, CPartnershipsBaseDAO, 24, FOREIGN_LAND_MASTER_COLUMNS);

#define FOREIGN_LAND_ADDRESS_COLUMNS(COLUMN) \
    COLUMN(std::string, For_ForAddr1)        \
    COLUMN(std::string, For_ForAddr2)        \
    COLUMN(std::string, For_ForAddr3)        \
    COLUMN(std::string, For_ForTown)         \
    COLUMN(std::string, For_ForCounty)       \
    COLUMN(std::string, For_ForPCode)
DOVU_RECORD(CPartnerships_For_LandAddressDAO, CPartnershipsBaseDAO, 25, FOREIGN_LAND_ADDRESS_COLUMNS);

#define FOREIGN_LAND_INCOME_COLUMNS(COLUMN) COLUMN(double, For_LandIncome)
DOVU_RECORD(CPartnerships_For_LandIncomeDAO, CPartnershipsBaseDAO, 26, FOREIGN_LAND_INCOME_COLUMNS);

// The override flag is a single one beside two amounts, the allowable deduction and the excess
// finance cost, so it can't say that just one of them was overridden.
#define FOREIGN_LAND_EXPENSES_COLUMNS(COLUMN)                  \
    COLUMN(double, For_LandRent)                               \
    COLUMN(double, For_LandRepairs)                            \
    COLUMN(double, For_LandCharges)                            \
    COLUMN(double, For_LandLegal)                              \
    COLUMN(double, For_LandServices)                           \
    COLUMN(double, For_LandOther)                              \
    COLUMN(bool, For_Land_PropertyChargesOverridden)           \
    COLUMN(double, For_Land_PropertyChargesAllowableDeduction) \
    COLUMN(double, For_Land_PropertyChargesExcessFinanceCost)
DOVU_RECORD(CPartnerships_For_LandExpensesDAO, CPartnershipsBaseDAO, 27, FOREIGN_LAND_EXPENSES_COLUMNS);

// `For_LandEnvironFriendCA` is a whole number among amounts held as double: assigning 1250.75 to
// it would keep 1250.
#define FOREIGN_LAND_TAX_ADJUSTMENTS_COLUMNS(COLUMN)     \
    COLUMN(double, For_LandPrivate)                      \
    COLUMN(double, For_LandBalancing)                    \
    COLUMN(double, For_LandCapital)                      \
    COLUMN(long, For_LandEnvironFriendCA)                \
    COLUMN(double, For_LandWear)                         \
    COLUMN(double, For_Landlords_ESA_288)                \
    COLUMN(double, For_LandForeignPaid)                  \
    COLUMN(double, For_LandCostOfReplacingDomesticItems) \
    COLUMN(double, For_LandElectricChargePoint)          \
    COLUMN(double, For_LandZeroEmissionCarAllowance)     \
    COLUMN(double, For_LandStructuresAndBuildings)
DOVU_RECORD(CPartnerships_For_LandTaxAdjDAO, CPartnershipsBaseDAO, 28, FOREIGN_LAND_TAX_ADJUSTMENTS_COLUMNS);

// The text is held as twelve separate columns, not as one string or an array, so its order is only
// in the names. The accounting flag lives in the same record: deleting the record to clear the
// text would lose the flag too.
#define FOREIGN_ADDITIONAL_COLUMNS(COLUMN) \
    COLUMN(std::string, For_Additional1)   \
    COLUMN(std::string, For_Additional2)   \
    COLUMN(std::string, For_Additional3)   \
    COLUMN(std::string, For_Additional4)   \
    COLUMN(std::string, For_Additional5)   \
    COLUMN(std::string, For_Additional6)   \
    COLUMN(std::string, For_Additional7)   \
    COLUMN(std::string, For_Additional8)   \
    COLUMN(std::string, For_Additional9)   \
    COLUMN(std::string, For_Additional10)  \
    COLUMN(std::string, For_Additional11)  \
    COLUMN(std::string, For_Additional12)  \
    COLUMN(bool, For_IsUsingTraditionalAccounting)
DOVU_RECORD(CPartnerships_For_AdditionalDAO, CPartnershipsBaseDAO, 30, FOREIGN_ADDITIONAL_COLUMNS);

}  // namespace Dovu::DataAccess::TaxationData
