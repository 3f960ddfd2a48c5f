/*
 * Describes one stored record of the amounts a company has for group relief, as a column list that
 * `DOVU_RECORD` makes into a class of type 250.
 */
#pragma once

#include <taxation/platform/records/Corporations.h>

namespace Dovu::DataAccess::TaxationData {

// Seven amounts end in `GR` and five are brought-forward amounts ending in `Surrenderable`. Excess
// charges and non-trade capital allowances have no brought-forward counterpart, so the two sets
// can't be walked in pairs. An amount of 0 doesn't tell a nil result from one not worked out;
// `GroupReliefValuesCalculated` is the separate column for that.
#define GROUP_RELIEF_VALUES_COLUMNS(COLUMN)                                \
    COLUMN(double, ProfitLessGroupRelief)                                  \
    COLUMN(double, LossLessGroupRelief)                                    \
    COLUMN(bool, GroupReliefValuesCalculated)                              \
    COLUMN(double, TradingLossMaxGR)                                       \
    COLUMN(double, NonTradingLossOnFixedAssetsGR)                          \
    COLUMN(double, NonTradingDeficitOnLoanGR)                              \
    COLUMN(double, ExcessChargesOverProfitsGR)                             \
    COLUMN(double, ExcessOfPropertyLossOverProfitGR)                       \
    COLUMN(double, ExcessOfManagementExpOverProfitGR)                      \
    COLUMN(double, ExcessNonTradeCapitalAllowancesGR)                      \
    COLUMN(double, BroughtForwardTradingLossSurrenderable)                 \
    COLUMN(double, BroughtForwardLoanRelationshipDeficitLossSurrenderable) \
    COLUMN(double, BroughtForwardPropertyLossSurrenderable)                \
    COLUMN(double, BroughtForwardExcessManagementExpensesSurrenderable)    \
    COLUMN(double, BroughtForwardNonTradingLossOnFixedAssetsSurrenderable)
DOVU_RECORD(CCorporations_GroupReliefValuesDAO, CCorporationsBaseDAO, 250, GROUP_RELIEF_VALUES_COLUMNS);

}  // namespace Dovu::DataAccess::TaxationData
