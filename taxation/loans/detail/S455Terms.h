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

}  // namespace Dovu::BusinessRules::Taxation
