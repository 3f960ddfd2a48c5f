/*
 * Hands out the broker's partnership objects from its caches. A typical getter passes its
 * arguments to CachedBy as the key and sends the object through Populated before returning it. The
 * SA800 calculator has no key and skips Populated, and the UITF40 adjustment is looked up, created
 * and stored step by step, so that a failed read stays out of the cache. EstimatedMemoryUsed walks
 * that last cache.
 */
#include <taxation/core/detail/BrokerCache.h>
#include <taxation/partnership/ChargeableAssets.h>
#include <taxation/partnership/ForeignAdditionalInformation.h>
#include <taxation/partnership/ForeignProperty.h>
#include <taxation/partnership/ForeignSavings.h>
#include <taxation/partnership/PartnershipCapitalAllowances.h>
#include <taxation/partnership/PartnershipHolidayLettings.h>
#include <taxation/partnership/PartnershipInformation.h>
#include <taxation/partnership/PartnershipStatement.h>
#include <taxation/partnership/SA800Calculation.h>
#include <taxation/partnership/SuppressAutomaticNotes.h>
#include <taxation/partnership/TradingPages.h>
#include <taxation/partnership/UITF40AdjustmentTrades.h>
#include <taxation/platform/Transaction.h>

namespace Dovu::BusinessRules::Taxation {

using namespace Caches;
using BusinessTax::CUITF40AdjustmentTrades;

counted_ptr<CUITF40AdjustmentTrades> Broker::GetTradesUITF40(const KOMA_INT_REF& client) {
    // A hit returns at once, before a read scope is opened.
    if (auto cached = FindCached(kTradesUITF40, client)) return cached;

    // A cached adjustment is never read again, so one whose read failed is not kept.
    const ReadScope read;
    // The scope must already be open when Create runs, because Faulted is asked afterwards about
    // what was read within it.
    const counted_ptr adjustment(CUITF40AdjustmentTrades::Create(client));
    // After a fault the caller still gets this object, but the next call for the client finds
    // nothing cached and reads again.
    return read.Faulted() ? adjustment : PutCached(kTradesUITF40, client, adjustment);
}

long Broker::EstimatedMemoryUsed() {
    constexpr long kBytesOfEmptyBroker = 564;
    long bytes = kBytesOfEmptyBroker;
    for (const auto& [client, adjustment] : BrokerCache::GetInstance().Entries(kTradesUITF40)) {
        // Each entry adds its key's size and the adjustment's own estimate. Two adjustments that
        // report 100 and 200 give 564 + 300 plus two keys; an empty cache gives 564.
        bytes += static_cast<long>(sizeof client) + adjustment->EstimatedMemoryUsed();
    }
    return bytes;
}

counted_ptr<CSA800Calculation> Broker::GetSA800Calculation() {
    // No key is given, so callers share one calculator and whatever working it holds.
    // GetSA800CalculationNarrative in Law.cpp creates its own instead.
    return CachedBy(kSA800Calculation);
}

counted_ptr<CSuppressAutomaticNotes> Broker::GetSuppressAutomaticNotes(const KOMA_INT_REF& client) {
    return Populated(CachedBy(kSuppressAutomaticNotes, client));
}

counted_ptr<CPartnershipDeclaration> Broker::GetDeclarationData(const KOMA_INT_REF& client, long periodRecNo) {
    return Populated(CachedBy(kDeclarationData, client, periodRecNo));
}

counted_ptr<CPartnershipCapitalAllowances> Broker::GetPartnershipCapitalAllowances(const KOMA_INT_REF& client,
                                                                                   long periodRecNo, long taxYear) {
    // The tax year goes into the key as an int, though it arrives as a long.
    return Populated(CachedBy(kPartnershipCapitalAllowances, client, periodRecNo, static_cast<int>(taxYear)));
}

counted_ptr<CPartnershipHolidayLettings> Broker::GetPartnershipHolidayLettings(const KOMA_INT_REF& client,
                                                                               long periodRecNo, EconomicAreas area) {
    // The area is part of the key, so one client and period can have an object for each area.
    return Populated(CachedBy(kPartnershipHolidayLettings, client, periodRecNo, area));
}

counted_ptr<CPartnershipStatement> Broker::GetPartnershipStatement(const KOMA_INT_REF& client, std::string text,
                                                                   long periodRecNo) {
    return Populated(CachedBy(kPartnershipStatement, client, text, periodRecNo));
}

counted_ptr<CPartnershipPartnerShareOutOverrides> Broker::GetPartnershipPartnerShareOutOverrides(
    const KOMA_INT_REF& partnership, const KOMA_INT_REF& primaryPartner, const KOMA_INT_REF& secondaryPartner,
    long period) {
    // The order of the partners counts: A then B is a different key from B then A.
    return Populated(
        CachedBy(kPartnershipPartnerShareOutOverrides, partnership, primaryPartner, secondaryPartner, period));
}

counted_ptr<CPartnershipInformation> Broker::GetPartnershipInformation(const KOMA_INT_REF& client, long periodStart,
                                                                       long periodEnd) {
    // Keyed by the period's first and last day rather than by a record number, so the same start
    // with another end is another key.
    return Populated(CachedBy(kPartnershipInformation, client, periodStart, periodEnd));
}

counted_ptr<CForeignSavingsNoTaxDeductedCollection> Broker::GetForeignSavingsNoTaxDeductedCollection(
    const KOMA_INT_REF& client, long periodRecNo) {
    return Populated(CachedBy(kForeignSavingsNoTaxDeductedCollection, client, periodRecNo));
}

counted_ptr<CForeignIncomeFromLandAndPropertyDataCollection> Broker::GetForeignIncomeFromLandAndPropertyDataCollection(
    const KOMA_INT_REF& client, long periodRecNo) {
    return Populated(CachedBy(kForeignIncomeFromLandAndPropertyDataCollection, client, periodRecNo));
}

counted_ptr<CForeignAdditionalInformation> Broker::GetForeignAdditionalInformation(const KOMA_INT_REF& client,
                                                                                   long periodRecNo) {
    return Populated(CachedBy(kForeignAdditionalInformation, client, periodRecNo));
}

counted_ptr<CChargeableAssetsCollection> Broker::GetChargeableAssetsCollection(const KOMA_INT_REF& client,
                                                                               long taxYear) {
    // The key holds a tax year and no period, so callers asking about different periods of one tax
    // year use the same key.
    return Populated(CachedBy(kChargeableAssetsCollection, client, taxYear));
}

}  // namespace Dovu::BusinessRules::Taxation
