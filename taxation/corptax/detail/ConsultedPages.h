#pragma once

#include <taxation/core/detail/BrokerCache.h>
#include <taxation/corptax/AboveTheLine.h>
#include <taxation/corptax/CapitalAllowances.h>
#include <taxation/corptax/Reconciliation.h>

// How one page's computation looks at another. A broker getter would not do: when it reads the shared
// page, the host's unsaved changes to it are lost.

namespace Dovu::BusinessRules::Taxation {

/// The shared page, unsaved changes included, if the broker would hand it out as it is; else a private copy.
template <class Page, class Make>
counted_ptr<Page> Consult(CacheId<CCTAPMultipleTradeDataKey, Page> cache, const CCTAPMultipleTradeDataKey& key,
                          const Make& make) {
    const counted_ptr<Page> shared = FindCached(cache, key);
    return shared && shared->IsPopulated() ? shared : Populated(make());
}

inline counted_ptr<CAboveTheLine> ConsultAboveTheLine(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap,
                                                      long trade) {
    return Consult(Caches::kAboveTheLine, {client, periodRecNo, ctap, trade},
                   [&] { return CAboveTheLine::Create(client, periodRecNo, ctap, trade); });
}

/// Of trade 0.
inline counted_ptr<CReconciliation> ConsultReconciliation(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap,
                                                          long start, long end) {
    return Consult(Caches::kReconciliation, {client, periodRecNo, ctap, 0},
                   [&] { return CReconciliation::Create(client, periodRecNo, ctap, start, end, 0); });
}

/// Of trade 0. Always a private copy, because the broker reads this page on every request.
inline counted_ptr<CCapitalAllowances> ConsultCapitalAllowances(const KOMA_INT_REF& client, long periodRecNo,
                                                                CTAPNo ctap) {
    return Populated(CCapitalAllowances::Create(client, periodRecNo, ctap, 0));
}

}  // namespace Dovu::BusinessRules::Taxation
