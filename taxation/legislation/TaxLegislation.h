#pragma once

#include <taxation/core/BusinessObjectBase.h>

namespace Dovu::BusinessRules::Taxation {

/// The special limit on the annual investment allowance of partnerships and sole traders.
class DOVU_API CTaxLegislation final : public CStatelessObject {
public:
    static counted_ptr<CTaxLegislation> Create();

    /// Only the tax year 2019 has such a limit.
    bool IsOverPartnershipAndSoleTradeSpecialAIALimit(double amount, long taxYear) const;
};

}  // namespace Dovu::BusinessRules::Taxation
