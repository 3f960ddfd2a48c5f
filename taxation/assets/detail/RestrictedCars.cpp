/*
 * Picks out expensive cars whose recorded allowance equals the cap: the first car that passes the
 * cheap tests causes one read of the period's records, and later cars are looked up in the set of
 * keys kept from it.
 */
#include <taxation/assets/AssetPeriodCollection.h>
#include <taxation/assets/detail/AllowanceLaw.h>
#include <taxation/assets/detail/RestrictedCars.h>
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/legislation/LegislationValues.h>
#include <taxation/platform/Amounts.h>

namespace Dovu::BusinessRules::Taxation {

bool RestrictedCars::Contains(const CAsset& asset) {
    if (!asset.IsExpensiveCar()) return false;
    if (m_date < LawDate(asset.GetCompanyType(), CA2014LTDSTARTDATE, CA2014TRADESSTARTDATE)) return false;
    // An empty set still counts as read, because the optional then holds a value, so a period
    // without such cars is not searched again.
    if (!m_atTheCap) m_atTheCap = AssetsAtTheCap();
    return m_atTheCap->contains(KeyOf(asset));
}

std::set<AssetKey> RestrictedCars::AssetsAtTheCap() const {
    const auto period = Broker::GetAccountPeriods(m_client)->GetAccountPeriodByDate(m_date.day_number());
    if (!period) return {};

    const double cap = CBusinessTaxLegislationValues::GetValue(WDACAPPOST1992);
    const auto records = Broker::GetAssetPeriodCollection(m_client, m_chart, period->GetPeriodRecNo());
    std::set<AssetKey> assets;
    for (const auto& record : *records) {
        if (nqdoubcmp(record->GetWda(), cap) == 0) assets.insert(KeyOf(*record));
    }
    return assets;
}

}  // namespace Dovu::BusinessRules::Taxation
