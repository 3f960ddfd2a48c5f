#pragma once

#include <taxation/core/StoredPage.h>
#include <taxation/platform/records/ChartRecords.h>

#include <optional>
#include <string>
#include <utility>

namespace Dovu::BusinessRules::Taxation {

/// The flags that one account of a chart has for one legal form. The client type is one of
/// `CompanyType`; any other number counts as a sole trade.
class DOVU_API CAccountFlag final : public CBusinessObjectBase {
public:
    static counted_ptr<CAccountFlag> Create(std::string chart, long clientType, long accountNumber);

    std::string GetChartID() const { return m_chart; }
    long GetClientType() const { return m_clientType; }
    long GetAccountNumber() const { return m_accountNumber; }
    long GetAccountFlag() const { return m_flags; }

    /// Whether a business of this form may use the account.
    bool IsValidAccount() const;

    /// Leaves `IsPopulated` as it is.
    void Clear() override { m_flags = 0; }
    bool Populate() override;
    bool Persist() override { return false; }

private:
    CAccountFlag(std::string chart, long clientType, long accountNumber)
        : m_chart(std::move(chart)), m_clientType(clientType), m_accountNumber(accountNumber) {}

    std::string m_chart;
    long m_clientType;
    long m_accountNumber;
    long m_flags = 0;
};

/// The accounts that a chart maps to one box of the partnership pages in one year: by the business's
/// own mapping, or else the user's mapping for all businesses, or else the built-in one.
class DOVU_API CTradesAccountMapping_partner final : public CBusinessObjectBase {
public:
    /// Only the first four characters of the chart count.
    static counted_ptr<CTradesAccountMapping_partner> Create(short year, const std::string& chart, long businessRecNo,
                                                             short section, short box);

    /// A text that ends with a zero; null when there is no mapping. It belongs to this object, and lasts
    /// until the list is set, cleared or read again.
    unsigned char* GetAccountsList();
    /// Copies such a text; null removes the list.
    void SetAccountsList(const unsigned char* accounts);

    /// Leaves `IsPopulated` as it is.
    void Clear() override { m_accounts.reset(); }
    bool Populate() override;
    /// Writes nothing.
    bool Persist() override { return true; }

private:
    CTradesAccountMapping_partner(short year, const std::string& chart, long businessRecNo, short section, short box);

    bool ReadMapping(bool isUserMode, long businessRecNo);

    short m_year;
    std::string m_chart;
    long m_businessRecNo;
    short m_section;
    short m_box;
    std::optional<std::string> m_accounts;
};

#define CLIENT_MAPPING_SETTINGS_FIELDS(FIELD) FIELD(bool, CopiedDataFromBaseChart, CopiedTASASFromBaseChart)

/// Whether a client's mapping data was copied from the base chart.
class DOVU_API CTaxClientMappingSettings final
    : public CStoredPage<CTaxClientMappingSettings, CCorporations_ClientMappingSettingsDAO> {
public:
    static counted_ptr<CTaxClientMappingSettings> Create(const KOMA_INT_REF& client);

    DOVU_FIELDS(Fields, CLIENT_MAPPING_SETTINGS_FIELDS)

    explicit CTaxClientMappingSettings(const KOMA_INT_REF& client) : m_client(client) {}

    void Address(CCorporations_ClientMappingSettingsDAO& record) const override;

    KOMA_INT_REF m_client;
};

}  // namespace Dovu::BusinessRules::Taxation
