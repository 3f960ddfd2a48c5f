#pragma once

#include <taxation/core/BrokerFwd.h>
#include <taxation/platform/CTAPNo.h>
#include <taxation/platform/CountedPtr.h>
#include <taxation/platform/Date.h>
#include <taxation/platform/Identifiers.h>

#include <string>

namespace Dovu::BusinessRules::Taxation {

/// The way in to every business object. Use it from one thread at a time.
///
/// Unless its comment says otherwise, a getter keeps one object for each key and shares it with every
/// caller. It reads the object if that is not populated yet, and returns it even when there is no
/// record or the read failed: `IsPopulated` tells. A `force` argument reads it regardless. Every read
/// loses the object's unsaved changes.
///
/// The cache never notices that stored data has changed. Whoever changes it sends an `Event`.
class DOVU_API CTaxBusinessObjectBroker {
public:
    /// An event either reads the client's cached object again, in place, or drops a whole cache, for
    /// every client. A dropped object stays valid for those who hold it, but is no longer handed out.
    enum EventType : int {
        EVENT_UITF40_CHANGED = 1,
        EVENT_RESERVED_2 = 2,
        EVENT_RESERVED_3 = 3,
        EVENT_CLIENT_DETAILS_CHANGED = 4,
        EVENT_ACCOUNT_PERIODS_CHANGED = 5,
        EVENT_ASSETS_CHANGED = 6,
        EVENT_LOSSES_CHANGED = 7,
        EVENT_RECONCILIATION_CHANGED = 8,
        EVENT_PERIOD_STRUCTURE_CHANGED = 9,
    };

    CTaxBusinessObjectBroker() = delete;

    /// Only `EVENT_ASSETS_CHANGED` uses the text and the number: the chart and the period whose asset
    /// periods are read again.
    static void Event(EventType type, const KOMA_INT_REF& client, std::string text, long number);
    static void Event(EventType type, const KOMA_INT_REF& client);

    /// Call after the ledger has changed: reads the client's directors again and drops the cached loans
    /// and postings. Always true.
    static bool clearDirectorPostings(const KOMA_INT_REF& client);

    /// Whether the client's stored periods or trading dates differ from the cached ones.
    static bool IsRefreshRequired(const KOMA_INT_REF& client);

    /// Handles to the period that was current before keep their values.
    static void SetCurrentBusinessAccountPeriod(long startDate, long endDate, long periodRecNo);
    static counted_ptr<CurrentBusinessAccountPeriod> GetCurrentBusinessAccountPeriod();

    // Clients

    static counted_ptr<CClientCollection> GetClientCollection();
    static counted_ptr<CClientChart> GetClientChart(const KOMA_INT_REF& client);
    static counted_ptr<CBusiness> GetBusiness(const KOMA_INT_REF& client);
    /// A copy to edit, which shares nothing with the cached business.
    static counted_ptr<CBusiness> GetBusinessCopy(const KOMA_INT_REF& client);
    /// Copies an edited business over the cached one; nothing is stored. False unless the client's
    /// business is cached and `business` has its number.
    static bool UpdateBusiness(const KOMA_INT_REF& client, counted_ptr<CBusiness> business);
    static counted_ptr<CBusinessInfo> GetBusinessInfo(const KOMA_INT_REF& client);
    /// A new object on every call.
    static counted_ptr<CBusinessType> GetBusinessType(const KOMA_INT_REF& client);
    static counted_ptr<CName> GetName(const KOMA_INT_REF& client);
    static counted_ptr<CTradingDates> GetTradingDates(const KOMA_INT_REF& client);
    /// The annual periods only.
    static counted_ptr<CAccountPeriodCollection> GetAccountPeriods(const KOMA_INT_REF& client);
    static counted_ptr<CAccountPeriodCollection> GetAccountPeriodsAll(const KOMA_INT_REF& client);
    static counted_ptr<CDirectorCollection> GetDirectorCollection(const KOMA_INT_REF& client);
    static counted_ptr<CBrokerMultipleTradeCollection> GetMultipleTradesCollection(const KOMA_INT_REF& client);
    static counted_ptr<CTaxClientMappingSettings> GetClientMappingSettingsData(const KOMA_INT_REF& client);
    static counted_ptr<CAccountFlag> GetAccountFlag(std::string chart, long clientType, long accountNumber);
    static counted_ptr<CTradesAccountMapping_partner> GetAccounts(short year, const std::string& chart,
                                                                  long businessRecNo, short section, short box);
    static counted_ptr<CV2Properties> GetV2Properties(const std::string& chart, const KOMA_INT_REF& client,
                                                      const DOVU_ACCOUNT& account);

    // Legislation

    static counted_ptr<CBusinessTaxLegislationDates> GetBusinessTaxLegislationDates();
    static counted_ptr<CBusinessTaxLegislationValues> GetBusinessTaxLegislationValues();
    static counted_ptr<CBusinessTaxLegislation> GetBusinessTaxLegislation();
    static counted_ptr<CBusinessSizeForPeriod> GetBusinessSizeForPeriod(long periodRecNo);
    static counted_ptr<DateCalculations> GetDateCalculations();
    static counted_ptr<CFormattingStrings> GetFormattingStrings();
    static counted_ptr<CTaxRatesCollection> GetTaxRates();
    static counted_ptr<CPeriodFactorCalculation> GetPeriodFactorCalculation();
    static counted_ptr<CAssetGroup> GetAssetGroup(int group);

    // Legislation: a new object on every call

    static counted_ptr<CTaxLegislation> GetTaxLegislation();
    static counted_ptr<CGroupCompanyText> GetGroupCompanyText(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end);
    static counted_ptr<CRateChangeCollection> GetRateChangeCollection(RateChangeType type);
    static counted_ptr<CFactorCalculation> GetFactorCalculation(double first, double second, double third,
                                                                FactorType type);
    static counted_ptr<CPeriodCalculationInformationCollection> GetPeriodCalculationInformationCollection(
        int companyType, qdt_DATE_VALUE start, qdt_DATE_VALUE end, RateChangeType type);
    static counted_ptr<CHybridRateCalculation> GetHybridRateCalculation();
    static counted_ptr<CTRatesCalculation> GetCTRateCalculation();

    // Corporation tax

    static counted_ptr<CCorpTaxAccountPeriodCollection> GetCorpTaxAccountPeriodCollection(const KOMA_INT_REF& client,
                                                                                          long periodRecNo);
    static counted_ptr<CPeriodData> GetPeriodData(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap,
                                                  long multipleTradeID, bool onlyOneCTAP);
    /// The CTAP's dates count only on the first request.
    static counted_ptr<CReconciliation> GetReconciliation(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap,
                                                          long ctapStart, long ctapEnd, long multipleTradeID,
                                                          bool force);
    static counted_ptr<CReconciliation> GetReconciliation(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap,
                                                          long ctapStart, long ctapEnd, long multipleTradeID);
    /// Reads the shared page again on every call, which loses its unsaved changes.
    static counted_ptr<CCapitalAllowances> GetCapitalAllowances(const KOMA_INT_REF& client, long periodRecNo,
                                                                CTAPNo ctap, long multipleTradeID);
    static counted_ptr<CAboveTheLine> GetAboveTheLine(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap,
                                                      long multipleTradeID);
    static counted_ptr<CCompanyInformation> GetCompanyInformation(const KOMA_INT_REF& client, long periodRecNo,
                                                                  CTAPNo ctap);
    static counted_ptr<CDeclaration> GetDeclaration(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap);
    /// A new object on every call.
    static counted_ptr<CExchangeRate> GetExchangeRate(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap);
    static counted_ptr<CCoronavirusSupportSchemesAndOverpayments> GetCoronavirusSupportSchemesAndOverpayments(
        const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap);
    static counted_ptr<CExporterInformation> GetExporterInformation(const KOMA_INT_REF& client, long periodRecNo,
                                                                    CTAPNo ctap);
    static counted_ptr<CEnergyProfitsLevy> GetEnergyProfitsLevy(const KOMA_INT_REF& client, long periodRecNo,
                                                                CTAPNo ctap);
    static counted_ptr<CGroupReliefValues> GetGroupReliefValues(const KOMA_INT_REF& client, long periodRecNo,
                                                                CTAPNo ctap);
    static counted_ptr<RPDProfitsAndRPDTPayable> GetRPDProfitsAndRPDTPayable(const KOMA_INT_REF& client,
                                                                             long periodRecNo, CTAPNo ctap, bool force);
    static counted_ptr<CRPDTGroupReliefValues> GetRPDTGroupReliefValues(const KOMA_INT_REF& client, long periodRecNo,
                                                                        CTAPNo ctap, bool force);
    static counted_ptr<CRPDTGroupReliefClaim> GetRPDTGroupReliefClaim(const KOMA_INT_REF& client, long periodRecNo,
                                                                      CTAPNo ctap, bool force);
    static counted_ptr<CRPDTGroupReliefSurrender> GetRPDTGroupReliefSurrender(const KOMA_INT_REF& client,
                                                                              long periodRecNo, CTAPNo ctap,
                                                                              bool force);
    static counted_ptr<CAPPosting> GetAPPosting(const KOMA_INT_REF& client, long periodRecNo);
    static counted_ptr<CBusinessTaxPostingEntryCollection> GetBusinessTaxPostingEntryCollection(
        const KOMA_INT_REF& client, const std::string& chart);
    static counted_ptr<CDataFlags> GetDataFlags(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap);
    static counted_ptr<CSmeRdecUpgradeFlags> GetSmeRdec2024Upgrader(const KOMA_INT_REF& client, long periodRecNo,
                                                                    CTAPNo ctap);
    /// A new object on every call.
    static counted_ptr<CStandalone> GetStandalone(const KOMA_INT_REF& client, long periodRecNo);
    static counted_ptr<CCorpTradingLosses> GetCorporationTradingLosses(const KOMA_INT_REF& client, long periodRecNo,
                                                                       CTAPNo ctap, long multipleTradeID);
    static counted_ptr<CCorpOtherLosses> GetCorporationOtherLosses(const KOMA_INT_REF& client, long periodRecNo,
                                                                   CTAPNo ctap);
    static counted_ptr<CCorpLoanRelationDeficits> GetCorporationLoanRelationDeficits(const KOMA_INT_REF& client,
                                                                                     long periodRecNo, CTAPNo ctap);
    static counted_ptr<CCorpPropertyLosses> GetCorporationPropertyLosses(const KOMA_INT_REF& client, long periodRecNo,
                                                                         CTAPNo ctap);
    /// A new object on every call.
    static counted_ptr<CCorpLossesCalculation> GetCorpLossesCalculation(const qdt_DATE_VALUE& ctapStart,
                                                                        const qdt_DATE_VALUE& ctapEnd);
    static counted_ptr<CCT600BoxNumbers> GetCT600BoxNumbers();

    // Fixed assets

    /// One register for each client: the dates count only on the first request. `refresh` reads it again.
    static counted_ptr<CAssetCollection> GetAssetCollection(const KOMA_INT_REF& client, long periodStart,
                                                            long periodEnd, bool refresh);
    static counted_ptr<CAssetPeriodCollection> GetAssetPeriodCollection(const KOMA_INT_REF& client, std::string chart,
                                                                        long periodRecNo);
    static counted_ptr<CClaimsForCapitalAllowancesCollection> GetClaimsForCapitalAllowancesCollection(
        const KOMA_INT_REF& client, long periodRecNo);
    /// The collection's own record; an empty handle for a number that is no CTAP.
    static counted_ptr<CClaimsForCapitalAllowances> GetClaimsForCapitalAllowances(const KOMA_INT_REF& client,
                                                                                  long periodRecNo, CTAPNo ctap);
    static counted_ptr<CCapitalAllowancesAssetProperties> GetCapitalAllowancesAssetProperties();

    // Fixed assets: a new object on every call

    static counted_ptr<CAIAAllocation> GetAIAAllocation();
    static counted_ptr<CAIALimitCalculation> GetAIALimitCalculation();
    static counted_ptr<CWDACalculation> GetWDACalculation();
    static counted_ptr<CCapitalAllowancesCalculation> GetCapitalAllowancesCalculation();
    static counted_ptr<CAssetGroupChangeValidation> GetAssetGroupChangeValidation();
    static counted_ptr<CAssetImportExport> GetAssetImportExport();
    static counted_ptr<CCO2Limits> GetCO2Limits(int companyType, qdt_DATE_VALUE purchaseDate);

    // Loans to participators

    static counted_ptr<CCorpLoansCollection> GetCorpLoansCollection(const KOMA_INT_REF& client, long periodRecNo);
    /// The collection's own page; an empty handle when the period has no such CTAP. Where the collection could not
    /// be read, a page that was not read either, which refuses its saves until the broker reads the loans again.
    static counted_ptr<CCorpLoan> GetCorpLoan(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap);
    static counted_ptr<CPostingDirectorLoanCollection> GetPostingDirectorLoanCollection(const KOMA_INT_REF& client,
                                                                                        long periodRecNo,
                                                                                        const KOMA_INT_REF& involvement,
                                                                                        unsigned long postingEntry);

    // The partnership return

    static counted_ptr<BusinessTax::CUITF40AdjustmentTrades> GetTradesUITF40(const KOMA_INT_REF& client);
    static counted_ptr<CSA800Calculation> GetSA800Calculation();
    static counted_ptr<CSuppressAutomaticNotes> GetSuppressAutomaticNotes(const KOMA_INT_REF& client);
    static counted_ptr<CPartnershipDeclaration> GetDeclarationData(const KOMA_INT_REF& client, long periodRecNo);
    static counted_ptr<CPartnershipCapitalAllowances> GetPartnershipCapitalAllowances(const KOMA_INT_REF& client,
                                                                                      long periodRecNo, long taxYear);
    static counted_ptr<CPartnershipHolidayLettings> GetPartnershipHolidayLettings(const KOMA_INT_REF& client,
                                                                                  long periodRecNo, EconomicAreas area);
    static counted_ptr<CPartnershipStatement> GetPartnershipStatement(const KOMA_INT_REF& client, std::string text,
                                                                      long periodRecNo);
    static counted_ptr<CPartnershipPartnerShareOutOverrides> GetPartnershipPartnerShareOutOverrides(
        const KOMA_INT_REF& partnership, const KOMA_INT_REF& primaryPartner, const KOMA_INT_REF& secondaryPartner,
        long period);
    static counted_ptr<CPartnershipInformation> GetPartnershipInformation(const KOMA_INT_REF& client, long periodStart,
                                                                          long periodEnd);
    static counted_ptr<CForeignSavingsNoTaxDeductedCollection> GetForeignSavingsNoTaxDeductedCollection(
        const KOMA_INT_REF& client, long periodRecNo);
    static counted_ptr<CForeignIncomeFromLandAndPropertyDataCollection>
    GetForeignIncomeFromLandAndPropertyDataCollection(const KOMA_INT_REF& client, long periodRecNo);
    static counted_ptr<CForeignAdditionalInformation> GetForeignAdditionalInformation(const KOMA_INT_REF& client,
                                                                                      long periodRecNo);
    static counted_ptr<CChargeableAssetsCollection> GetChargeableAssetsCollection(const KOMA_INT_REF& client,
                                                                                  long taxYear);
    /// A fixed figure plus an estimate for each cached UITF40 adjustment; no other cache counts.
    static long EstimatedMemoryUsed();

    // Usage

    static counted_ptr<CPartnershipDataFlags> GetPartnershipDataFlags(const KOMA_INT_REF& client, long taxYear);
    static counted_ptr<CNonResidentDataFlags> GetNonResidentDataFlags(const KOMA_INT_REF& client, long taxYear);
    static counted_ptr<CPersonalTaxDataFlags> GetPersonalTaxDataFlags(const KOMA_INT_REF& client, long taxYear);
    static counted_ptr<CTrustTaxDataFlags> GetTrustTaxDataFlags(const KOMA_INT_REF& client, long taxYear);
    static counted_ptr<CP11dDataFlags> GetP11dDataFlags(const KOMA_INT_REF& client);

    // Usage: a new object on every call

    static counted_ptr<CNonResidentPackageUsage> GetNonResidentPackageUsage(long taxYear);
    static counted_ptr<CBusinessTaxPackageUsage> GetBusinessTaxPackageUsage(long taxYear);
    static counted_ptr<CLimitedCompanyPackageUsage> GetLimitedCompanyPackageUsage();

private:
    friend class CCorpLoanDBAccess;

    /// The one page of a CTAP that a loans collection takes when it is read.
    static counted_ptr<CCorpLoan> GetCorpLoanCached(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap);
};

}  // namespace Dovu::BusinessRules::Taxation
