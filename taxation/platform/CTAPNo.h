#pragma once

#include <taxation/platform/Export.h>

#include <cstdint>

namespace Dovu::Platform {

/// The number of a corporation-tax accounting period (CTAP) within its period of account.
enum CTAPNo : std::int32_t {
    CTAP_UNDEFINED = -1,
    CTAP_TRADE_NA = 0,  ///< Not one particular CTAP.
    CTAP_FIRST = 1,
    CTAP_SECOND = 2,
    CTAP_THIRD = 3,
    CTAP_FOURTH = 4,
    CTAP_END = 999,  ///< Ends a fixed list of CTAP numbers.
};

/// Converts between `CTAPNo` and the numbers under which CTAPs are stored, and walks the four CTAPs.
///
/// What names no CTAP converts to 0, or to `CTAP_UNDEFINED`. The bool arguments have no effect.
class DOVU_API CCTAPEnumerationSupport {
public:
    static constexpr long MAX_NUMBER_OF_CTAPS = 4;

    explicit CCTAPEnumerationSupport(CTAPNo ctap) : m_ctap(ctap) {}

    CTAPNo enumVal() const { return m_ctap; }

    /// Steps to the next CTAP; `CTAP_END` follows the fourth.
    CCTAPEnumerationSupport operator++(int);

    /// The CTAP number in the key of a corporation-tax record, and back.
    static long CTAPEnumToQarn1350Value(CTAPNo ctap, bool = false);
    static CTAPNo Qarn1350ValueToCTAPEnum(long stored, bool = false);

    /// The record type of the CTAP's business-tax period record.
    static short CTAPEnumToQarn1204CTAPPoolsValue(const CCTAPEnumerationSupport& ctap, bool = false);

    /// The CTAP's position in its period, 1 to 4, and back.
    static long CTAPEnumToNumericValue(CTAPNo ctap, bool = false);
    static CTAPNo NumericValueToCTAPEnum(long position, bool = false);

private:
    CTAPNo m_ctap;
};

}  // namespace Dovu::Platform
