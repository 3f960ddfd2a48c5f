/*
 * Declares enum and class names without their definitions, so that a header can mention them in
 * pointers, references and function signatures without including the headers that define them.
 * Code that creates one of the classes, calls its members, derives from it or takes its size needs
 * the full definition first. The enums differ: their size is fixed here, so they can already be
 * held and passed by value.
 */
#pragma once

#include <cstdint>

// What the broker serves. Each class is defined in its own area.

namespace Dovu::BusinessRules::Taxation {

// The underlying type makes each of these a complete type at once, four bytes wide, though its
// enumerators stay unknown until the definition is seen. The definition must repeat std::int32_t,
// or the two declarations conflict and the build stops.
enum EconomicAreas : std::int32_t;
enum FactorType : std::int32_t;
enum RateChangeType : std::int32_t;

// Incomplete types from here on. Deleting such an object through a plain pointer before its
// definition is seen is undefined if its destructor does any work, so destroy it where the
// definition is included.
class CAboveTheLine;
class CAccountFlag;
class CAccountPeriodCollection;
class CAIAAllocation;
class CAIALimitCalculation;
class CAPPosting;
class CAssetCollection;
class CAssetGroup;
class CAssetGroupChangeValidation;
class CAssetImportExport;
class CAssetPeriodCollection;
class CBrokerMultipleTradeCollection;
class CBusiness;
class CBusinessInfo;
class CBusinessSizeForPeriod;
class CBusinessTaxLegislation;
class CBusinessTaxLegislationDates;
class CBusinessTaxLegislationValues;
class CBusinessTaxPackageUsage;
class CBusinessTaxPostingEntryCollection;
class CBusinessType;
class CCapitalAllowances;
class CCapitalAllowancesAssetProperties;
class CCapitalAllowancesCalculation;
class CChargeableAssetsCollection;
class CClaimsForCapitalAllowances;
class CClaimsForCapitalAllowancesCollection;
class CClientChart;
class CClientCollection;
class CCO2Limits;
class CCompanyInformation;
class CCoronavirusSupportSchemesAndOverpayments;
class CCorpLoan;
class CCorpLoanDBAccess;
class CCorpLoanRelationDeficits;
class CCorpLoansCollection;
class CCorpLossesCalculation;
class CCorpOtherLosses;
class CCorpPropertyLosses;
class CCorpTaxAccountPeriodCollection;
class CCorpTradingLosses;
class CCT600BoxNumbers;
class CDataFlags;
class CDeclaration;
class CDirectorCollection;
class CEnergyProfitsLevy;
class CExchangeRate;
class CExporterInformation;
class CFactorCalculation;
class CForeignAdditionalInformation;
class CForeignIncomeFromLandAndPropertyDataCollection;
class CForeignSavingsNoTaxDeductedCollection;
class CFormattingStrings;
class CGroupCompanyText;
class CGroupReliefValues;
class CHybridRateCalculation;
class CLimitedCompanyPackageUsage;
class CName;
class CNonResidentDataFlags;
class CNonResidentPackageUsage;
class CP11dDataFlags;
class CPartnershipCapitalAllowances;
class CPartnershipDataFlags;
class CPartnershipDeclaration;
class CPartnershipHolidayLettings;
class CPartnershipInformation;
class CPartnershipPartnerShareOutOverrides;
class CPartnershipStatement;
class CPeriodCalculationInformationCollection;
class CPeriodData;
class CPeriodFactorCalculation;
class CPersonalTaxDataFlags;
class CPostingDirectorLoanCollection;
class CRateChangeCollection;
class CReconciliation;
class CRPDTGroupReliefClaim;
class CRPDTGroupReliefSurrender;
class CRPDTGroupReliefValues;
class CSA800Calculation;
class CSmeRdecUpgradeFlags;
class CStandalone;
class CSuppressAutomaticNotes;
class CTaxClientMappingSettings;
class CTaxLegislation;
class CTaxRatesCollection;
class CTradesAccountMapping_partner;
class CTradingDates;
class CTRatesCalculation;
class CTrustTaxDataFlags;
class CurrentBusinessAccountPeriod;
class CV2Properties;
class CWDACalculation;
class DateCalculations;
class RPDProfitsAndRPDTPayable;

namespace BusinessTax {
// The nested namespace is part of the type's identity: declaring the same name one level up would
// make a second, unrelated class.
class CUITF40AdjustmentTrades;
}

}  // namespace Dovu::BusinessRules::Taxation
