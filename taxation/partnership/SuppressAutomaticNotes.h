#pragma once

#include <taxation/core/StoredPage.h>
#include <taxation/platform/records/PartnershipRecords.h>

namespace Dovu::BusinessRules::Taxation {

#define SUPPRESSED_NOTES_FIELDS(FIELD)                                               \
    FIELD(bool, SuppressLtdCompPartnerWarn, SuppressLimitedCompanyPartnerWarning)    \
    FIELD(bool, SuppressCashBasisWarn, SuppressCashBasisWarning)                     \
    FIELD(bool, SuppressUITF40Warn, SuppressUITF40Warning)                           \
    FIELD(bool, SuppressFormSignedOnBehalfWarn, SuppressFormIsSignedOnBehalfWarning) \
    FIELD(bool, SuppressMoreThanOneAccountingPeriodWarn, SuppressMoreThanOneAccountingPeriodWarning)

#define DOVU_DETAIL_NOTE_SETTER(Type, Name, Column) \
    void Set##Name(Type value, bool changed) {      \
        m_##Name = value;                           \
        SetDataChanged(changed);                    \
    }

/// The automatic notes that a partnership leaves off its returns, in every period.
///
/// Each setter takes the value and whether it is a change. Until the page has been changed or read
/// from the store, `Persist` writes nothing and is true.
class DOVU_API CSuppressAutomaticNotes final
    : public CStoredPage<CSuppressAutomaticNotes, CPartnerships_SuppressWarningsDAO> {
public:
    static counted_ptr<CSuppressAutomaticNotes> Create(const KOMA_INT_REF& client);

    long GetBusinessNumber() const { return m_client.InternalId(); }

    /// Whether any note is suppressed.
    bool SuppressWarningsDataCheck() const;

    bool Persist() override { return !m_dataChanged || CStoredPage::Persist(); }

    SUPPRESSED_NOTES_FIELDS(DOVU_DETAIL_NOTE_SETTER)
    DOVU_READ_ONLY_FIELDS(Fields, SUPPRESSED_NOTES_FIELDS)

    explicit CSuppressAutomaticNotes(const KOMA_INT_REF& client) : m_client(client) {}

    void SetDataChanged(bool changed) { m_dataChanged = m_dataChanged || changed; }

    void Address(CPartnerships_SuppressWarningsDAO& record) const override;
    void Load(const CPartnerships_SuppressWarningsDAO& record) override;

    KOMA_INT_REF m_client;
    bool m_dataChanged = false;
};

}  // namespace Dovu::BusinessRules::Taxation
