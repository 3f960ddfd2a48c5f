/*
 * Hands out the corporation tax objects that the calculations work with, looked up by client,
 * period, CTAP and, for some, trade. Most getters take two steps: CachedBy or Cached supplies the
 * object held under a slot and a key, and Populated receives it before the caller does. Cached
 * with a creating lambda stands where the values needed to create an object differ from those in
 * its key. A few getters leave this path: they create on each call, ask for population by force,
 * or skip both steps. CAboveTheLine reaches its CTAP and its company's details through here.
 */
#include <taxation/core/detail/BrokerCache.h>
#include <taxation/corptax/AboveTheLine.h>
#include <taxation/corptax/CT600BoxNumbers.h>
#include <taxation/corptax/CapitalAllowances.h>
#include <taxation/corptax/CompanyInformation.h>
#include <taxation/corptax/CoronavirusSupportSchemesAndOverpayments.h>
#include <taxation/corptax/CorpLoanRelationDeficits.h>
#include <taxation/corptax/CorpLossesCalculation.h>
#include <taxation/corptax/CorpOtherLosses.h>
#include <taxation/corptax/CorpPropertyLosses.h>
#include <taxation/corptax/CorpTaxAccountPeriods.h>
#include <taxation/corptax/CorpTradingLosses.h>
#include <taxation/corptax/DataFlags.h>
#include <taxation/corptax/Declaration.h>
#include <taxation/corptax/EnergyProfitsLevy.h>
#include <taxation/corptax/ExchangeRate.h>
#include <taxation/corptax/ExporterInformation.h>
#include <taxation/corptax/GroupReliefValues.h>
#include <taxation/corptax/PeriodData.h>
#include <taxation/corptax/PostingEntries.h>
#include <taxation/corptax/RPDProfitsAndRPDTPayable.h>
#include <taxation/corptax/RPDTGroupReliefClaim.h>
#include <taxation/corptax/RPDTGroupReliefSurrender.h>
#include <taxation/corptax/RPDTGroupReliefValues.h>
#include <taxation/corptax/Reconciliation.h>

namespace Dovu::BusinessRules::Taxation {

using namespace Caches;

// CAboveTheLine::GetCTAP comes here whenever it needs its CTAP, which is several times within one
// GetNetExpenditureCredit, so that calculation relies on the lookup being cheap.
counted_ptr<CCorpTaxAccountPeriodCollection> Broker::GetCorpTaxAccountPeriodCollection(const KOMA_INT_REF& client,
                                                                                       long periodRecNo) {
    // The collection belongs to the whole period and not to one CTAP, so CTAP_UNDEFINED fills the
    // place in the key where the other getters put a CTAP.
    return Populated(Cached(kCorpTaxAccountPeriodCollection, {client, periodRecNo, CTAP_UNDEFINED}, [&] {
        // The lambda holds the arguments by reference, so it may run only while this call lasts
        // and must not be stored.
        return CCorpTaxAccountPeriodFactory::CreateCorpTaxAccountPeriodCollection(client, periodRecNo);
    }));
}

counted_ptr<CGroupReliefValues> Broker::GetGroupReliefValues(const KOMA_INT_REF& client, long periodRecNo,
                                                             CTAPNo ctap) {
    return Populated(CachedBy(kGroupReliefValues, client, periodRecNo, ctap));
}

// CAboveTheLine takes the company type from this object to choose between the income tax rate and
// the main rate for each financial year.
counted_ptr<CCompanyInformation> Broker::GetCompanyInformation(const KOMA_INT_REF& client, long periodRecNo,
                                                               CTAPNo ctap) {
    return Populated(CachedBy(kCompanyInformation, client, periodRecNo, ctap));
}

counted_ptr<CDeclaration> Broker::GetDeclaration(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap) {
    return Populated(CachedBy(kDeclaration, client, periodRecNo, ctap));
}

counted_ptr<CCoronavirusSupportSchemesAndOverpayments> Broker::GetCoronavirusSupportSchemesAndOverpayments(
    const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap) {
    return Populated(CachedBy(kCoronavirusSupportSchemesAndOverpayments, client, periodRecNo, ctap));
}

counted_ptr<CExporterInformation> Broker::GetExporterInformation(const KOMA_INT_REF& client, long periodRecNo,
                                                                 CTAPNo ctap) {
    return Populated(CachedBy(kExporterInformation, client, periodRecNo, ctap));
}

counted_ptr<CEnergyProfitsLevy> Broker::GetEnergyProfitsLevy(const KOMA_INT_REF& client, long periodRecNo,
                                                             CTAPNo ctap) {
    return Populated(CachedBy(kEnergyProfitsLevy, client, periodRecNo, ctap));
}

counted_ptr<CExchangeRate> Broker::GetExchangeRate(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap) {
    // Create is an argument of PutCached, so it runs on each call, whatever the cache already
    // holds. The getters that use CachedBy leave the creation to the cache instead.
    return Populated(
        PutCached(kExchangeRate, {client, periodRecNo, ctap}, CExchangeRate::Create(client, periodRecNo, ctap)));
}

counted_ptr<RPDProfitsAndRPDTPayable> Broker::GetRPDProfitsAndRPDTPayable(const KOMA_INT_REF& client, long periodRecNo,
                                                                          CTAPNo ctap, bool force) {
    // The caller decides on force here, as in the three RPDT group relief getters below. It goes
    // to Populated alone and has no part in the key, so forced and unforced calls ask for the same
    // entry.
    return Populated(CachedBy(kRPDProfitsAndRPDTPayable, client, periodRecNo, ctap), force);
}

counted_ptr<CRPDTGroupReliefValues> Broker::GetRPDTGroupReliefValues(const KOMA_INT_REF& client, long periodRecNo,
                                                                     CTAPNo ctap, bool force) {
    return Populated(CachedBy(kRPDTGroupReliefValues, client, periodRecNo, ctap), force);
}

counted_ptr<CRPDTGroupReliefClaim> Broker::GetRPDTGroupReliefClaim(const KOMA_INT_REF& client, long periodRecNo,
                                                                   CTAPNo ctap, bool force) {
    return Populated(CachedBy(kRPDTGroupReliefClaim, client, periodRecNo, ctap), force);
}

counted_ptr<CRPDTGroupReliefSurrender> Broker::GetRPDTGroupReliefSurrender(const KOMA_INT_REF& client, long periodRecNo,
                                                                           CTAPNo ctap, bool force) {
    return Populated(CachedBy(kRPDTGroupReliefSurrender, client, periodRecNo, ctap), force);
}

counted_ptr<CPeriodData> Broker::GetPeriodData(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap,
                                               long multipleTradeID, bool onlyOneCTAP) {
    // The record type takes the place of the CTAP in the key. With onlyOneCTAP set it is the same
    // constant for any CTAP, so calls for two different CTAPs make one key; otherwise it follows
    // from the CTAP, and the two calls differ as far as their record types do.
    const int recordType =
        onlyOneCTAP ? CBusinessTaxAP_bus_taxDAO::kRecordType
                    : CCTAPEnumerationSupport::CTAPEnumToQarn1204CTAPPoolsValue(CCTAPEnumerationSupport(ctap));
    // Create still receives the CTAP and the flag themselves, which the key holds only in the form
    // of the record type. That is why this getter spells out key and creation separately.
    return Populated(Cached(kPeriodData, {client, periodRecNo, recordType, multipleTradeID},
                            [&] { return CPeriodData::Create(periodRecNo, ctap, multipleTradeID, onlyOneCTAP); }));
}

counted_ptr<CCapitalAllowances> Broker::GetCapitalAllowances(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap,
                                                             long multipleTradeID) {
    // Force is fixed at true, so a caller has no say in it, unlike in the RPDT getters. Reading
    // this object in a loop therefore asks for a forced population each time round.
    return Populated(CachedBy(kCapitalAllowances, client, periodRecNo, ctap, multipleTradeID), true);
}

counted_ptr<CCorpOtherLosses> Broker::GetCorporationOtherLosses(const KOMA_INT_REF& client, long periodRecNo,
                                                                CTAPNo ctap) {
    return Populated(CachedBy(kCorporationOtherLosses, client, periodRecNo, ctap));
}

counted_ptr<CCorpLoanRelationDeficits> Broker::GetCorporationLoanRelationDeficits(const KOMA_INT_REF& client,
                                                                                  long periodRecNo, CTAPNo ctap) {
    return Populated(CachedBy(kCorporationLoanRelationDeficits, client, periodRecNo, ctap));
}

counted_ptr<CCorpPropertyLosses> Broker::GetCorporationPropertyLosses(const KOMA_INT_REF& client, long periodRecNo,
                                                                      CTAPNo ctap) {
    return Populated(CachedBy(kCorporationPropertyLosses, client, periodRecNo, ctap));
}

counted_ptr<CCT600BoxNumbers> Broker::GetCT600BoxNumbers() {
    return Populated(CachedBy(kCT600BoxNumbers));
}

// The trade is part of the key because the credit is worked out trade by trade: the ring-fence
// flag, the rate override and the expenditure are all members of the object, and two trades of one
// CTAP must not share them.
counted_ptr<CAboveTheLine> Broker::GetAboveTheLine(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap,
                                                   long multipleTradeID) {
    return Populated(CachedBy(kAboveTheLine, client, periodRecNo, ctap, multipleTradeID));
}

counted_ptr<CReconciliation> Broker::GetReconciliation(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap,
                                                       long ctapStart, long ctapEnd, long multipleTradeID, bool force) {
    // The start and end of the CTAP are needed only to create the object. The key below is made of
    // client, period, CTAP and trade.
    const auto create = [&] {
        return CReconciliation::Create(client, periodRecNo, ctap, ctapStart, ctapEnd, multipleTradeID);
    };
    return Populated(Cached(kReconciliation, {client, periodRecNo, ctap, multipleTradeID}, create), force);
}

// Shorthand for callers that need no forced population. It goes through the longer overload, so
// both use the same slot and key.
counted_ptr<CReconciliation> Broker::GetReconciliation(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap,
                                                       long ctapStart, long ctapEnd, long multipleTradeID) {
    return GetReconciliation(client, periodRecNo, ctap, ctapStart, ctapEnd, multipleTradeID, false);
}

counted_ptr<CCorpTradingLosses> Broker::GetCorporationTradingLosses(const KOMA_INT_REF& client, long periodRecNo,
                                                                    CTAPNo ctap, long multipleTradeID) {
    return Populated(CachedBy(kCorporationTradingLosses, client, periodRecNo, ctap, multipleTradeID));
}

counted_ptr<CCorpLossesCalculation> Broker::GetCorpLossesCalculation(const qdt_DATE_VALUE& ctapStart,
                                                                     const qdt_DATE_VALUE& ctapEnd) {
    // The result depends on two dates and on no client or period, and it goes straight to the
    // caller, past both the cache and Populated. A caller that needs it more than once should keep
    // the pointer.
    return CCorpLossesCalculation::Create(ctapStart, ctapEnd);
}

counted_ptr<CDataFlags> Broker::GetDataFlags(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap) {
    return Populated(CachedBy(kDataFlags, client, periodRecNo, ctap));
}

counted_ptr<CSmeRdecUpgradeFlags> Broker::GetSmeRdec2024Upgrader(const KOMA_INT_REF& client, long periodRecNo,
                                                                 CTAPNo ctap) {
    return Populated(CachedBy(kSmeRdec2024Upgrader, client, periodRecNo, ctap));
}

counted_ptr<CStandalone> Broker::GetStandalone(const KOMA_INT_REF& client, long periodRecNo) {
    // There is no cache slot here, so each call creates and populates again, and changes made to
    // one result should not be expected in the next.
    return Populated(CStandalone::Create(client, periodRecNo));
}

counted_ptr<CAPPosting> Broker::GetAPPosting(const KOMA_INT_REF& client, long periodRecNo) {
    // The key stops at the period, so all the CTAPs of a period share one posting object.
    return Populated(CachedBy(kAPPosting, client, periodRecNo));
}

counted_ptr<CBusinessTaxPostingEntryCollection> Broker::GetBusinessTaxPostingEntryCollection(const KOMA_INT_REF& client,
                                                                                             const std::string& chart) {
    // The key is the client and the chart, without a period: two periods of one client with the
    // same chart get the same collection, while another chart gets its own.
    return Populated(Cached(kBusinessTaxPostingEntryCollection, {client, chart},
                            [&] { return CBusinessTaxPostingEntryCollection::Create(client, chart, ""); }));
}

}  // namespace Dovu::BusinessRules::Taxation
