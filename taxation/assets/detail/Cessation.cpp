/*
 * Tests a day against the date of cessation in two stages: both must fall in the same period of
 * account and then, unless the business is a partnership or sole trade, in the same CTAP of that
 * period.
 */
#include <taxation/assets/detail/Cessation.h>
#include <taxation/client/AccountPeriods.h>
#include <taxation/client/TradingDates.h>
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/corptax/CorpTaxAccountPeriods.h>

namespace Dovu::BusinessRules::Taxation {

bool IsInTheChargeablePeriodOfCessation(const KOMA_INT_REF& client, int companyType, long periodRecNo,
                                        const qdt_DATE_VALUE& day) {
    const auto trading = Broker::GetTradingDates(client);
    if (!trading || !trading->HasDateTradeCeased() || day.is_empty()) return false;
    const long ceased = trading->GetDateTradeCeased();
    const auto period = Broker::GetAccountPeriods(client)->GetAccountPeriod(periodRecNo);
    if (!period || !period->IsInPeriod(ceased) || !period->IsInPeriod(day.day_number())) return false;
    if (IsPartnershipOrSoleTrade(companyType)) return true;

    const auto ctaps = Broker::GetCorpTaxAccountPeriodCollection(client, periodRecNo);
    for (int number = 1; number <= CCTAPEnumerationSupport::MAX_NUMBER_OF_CTAPS; ++number) {
        const auto ctap = ctaps->GetCTAP(CCTAPEnumerationSupport::NumericValueToCTAPEnum(number));
        // The first CTAP that holds the cessation decides. If months 1 to 12 and 13 to 18 are two
        // CTAPs and trade ceased in month 15, a day in month 3 gives false.
        if (ctap && ctap->IsInPeriod(ceased)) return ctap->IsInPeriod(day.day_number());
    }
    // No CTAP holds the cessation, so the match on the period of account stands.
    return true;
}

}  // namespace Dovu::BusinessRules::Taxation
