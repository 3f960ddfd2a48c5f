/*
 * Moves one CTAP's miscellaneous losses between the page's fields and two stored records, one for
 * the schedule and one for the losses arising. A read clears the page and then fills it from both
 * records, and a write sends each group of fields back to its own record. No figure is calculated
 * on the way.
 */
#include <taxation/corptax/CorpOtherLosses.h>
#include <taxation/platform/records/LossesRecords.h>

namespace Dovu::BusinessRules::Taxation {

CCorpOtherLosses* CCorpOtherLosses::Create(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap) {
    return Populated(new CCorpOtherLosses(client, periodRecNo, ctap));
}

void CCorpOtherLosses::Clear() {
    ClearSchedule();
    ClearArising();
}

bool CCorpOtherLosses::Populate() {
    Clear();
    // The braced list runs both reads, in order, before their results are judged, so a missing
    // schedule does not skip the second read.
    return ClearUnlessAllOf({PopulateCT600_SchedDVI(), PopulateCT600_Losses()});
}

bool CCorpOtherLosses::Persist() {
    return Save([this] { return AllSucceeded({PersistCT600_SchedDVI(), PersistCT600_Losses()}); });
}

bool CCorpOtherLosses::PopulateCT600_SchedDVI() {
    return ReadRecord<CCorporations_CT600_SchedDVIDAO>([this](const auto& record) { LoadSchedule(record); });
}

bool CCorpOtherLosses::PopulateCT600_Losses() {
    return ReadRecord<CCorporations_CT600_LossesDAO>([this](const auto& record) { LoadArising(record); });
}

bool CCorpOtherLosses::PersistCT600_SchedDVI() const {
    return AmendRecord<CCorporations_CT600_SchedDVIDAO>([this](auto& record) { StoreSchedule(record); });
}

bool CCorpOtherLosses::PersistCT600_Losses() const {
    return AmendRecord<CCorporations_CT600_LossesDAO>([this](auto& record) { StoreArising(record); });
}

}  // namespace Dovu::BusinessRules::Taxation
