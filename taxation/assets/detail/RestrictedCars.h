#pragma once

#include <taxation/assets/Asset.h>

#include <optional>
#include <set>
#include <string>
#include <utility>

namespace Dovu::BusinessRules::Taxation {

/// The expensive cars whose writing-down allowance is still held at the old cap, in a period from
/// April 2014, when the cap no longer applied. It looks at that period's records at most once.
class RestrictedCars {
public:
    /// For the client's period of account that holds the date.
    RestrictedCars(const KOMA_INT_REF& client, const qdt_DATE_VALUE& date, std::string chart)
        : m_client(client), m_date(date), m_chart(std::move(chart)) {}

    bool Contains(const CAsset& asset);

private:
    std::set<AssetKey> AssetsAtTheCap() const;

    KOMA_INT_REF m_client;
    qdt_DATE_VALUE m_date;
    std::string m_chart;
    std::optional<std::set<AssetKey>> m_atTheCap;
};

}  // namespace Dovu::BusinessRules::Taxation
