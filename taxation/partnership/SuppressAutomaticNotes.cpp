/*
 * Keeps a partnership's switches for automatic notes in a record addressed by its business number
 * alone, with no period in the key.
 */
#include <taxation/partnership/SuppressAutomaticNotes.h>

namespace Dovu::BusinessRules::Taxation {

counted_ptr<CSuppressAutomaticNotes> CSuppressAutomaticNotes::Create(const KOMA_INT_REF& client) {
    return counted_ptr(new CSuppressAutomaticNotes(client));
}

bool CSuppressAutomaticNotes::SuppressWarningsDataCheck() const {
    return m_SuppressLtdCompPartnerWarn || m_SuppressCashBasisWarn || m_SuppressUITF40Warn ||
           m_SuppressFormSignedOnBehalfWarn || m_SuppressMoreThanOneAccountingPeriodWarn;
}

void CSuppressAutomaticNotes::Address(CPartnerships_SuppressWarningsDAO& record) const {
    record.SetBusinessNumber(GetBusinessNumber());
}

void CSuppressAutomaticNotes::Load(const CPartnerships_SuppressWarningsDAO& record) {
    LoadFields(record);
    // A loaded page counts as changed, so a later Persist gets past its guard even if no setter
    // has reported a change.
    SetDataChanged(true);
}

}  // namespace Dovu::BusinessRules::Taxation
