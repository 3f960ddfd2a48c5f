#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/core/DataKeys.h>

namespace Dovu::BusinessRules::Taxation {

/// The base of corporation-tax objects that carry their CTAP as a key and can be deleted.
class DOVU_API CCorpBusinessObjectBase : public CBusinessObjectBase, public CCTAPAndSequenceNumberKey {
public:
    CCorpBusinessObjectBase() = default;
    CCorpBusinessObjectBase(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap, long sequenceNumber = 0)
        : CCTAPAndSequenceNumberKey(client, periodRecNo, ctap, sequenceNumber) {}

    /// Removes the stored records; true on success.
    virtual bool Delete() = 0;

    /// Whether the host should keep the user from changing the object. The setters do not look at it.
    bool GetReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool readOnly) { m_readOnly = readOnly; }

    /// The same CTAP and the same read-only flag; the sequence number is not compared.
    bool operator==(const CCorpBusinessObjectBase& other) const {
        return CCTAPDataKey::operator==(other) && m_readOnly == other.m_readOnly;
    }

private:
    bool m_readOnly = false;
};

}  // namespace Dovu::BusinessRules::Taxation
