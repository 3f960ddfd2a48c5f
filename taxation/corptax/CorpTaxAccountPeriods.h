#pragma once

#include <taxation/core/CorpBusinessObjectBase.h>
#include <taxation/platform/CTAPDates.h>

#include <map>
#include <string>

namespace Dovu::BusinessRules::Taxation {

class CBrokerAccountPeriod;

/// One corporation-tax accounting period (CTAP). Dates are day numbers and both ends belong to it;
/// "AP" is the period of account that holds it. `ZUNE_CTAP_DATA` explains the fields.
class DOVU_API CCorpTaxAccountPeriod final : public CCorpBusinessObjectBase {
public:
    CCorpTaxAccountPeriod(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap)
        : CCorpBusinessObjectBase(client, periodRecNo, ctap) {}

    /// Takes the fields of a `ZUNE_CTAP_DATA`; a null pointer changes nothing.
    void ConvertFrom_ZUNE_CTAP_DATA(const void* record);

    long GetStartDate() const { return m_data.startDate; }
    long GetEndDate() const { return m_data.endDate; }
    unsigned long GetFlags() const { return m_data.flags; }
    int GetDaysInPeriod() const { return m_data.daysInPeriod; }
    /// Hosts depend on this spelling.
    int GatDaysInYear() const { return m_data.daysInYear; }
    int GetTradingDaysInAP() const { return m_data.tradingDaysInAP; }
    int GetDaysInAP() const { return m_data.daysInAP; }
    double GetAnnualApportionment() const { return m_data.annualApportionment; }
    double GetAPApportionment() const { return m_data.apApportionment; }
    double GetTradingAPApportionment() const { return m_data.tradingAPApportionment; }
    long GetChargeablePeriodStart() const { return m_data.chargeablePeriodStart; }
    long GetChargeablePeriodEnd() const { return m_data.chargeablePeriodEnd; }
    long GetParentAPStartDate() const { return m_data.parentAPStartDate; }
    long GetParentAPEndDate() const { return m_data.parentAPEndDate; }
    signed char GetCTAPnoWithinParentAP() const { return m_data.ctapNoWithinParentAP; }
    long GetAPRecordNo() const { return m_data.apRecordNo; }

    bool GetCTAPsSame(long start, long end) const { return start == GetStartDate() && end == GetEndDate(); }
    bool GetCTAPsOverlap(long start, long end) const { return end >= GetStartDate() && start <= GetEndDate(); }
    bool IsInPeriod(long date) const { return GetCTAPsOverlap(date, date); }

    /// As in "01/04/2023 - 31/03/2024".
    std::string GetCTAPStringRepresentation() const;

    /// A CTAP is filled by its collection: it is neither read nor stored by itself.
    void Clear() override;
    bool Populate() override { return false; }
    bool Persist() override { return false; }
    bool Delete() override { return false; }

private:
    ZUNE_CTAP_DATA m_data{};
};

/// The one to four CTAPs of a period of account. A copy shares them with its source.
class DOVU_API CCorpTaxAccountPeriodCollection final : public CCorpBusinessObjectBase {
public:
    CCorpTaxAccountPeriodCollection(const KOMA_INT_REF& client, long periodRecNo)
        : CCorpBusinessObjectBase(client, periodRecNo, CTAP_TRADE_NA) {}

    int NumberOfCTAPs() const { return static_cast<int>(m_ctaps.size()); }

    /// An empty handle when the period has no such CTAP.
    counted_ptr<CCorpTaxAccountPeriod> GetCTAP(CTAPNo ctap) const;
    /// The same, by the number that stored records carry.
    counted_ptr<CCorpTaxAccountPeriod> GetCTAPBy1350RecordType(int storedNumber) const;

    /// Also resets `IsPopulated`.
    void Clear() override;
    /// False when the client has no such annual period.
    bool Populate() override;
    bool Persist() override { return false; }
    bool Delete() override { return false; }

private:
    counted_ptr<CBrokerAccountPeriod> GetPeriod() const;

    std::map<CTAPNo, counted_ptr<CCorpTaxAccountPeriod>> m_ctaps;
};

/// Makes empty CTAPs and collections.
class DOVU_API CCorpTaxAccountPeriodFactory {
public:
    static counted_ptr<CCorpTaxAccountPeriod> CreateCorpTaxAccountPeriod(const KOMA_INT_REF& client, long periodRecNo,
                                                                         CTAPNo ctap);
    static counted_ptr<CCorpTaxAccountPeriodCollection> CreateCorpTaxAccountPeriodCollection(const KOMA_INT_REF& client,
                                                                                             long periodRecNo);
};

}  // namespace Dovu::BusinessRules::Taxation
