/*
 * Converts CTAP numbers to and from their stored forms and their positions. Stored numbers go
 * through one table, searched by whichever column is known, so both directions agree: CTAP_THIRD
 * gives 13, and 13 gives CTAP_THIRD. Positions equal the enum values and need only a range check.
 */
#include <taxation/platform/CTAPNo.h>

namespace Dovu::Platform {
namespace {

struct StoredNumbers {
    CTAPNo ctap;
    long ctapNumber;
    short poolsValue;
};

constexpr StoredNumbers kStoredNumbers[] = {
    {CTAP_FIRST, 6, 2},
    {CTAP_SECOND, 7, 3},
    {CTAP_THIRD, 13, 17},
    {CTAP_FOURTH, 14, 18},
};

template <class T>
StoredNumbers RowWhere(T StoredNumbers::*column, T value) {
    for (const StoredNumbers& row : kStoredNumbers) {
        if (row.*column == value) return row;
    }
    // One row serves as "no match" for both directions: 0 for a stored number, CTAP_UNDEFINED for
    // a CTAP.
    return {CTAP_UNDEFINED, 0, 0};
}

bool IsPosition(long number) {
    // The range leaves out CTAP_TRADE_NA and CTAP_END, which name no single CTAP.
    return number >= CTAP_FIRST && number <= CTAP_FOURTH;
}

}  // namespace

CCTAPEnumerationSupport CCTAPEnumerationSupport::operator++(int) {
    const CCTAPEnumerationSupport before = *this;
    // CTAP_END is above the fourth, so stepping again stays there.
    m_ctap = m_ctap < CTAP_FOURTH ? static_cast<CTAPNo>(m_ctap + 1) : CTAP_END;
    return before;
}

long CCTAPEnumerationSupport::CTAPEnumToQarn1350Value(CTAPNo ctap, bool) {
    return RowWhere(&StoredNumbers::ctap, ctap).ctapNumber;
}

CTAPNo CCTAPEnumerationSupport::Qarn1350ValueToCTAPEnum(long stored, bool) {
    return RowWhere(&StoredNumbers::ctapNumber, stored).ctap;
}

short CCTAPEnumerationSupport::CTAPEnumToQarn1204CTAPPoolsValue(const CCTAPEnumerationSupport& ctap, bool) {
    return RowWhere(&StoredNumbers::ctap, ctap.enumVal()).poolsValue;
}

long CCTAPEnumerationSupport::CTAPEnumToNumericValue(CTAPNo ctap, bool) {
    return IsPosition(ctap) ? static_cast<long>(ctap) : 0;
}

CTAPNo CCTAPEnumerationSupport::NumericValueToCTAPEnum(long position, bool) {
    return IsPosition(position) ? static_cast<CTAPNo>(position) : CTAP_UNDEFINED;
}

}  // namespace Dovu::Platform
