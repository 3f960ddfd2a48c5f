/*
 * Reads a client's three trading dates in one go, by the client's internal number, and can reset
 * them.
 */
#include <taxation/client/TradingDates.h>

namespace Dovu::BusinessRules::Taxation {

counted_ptr<CTradingDates> CTradingDates::Create(const KOMA_INT_REF& client) {
    return counted_ptr(new CTradingDates(client));
}

void CTradingDates::Clear() {
    // Differs from 0, which means that the client has no such date.
    constexpr long kNotRead = -1;
    m_dates = {kNotRead, kNotRead, kNotRead};
    SetPopulated(false);
}

bool CTradingDates::Populate() {
    m_dates = ReadBusinessDates(m_client.InternalId());
    return true;
}

}  // namespace Dovu::BusinessRules::Taxation
