/*
 * Lets the host pick a CTAP from a period's collection, by its number or its stored number, and
 * ask it for its days, its flags and how it compares with another span of days. Everything is
 * reached through Object rather than Changed, so a detached object can still be read.
 */
#include <taxation/corptax/CorpTaxAccountPeriods.h>
#include <taxation/managed/native/EntryPoint.h>

namespace Dovu::BusinessRules::Taxation::ManagedWrapper {
namespace {

using CTAP = CCorpTaxAccountPeriod;
using CTAPs = CCorpTaxAccountPeriodCollection;

}  // namespace

// A CTAP

DOVU_GETTER(CTAP, std::int32_t, GetStartDate)
DOVU_GETTER(CTAP, std::int32_t, GetEndDate)
DOVU_GETTER(CTAP, std::int32_t, GetDaysInPeriod)
DOVU_GETTER(CTAP, CTAPNo, GetCTAPNo)

DOVU_ENTRY(bool, CTAP_IsNonTrading, const Share* self) {
    constexpr auto kNotTrading = kCTAPBeforeTradeBegins | kCTAPAfterTradeCeases;
    // Either flag is enough. The comparison makes the result a bool rather than the masked bits.
    return Guarded([&] { return (Object<CTAP>(self).GetFlags() & kNotTrading) != 0; });
}

DOVU_ENTRY(bool, CTAP_GetCTAPsSame, const Share* self, std::int32_t start, std::int32_t end) {
    return Guarded([&] { return Object<CTAP>(self).GetCTAPsSame(start, end); });
}

DOVU_ENTRY(bool, CTAP_GetCTAPsOverlap, const Share* self, std::int32_t start, std::int32_t end) {
    return Guarded([&] { return Object<CTAP>(self).GetCTAPsOverlap(start, end); });
}

/// -1 for a number that is no CTAP.
DOVU_ENTRY(std::int32_t, CTAP_ToStoredNumber, CTAPNo ctap) {
    return Guarded([&] {
        const long stored = CCTAPEnumerationSupport::CTAPEnumToQarn1350Value(ctap);
        // The host can tell -1, no CTAP, from the 0 of a failed call. The result is a long, so
        // Guarded also checks that it fits 32 bits.
        return stored == 0 ? -1 : stored;
    });
}

// The CTAPs of a period

DOVU_ENTRY(Share*, CTAPs_GetCTAP, const Share* self, CTAPNo ctap) {
    return Guarded([&] { return Object<CTAPs>(self).GetCTAP(ctap); });
}

DOVU_ENTRY(Share*, CTAPs_GetCTAPBy1350RecordType, const Share* self, std::int32_t storedNumber) {
    return Guarded([&] { return Object<CTAPs>(self).GetCTAPBy1350RecordType(storedNumber); });
}

}  // namespace Dovu::BusinessRules::Taxation::ManagedWrapper
