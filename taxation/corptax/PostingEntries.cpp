/*
 * Loads the data that tells whether a period has been posted: the period's posting entry number,
 * and the client's entries for a chart, against which that number is looked up. The collection
 * needs two steps, since the posting code found for the client and chart is part of the key of the
 * entry query. Until `Populate` has run, the collection is empty and finds no serial number.
 */
#include <taxation/corptax/PostingEntries.h>
#include <taxation/platform/Postings.h>
#include <taxation/platform/records/PostingEntryRecords.h>

#include <algorithm>

namespace Dovu::BusinessRules::Taxation {

using Entries = CBusinessTaxPostingEntryCollection;

counted_ptr<CAPPosting> CAPPosting::Create(const KOMA_INT_REF& client, long periodRecNo) {
    return counted_ptr(new CAPPosting(client, periodRecNo));
}

void CAPPosting::Copy(const counted_ptr<CAPPosting>& other) {
    if (other) m_postingEntryNumber = other->m_postingEntryNumber;
}

bool CAPPosting::Populate() {
    m_postingEntryNumber = ap_get_posting_entry(GetClient().InternalId(), GetPeriodRecNo());
    return true;
}

counted_ptr<CBusinessTaxPostingEntry> CBusinessTaxPostingEntry::Create() {
    return counted_ptr(new CBusinessTaxPostingEntry);
}

counted_ptr<Entries> Entries::Create(const KOMA_INT_REF& client, const std::string& chart,
                                     const std::string& postingCode) {
    return counted_ptr(new Entries(client, chart, postingCode));
}

bool Entries::GetDoesSerialNoExist(long serialNo) const {
    // A linear search that compares serial numbers only, so the record type and posting type of an
    // entry play no part.
    return std::ranges::find(m_entries, serialNo, &CBusinessTaxPostingEntry::GetSerial_no) != m_entries.end();
}

void Entries::Clear() {
    m_entries.clear();
    SetPopulated(false);
}

bool Entries::Populate() {
    // Only the entries are dropped here, as `Clear` would also reset `IsPopulated`.
    m_entries.clear();
    // The length is tested first, so a chart name of another length causes no read at all.
    if (m_chart.size() != kChartIdLength || !ReadPostingCode()) return true;

    CBusinessTaxPostingDAQuery query;
    query.SetChartName(m_chart);
    query.SetPostingCode(m_postingCode);
    query.SetRecord_type(CBusinessTaxPostingBaseDAO::kEntryRecordType);
    query.ExecuteQuery();
    for (const auto* record : query.ResultsOf<CBusinessTaxPostingBaseDAO>()) {
        m_entries.push_back(CBusinessTaxPostingEntry::Create());
        FieldAccess::Load(*m_entries.back(), *record);
    }
    return true;
}

bool Entries::ReadPostingCode() {
    CClientChartPostingCodeBaseDAO record;
    record.SetChartName(m_chart);
    record.SetBus_recno(m_client.InternalId());
    // On failure `m_postingCode` keeps its earlier value, though `Populate` then runs no query
    // with it.
    if (!record.Read()) return false;
    m_postingCode = record.GetPost_file();
    return true;
}

}  // namespace Dovu::BusinessRules::Taxation
