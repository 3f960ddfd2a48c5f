/*
 * Decides whether a business counts as a sole trade in a period. Populate takes the recorded
 * business type and, for a partnership only, scans the involvement file for partners, cuts their
 * dates to the period and looks for two that share a day. The list of partners is a member that
 * each scan rebuilds.
 */
#include <taxation/partnership/PartnershipInformation.h>
#include <taxation/platform/RecordFile.h>
#include <taxation/platform/Transaction.h>

#include <algorithm>
#include <cstdint>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr const char* kSource = "PartnershipInformation";

const FileLayout kBusinessFile{.name = "qarn1201.nql", .recordLength = 61, .keyLength = 43};
constexpr std::size_t kCompanyTypeAt = 45;

const FileLayout kInvolvementFile{.name = "QARN2021.NQL", .recordLength = 388, .keyLength = 15, .keyNumber = 1};
constexpr std::size_t kBusinessAt = 0;
constexpr std::size_t kInvolvementTypeAt = 10;
constexpr std::size_t kDateStartedAt = 16;
constexpr std::int32_t kDateEndedField = 101;

bool IsPartnerOf(const RecordFile& involvement, const KOMA_INT_REF& business) {
    return involvement.RecordAt<KOMA_INT_REF>(kBusinessAt) == business &&
           involvement.RecordAt<std::uint16_t>(kInvolvementTypeAt) == kDirectorOrPartner;
}

// An end date of 0 means that the partner has not left; the largest long stands for that and is
// later cut to the end of the period.
long DateEnded(const RecordFile& involvement) {
    std::int32_t ended = 0;
    const FieldEntry fields[] = {{kDateEndedField, sizeof ended, kNumberField, &ended}, kEndOfFields};
    get_fac2(involvement.Handle(), fields);
    return ended != 0 ? ended : kLargestLong;
}

}  // namespace

counted_ptr<CPartnershipInformation> CPartnershipInformation::Create(const KOMA_INT_REF& client, long periodStart,
                                                                     long periodEnd) {
    return counted_ptr(new CPartnershipInformation(client, periodStart, periodEnd));
}

bool CPartnershipInformation::Populate() {
    // Partners who could not be read must not pass for none.
    const ReadScope read;
    // The type must be read before the fault is tested, because a scan cut short finds too few
    // partners and would suggest a sole trade.
    m_isSoleTrade = GetBusinessType() == CompanyType::SoleTrade && !read.Faulted();
    return !read.Faulted();
}

long CPartnershipInformation::GetBusinessType() {
    const long recorded = GetBusinessType1201();
    // The scan runs only for a recorded partnership; any other type is returned as it stands.
    return recorded == CompanyType::Partnership && !PartnersOverlapInAccountPeriod() ? CompanyType::SoleTrade
                                                                                     : recorded;
}

long CPartnershipInformation::GetBusinessType1201() const {
    if (m_client.RecordType() != ClientKind::Business) return 0;
    RecordFile file(kBusinessFile, kSource);
    file.SetKey(static_cast<std::int32_t>(m_client.InternalId()));
    return file.Do(FileOperation::GetEqual) ? file.RecordAt<std::int16_t>(kCompanyTypeAt) : 0;
}

bool CPartnershipInformation::PartnersOverlapInAccountPeriod() {
    // Without this, a second Populate would add the same partner again, and the two copies would
    // overlap like two partners.
    DestroyInvolveInfoList();
    scan_for_partners();
    for (auto a = m_partners.begin(); a != m_partners.end(); ++a) {
        // Both ends are inclusive: days 1 to 100 and 100 to 200 overlap, 1 to 99 and 100 to 200 do
        // not.
        const auto sharesADay = [&](const tepatbo_involve_info& b) { return a->end >= b.start && b.end >= a->start; };
        if (std::any_of(a + 1, m_partners.end(), sharesADay)) return true;
    }
    return false;
}

void CPartnershipInformation::scan_for_partners() {
    RecordFile file(kInvolvementFile, kSource);
    file.SetKey(m_client, static_cast<std::uint16_t>(kDirectorOrPartner));
    // Records come in key order, so the first one of another business or involvement type ends the
    // scan.
    while (file.Do(FileOperation::GetGreater) && IsPartnerOf(file, m_client)) {
        add_to_info_list(file.RecordAt<std::int32_t>(kDateStartedAt), DateEnded(file));
    }
}

void CPartnershipInformation::add_to_info_list(long started, long ended) {
    // Partners wholly outside the period are dropped, or the cut below would leave a start after
    // its end. For a period of days 1000 to 1365, a partner of 900 to 1100 is kept as 1000 to
    // 1100.
    if (started > m_periodEnd || ended < m_periodStart) return;
    m_partners.push_back({std::max(started, m_periodStart), std::min(ended, m_periodEnd)});
}

}  // namespace Dovu::BusinessRules::Taxation
