/*
 * Loads and saves the loan relationship deficits by passing each stored record to the load or
 * store method of its field group. Reading takes two records, while saving amends three, because
 * the group relief figure is also copied to schedule C1.
 */
#include <taxation/corptax/CorpLoanRelationDeficits.h>
#include <taxation/platform/records/LossesRecords.h>

namespace Dovu::BusinessRules::Taxation {

CCorpLoanRelationDeficits* CCorpLoanRelationDeficits::Create(const KOMA_INT_REF& client, long periodRecNo,
                                                             CTAPNo ctap) {
    return Populated(new CCorpLoanRelationDeficits(client, periodRecNo, ctap));
}

void CCorpLoanRelationDeficits::Clear() {
    ClearSchedule();
    ClearReliefs();
    ClearWorkings();
}

// Clearing first keeps figures of an earlier read, and the unstored workings, from surviving. Both
// reads run before their results are judged.
bool CCorpLoanRelationDeficits::Populate() {
    Clear();
    return ClearUnlessAllOf({PopulateScheduleDIII(), PopulateDeductionsAndReliefs()});
}

bool CCorpLoanRelationDeficits::Persist() {
    return Save([this] {
        // The list is evaluated in full before the call, so a failed record does not stop the
        // later ones from being attempted.
        return AllSucceeded({PersistScheduleDIII(), PersistDeductionsAndReliefs(), PersistScheduleC1Part1()});
    });
}

bool CCorpLoanRelationDeficits::PopulateScheduleDIII() {
    return ReadRecord<CCorporations_SchdDIIIDAO>([this](const auto& record) { LoadSchedule(record); });
}

bool CCorpLoanRelationDeficits::PopulateDeductionsAndReliefs() {
    return ReadRecord<CCorporations_CT600_DedRelDAO>([this](const auto& record) { LoadReliefs(record); });
}

bool CCorpLoanRelationDeficits::PersistScheduleDIII() const {
    return AmendRecord<CCorporations_SchdDIIIDAO>([this](auto& record) { StoreSchedule(record); });
}

bool CCorpLoanRelationDeficits::PersistDeductionsAndReliefs() const {
    return AmendRecord<CCorporations_CT600_DedRelDAO>([this](auto& record) { StoreReliefs(record); });
}

// Written from `m_GroupRelief` and not read back by `Populate`, which takes that figure from
// schedule DIII.
bool CCorpLoanRelationDeficits::PersistScheduleC1Part1() const {
    return AmendRecord<CCorporations_CT600_ScheduleC1Part1DAO>(
        [this](auto& record) { record.SetCT600_ScheduleC1Part1_LoanRelationships(m_GroupRelief); });
}

}  // namespace Dovu::BusinessRules::Taxation
