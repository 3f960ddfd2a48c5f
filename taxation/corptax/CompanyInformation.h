#pragma once

#include <taxation/corptax/CTAPPage.h>
#include <taxation/platform/records/ReturnPageRecords.h>

namespace Dovu::BusinessRules::Taxation {

/// What the return of one CTAP says about the company. The host writes the record; the library only reads it.
class DOVU_API CCompanyInformation final : public CStoredPage<CCompanyInformation, CCorporations_CT600_CompInfoDAO> {
public:
    static counted_ptr<CCompanyInformation> Create(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap) {
        return counted_ptr(new CCompanyInformation({client, periodRecNo, ctap}));
    }

    short GetCompInfo_AddPrn() const { return GetCT600_CompInfo_AddPrn(); }

    bool Persist() override { return false; }

private:
    explicit CCompanyInformation(const CCTAPDataKey& key) : m_key(key) {}

    void Address(CCorporations_CT600_CompInfoDAO& record) const override { AddressCTAP(record, m_key); }

    CCTAPDataKey m_key;
    DOVU_READ_ONLY_FIELDS(Fields, COMPANY_INFORMATION_COLUMNS)
};

}  // namespace Dovu::BusinessRules::Taxation
