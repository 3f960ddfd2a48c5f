/*
 * Declares the five records that are stored for one overseas property, each a numbered page with
 * its own record type. They belong together through the same client, period and sequence number,
 * and CForeignIncomeFromLandAndPropertyData creates, saves and deletes them as a set. The list of
 * properties is read from the master records alone, so the other four are reached only through a
 * master of their number. FOREIGN_PROPERTY_VALUES builds its accessors from the field names given
 * here, so a renamed field must be renamed there too.
 */
#pragma once

#include <taxation/partnership/PartnershipPage.h>
#include <taxation/platform/records/ForeignRecords.h>

// The five records of an overseas property, which CForeignIncomeFromLandAndPropertyData joins.

namespace Dovu::BusinessRules::Taxation {

#define FOREIGN_LAND_MASTER_FIELDS(FIELD)        \
    FIELD(std::string, Country, For_LandCountry) \
    FIELD(std::string, Unremittable, For_LandUnRet)

/// The record that makes a property one of the list.
class DOVU_API CForeignLandMaster final : public CNumberedPage<CForeignLandMaster, CPartnerships_For_LandMasterDAO> {
    using CNumberedPage::CNumberedPage;
    DOVU_FIELDS(Fields, FOREIGN_LAND_MASTER_FIELDS)
};

// The property passes the first three on under other names, such as AddressLine1 for Address1.
#define FOREIGN_LAND_ADDRESS_FIELDS(FIELD)           \
    FIELD(std::string, Address1, For_ForAddr1)       \
    FIELD(std::string, Address2, For_ForAddr2)       \
    FIELD(std::string, Address3, For_ForAddr3)       \
    FIELD(std::string, AddressTown, For_ForTown)     \
    FIELD(std::string, AddressCounty, For_ForCounty) \
    FIELD(std::string, AddressPostcode, For_ForPCode)

/// Where the property is.
class DOVU_API CForeignLandAddress final : public CNumberedPage<CForeignLandAddress, CPartnerships_For_LandAddressDAO> {
    using CNumberedPage::CNumberedPage;
    DOVU_FIELDS(Fields, FOREIGN_LAND_ADDRESS_FIELDS)
};

// The gross figure: GetNetProfit takes the expenses from it, so receipts of 6000 with expenses of
// 1250 give 4750.
#define FOREIGN_LAND_INCOME_FIELDS(FIELD) FIELD(double, ForeignLandIncome, For_LandIncome)

/// Its rents and other receipts.
class DOVU_API CForeignLandIncome final : public CNumberedPage<CForeignLandIncome, CPartnerships_For_LandIncomeDAO> {
    using CNumberedPage::CNumberedPage;
    DOVU_FIELDS(Fields, FOREIGN_LAND_INCOME_FIELDS)
};

// The two parts of the split are stored beside the whole charge, not derived from it, so a new
// charge leaves them as they were. Charges of 1000 agree with parts of 750 and 250; if the charges
// become 1200, the parts still add up to 1000, and GetCurrentDeduction then works out a new split.
#define FOREIGN_LAND_EXPENSES_FIELDS(FIELD)                                                                 \
    FIELD(double, ForeignLandRent, For_LandRent)                                                            \
    FIELD(double, ForeignLandRepairs, For_LandRepairs)                                                      \
    FIELD(double, ForeignLandCharges, For_LandCharges)                                                      \
    FIELD(double, ForeignLandLegal, For_LandLegal)                                                          \
    FIELD(double, ForeignLandServices, For_LandServices)                                                    \
    FIELD(double, ForeignLandOther, For_LandOther)                                                          \
    FIELD(bool, ForeignLandPropertyChargesOverridden, For_Land_PropertyChargesOverridden)                   \
    FIELD(double, ForeignLandPropertyChargesAllowableDeduction, For_Land_PropertyChargesAllowableDeduction) \
    FIELD(double, ForeignLandPropertyChargesExcessFinanceCost, For_Land_PropertyChargesExcessFinanceCost)

/// Its expenses. `ForeignLandCharges` is the whole finance cost, and the last two fields split it.
class DOVU_API CForeignLandExpenses final
    : public CNumberedPage<CForeignLandExpenses, CPartnerships_For_LandExpensesDAO> {
    using CNumberedPage::CNumberedPage;
    DOVU_FIELDS(Fields, FOREIGN_LAND_EXPENSES_FIELDS)
};

// The signs are applied by the property, not here. GetAmountBeforeTax adds the private and
// balancing amounts and subtracts the allowances, and GetAdjustedProfit then subtracts the
// landlord's allowance. The environmentally friendly value and the foreign tax paid enter neither
// result.
#define FOREIGN_LAND_TAX_ADJUSTMENTS_FIELDS(FIELD)                                               \
    FIELD(double, ForeignLandPrivate, For_LandPrivate)                                           \
    FIELD(double, ForeignLandBalancing, For_LandBalancing)                                       \
    FIELD(double, ForeignLandCapital, For_LandCapital)                                           \
    FIELD(long, ForeignLandEnvironmentallyFriendly, For_LandEnvironFriendCA)                     \
    FIELD(double, ForeignLandWearAndTear, For_LandWear)                                          \
    FIELD(double, ForeignLandLandlordsESA, For_Landlords_ESA_288)                                \
    FIELD(double, ForeignLandForeignTaxPaid, For_LandForeignPaid)                                \
    FIELD(double, ForeignLandCostOfReplacingDomesticItems, For_LandCostOfReplacingDomesticItems) \
    FIELD(double, ForeignLandElectricChargePoint, For_LandElectricChargePoint)                   \
    FIELD(double, ForeignLandZeroEmissionCarAllowance, For_LandZeroEmissionCarAllowance)         \
    FIELD(double, ForeignLandStructuresAndBuildings, For_LandStructuresAndBuildings)

/// What is added to and taken from its profit for tax, and the foreign tax paid.
class DOVU_API CForeignLandTaxAdjustments final
    : public CNumberedPage<CForeignLandTaxAdjustments, CPartnerships_For_LandTaxAdjDAO> {
    using CNumberedPage::CNumberedPage;
    DOVU_FIELDS(Fields, FOREIGN_LAND_TAX_ADJUSTMENTS_FIELDS)
};

}  // namespace Dovu::BusinessRules::Taxation
