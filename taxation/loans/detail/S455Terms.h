#pragma once

#include <taxation/core/DataKeys.h>
#include <taxation/platform/Date.h>

namespace Dovu::BusinessRules::Taxation {

/// How section 455 charges the loans of one CTAP.
struct S455Terms {
    qdt_DATE_VALUE start, end;  ///< Empty when the period has no such CTAP.
    qdt_DATE_VALUE splitDate;   ///< The first day at the new rate; empty unless the CTAP straddles a change.
    double preSplitRate = 0;
    double rate = 0;  ///< For the whole CTAP, or from the split date on.

    bool IsSplit() const { return !splitDate.is_empty(); }
};

/// The lines and the totals both ask here, so that they agree on the split.
S455Terms S455TermsOf(const CCTAPDataKey& key);

/// Whether the CTAP ends from 1 to 5 April 2022. The change of that year was once tested on 1 April, so such a
/// CTAP was split and its lines stored as split, although every loan of it was made before 6 April 2022.
bool WasSplitOnATestOf1April2022(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& end);

}  // namespace Dovu::BusinessRules::Taxation
