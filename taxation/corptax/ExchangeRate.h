#pragma once

#include <taxation/corptax/CTAPPage.h>
#include <taxation/platform/records/ReturnPageRecords.h>

namespace Dovu::BusinessRules::Taxation {

#define EXCHANGE_RATE_FIELDS(FIELD)                          \
    FIELD(double, ExchangeRate, ExchangeRate_ConversionRate) \
    FIELD(std::string, DefaultNote, ExchangeRate_DefaultNote)

/// The rate at which one CTAP's figures are converted when the accounts are not kept in pounds; 0 for none.
class DOVU_API CExchangeRate final : public CCTAPPage<CExchangeRate, CCorporations_ExchangeRateDAO> {
    using CCTAPPage::CCTAPPage;
    DOVU_FIELDS(Fields, EXCHANGE_RATE_FIELDS)
};

}  // namespace Dovu::BusinessRules::Taxation
