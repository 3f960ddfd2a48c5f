/*
 * Loads and saves a company's UITF 40 total and its CTAP overrides as one unit. Read fills m_read,
 * which the getters search; AddCTAP fills m_queued, which the updates write. The two lists stay
 * separate, so a queued override is not visible to the getters.
 */
#include <taxation/platform/RecordImages.h>
#include <taxation/platform/Transaction.h>
#include <taxation/platform/records/UITF40Records.h>

#include <algorithm>

namespace Dovu::DataAccess::TaxationData {

DOVU_DEFINE_RECORD(CUITF40AdjustmentPatnershipDAO)
DOVU_DEFINE_RECORD(CUITF40AdjustmentSoleTraderDAO)
DOVU_DEFINE_RECORD(CUITF40AdjustmentCorporationTotalDAO)
DOVU_DEFINE_RECORD(CUITF40AdjustmentCorporationCTAPDAO)

bool CUITF40AdjustmentCorporationDAO::Read() {
    // Lives until the function returns, so it spans both the total and the query.
    const ReadScope oneSnapshot;
    const bool hasTotal = m_total.Read();

    // Runs even without a total, because UpdatePeriodDataOnly can store overrides alone.
    CUITF40AdjustmentCorporationCTAPDAQuery query;
    query.SetClient(m_total.GetClient());
    query.ExecuteQuery();
    m_read.clear();
    for (const CTAPRecord* ctap : query.ResultsOf<CTAPRecord>()) {
        m_read.push_back(*ctap);
        RecordImages::RememberInOpenScope(*ctap);  // So that a save writes only the CTAPs that changed.
    }
    return hasTotal || !m_read.empty();
}

auto CUITF40AdjustmentCorporationDAO::Find(long periodRecNo, long storedCTAP) const -> const CTAPRecord* {
    for (const CTAPRecord& ctap : m_read) {
        // Both must match, as the key holds a CTAP number per period.
        if (ctap.GetAccountPeriod() == periodRecNo && ctap.GetCTAPNumber() == storedCTAP) return &ctap;
    }
    return nullptr;
}

double CUITF40AdjustmentCorporationDAO::GetOverrideAmount(long periodRecNo, long storedCTAP) const {
    const CTAPRecord* ctap = Find(periodRecNo, storedCTAP);
    return ctap ? ctap->GetOverrideAmount() : 0;
}

bool CUITF40AdjustmentCorporationDAO::GetIsOverridden(long periodRecNo, long storedCTAP) const {
    const CTAPRecord* ctap = Find(periodRecNo, storedCTAP);
    return ctap && ctap->GetIsOverridden();
}

void CUITF40AdjustmentCorporationDAO::AddCTAP(long periodRecNo, long storedCTAP, bool isOverridden,
                                              double overrideAmount) {
    CTAPRecord& ctap = m_queued.emplace_back();
    ctap.SetClient(m_total.GetClient());
    ctap.SetAccountPeriod(periodRecNo);
    ctap.SetCTAPNumber(storedCTAP);
    ctap.SetIsOverridden(isOverridden);
    ctap.SetOverrideAmount(overrideAmount);
}

bool CUITF40AdjustmentCorporationDAO::Update() {
    // The CTAPs are written only if the total succeeds; the inner Save runs inside this one.
    return Save([this] { return m_total.Update() && UpdatePeriodDataOnly(); });
}

bool CUITF40AdjustmentCorporationDAO::UpdatePeriodDataOnly() {
    // Stops at the first failure; an empty queue counts as success.
    return Save([this] { return std::ranges::all_of(m_queued, [](CTAPRecord& ctap) { return ctap.Update(); }); });
}

}  // namespace Dovu::DataAccess::TaxationData
