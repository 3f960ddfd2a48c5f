/*
 * Hands out the loan objects of a client's period through the broker's cache. A single page can be
 * had in two ways: GetCorpLoan takes it from the period's collection, while GetCorpLoanCached
 * keeps a page under a key of its own.
 */
#include <taxation/core/detail/BrokerCache.h>
#include <taxation/loans/CorpLoanDBAccess.h>
#include <taxation/loans/CorpLoansCollection.h>
#include <taxation/loans/PostingDirectorLoanCollection.h>

namespace Dovu::BusinessRules::Taxation {

using namespace Caches;

counted_ptr<CCorpLoansCollection> Broker::GetCorpLoansCollection(const KOMA_INT_REF& client, long periodRecNo) {
    // The collection spans all CTAPs of the period, so the CTAP part of its key is the undefined
    // one.
    return Populated(Cached(kCorpLoansCollection, {client, periodRecNo, CTAP_UNDEFINED},
                            [&] { return CreateCorpLoansCollection(client, periodRecNo); }));
}

// A collection that could not be read does not know its CTAPs, so it has no pages: the page is then one that was
// never read, which refuses its saves as the collection does.
counted_ptr<CCorpLoan> Broker::GetCorpLoan(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap) {
    const auto loans = GetCorpLoansCollection(client, periodRecNo);
    // An empty handle goes back only when the collection was read and has no such page.
    if (auto page = loans->GetCorpLoanForCTAP(ctap); page || !loans->ReadFaulted()) return page;
    const auto unread = CreateCorpLoan(client, periodRecNo, ctap);
    unread->TakePracticeOf(*loans);
    unread->MarkReadFaulted();
    return unread;
}

counted_ptr<CCorpLoan> Broker::GetCorpLoanCached(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap) {
    return Populated(Cached(kCorpLoanCached, {client, periodRecNo, ctap},
                            [&] { return CreateCorpLoan(client, periodRecNo, ctap); }));
}

counted_ptr<CPostingDirectorLoanCollection> Broker::GetPostingDirectorLoanCollection(const KOMA_INT_REF& client,
                                                                                     long periodRecNo,
                                                                                     const KOMA_INT_REF& involvement,
                                                                                     unsigned long postingEntry) {
    // Involvement and posting entry are part of the key, so that different postings do not share a
    // collection.
    return Populated(Cached(kPostingDirectorLoanCollection, {client, periodRecNo, involvement, postingEntry}, [&] {
        return CPostingsFactory::CreatePostingDirectorLoanCollection(client, periodRecNo, involvement, postingEntry);
    }));
}

}  // namespace Dovu::BusinessRules::Taxation
