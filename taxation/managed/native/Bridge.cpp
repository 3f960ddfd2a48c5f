/*
 * Answers the host's questions about clients: arguments become native values, the broker is asked,
 * and Guarded converts what comes back. The calls sit inside the lambda so that they run under the
 * entry lock and an exception becomes fault text. Loans can be had as the broker's object or as a
 * clone, and an edited collection goes back through PersistCorpLoansCollection, which finds the
 * broker's object by the client and period that the edited one carries.
 */
#include <taxation/assets/AssetImportExport.h>
#include <taxation/client/Business.h>
#include <taxation/client/Name.h>
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/corptax/CorpTaxAccountPeriods.h>
#include <taxation/loans/CorpLoansCollection.h>
#include <taxation/managed/native/EntryPoint.h>
#include <taxation/partnership/PartnershipInformation.h>
#include <taxation/platform/Postings.h>

// What the bridge asks of the broker about a client.

namespace Dovu::BusinessRules::Taxation::ManagedWrapper {
namespace {

/// A new object from the copy constructor; an empty handle for an empty one.
template <class T>
counted_ptr<T> CountedPtrCloneT(const counted_ptr<T>& source) {
    // The copy is made as T, and T's copy constructor decides what it still shares with the
    // source.
    return counted_ptr(source ? new T(*source) : nullptr);
}

}  // namespace

// Loans to participators

DOVU_ENTRY(Share*, GetCorpLoansCollection, Client client, std::int32_t periodRecNo) {
    return Guarded([&] { return Broker::GetCorpLoansCollection(ToNative(client), periodRecNo); });
}

DOVU_ENTRY(Share*, GetCorpLoansCollectionClone, Client client, std::int32_t periodRecNo) {
    return Guarded([&] { return CountedPtrCloneT(Broker::GetCorpLoansCollection(ToNative(client), periodRecNo)); });
}

DOVU_ENTRY(bool, PersistCorpLoansCollection, const Share* loans) {
    return Guarded([&] {
        // A null handle or one of another class throws here, and the host gets false with a fault
        // text. The false for a faulted read below comes without one.
        auto& edited = Object<CCorpLoansCollection>(loans);
        // Otherwise the getter would read the broker's own again over the edits, and a clone would leave its
        // blanks in the cache.
        if (edited.ReadFaulted()) return false;
        return Broker::GetCorpLoansCollection(edited.GetClient(), edited.GetPeriodRecNo())->PersistCopyOf(edited);
    });
}

DOVU_ENTRY(bool, ClearDirectorPostings, Client client) {
    return Guarded([&] { return Broker::clearDirectorPostings(ToNative(client)); });
}

// CTAPs

DOVU_ENTRY(Share*, GetCorpTaxAccountPeriodCollection, Client client, std::int32_t periodRecNo) {
    return Guarded([&] { return Broker::GetCorpTaxAccountPeriodCollection(ToNative(client), periodRecNo); });
}

// Fixed assets

DOVU_ENTRY(Share*, GetAssetCollection, Client client, std::int32_t periodStart, std::int32_t periodEnd) {
    return Guarded([&] { return Broker::GetAssetCollection(ToNative(client), periodStart, periodEnd, true); });
}

DOVU_ENTRY(Share*, GetAssetImportExport, void) {
    return Guarded(Broker::GetAssetImportExport);
}

DOVU_ENTRY(bool, EventAssetsChanged, Client client, Text chart, std::int32_t periodRecNo) {
    // The lambda returns nothing, so Guarded gives true once the event is raised without an
    // exception. A null chart goes in as empty text.
    return Guarded(
        [&] { Broker::Event(Broker::EVENT_ASSETS_CHANGED, ToNative(client), ToNative(chart), periodRecNo); });
}

// The client's details

DOVU_ENTRY(Text, GetBusinessName, Client client) {
    return Guarded([&] {
        const auto name = Broker::GetName(ToNative(client));
        // Null crosses as null with no fault, so GetFault tells a missing business name from a
        // failed call. The handle in name is kept while this raw pointer is in use.
        const CBusinessName* business = name->GetBusinessName();
        return business ? std::optional(business->GetShortName()) : std::nullopt;
    });
}

DOVU_ENTRY(Text, GetBusinessTaxReference, Client client) {
    return Guarded([&] { return Broker::GetBusinessInfo(ToNative(client))->GetTax_ref(); });
}

DOVU_ENTRY(Text, GetBusinessTaxDistrict, Client client) {
    return Guarded([&] { return Broker::GetBusinessInfo(ToNative(client))->GetTax_dist(); });
}

DOVU_ENTRY(bool, IsBusinessSoleTrade, Client client, std::int32_t periodStart, std::int32_t periodEnd) {
    // False is the answer for a business that is no sole trade and also the result of a failure;
    // GetFault tells them apart.
    return Guarded(
        [&] { return Broker::GetPartnershipInformation(ToNative(client), periodStart, periodEnd)->GetIsSoleTrade(); });
}

DOVU_ENTRY(Text, GetChartName, std::int32_t clientId) {
    return Guarded([&] { return ChartIdOf(clientId); });
}

}  // namespace Dovu::BusinessRules::Taxation::ManagedWrapper
