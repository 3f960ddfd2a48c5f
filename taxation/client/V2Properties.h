#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/platform/Identifiers.h>

#include <optional>
#include <string>

namespace Dovu::BusinessRules::Taxation {

/// The property word that applies to one account of a chart for one client.
///
/// The client's own entry holds when its word is positive; with any other word it defers to the
/// chart. A client without an entry takes the practice's default, or else the chart's word.
class DOVU_API CV2Properties final : public CBusinessObjectBase {
public:
    static counted_ptr<CV2Properties> Create(const std::string& chart, const KOMA_INT_REF& client,
                                             const DOVU_ACCOUNT& account);

    /// 0 when no entry applies.
    long GetV2Properties() const { return m_word.value_or(0); }
    bool GetFoundV2Properties() const { return m_word.has_value(); }

    /// Leaves `IsPopulated` as it is.
    void Clear() override { m_word.reset(); }
    /// Creates the chart's client file if there is none. True also when no entry applies.
    bool Populate() override;
    bool Persist() override { return false; }

private:
    CV2Properties(const std::string& chart, const KOMA_INT_REF& client, const DOVU_ACCOUNT& account)
        : m_client(client), m_account(account), m_chart(chart) {}

    KOMA_INT_REF m_client;
    DOVU_ACCOUNT m_account;
    std::string m_chart;
    std::optional<long> m_word;
};

}  // namespace Dovu::BusinessRules::Taxation
