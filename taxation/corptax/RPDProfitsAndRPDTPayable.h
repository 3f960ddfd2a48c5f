/*
 * Keeps six separate amounts of one CTAP and leaves reading, saving and copying to `CCTAPPage`.
 * Profits and losses have fields of their own, and nothing here nets them or forces one to zero
 * when the other is set.
 */
#pragma once

#include <taxation/corptax/CTAPPage.h>
#include <taxation/platform/records/DeveloperTaxRecords.h>

namespace Dovu::BusinessRules::Taxation {

// The last two entries pass a longer third name with a prefix, while the first four use one name
// throughout.
#define RPD_PROFITS_FIELDS(FIELD)                                                          \
    FIELD(double, AdjTradingProfit_InRelation_ToAccperiod)                                 \
    FIELD(double, AdjTradingLoss_InRelation_ToAccperiod)                                   \
    FIELD(double, AnyJointventureProfit_Attributed_ToDev)                                  \
    FIELD(double, AnyJointventureLoss_Attributed_ToDev)                                    \
    FIELD(double, LossesBroughtForward, RPD_Profits_And_RPDT_Payable_LossesBroughtForward) \
    FIELD(double, LossesArisingInCTAP, RPD_Profits_And_RPDT_Payable_LossesArisingInCTAP)

/// A residential property developer's (RPD) profits and losses of one CTAP, in pounds.
class DOVU_API RPDProfitsAndRPDTPayable final
    : public CCTAPPage<RPDProfitsAndRPDTPayable, CCorporations_CT600_RPDProfitsAndRPDTPayableDAO> {
public:
    /// Also resets `IsPopulated`.
    void Clear() override { ClearAndMarkUnread(); }

private:
    using CCTAPPage::CCTAPPage;
    // The field list is expanded here, so a new amount needs only a new entry there, provided that
    // the record has it too.
    DOVU_FIELDS(Fields, RPD_PROFITS_FIELDS)
};

}  // namespace Dovu::BusinessRules::Taxation
