#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/platform/Identifiers.h>

namespace Dovu::BusinessRules::Taxation {

/// Compares what the broker has cached of a client's calendar with what is stored, and changes neither.
class DOVU_API CDataRefresh final : public CStatelessObject {
public:
    static counted_ptr<CDataRefresh> Create(const KOMA_INT_REF& client);
    counted_ptr<CDataRefresh> Clone() const { return Create(m_client); }

    bool HavePeriodsChanged() const;
    bool HaveClientDatesChanged() const;

    bool Populate() override { return false; }

private:
    explicit CDataRefresh(const KOMA_INT_REF& client) : m_client(client) {}

    KOMA_INT_REF m_client;
};

}  // namespace Dovu::BusinessRules::Taxation
