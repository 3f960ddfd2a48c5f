#pragma once

#include <taxation/corptax/CTAPPage.h>
#include <taxation/platform/Amounts.h>
#include <taxation/platform/records/ReturnPageRecords.h>

namespace Dovu::BusinessRules::Taxation {

#define CORONAVIRUS_SUPPORT_FIELDS(FIELD)                                                                \
    FIELD(double, CJRSAndJSSReceived, CoronavirusSupportSchemesAndOverpayments_CJRSAndJSSReceived)       \
    FIELD(double, CJRSAndJSSEntitlement, CoronavirusSupportSchemesAndOverpayments_CJRSAndJSSEntitlement) \
    FIELD(double, CJRSAndJSSOverpayment, CoronavirusSupportSchemesAndOverpayments_CJRSAndJSSOverpayment) \
    FIELD(double, JRBAndOTHOOverpayments, CoronavirusSupportSchemesAndOverpayments_JRBAndOTHOOverpayments)

/// What a company received in one CTAP under the Coronavirus Job Retention Scheme (CJRS), the Job Support
/// Scheme (JSS), the Job Retention Bonus (JRB) and other schemes, and what it was entitled to, in pounds.
class DOVU_API CCoronavirusSupportSchemesAndOverpayments final
    : public CCTAPPage<CCoronavirusSupportSchemesAndOverpayments,
                       CCorporations_CoronavirusSupportSchemesAndOverpaymentsDAO> {
public:
    /// What was received beyond the entitlement and has not yet been assessed or disclosed. May be negative.
    double GetCoronavirusSupportSchemesOverpaymentsNowDue() const {
        return m_CJRSAndJSSReceived + m_JRBAndOTHOOverpayments - (m_CJRSAndJSSEntitlement + m_CJRSAndJSSOverpayment);
    }

    bool HasData() const {
        return AnyNonZero(
            {m_CJRSAndJSSReceived, m_CJRSAndJSSEntitlement, m_CJRSAndJSSOverpayment, m_JRBAndOTHOOverpayments});
    }

    /// Also resets `IsPopulated`.
    void Clear() override { ClearAndMarkUnread(); }

private:
    using CCTAPPage::CCTAPPage;
    DOVU_FIELDS(Fields, CORONAVIRUS_SUPPORT_FIELDS)
};

}  // namespace Dovu::BusinessRules::Taxation
