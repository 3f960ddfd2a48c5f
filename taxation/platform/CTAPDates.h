#pragma once

#include <taxation/platform/Identifiers.h>

#include <cstddef>
#include <cstdint>

namespace Dovu::Platform {

/// The flags of a CTAP. With neither set, the company trades in it.
inline constexpr std::uint32_t kCTAPBeforeTradeBegins = 1;
inline constexpr std::uint32_t kCTAPAfterTradeCeases = 2;

#pragma pack(push, 1)

/// One CTAP. Dates are day numbers, and "AP" is the period of account that holds the CTAP.
struct ZUNE_CTAP_DATA {
    std::int32_t startDate;  ///< 0 ends an array of these records.
    std::int32_t endDate;
    std::uint32_t flags;
    std::int32_t daysInPeriod;
    std::int32_t daysInYear;  ///< Of the twelve months from the start date: 365 or 366.
    std::int32_t tradingDaysInAP;
    std::int32_t daysInAP;
    double annualApportionment;     ///< The CTAP's days over the days in its year.
    double apApportionment;         ///< Its days over the days in the AP.
    double tradingAPApportionment;  ///< Its trading days over those of the AP.
    std::int32_t chargeablePeriodStart;
    std::int32_t chargeablePeriodEnd;
    std::int32_t parentAPStartDate;
    std::int32_t parentAPEndDate;
    std::int8_t ctapNoWithinParentAP;
    std::int32_t apRecordNo;
    unsigned char reserved[27];
};

#pragma pack(pop)
static_assert(sizeof(ZUNE_CTAP_DATA) == 100);
static_assert(offsetof(ZUNE_CTAP_DATA, annualApportionment) == 28);
static_assert(offsetof(ZUNE_CTAP_DATA, chargeablePeriodStart) == 52);
static_assert(offsetof(ZUNE_CTAP_DATA, ctapNoWithinParentAP) == 68);
static_assert(offsetof(ZUNE_CTAP_DATA, apRecordNo) == 69);

/// Divides a period of account into its CTAPs, in date order. Mind that the end comes before the start;
/// a start of 0 asks for the client's annual period that ends on the given day.
///
/// The array belongs to the library and lasts until the next call. The result is null when there is no
/// such period, and, with a report, when it would need more than the four CTAPs that a period can
/// hold. A read that fails throws `StorageError`.
DOVU_API const ZUNE_CTAP_DATA* zune080_get_ctap_dates(const KOMA_INT_REF* client, long periodEnd, long periodStart);

}  // namespace Dovu::Platform
