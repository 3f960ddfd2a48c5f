#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/core/Fields.h>
#include <taxation/platform/CTAPNo.h>
#include <taxation/platform/records/BusinessTaxAPRecords.h>

namespace Dovu::BusinessRules::Taxation {

#define PERIOD_DATA_FIELDS(FIELD)                           \
    BUSINESS_TAX_AP_FIGURES(FIELD)                          \
    FIELD(double, Sp_wdvcf, Sp_wdvc)                        \
    FIELD(double, TradingChargesBroughtForward, Bf_charges) \
    FIELD(double, TradingChargesCarriedForward, Cf_charges)

/// The business-tax figures of one trade in one CTAP, in pounds: its gains, losses and ACT, and its general
/// (Gp), special-rate (Sp) and motor (Mp) pools. A period with only one CTAP has a record type of its own.
///
/// The record of a CTAP also holds its trading losses (`CCorpTradingLosses`). Each keeps the columns that
/// only the other has; in those that they share, the later save wins.
class DOVU_API CPeriodData final : public CBusinessObjectBase {
public:
    static counted_ptr<CPeriodData> Create(long periodRecNo, CTAPNo ctap, long multipleTradeID, bool onlyOneCTAP);

    /// An independent page with the same key and values, which does not count as populated.
    counted_ptr<CPeriodData> Clone() const;
    /// Takes the other page's values and also its period; the CTAP and the trade stay.
    void Copy(const counted_ptr<CPeriodData>& other);

    long GetPeriod_recno() const { return m_periodRecNo; }
    void SetPeriod_recno(long periodRecNo) { m_periodRecNo = periodRecNo; }

    /// The type of the record that was read. Setting it does not change which record is written.
    int GetRecord_type() const { return m_recordType; }
    void SetRecord_type(int recordType) { m_recordType = recordType; }

    /// The written-down value that a pool carries forward: never negative, and 0 when `Last_yr` is 'Y'.
    double CalculateGPoolWDVCarriedForwards() const;
    double CalculateSPoolWDVCarriedForwards() const;
    double CalculateMPoolWDVCarriedForwards() const;

    /// Whether a pool has AIA additions of which none is assigned to a financial year.
    bool IsGeneralPoolAIAInvalid() const;
    bool IsSpecialPoolAIAInvalid() const;
    bool ArePoolsInvalid() const { return IsGeneralPoolAIAInvalid() || IsSpecialPoolAIAInvalid(); }

    /// Blanks the flag characters, and leaves `IsPopulated` as it is.
    void Clear() override;
    /// Both are false when the period has several CTAPs and the number names none.
    bool Populate() override;
    bool Persist() override;

private:
    /// How one of the five record types is read and written.
    struct Variant {
        bool (CPeriodData::*populate)();
        bool (CPeriodData::*persist)() const;
    };

    CPeriodData(long periodRecNo, CTAPNo ctap, long multipleTradeID, bool onlyOneCTAP);

    bool GetOnlyOneCTAP() const { return m_onlyOneCTAP; }
    /// Null when there is none.
    const Variant* GetVariant() const;

    bool PopulateOnlyCTAP() { return ReadFrom(CBusinessTaxAP_bus_taxDAO()); }
    bool PopulateFirstCTAP() { return ReadFrom(CBusinessTaxAP_bus_tax_ctap1DAO()); }
    bool PopulateSecondCTAP() { return ReadFrom(CBusinessTaxAP_bus_tax_ctap2DAO()); }
    bool PopulateThirdCTAP() { return ReadFrom(CBusinessTaxAP_bus_tax_ctap3DAO()); }
    bool PopulateFourthCTAP() { return ReadFrom(CBusinessTaxAP_bus_tax_ctap4DAO()); }

    bool PersistOnlyCTAP() const { return WriteTo(CBusinessTaxAP_bus_taxDAO()); }
    bool PersistFirstCTAP() const { return WriteTo(CBusinessTaxAP_bus_tax_ctap1DAO()); }
    bool PersistSecondCTAP() const { return WriteTo(CBusinessTaxAP_bus_tax_ctap2DAO()); }
    bool PersistThirdCTAP() const { return WriteTo(CBusinessTaxAP_bus_tax_ctap3DAO()); }
    bool PersistFourthCTAP() const { return WriteTo(CBusinessTaxAP_bus_tax_ctap4DAO()); }

    bool Find(CBusinessTaxAPBaseDAO& record) const;
    bool ReadFrom(CBusinessTaxAPBaseDAO&& record);
    bool WriteTo(CBusinessTaxAPBaseDAO&& record) const;
    double CarriedForward(double balance) const;

    CTAPNo m_ctap;
    long m_periodRecNo;
    long m_multipleTradeID;
    bool m_onlyOneCTAP;
    int m_recordType = 0;
    DOVU_FIELDS(Fields, PERIOD_DATA_FIELDS)
};

}  // namespace Dovu::BusinessRules::Taxation
