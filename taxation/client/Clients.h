#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/core/Fields.h>
#include <taxation/platform/Identifiers.h>

#include <list>
#include <string>
#include <vector>

namespace Dovu::BusinessRules::Taxation {

#define CLIENT_IDENTITY_FIELDS(FIELD)         \
    FIELD(std::string, VisibleID, Visible_id) \
    FIELD(long, RecordType, Record_type)      \
    FIELD(long, InternalID, Internal_id)      \
    FIELD(long, Component)

#define CLIENT_BUSINESS_FIELDS(FIELD) \
    FIELD(long, CompanyType)          \
    FIELD(long, ClientSubType)        \
    FIELD(long, ClientBusBase)

/// One client of the practice. The record type is one of `ClientKind`. The company type, the sub-type
/// (which repeats it) and the business base are 0 unless the client is a business.
class DOVU_API CClient final : public CBusinessObjectBase {
public:
    static counted_ptr<CClient> Create();

    /// True also for every person and trust.
    bool IsUKResident() const { return !IsNonResidentBase(m_ClientBusBase); }
    bool IsSoleTrade() const { return m_CompanyType == CompanyType::SoleTrade; }

    /// A client is filled by its collection: it is neither read nor stored by itself.
    void Clear() override {}
    bool Populate() override { return false; }
    bool Persist() override { return false; }

    DOVU_FIELDS(Fields, CLIENT_IDENTITY_FIELDS)
    DOVU_FIELDS(BusinessFields, CLIENT_BUSINESS_FIELDS)

    CClient() = default;
};

/// The chart of accounts that a client uses.
class DOVU_API CClientChart final : public CBusinessObjectBase {
public:
    static constexpr int VALID_CHARTID_LENGTH = kChartIdLength;

    static counted_ptr<CClientChart> Create(const KOMA_INT_REF& client);

    /// Empty when the client has none.
    std::string GetChart() const { return m_chart; }
    bool IsValidChartID() const { return m_chart.size() == kChartIdLength; }

    /// Also resets `IsPopulated`.
    void Clear() override;
    /// True also when the client has no chart.
    bool Populate() override;
    bool Persist() override { return false; }

private:
    explicit CClientChart(const KOMA_INT_REF& client) : m_client(client) {}

    KOMA_INT_REF m_client;
    std::string m_chart;
};

/// The clients of the practice, in order of internal id. No event reads the broker's list again.
///
/// A filter gives a new collection that shares the matching clients and keeps their order. It is not
/// marked populated, and populating it would fill it with every client.
class DOVU_API CClientCollection final : public CBusinessObjectBase {
public:
    static counted_ptr<CClientCollection> Create();

    long GetNumberOfClients() const { return static_cast<long>(m_clients.size()); }
    long GetNumberOfClientsOfType(long recordType) const;
    auto begin() const { return m_clients.begin(); }
    auto end() const { return m_clients.end(); }

    /// An empty handle for an index outside the list.
    counted_ptr<CClient> GetClient(long index) const { return HandleAt(m_clients, index); }

    /// An empty handle adds nothing.
    void Add(counted_ptr<CClient> client);

    counted_ptr<CClientCollection> GetClientCollectionByType(long recordType) const;
    /// By company type, which the business file qarn1201 holds.
    counted_ptr<CClientCollection> GetClientCollectionBy1201Type(long companyType) const;
    counted_ptr<CClientCollection> GetClientCollectionBySubType(long subType) const;

    /// A client is added once for each value of the list that it matches.
    counted_ptr<CClientCollection> GetClientCollectionBySubType(const std::list<long>& subTypes) const;
    counted_ptr<CClientCollection> GetClientCollectionByBusBase(const std::list<long>& bases) const;

    counted_ptr<CClientCollection> GetPersonalTaxClients() const;
    counted_ptr<CClientCollection> GetBusinessTaxClients() const;
    counted_ptr<CClientCollection> GetTrustTaxClients() const;
    counted_ptr<CClientCollection> GetLtdCoClients() const;
    counted_ptr<CClientCollection> GetPartnershipClients() const;
    counted_ptr<CClientCollection> GetSoleTradeClients() const;
    counted_ptr<CClientCollection> GetLLPClients() const;
    counted_ptr<CClientCollection> GetCharities() const;
    counted_ptr<CClientCollection> GetPartnershipAndLLPClients() const;
    counted_ptr<CClientCollection> GetPartnershipLLPAndSoleTradeClients() const;

    /// Every client is in exactly one of these two.
    counted_ptr<CClientCollection> GetNonResidentClients() const;
    counted_ptr<CClientCollection> GetUKResidentClients() const;

    /// The clients' charts, sorted, each once. A client without a chart gives the empty text.
    std::list<std::string> GetCharts() const;

    /// Also resets `IsPopulated`.
    void Clear() override;
    bool Populate() override;
    bool Persist() override { return false; }

private:
    CClientCollection() = default;

    counted_ptr<CClientCollection> WithValue(long (CClient::*field)() const, const std::list<long>& values) const;
    counted_ptr<CClientCollection> WithResidence(bool inUK) const;

    std::vector<counted_ptr<CClient>> m_clients;
};

}  // namespace Dovu::BusinessRules::Taxation
