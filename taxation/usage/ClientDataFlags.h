#pragma once

#include <taxation/core/StoredPage.h>
#include <taxation/platform/records/ClientFlagRecords.h>
#include <taxation/platform/records/NonResidentRecords.h>

// The yes/no flags that the host's tax applications set for a client, and that the usage counters read.

namespace Dovu::BusinessRules::Taxation {

/// Flags that are one stored record of a client. All are false for a client that has no record.
template <class Flags, class Record>
class CClientFlags : public CStoredPage<Flags, Record> {
public:
    using CStoredPage<Flags, Record>::Copy;

    /// A key setter moves the object itself; the broker still keeps it under its first key.
    const KOMA_INT_REF& GetClient() const { return m_client; }
    void SetClient(const KOMA_INT_REF& client) { m_client = client; }

    /// Also resets `IsPopulated`.
    void Clear() override { this->ClearAndMarkUnread(); }

protected:
    explicit CClientFlags(const KOMA_INT_REF& client) : m_client(client) {}

private:
    KOMA_INT_REF m_client;
};

/// Flags that a client has for each tax year.
template <class Flags, class Record>
class CClientYearFlags : public CClientFlags<Flags, Record> {
public:
    static counted_ptr<Flags> Create(const KOMA_INT_REF& client, long taxYear) {
        return counted_ptr(new Flags(client, taxYear));
    }

    long GetTaxYear() const { return m_taxYear; }
    void SetTaxYear(long taxYear) { m_taxYear = taxYear; }

protected:
    CClientYearFlags(const KOMA_INT_REF& client, long taxYear)
        : CClientFlags<Flags, Record>(client), m_taxYear(taxYear) {}

private:
    long m_taxYear;
};

#define NON_RESIDENT_DATA_FLAGS_FIELDS(FIELD) FIELD(bool, ClientIsInUse, NonResidentClientInUse)

/// Whether a non-resident company or charity is in use in a tax year.
class DOVU_API CNonResidentDataFlags final
    : public CClientYearFlags<CNonResidentDataFlags, CNonResidentCompany_NonResidentDataFlagsDAO> {
    using CClientYearFlags::CClientYearFlags;
    void Address(CNonResidentCompany_NonResidentDataFlagsDAO& record) const override;
    DOVU_FIELDS(Fields, NON_RESIDENT_DATA_FLAGS_FIELDS)
};

#define PARTNERSHIP_DATA_FLAGS_FIELDS(FIELD) FIELD(bool, ClientIsInUse, PartnershipClientInUse)

/// Whether a partnership or sole trade is in use in a tax year.
class DOVU_API CPartnershipDataFlags final
    : public CClientYearFlags<CPartnershipDataFlags, CPartnerships_PartnershipDataFlagsDAO> {
    using CClientYearFlags::CClientYearFlags;
    void Address(CPartnerships_PartnershipDataFlagsDAO& record) const override;
    DOVU_FIELDS(Fields, PARTNERSHIP_DATA_FLAGS_FIELDS)
};

#define PERSONAL_TAX_DATA_FLAGS_FIELDS(FIELD) \
    FIELD(bool, ClientIsInUse, ClientInUse)   \
    FIELD(bool, R40Produced)

/// Whether a person is in use in a tax year, and whether a repayment claim (R40) was produced for it.
class DOVU_API CPersonalTaxDataFlags final : public CClientYearFlags<CPersonalTaxDataFlags, CPersonalTaxDataFlagsDAO> {
    using CClientYearFlags::CClientYearFlags;
    void Address(CPersonalTaxDataFlagsDAO& record) const override;
    DOVU_FIELDS(Fields, PERSONAL_TAX_DATA_FLAGS_FIELDS)
};

#define TRUST_TAX_DATA_FLAGS_FIELDS(FIELD) FIELD(bool, ClientIsInUse, ClientInUse)

/// Whether a trust is in use in a tax year.
class DOVU_API CTrustTaxDataFlags final : public CClientYearFlags<CTrustTaxDataFlags, CTrustTaxDataFlagsDAO> {
    using CClientYearFlags::CClientYearFlags;
    void Address(CTrustTaxDataFlagsDAO& record) const override;
    DOVU_FIELDS(Fields, TRUST_TAX_DATA_FLAGS_FIELDS)
};

/// Whether an employer is shown the soft warnings of forms P11D and P11D(b).
class DOVU_API CP11dDataFlags final : public CClientFlags<CP11dDataFlags, CP11dDataFlagsDAO> {
public:
    static counted_ptr<CP11dDataFlags> Create(const KOMA_INT_REF& client);

private:
    using CClientFlags::CClientFlags;
    void Address(CP11dDataFlagsDAO& record) const override;
    DOVU_FIELDS(Fields, P11D_DATA_FLAGS_COLUMNS)
};

}  // namespace Dovu::BusinessRules::Taxation
