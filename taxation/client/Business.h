#pragma once

#include <taxation/core/StoredPage.h>
#include <taxation/platform/records/BusinessRecords.h>

#include <string>

namespace Dovu::BusinessRules::Taxation {

#define BUSINESS_FIELDS(FIELD)                    \
    FIELD(std::string, ShortName, Name)           \
    FIELD(short, BusinessType, Bus_type)          \
    FIELD(short, BusinessBase, Bus_base)          \
    FIELD(long, DateTradeBegun, Date_trade_begun) \
    FIELD(long, DateTradeEnded, Date_trade_ended) \
    FIELD(short, TradeType, Trade_type)

/// The standing data of a business: its record, its full names and its tax and PAYE references.
/// A host may edit it in memory; nothing is ever written back.
class DOVU_API CBusiness final : public CBusinessObjectBase {
public:
    enum TradeOrProfession : int { TRADE = 0, PROFESSION = 1 };

    static counted_ptr<CBusiness> Create(const KOMA_INT_REF& client);

    /// Both copy every field, the business number too, but not `IsPopulated`.
    counted_ptr<CBusiness> Clone() const;
    CBusiness& operator=(const CBusiness& other);

    /// The client's internal id.
    long GetBusinessNumber() const { return m_businessNumber; }
    void SetBusinessNumber(long number) { m_businessNumber = number; }

    TradeOrProfession GetTradeOrProfession() const { return m_tradeOrProfession; }
    void SetTradeOrProfession(TradeOrProfession value) { m_tradeOrProfession = value; }

    /// Leaves `IsPopulated` as it is.
    void Clear() override;
    /// True whichever of the three records there are.
    bool Populate() override;
    bool Persist() override { return true; }

    DOVU_FIELDS(Fields, BUSINESS_FIELDS)
    DOVU_FIELDS(FullNames, BUSINESS_FULL_NAMES_COLUMNS)
    DOVU_FIELDS(References, BUSINESS_TAX_REFERENCE_COLUMNS)

    explicit CBusiness(long businessNumber) : m_businessNumber(businessNumber) {}
    CBusiness(const CBusiness& other) : CBusinessObjectBase() { *this = other; }

    long m_businessNumber = 0;
    TradeOrProfession m_tradeOrProfession = TRADE;
};

/// The tax and PAYE references of a business.
class DOVU_API CBusinessInfo final : public CStoredPage<CBusinessInfo, CBusinessInfo_business_taxDAO> {
public:
    static counted_ptr<CBusinessInfo> Create(const KOMA_INT_REF& client);

    /// The copy is populated if this is.
    counted_ptr<CBusinessInfo> Clone() const;

    long GetBusinessNumber() const { return m_businessNumber; }
    void SetBusinessNumber(long number) { m_businessNumber = number; }

    /// Writes nothing.
    bool Persist() override { return true; }

    DOVU_FIELDS(Fields, BUSINESS_TAX_REFERENCE_COLUMNS)

    explicit CBusinessInfo(long businessNumber) : m_businessNumber(businessNumber) {}

    void Address(CBusinessInfo_business_taxDAO& record) const override { record.SetBus_recno(m_businessNumber); }

    long m_businessNumber;
};

/// The legal form of a business and where it is based. Both are 0 for a client that is no business.
class DOVU_API CBusinessType final : public CBusinessObjectBase {
public:
    static counted_ptr<CBusinessType> Create(const KOMA_INT_REF& client);

    /// One of `CompanyType`.
    long GetCompanyType() const { return m_companyType; }
    bool IsNonResident() const { return IsNonResidentBase(m_businessBase); }

    void Clear() override {}
    /// Always false, so that every `EnsurePopulated` reads the business afresh.
    bool Populate() override;
    bool Persist() override { return false; }

private:
    explicit CBusinessType(const KOMA_INT_REF& client) : m_client(client) {}

    KOMA_INT_REF m_client;
    long m_companyType = 0;
    long m_businessBase = 0;
};

}  // namespace Dovu::BusinessRules::Taxation
