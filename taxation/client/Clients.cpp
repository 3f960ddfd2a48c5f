/*
 * Loads the practice's clients into a collection and picks subsets of it by record type, company
 * type, sub-type, business base or residence. `Populate` turns each row of the client query into a
 * `CClient` through `ReadClient`, which completes businesses with a further lookup. The named
 * filters choose their values and end in `WithValue` or `WithResidence`, which build a new
 * collection from the same client handles. Filters work on what is held now and load nothing, so
 * the collection must be populated first. Charts are kept apart from the clients, and `GetCharts`
 * gets them through the broker.
 */
#include <taxation/client/Clients.h>
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/platform/BusinessInformation.h>
#include <taxation/platform/Postings.h>
#include <taxation/platform/records/BusinessRecords.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>

namespace Dovu::BusinessRules::Taxation {
namespace {

using Clients = counted_ptr<CClientCollection>;

KOMA_INT_REF ReferenceTo(const CClient& client) {
    return {client.GetRecordType(), client.GetInternalID()};
}

// The identity row is loaded first because its record type decides whether business details are
// looked up, and the lookup needs the reference built from it. Persons and trusts skip the lookup
// and keep 0 in the three business fields.
counted_ptr<CClient> ReadClient(const CClientIDBaseDAO& identity) {
    const auto client = CClient::Create();
    FieldAccess::Load(*client, identity);
    if (client->GetRecordType() == ClientKind::Business) {
        const ZUNE_BUSINFO business = BusinessInformationOf(ReferenceTo(*client));
        client->SetCompanyType(business.companyType);
        // The sub-type is a copy of the company type, so for loaded clients a filter by either one
        // gives the same result for the same value.
        client->SetClientSubType(business.companyType);
        client->SetClientBusBase(business.businessBase);
    }
    return client;
}

}  // namespace

counted_ptr<CClient> CClient::Create() {
    return counted_ptr(new CClient);
}

counted_ptr<CClientChart> CClientChart::Create(const KOMA_INT_REF& client) {
    return counted_ptr(new CClientChart(client));
}

void CClientChart::Clear() {
    m_chart.clear();
    SetPopulated(false);
}

bool CClientChart::Populate() {
    char* text = nullptr;
    KECOREGetClientChart(m_client.InternalId(), &text);
    // The buffer gets its owner before the string copy, so it is freed even if that copy throws. A
    // null pointer is not passed to the deleter and becomes the empty text below.
    const std::unique_ptr<char, void (*)(void*)> owner(text, std::free);
    m_chart = text ? text : "";
    return true;
}

Clients CClientCollection::Create() {
    return counted_ptr(new CClientCollection);
}

long CClientCollection::GetNumberOfClientsOfType(long recordType) const {
    return static_cast<long>(std::ranges::count(m_clients, recordType, &CClient::GetRecordType));
}

void CClientCollection::Add(counted_ptr<CClient> client) {
    // This is the one place that puts handles into `m_clients`, so dropping empty ones here lets
    // the loops and filters dereference each entry without a test.
    if (client) m_clients.push_back(std::move(client));
}

Clients CClientCollection::GetClientCollectionByType(long recordType) const {
    return WithValue(&CClient::GetRecordType, {recordType});
}

Clients CClientCollection::GetClientCollectionBy1201Type(long companyType) const {
    return WithValue(&CClient::GetCompanyType, {companyType});
}

Clients CClientCollection::GetClientCollectionBySubType(long subType) const {
    return WithValue(&CClient::GetClientSubType, {subType});
}

Clients CClientCollection::GetClientCollectionBySubType(const std::list<long>& subTypes) const {
    return WithValue(&CClient::GetClientSubType, subTypes);
}

Clients CClientCollection::GetClientCollectionByBusBase(const std::list<long>& bases) const {
    return WithValue(&CClient::GetClientBusBase, bases);
}

Clients CClientCollection::GetPersonalTaxClients() const {
    return GetClientCollectionByType(ClientKind::Person);
}

Clients CClientCollection::GetBusinessTaxClients() const {
    return GetClientCollectionByType(ClientKind::Business);
}

Clients CClientCollection::GetTrustTaxClients() const {
    return GetClientCollectionByType(ClientKind::Trust);
}

Clients CClientCollection::GetLtdCoClients() const {
    return GetClientCollectionBy1201Type(CompanyType::LimitedCompany);
}

Clients CClientCollection::GetPartnershipClients() const {
    return GetClientCollectionBy1201Type(CompanyType::Partnership);
}

Clients CClientCollection::GetSoleTradeClients() const {
    return GetClientCollectionBy1201Type(CompanyType::SoleTrade);
}

Clients CClientCollection::GetLLPClients() const {
    return GetClientCollectionBy1201Type(CompanyType::LimitedLiabilityPartnership);
}

Clients CClientCollection::GetCharities() const {
    // Two values in braces can only select the list overload, not the one that takes a single
    // `long`.
    return GetClientCollectionBySubType({CompanyType::LimitedCharity, CompanyType::UnincorporatedCharity});
}

Clients CClientCollection::GetPartnershipAndLLPClients() const {
    return GetClientCollectionBySubType({CompanyType::Partnership, CompanyType::LimitedLiabilityPartnership});
}

Clients CClientCollection::GetPartnershipLLPAndSoleTradeClients() const {
    return GetClientCollectionBySubType(
        {CompanyType::Partnership, CompanyType::LimitedLiabilityPartnership, CompanyType::SoleTrade});
}

Clients CClientCollection::GetNonResidentClients() const {
    return WithResidence(false);
}

Clients CClientCollection::GetUKResidentClients() const {
    return WithResidence(true);
}

std::list<std::string> CClientCollection::GetCharts() const {
    // The set both sorts and removes repeats: charts B, A, B come out as A, B.
    std::set<std::string> charts;
    for (const auto& client : m_clients) {
        charts.insert(Broker::GetClientChart(ReferenceTo(*client))->GetChart());
    }
    return {charts.begin(), charts.end()};
}

void CClientCollection::Clear() {
    m_clients.clear();
    SetPopulated(false);
}

bool CClientCollection::Populate() {
    // Without this, populating again would append every client a second time.
    Clear();
    CClientIDDAQuery query;
    query.ExecuteQuery(QUERY_FROM);
    for (const auto* identity : query.ResultsOf<CClientIDBaseDAO>()) Add(ReadClient(*identity));
    return true;
}

// The getter comes in as a member pointer, so one loop serves all the filters by value. Clients
// form the outer loop, which keeps their order whatever the order of `values`. The inner loop does
// not stop at a match: with values {2, 2}, a client holding 2 is added twice. An empty list gives
// an empty collection.
Clients CClientCollection::WithValue(long (CClient::*field)() const, const std::list<long>& values) const {
    const Clients matching = Create();
    for (const auto& client : m_clients) {
        for (const long value : values) {
            if (((*client).*field)() == value) matching->Add(client);
        }
    }
    return matching;
}

Clients CClientCollection::WithResidence(bool inUK) const {
    const Clients matching = Create();
    for (const auto& client : m_clients) {
        if (client->IsUKResident() == inUK) matching->Add(client);
    }
    return matching;
}

}  // namespace Dovu::BusinessRules::Taxation
