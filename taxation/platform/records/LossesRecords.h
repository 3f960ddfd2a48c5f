/*
 * Describes the stored records of a company's losses as column lists that `DOVU_RECORD` turns into
 * classes of the `CCorporationsBaseDAO` family. Several lists hold a total beside its parts from
 * before and after 2017, with flags for figures that were overridden. These are independent
 * columns: the lists themselves derive nothing, so the code that changes a part has to bring the
 * total into line.
 */
#pragma once

#include <taxation/platform/records/Corporations.h>

// The return's records of losses. Several kinds of loss share some of them, so read one before you change it.

namespace Dovu::DataAccess::TaxationData {

// Non-trade deficits and Schedule A losses share this record. Saving one kind from a freshly made
// object, instead of one read first, could wipe the other.
#define DEDUCTIONS_AND_RELIEFS_COLUMNS(COLUMN)     \
    COLUMN(double, CT600_NonTradeDeficits)         \
    COLUMN(double, CT600_NonTradeUtilised)         \
    COLUMN(bool, CT600_NonTradeUtilisedRestricted) \
    COLUMN(double, CT600_ScheduleALosses)
DOVU_RECORD(CCorporations_CT600_DedRelDAO, CCorporationsBaseDAO, 35, DEDUCTIONS_AND_RELIEFS_COLUMNS);

#define CT600_LOSSES_COLUMNS(COLUMN) COLUMN(double, CT600_ArisingLossesCaseVI)
DOVU_RECORD(CCorporations_CT600_LossesDAO, CCorporationsBaseDAO, 71, CT600_LOSSES_COLUMNS);

// A brought-forward total of 1000 could be stored beside parts of 400 and 500, as nothing here
// checks the sum. Use against trade profits has only a post-2017 column, while non-trade use has
// both. The override flags cover a whole split, not one half of it.
#define SCHEDULE_DIII_COLUMNS(COLUMN)                               \
    COLUMN(double, SchdDIII_GroupRelief)                            \
    COLUMN(double, SchdDIII_CarriedBack)                            \
    COLUMN(double, SchdDIII_BroughtBack)                            \
    COLUMN(double, SchdDIII_BroughtForward)                         \
    COLUMN(double, SchdDIII_BroughtForwardPre2017)                  \
    COLUMN(double, SchdDIII_BroughtForwardPost2017)                 \
    COLUMN(double, SchdDIII_BroughtForwardUtilised)                 \
    COLUMN(double, SchdDIII_BroughtForwardNonTradeUtilisedPre2017)  \
    COLUMN(double, SchdDIII_BroughtForwardNonTradeUtilisedPost2017) \
    COLUMN(bool, SchdDIII_BroughtForwardNonTradeUtilisedOverridden) \
    COLUMN(double, SchdDIII_BroughtForwardTradeUtilisedPost2017)    \
    COLUMN(double, SchdDIII_UnavailableToCF)                        \
    COLUMN(double, SchdDIII_CarriedForward)                         \
    COLUMN(double, SchdDIII_CarriedForwardPre2017)                  \
    COLUMN(double, SchdDIII_CarriedForwardPost2017)                 \
    COLUMN(bool, SchdDIII_CarriedForwardOverridden)                 \
    COLUMN(double, SchdDIII_D1BroughtForward)
DOVU_RECORD(CCorporations_SchdDIIIDAO, CCorporationsBaseDAO, 86, SCHEDULE_DIII_COLUMNS);

// `IsCFAdjusted` and `IsUtilisedOverridden` are separate flags, so a carried-forward figure can be
// marked as adjusted without the use of the loss being marked as overridden.
#define SCHEDULE_A_LOSSES_COLUMNS(COLUMN)                     \
    COLUMN(double, CT600_ScheduleALossesD_BF)                 \
    COLUMN(double, CT600_ScheduleALossesD_BFPre2017)          \
    COLUMN(double, CT600_ScheduleALossesD_BFPost2017)         \
    COLUMN(double, CT600_ScheduleALossesD_GS)                 \
    COLUMN(bool, CT600_ScheduleALossesD_IsCFAdjusted)         \
    COLUMN(double, CT600_ScheduleALossesD_CF)                 \
    COLUMN(double, CT600_ScheduleALossesD_CFPre2017)          \
    COLUMN(double, CT600_ScheduleALossesD_CFPost2017)         \
    COLUMN(bool, CT600_ScheduleALossesD_IsUtilisedOverridden) \
    COLUMN(double, CT600_ScheduleALossesD_UnavailableToCarryForward)
DOVU_RECORD(CCorporations_CT600_ScheduleALossesDDAO, CCorporationsBaseDAO, 96, SCHEDULE_A_LOSSES_COLUMNS);

// Two kinds of loss share this record as well, so a change to one must carry the other along.
#define SCHEDULE_C1_PART1_COLUMNS(COLUMN)                   \
    COLUMN(double, CT600_ScheduleC1Part1_LoanRelationships) \
    COLUMN(double, CT600_ScheduleC1Part1_ExcessScheduleA)
DOVU_RECORD(CCorporations_CT600_ScheduleC1Part1DAO, CCorporationsBaseDAO, 101, SCHEDULE_C1_PART1_COLUMNS);

// `OverrideUtilised` is an amount, not a flag; the flag is `UtilisedTradeIncomeOverridden`.
// `UtilisedPost2017` and `UtilisedTradeIncomePost2017` are different columns. `NoS393A` is a char,
// so compare it with the stored character: '0' would count as true in a plain condition.
#define TRADING_LOSSES_COLUMNS(COLUMN)                              \
    COLUMN(double, CT600_TradingLosses_UtilisedTradeIncomePre2017)  \
    COLUMN(double, CT600_TradingLosses_UtilisedTradeIncomePost2017) \
    COLUMN(bool, CT600_TradingLosses_UtilisedTradeIncomeOverridden) \
    COLUMN(double, CT600_TradingLosses_D1Loss)                      \
    COLUMN(double, CT600_TradingLosses_D1LossPre2017)               \
    COLUMN(double, CT600_TradingLosses_D1LossPost2017)              \
    COLUMN(double, CT600_TradingLosses_UtilisedPost2017)            \
    COLUMN(double, CT600_TradingLosses_OverrideUtilised)            \
    COLUMN(char, CT600_TradingLosses_NoS393A)                       \
    COLUMN(double, CT600_TradingLosses_GroupRelief)
DOVU_RECORD(CCorporations_CT600_TradingLossesDAO, CCorporationsBaseDAO, 201, TRADING_LOSSES_COLUMNS);

// These losses have no split at 2017, so code written for the pre and post columns of the other
// schedules doesn't carry over.
#define SCHEDULE_DVI_COLUMNS(COLUMN)                  \
    COLUMN(double, CT600_SchedDVI_BroughtForward)     \
    COLUMN(double, CT600_SchedDVI_LessUtilised)       \
    COLUMN(bool, CT600_SchedDVI_IsUtilisedOverridden) \
    COLUMN(double, CT600_SchedDVI_CarriedForward)     \
    COLUMN(double, CT600_SchedDVI_UnavailableToCF)
DOVU_RECORD(CCorporations_CT600_SchedDVIDAO, CCorporationsBaseDAO, 210, SCHEDULE_DVI_COLUMNS);

}  // namespace Dovu::DataAccess::TaxationData
