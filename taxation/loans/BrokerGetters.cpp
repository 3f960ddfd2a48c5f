#include <taxation/core/detail/BrokerCache.h>
#include <taxation/loans/CorpLoanDBAccess.h>
#include <taxation/loans/CorpLoansCollection.h>
#include <taxation/loans/PostingDirectorLoanCollection.h>

namespace Dovu::BusinessRules::Taxation {

using namespace Caches;

counted_ptr<CCorpLoansCollection> Broker::GetCorpLoansCollection(const KOMA_INT_REF& client, long periodRecNo) {
    return Populated(Cached(kCorpLoansCollection, {client, periodRecNo, CTAP_UNDEFINED},
                            [&] { return CreateCorpLoansCollection(client, periodRecNo); }));
}

counted_ptr<CCorpLoan> Broker::GetCorpLoan(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap) {
    return GetCorpLoansCollection(client, periodRecNo)->GetCorpLoanForCTAP(ctap);
}

counted_ptr<CCorpLoan> Broker::GetCorpLoanCached(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap) {
    return Populated(Cached(kCorpLoanCached, {client, periodRecNo, ctap},
                            [&] { return CreateCorpLoan(client, periodRecNo, ctap); }));
}

counted_ptr<CPostingDirectorLoanCollection> Broker::GetPostingDirectorLoanCollection(const KOMA_INT_REF& client,
                                                                                     long periodRecNo,
                                                                                     const KOMA_INT_REF& involvement,
                                                                                     unsigned long postingEntry) {
    return Populated(Cached(kPostingDirectorLoanCollection, {client, periodRecNo, involvement, postingEntry}, [&] {
        return CPostingsFactory::CreatePostingDirectorLoanCollection(client, periodRecNo, involvement, postingEntry);
    }));
}

}  // namespace Dovu::BusinessRules::Taxation
