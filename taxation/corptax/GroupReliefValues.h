#pragma once

#include <taxation/corptax/CTAPPage.h>
#include <taxation/platform/records/GroupReliefRecords.h>

namespace Dovu::BusinessRules::Taxation {

#define GROUP_RELIEF_VALUES_FIELDS(FIELD)                                 \
    FIELD(double, ProfitWithoutGroupRelief, ProfitLessGroupRelief)        \
    FIELD(double, LossWithoutGroupRelief, LossLessGroupRelief)            \
    FIELD(bool, GroupReliefValuesCalculated)                              \
    FIELD(double, TradingLossMaxGR)                                       \
    FIELD(double, NonTradingLossOnFixedAssetsGR)                          \
    FIELD(double, NonTradingDeficitOnLoanGR)                              \
    FIELD(double, ExcessChargesOverProfitsGR)                             \
    FIELD(double, ExcessOfPropertyLossOverProfitGR)                       \
    FIELD(double, ExcessOfManagementExpOverProfitGR)                      \
    FIELD(double, ExcessNonTradeCapitalAllowancesGR)                      \
    FIELD(double, BroughtForwardTradingLossSurrenderable)                 \
    FIELD(double, BroughtForwardLoanRelationshipDeficitLossSurrenderable) \
    FIELD(double, BroughtForwardPropertyLossSurrenderable)                \
    FIELD(double, BroughtForwardExcessManagementExpensesSurrenderable)    \
    FIELD(double, BroughtForwardNonTradingLossOnFixedAssetsSurrenderable)

/// The group-relief figures of one CTAP, in pounds: its profit and loss before group relief, and the
/// most of each kind of loss that it may surrender. The host works them out; the page only keeps them.
class DOVU_API CGroupReliefValues final : public CCTAPPage<CGroupReliefValues, CCorporations_GroupReliefValuesDAO> {
    using CCTAPPage::CCTAPPage;
    DOVU_FIELDS(Fields, GROUP_RELIEF_VALUES_FIELDS)
};

}  // namespace Dovu::BusinessRules::Taxation
