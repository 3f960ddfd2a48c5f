/*
 * Reads and writes one CTAP's property losses, which are spread over three stored records: the
 * schedule, the deductions and reliefs, and the group surrender. A read clears the page first and
 * keeps its values only if all three records were read. A write takes each record's columns from
 * the page's matching group of fields, and the surrendered loss goes to two of the records.
 */
#include <taxation/corptax/CorpPropertyLosses.h>
#include <taxation/platform/records/LossesRecords.h>

namespace Dovu::BusinessRules::Taxation {

CCorpPropertyLosses* CCorpPropertyLosses::Create(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap) {
    return Populated(new CCorpPropertyLosses(client, periodRecNo, ctap));
}

void CCorpPropertyLosses::Clear() {
    ClearSchedule();
    ClearReliefs();
    ClearSurrender();
    // The loss arising has no column to load from, so after a read it stays cleared until the host
    // sets it.
    ClearWorkings();
}

bool CCorpPropertyLosses::Populate() {
    Clear();
    return ClearUnlessAllOf({PopulateScheduleALossesD(), PopulateDeductionsAndReliefs(), PopulateScheduleC1Part1()});
}

bool CCorpPropertyLosses::Persist() {
    return Save([this] {
        return AllSucceeded({PersistScheduleALossesD(), PersistDeductionsAndReliefs(), PersistScheduleC1Part1()});
    });
}

bool CCorpPropertyLosses::PopulateScheduleALossesD() {
    return ReadRecord<CCorporations_CT600_ScheduleALossesDDAO>([this](const auto& record) { LoadSchedule(record); });
}

bool CCorpPropertyLosses::PopulateDeductionsAndReliefs() {
    return ReadRecord<CCorporations_CT600_DedRelDAO>([this](const auto& record) { LoadReliefs(record); });
}

bool CCorpPropertyLosses::PopulateScheduleC1Part1() {
    return ReadRecord<CCorporations_CT600_ScheduleC1Part1DAO>([this](const auto& record) { LoadSurrender(record); });
}

bool CCorpPropertyLosses::PersistScheduleALossesD() const {
    return AmendRecord<CCorporations_CT600_ScheduleALossesDDAO>([this](auto& record) {
        StoreSchedule(record);
        // The schedule keeps a second copy of the surrendered loss. It is written from the same
        // member as the Schedule C1 column but is not in the field table, so a read takes the
        // figure from Schedule C1 alone.
        record.SetCT600_ScheduleALossesD_GS(m_LessSurrenderedToGroup);
    });
}

bool CCorpPropertyLosses::PersistDeductionsAndReliefs() const {
    return AmendRecord<CCorporations_CT600_DedRelDAO>([this](auto& record) { StoreReliefs(record); });
}

bool CCorpPropertyLosses::PersistScheduleC1Part1() const {
    return AmendRecord<CCorporations_CT600_ScheduleC1Part1DAO>([this](auto& record) { StoreSurrender(record); });
}

}  // namespace Dovu::BusinessRules::Taxation
