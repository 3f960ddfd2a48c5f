#pragma once

#include <taxation/platform/Record.h>

#include <vector>

// What is stored of a UITF 40 adjustment: its total and the user's overrides, never the computed slices.

namespace Dovu::DataAccess::TaxationData {

#define UITF40_CLIENT_KEY(COLUMN) COLUMN(KOMA_INT_REF, Client)

#define UITF40_SOLE_TRADER_KEY(COLUMN) \
    COLUMN(KOMA_INT_REF, Client)       \
    COLUMN(KOMA_INT_REF, Proprietor)

#define UITF40_TRADE_COLUMNS(COLUMN)    \
    COLUMN(long, FirstYearOfAdjustment) \
    COLUMN(double, TotalAdjustment)     \
    COLUMN(bool, Year1OverrideDefault)  \
    COLUMN(double, Year1OverrideAmount) \
    COLUMN(bool, Year2OverrideDefault)  \
    COLUMN(double, Year2OverrideAmount) \
    COLUMN(bool, Year3OverrideDefault)  \
    COLUMN(double, Year3OverrideAmount) \
    COLUMN(bool, Year4OverrideDefault)  \
    COLUMN(double, Year4OverrideAmount) \
    COLUMN(bool, Year5OverrideDefault)  \
    COLUMN(double, Year5OverrideAmount)

/// What the records of a partnership and of a sole trader hold. `OverrideDefault` says whether that
/// year's override is in use.
class DOVU_API CUITF40AdjustmentTradeBaseDAO : public CDOVUBaseDAO {
    DOVU_COLUMNS(CDOVUBaseDAO, UITF40_TRADE_COLUMNS)
};

/// Hosts depend on this spelling.
class DOVU_API CUITF40AdjustmentPatnershipDAO final : public CUITF40AdjustmentTradeBaseDAO {
    DOVU_KEY(CUITF40AdjustmentPatnershipDAO, UITF40_CLIENT_KEY)
    DOVU_TABLE()

    CUITF40AdjustmentPatnershipDAO() = default;
    explicit CUITF40AdjustmentPatnershipDAO(const KOMA_INT_REF& client) : m_Client(client) {}
};

class DOVU_API CUITF40AdjustmentSoleTraderDAO final : public CUITF40AdjustmentTradeBaseDAO {
    DOVU_KEY(CUITF40AdjustmentSoleTraderDAO, UITF40_SOLE_TRADER_KEY)
    DOVU_TABLE()

    CUITF40AdjustmentSoleTraderDAO() = default;
    CUITF40AdjustmentSoleTraderDAO(const KOMA_INT_REF& client, const KOMA_INT_REF& proprietor)
        : m_Client(client), m_Proprietor(proprietor) {}
};

#define UITF40_COMPANY_TOTAL_COLUMNS(COLUMN) COLUMN(double, TotalAdjustment)

class DOVU_API CUITF40AdjustmentCorporationTotalDAO final : public CDOVUBaseDAO {
    DOVU_KEY(CUITF40AdjustmentCorporationTotalDAO, UITF40_CLIENT_KEY)
    DOVU_COLUMNS(CDOVUBaseDAO, UITF40_COMPANY_TOTAL_COLUMNS)
    DOVU_TABLE()
};

#define UITF40_CTAP_KEY(COLUMN)  \
    COLUMN(KOMA_INT_REF, Client) \
    COLUMN(long, AccountPeriod)  \
    COLUMN(long, CTAPNumber)

#define UITF40_CTAP_COLUMNS(COLUMN) \
    COLUMN(bool, IsOverridden)      \
    COLUMN(double, OverrideAmount)

/// The CTAP number is in its stored form (`CCTAPEnumerationSupport`).
class DOVU_API CUITF40AdjustmentCorporationCTAPDAO final : public CDOVUBaseDAO {
    DOVU_KEY(CUITF40AdjustmentCorporationCTAPDAO, UITF40_CTAP_KEY)
    DOVU_COLUMNS(CDOVUBaseDAO, UITF40_CTAP_COLUMNS)
    DOVU_TABLE()
};
DOVU_QUERY(CUITF40AdjustmentCorporationCTAPDAQuery, CUITF40AdjustmentCorporationCTAPDAO, UITF40_CTAP_KEY);

/// Reads and writes a company's total together with the overrides of its CTAPs.
class DOVU_API CUITF40AdjustmentCorporationDAO {
public:
    explicit CUITF40AdjustmentCorporationDAO(const KOMA_INT_REF& client) { m_total.SetClient(client); }

    /// False when neither a total nor an override is stored. A read that fails throws `StorageError`.
    bool Read();

    double GetTotalAdjustment() const { return m_total.GetTotalAdjustment(); }
    void SetTotalAdjustment(double total) { m_total.SetTotalAdjustment(total); }

    /// As last read; 0 and false for a CTAP that has no record.
    double GetOverrideAmount(long periodRecNo, long storedCTAP) const;
    bool GetIsOverridden(long periodRecNo, long storedCTAP) const;

    /// Queues a CTAP for the updates below.
    void AddCTAP(long periodRecNo, long storedCTAP, bool isOverridden, double overrideAmount);

    /// Writes the total and the queued CTAPs as one save. Other CTAPs stay as they are stored.
    bool Update();
    /// The same without the total.
    bool UpdatePeriodDataOnly();

private:
    using CTAPRecord = CUITF40AdjustmentCorporationCTAPDAO;

    const CTAPRecord* Find(long periodRecNo, long storedCTAP) const;

    CUITF40AdjustmentCorporationTotalDAO m_total;
    std::vector<CTAPRecord> m_read;
    std::vector<CTAPRecord> m_queued;
};

}  // namespace Dovu::DataAccess::TaxationData
