/*
 * Binds the number of a broker cache to one key type and one object type at compile time.
 * `BrokerCache::Entries` uses the number as an index into an array of `AnyCache` pointers and
 * casts the pointer to the types of the id it is given, so two ids with different types must not
 * share a number. `FindCached`, `PutCached` and `CachedBy` deduce key and object from the id. The
 * ids hold no objects: until its first use a cache is a null pointer in that array.
 */
#pragma once

#include <taxation/core/BrokerFwd.h>
#include <taxation/core/DataKeys.h>

#include <cstddef>
#include <string>
#include <tuple>
#include <variant>

namespace Dovu::BusinessRules::Taxation {

// The keys of the getters whose arguments fit none of the public keys.
using CClientNumberCacheKey = std::tuple<KOMA_INT_REF, long>;
using CClientNumberPairCacheKey = std::tuple<KOMA_INT_REF, long, long>;
using CClientTextCacheKey = std::tuple<KOMA_INT_REF, std::string>;
using CClientTextNumberCacheKey = std::tuple<KOMA_INT_REF, std::string, long>;
using CTextNumberPairCacheKey = std::tuple<std::string, long, long>;
using CClientTextAccountCacheKey = std::tuple<KOMA_INT_REF, std::string, DOVU_ACCOUNT>;
using CThreeClientNumberCacheKey = std::tuple<KOMA_INT_REF, KOMA_INT_REF, KOMA_INT_REF, long>;
using CAccountsCacheKey = std::tuple<short, std::string, long, short, short>;

// `BrokerCache` sizes its array as this plus 1, so index 74 is valid. Numbering starts at 1, which
// leaves element 0 null.
inline constexpr std::size_t kHighestCacheNumber = 74;

/// Names one of the broker's caches: a map from `Key` to handles of `Object`.
template <class Key, class Object>
struct CacheId {
    // Being `consteval`, this turns a number that is too high into a compile error: `{75}` reaches
    // the `throw` and does not build. `Entries` can therefore index its array without a check at
    // run time. A number used twice is not caught here.
    consteval explicit CacheId(std::size_t number) : number(number) {
        if (number > kHighestCacheNumber) throw "raise kHighestCacheNumber";
    }

    // `Refresh` and `Empty` of `BrokerCache` take this bare number, so the compiler cannot tell
    // there whether the right cache was meant.
    std::size_t number;
};

/// A cache of one process-wide object.
template <class Object>
using SlotId = CacheId<std::monostate, Object>;

/// Every cache, named after the getter that fills it. Each has a number of its own, up to `kHighestCacheNumber`.
namespace Caches {

// With a bare client reference as key, `BrokerCache::Refresh` takes the client from its subject
// and ignores the text and number. It reads the entry again only if the object type derives from
// `CBusinessObjectBase`.
inline constexpr CacheId<KOMA_INT_REF, BusinessTax::CUITF40AdjustmentTrades> kTradesUITF40{1};
inline constexpr CacheId<KOMA_INT_REF, CBusiness> kBusiness{2};
inline constexpr CacheId<KOMA_INT_REF, CBusinessInfo> kBusinessInfo{3};
inline constexpr CacheId<CCTAPDataKey, CCompanyInformation> kCompanyInformation{4};
inline constexpr CacheId<KOMA_INT_REF, CTradingDates> kTradingDates{5};
inline constexpr CacheId<KOMA_INT_REF, CClientChart> kClientChart{6};
// This id and the next have the same type and differ only in number. Passing one for the other
// compiles and yields the other cache's collection.
inline constexpr CacheId<KOMA_INT_REF, CAccountPeriodCollection> kAccountPeriods{7};
inline constexpr CacheId<KOMA_INT_REF, CAccountPeriodCollection> kAccountPeriodsAll{8};
inline constexpr CacheId<KOMA_INT_REF, CAssetCollection> kAssetCollection{9};
inline constexpr CacheId<KOMA_INT_REF, CSuppressAutomaticNotes> kSuppressAutomaticNotes{10};
// `BrokerCache::Refresh` does nothing for a key of client and number, as that is neither its
// `Subject` nor a bare client. Such an entry stays until it is replaced, the cache is emptied or
// the data directory changes.
inline constexpr CacheId<CClientNumberCacheKey, CPartnershipDeclaration> kDeclarationData{11};
// The two numbers of the key have the same type, so swapping them compiles but looks up another
// entry.
inline constexpr CacheId<CClientNumberPairCacheKey, CPartnershipCapitalAllowances> kPartnershipCapitalAllowances{12};
inline constexpr CacheId<CClientNumberPairCacheKey, CPartnershipHolidayLettings> kPartnershipHolidayLettings{13};
inline constexpr CacheId<KOMA_INT_REF, CTaxClientMappingSettings> kClientMappingSettingsData{14};
// This key type is `BrokerCache::Subject` itself, so a refresh touches only the entry whose
// client, text and number match.
inline constexpr CacheId<CClientTextNumberCacheKey, CAssetPeriodCollection> kAssetPeriodCollection{15};
// The key has no client in it, so callers with the same text and numbers share one object,
// whichever client they work for.
inline constexpr CacheId<CTextNumberPairCacheKey, CAccountFlag> kAccountFlag{16};
inline constexpr CacheId<CCTAPMultipleTradeDataKey, CReconciliation> kReconciliation{17};
inline constexpr CacheId<CCTAPMultipleTradeDataKey, CCapitalAllowances> kCapitalAllowances{18};
inline constexpr CacheId<CCTAPDataKey, CDeclaration> kDeclaration{19};
// The key is made of client, period, CTAP and trade. `CAboveTheLine::BringForwardToNextCTAPs`
// looks here, with trade 0, for a page that the host may hold.
inline constexpr CacheId<CCTAPMultipleTradeDataKey, CAboveTheLine> kAboveTheLine{20};
inline constexpr CacheId<CClientNumberCacheKey, CClaimsForCapitalAllowancesCollection>
    kClaimsForCapitalAllowancesCollection{21};
inline constexpr CacheId<CCTAPDataKey, CExchangeRate> kExchangeRate{22};
// `CachedBy` builds the key as `Key(parts...)`, which narrows silently. With a 16-bit `short`,
// 70000 becomes 4464 and finds that entry, so the values passed must fit.
inline constexpr CacheId<CAccountsCacheKey, CTradesAccountMapping_partner> kAccounts{23};
inline constexpr CacheId<CClientTextNumberCacheKey, CPartnershipStatement> kPartnershipStatement{24};
inline constexpr CacheId<KOMA_INT_REF, CName> kName{25};
inline constexpr CacheId<int, CAssetGroup> kAssetGroup{26};
// Three parts of this key are references of one type, so only their order tells them apart.
inline constexpr CacheId<CThreeClientNumberCacheKey, CPartnershipPartnerShareOutOverrides>
    kPartnershipPartnerShareOutOverrides{27};
inline constexpr CacheId<CClientNumberCacheKey, CForeignSavingsNoTaxDeductedCollection>
    kForeignSavingsNoTaxDeductedCollection{28};
inline constexpr CacheId<CClientNumberCacheKey, CForeignIncomeFromLandAndPropertyDataCollection>
    kForeignIncomeFromLandAndPropertyDataCollection{29};
inline constexpr CacheId<CClientNumberCacheKey, CForeignAdditionalInformation> kForeignAdditionalInformation{30};
inline constexpr CacheId<CClientNumberCacheKey, CChargeableAssetsCollection> kChargeableAssetsCollection{31};
inline constexpr CacheId<CCTAPDataKey, CCorpLoan> kCorpLoanCached{32};
inline constexpr CacheId<CCTAPDataKey, CCoronavirusSupportSchemesAndOverpayments>
    kCoronavirusSupportSchemesAndOverpayments{33};
inline constexpr CacheId<CCTAPDataKey, CExporterInformation> kExporterInformation{34};
inline constexpr CacheId<CCTAPDataKey, CEnergyProfitsLevy> kEnergyProfitsLevy{35};
inline constexpr CacheId<CCTAPDataKey, RPDProfitsAndRPDTPayable> kRPDProfitsAndRPDTPayable{36};
inline constexpr CacheId<CCTAPDataKey, CCorpLoansCollection> kCorpLoansCollection{37};
inline constexpr CacheId<CCTAPDataKey, CCorpOtherLosses> kCorporationOtherLosses{38};
inline constexpr CacheId<CCTAPDataKey, CCorpLoanRelationDeficits> kCorporationLoanRelationDeficits{39};
inline constexpr CacheId<CCTAPDataKey, CCorpPropertyLosses> kCorporationPropertyLosses{40};
inline constexpr CacheId<CCTAPMultipleTradeDataKey, CCorpTradingLosses> kCorporationTradingLosses{41};
inline constexpr CacheId<CCTAPDataKey, CCorpTaxAccountPeriodCollection> kCorpTaxAccountPeriodCollection{42};
inline constexpr CacheId<KOMA_INT_REF, CDirectorCollection> kDirectorCollection{43};
inline constexpr CacheId<CPostingDataKey, CPostingDirectorLoanCollection> kPostingDirectorLoanCollection{44};
inline constexpr CacheId<CCTAPDataKey, CGroupReliefValues> kGroupReliefValues{45};
inline constexpr CacheId<KOMA_INT_REF, CBrokerMultipleTradeCollection> kMultipleTradesCollection{46};
inline constexpr CacheId<CCTAPMultipleTradePeriodDataKey, CPeriodData> kPeriodData{47};
inline constexpr CacheId<CCTAPDataKey, CDataFlags> kDataFlags{48};
inline constexpr CacheId<CClientNumberCacheKey, CPartnershipDataFlags> kPartnershipDataFlags{49};
inline constexpr CacheId<CClientNumberCacheKey, CNonResidentDataFlags> kNonResidentDataFlags{50};
inline constexpr CacheId<CClientNumberCacheKey, CPersonalTaxDataFlags> kPersonalTaxDataFlags{51};
inline constexpr CacheId<CClientNumberCacheKey, CTrustTaxDataFlags> kTrustTaxDataFlags{52};
inline constexpr CacheId<KOMA_INT_REF, CP11dDataFlags> kP11dDataFlags{53};
inline constexpr CacheId<CClientNumberCacheKey, CAPPosting> kAPPosting{54};
// The text is compared as a `std::string`, case included: "A" and "a" are two entries.
inline constexpr CacheId<CClientTextCacheKey, CBusinessTaxPostingEntryCollection> kBusinessTaxPostingEntryCollection{
    55};
inline constexpr CacheId<CClientNumberPairCacheKey, CPartnershipInformation> kPartnershipInformation{56};
// The key is a lone `long`, so a refresh for a client's event does not reach these entries.
inline constexpr CacheId<long, CBusinessSizeForPeriod> kBusinessSizeForPeriod{57};
inline constexpr CacheId<CClientTextAccountCacheKey, CV2Properties> kV2Properties{58};
inline constexpr CacheId<CCTAPDataKey, CRPDTGroupReliefValues> kRPDTGroupReliefValues{59};
inline constexpr CacheId<CCTAPDataKey, CRPDTGroupReliefClaim> kRPDTGroupReliefClaim{60};
inline constexpr CacheId<CCTAPDataKey, CRPDTGroupReliefSurrender> kRPDTGroupReliefSurrender{61};
inline constexpr CacheId<CCTAPDataKey, CSmeRdecUpgradeFlags> kSmeRdec2024Upgrader{62};

// `std::monostate` has a single value, so the map of a slot holds at most one entry. `CachedBy`
// without parts makes the key and calls `Object::Create()` without arguments. A refresh passes
// slots by, but a change of directory drops them with the rest.
inline constexpr SlotId<CTaxRatesCollection> kTaxRates{63};
inline constexpr SlotId<CBusinessTaxLegislation> kBusinessTaxLegislation{64};
inline constexpr SlotId<CBusinessTaxLegislationDates> kBusinessTaxLegislationDates{65};
inline constexpr SlotId<CBusinessTaxLegislationValues> kBusinessTaxLegislationValues{66};
inline constexpr SlotId<CurrentBusinessAccountPeriod> kCurrentBusinessAccountPeriod{67};
inline constexpr SlotId<CFormattingStrings> kFormattingStrings{68};
inline constexpr SlotId<DateCalculations> kDateCalculations{69};
inline constexpr SlotId<CPeriodFactorCalculation> kPeriodFactorCalculation{70};
inline constexpr SlotId<CCT600BoxNumbers> kCT600BoxNumbers{71};
inline constexpr SlotId<CSA800Calculation> kSA800Calculation{72};
inline constexpr SlotId<CClientCollection> kClientCollection{73};
// This one uses the highest number allowed. A further cache needs 75, and `kHighestCacheNumber`
// raised with it.
inline constexpr SlotId<CCapitalAllowancesAssetProperties> kCapitalAllowancesAssetProperties{74};

}  // namespace Caches
}  // namespace Dovu::BusinessRules::Taxation
