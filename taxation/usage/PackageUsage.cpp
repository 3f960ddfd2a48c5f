/*
 * Builds the lists of businesses that use a package. `Populate` replaces the list with what the
 * derived class returns from `ReadClients`, so a new kind of list has to supply only that read.
 * The company list comes from the package file, the non-resident list from a walk over stored
 * records, and the business-tax list from merging those two.
 */
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/platform/detail/UsageFiles.h>
#include <taxation/platform/records/NonResidentRecords.h>
#include <taxation/usage/PackageUsage.h>

#include <optional>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr long kFirstRecordType = 1;

struct NonResidentKey {
    long business;
    long recordType;
    long taxYear;
};

// Gives the first record at or after the key, or nothing when none is left, which is what ends the
// walk in `ReadClients`.
std::optional<NonResidentKey> FirstRecordFrom(const NonResidentKey& key) {
    CNonResidentCompanyDAQuery query;
    query.SetBusinessNumber(key.business);
    query.SetRecordType(key.recordType);
    query.SetTaxYear(key.taxYear);
    query.ExecuteQuery(QUERY_AT_OR_AFTER, 0, 1);
    const auto* found = HandleAt(query.ResultsOf<CNonResidentCompanyBaseDAO>(), 0);
    if (!found) return std::nullopt;
    return NonResidentKey{found->GetBusinessNumber(), found->GetRecordType(), found->GetTaxYear()};
}

}  // namespace

void CPackageUsage::Clear() {
    m_clients.clear();
    SetPopulated(false);
}

bool CPackageUsage::Populate() {
    m_clients = ReadClients();
    return true;
}

counted_ptr<CLimitedCompanyPackageUsage> CLimitedCompanyPackageUsage::Create() {
    return counted_ptr(new CLimitedCompanyPackageUsage);
}

std::list<KOMA_INT_REF> CLimitedCompanyPackageUsage::ReadClients() const {
    return Detail::ReadPackageClients("LimitedCompanyPackageUsage");
}

counted_ptr<CNonResidentPackageUsage> CNonResidentPackageUsage::Create(long taxYear) {
    return counted_ptr(new CNonResidentPackageUsage(taxYear));
}

// Each step jumps to the next place where a record of the year could be, so other years are never walked.
std::list<KOMA_INT_REF> CNonResidentPackageUsage::ReadClients() const {
    std::list<KOMA_INT_REF> clients;
    NonResidentKey next{0, kFirstRecordType, m_taxYear};
    while (const auto found = FirstRecordFrom(next)) {
        if (found->taxYear == m_taxYear) {
            clients.emplace_back(ClientKind::Business, found->business);
            // One record of the year is enough, so the business's other types are skipped and it
            // is listed once.
            next = {found->business + 1, kFirstRecordType, m_taxYear};
        } else {
            // For 2024, finding business 5, type 1, year 2022 leads to 5/1/2024, while year 2025
            // leads to 5/2/2024. Either key lies beyond the record found, so the walk cannot stand
            // still.
            next = {found->business, found->recordType + (found->taxYear > m_taxYear ? 1 : 0), m_taxYear};
        }
    }
    return clients;
}

counted_ptr<CBusinessTaxPackageUsage> CBusinessTaxPackageUsage::Create(long taxYear) {
    return counted_ptr(new CBusinessTaxPackageUsage(taxYear));
}

std::list<KOMA_INT_REF> CBusinessTaxPackageUsage::ReadClients() const {
    auto clients = Broker::GetNonResidentPackageUsage(m_taxYear)->GetClientsInUse();
    // `merge` needs both lists in ascending order. A business that is in both then stands next to
    // itself, which `unique` relies on, as it drops only equal neighbours.
    clients.merge(Broker::GetLimitedCompanyPackageUsage()->GetClientsInUse());
    clients.unique();
    return clients;
}

}  // namespace Dovu::BusinessRules::Taxation
