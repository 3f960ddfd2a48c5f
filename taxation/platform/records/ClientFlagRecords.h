#pragma once

#include <taxation/platform/records/Partnerships.h>

// The flags that the partnership, personal-tax, trust and P11D applications keep for a client.

namespace Dovu::DataAccess::TaxationData {

/// The period of its key is a tax year.
#define PARTNERSHIP_DATA_FLAGS_COLUMNS(COLUMN) COLUMN(bool, PartnershipClientInUse)
DOVU_RECORD(CPartnerships_PartnershipDataFlagsDAO, CPartnershipsBaseDAO, 48, PARTNERSHIP_DATA_FLAGS_COLUMNS);

#define CLIENT_FLAGS_KEY(COLUMN) COLUMN(KOMA_INT_REF, Client)

#define CLIENT_YEAR_FLAGS_KEY(COLUMN) \
    COLUMN(KOMA_INT_REF, Client)      \
    COLUMN(long, TaxYear)

#define PERSONAL_TAX_DATA_FLAGS_COLUMNS(COLUMN) \
    COLUMN(bool, ClientInUse)                   \
    COLUMN(bool, R40Produced)

class DOVU_API CPersonalTaxDataFlagsDAO final : public CDOVUBaseDAO {
    DOVU_KEY(CPersonalTaxDataFlagsDAO, CLIENT_YEAR_FLAGS_KEY)
    DOVU_COLUMNS(CDOVUBaseDAO, PERSONAL_TAX_DATA_FLAGS_COLUMNS)
    DOVU_TABLE()
};

#define TRUST_TAX_DATA_FLAGS_COLUMNS(COLUMN) COLUMN(bool, ClientInUse)

class DOVU_API CTrustTaxDataFlagsDAO final : public CDOVUBaseDAO {
    DOVU_KEY(CTrustTaxDataFlagsDAO, CLIENT_YEAR_FLAGS_KEY)
    DOVU_COLUMNS(CDOVUBaseDAO, TRUST_TAX_DATA_FLAGS_COLUMNS)
    DOVU_TABLE()
};

#define P11D_DATA_FLAGS_COLUMNS(COLUMN) \
    COLUMN(bool, P11DShowSoftWarning)   \
    COLUMN(bool, P11DbShowSoftWarning)

class DOVU_API CP11dDataFlagsDAO final : public CDOVUBaseDAO {
    DOVU_KEY(CP11dDataFlagsDAO, CLIENT_FLAGS_KEY)
    DOVU_COLUMNS(CDOVUBaseDAO, P11D_DATA_FLAGS_COLUMNS)
    DOVU_TABLE()
};

/// The personal-tax applications' own way to the last three records.
namespace PersonalTax::Data {

template <class Flags>
concept KeptByYear = requires(Flags flags) {
    flags.GetTaxYear();
};

/// Reads and writes the flags of one client, or of one client and tax year.
template <class Flags>
class DataFlagsDA {
public:
    explicit DataFlagsDA(const KOMA_INT_REF& client) requires(!KeptByYear<Flags>) { m_stored.SetClient(client); }

    DataFlagsDA(const KOMA_INT_REF& client, long taxYear) requires KeptByYear<Flags> {
        m_stored.SetClient(client);
        m_stored.SetTaxYear(taxYear);
    }

    /// False when no flags are stored. A read that fails throws `StorageError`.
    bool Read() { return m_stored.Read(); }

    /// The flags as last read or stored.
    const Flags& get_Data() const { return m_stored; }

    /// Both store the flags of `data` under this object's key, whatever key `data` has. Only the flags
    /// that differ from those last read or stored through this object are written, so that a flag that
    /// another writer set in the meantime stays.
    bool Create(const Flags& data) { return Update(data); }
    bool Update(Flags data) {
        data.SetClient(m_stored.GetClient());
        if constexpr (KeptByYear<Flags>) data.SetTaxYear(m_stored.GetTaxYear());
        data.TakeOriginOf(m_stored);  // Or flags that were read under another key would be moved, not copied.
        if (!data.Update()) return false;
        m_stored = data;
        return true;
    }

private:
    Flags m_stored;
};

using PersonalTaxDataFlagsData = CPersonalTaxDataFlagsDAO;
using PersonalTaxDataFlagsDA = DataFlagsDA<PersonalTaxDataFlagsData>;

using TrustTaxDataFlagsData = CTrustTaxDataFlagsDAO;
using TrustTaxDataFlagsDA = DataFlagsDA<TrustTaxDataFlagsData>;

using P11dDataFlagsData = CP11dDataFlagsDAO;
using P11dDataFlagsDA = DataFlagsDA<P11dDataFlagsData>;

}  // namespace PersonalTax::Data
}  // namespace Dovu::DataAccess::TaxationData
