/*
 * Describes the stored records of a company's RPDT figures as lists of typed columns, which
 * `DOVU_RECORD` turns into classes of the `CCorporationsBaseDAO` family. The number given with
 * each list is the record's `RecordType`, so it has to be unique across the family's other headers
 * as well, and changing it would cut the class off from rows already stored. The lists are
 * preprocessor macros: the namespace doesn't contain them, and they stay defined in whatever
 * includes the header.
 */
#pragma once

#include <taxation/platform/records/Corporations.h>

#include <string>

// The pages of the residential property developer tax (RPDT).

namespace Dovu::DataAccess::TaxationData {

// Profit and loss have a column each, for the company's own trade and for joint ventures. Read
// both before you treat a figure as nil: a profit of 0 beside a loss of 500 is a loss.
#define RPD_PROFITS_COLUMNS(COLUMN)                                   \
    COLUMN(double, AdjTradingProfit_InRelation_ToAccperiod)           \
    COLUMN(double, AdjTradingLoss_InRelation_ToAccperiod)             \
    COLUMN(double, AnyJointventureProfit_Attributed_ToDev)            \
    COLUMN(double, AnyJointventureLoss_Attributed_ToDev)              \
    COLUMN(double, RPD_Profits_And_RPDT_Payable_LossesBroughtForward) \
    COLUMN(double, RPD_Profits_And_RPDT_Payable_LossesArisingInCTAP)
DOVU_RECORD(CCorporations_CT600_RPDProfitsAndRPDTPayableDAO, CCorporationsBaseDAO, 262, RPD_PROFITS_COLUMNS);

// The brought-forward loss ends in `Bfwd` here but in `BFwd` in the claim and surrender lists, and
// record 262 holds losses brought forward under another name again. Nothing in this header keeps
// these figures equal.
#define RPDT_GROUP_RELIEF_VALUES_COLUMNS(COLUMN) \
    COLUMN(double, RPDTProfit)                   \
    COLUMN(double, RPDTLossArisingInAp)          \
    COLUMN(double, RPDTLossBfwd)
DOVU_RECORD(CCorporations_RPDTGroupReliefValuesDAO, CCorporationsBaseDAO, 263, RPDT_GROUP_RELIEF_VALUES_COLUMNS);

// The `BFwd` columns repeat only part of the claim: there is no brought-forward date or
// non-resident answer. Their names can't be built by adding the suffix, since `NameAuthorisor` has
// `NameAuthoriserBFwd` beside it.
#define RPDT_CLAIM_COLUMNS(COLUMN)                                        \
    COLUMN(double, RPDTGroupReliefClaimsRecord_ClaimTotal)                \
    COLUMN(long, RPDTGroupReliefClaimsRecord_NonResidentClaim)            \
    COLUMN(std::string, RPDTGroupReliefClaimsRecord_NameAuthorisor)       \
    COLUMN(std::string, RPDTGroupReliefClaimsRecord_NameAuthCompany)      \
    COLUMN(DayNumber, RPDTGroupReliefClaimsRecord_AuthDate)               \
    COLUMN(long, RPDTGroupReliefClaimsRecord_NonResidentClaimOther)       \
    COLUMN(long, RPDTGroupReliefClaimsRecord_NoticeOfConsentToBeAttached) \
    COLUMN(std::string, RPDTGroupReliefClaimsRecord_Status)               \
    COLUMN(double, RPDTGroupReliefClaimsRecord_TotalBFwd)                 \
    COLUMN(std::string, RPDTGroupReliefClaimsRecord_NameAuthoriserBFwd)   \
    COLUMN(std::string, RPDTGroupReliefClaimsRecord_StatusBFwd)           \
    COLUMN(std::string, RPDTGroupReliefClaimsRecord_NameAuthCompanyBFwd)  \
    COLUMN(long, RPDTGroupReliefClaimsRecord_NoticeOfConsentToBeAttachedBFwd)
DOVU_RECORD(CCorporations_RPDTGroupReliefClaimsRecordDAO, CCorporationsBaseDAO, 264, RPDT_CLAIM_COLUMNS);

// The brought-forward names don't follow the current ones exactly: `UseAsNotice` but
// `UseAsConsentBFwd`, and `BFwdTradingLoss` with the mark in front. Non-trading losses have no
// brought-forward column.
#define RPDT_SURRENDER_COLUMNS(COLUMN)                                        \
    COLUMN(std::string, RPDTGroupReliefSurrenderRecord_CompanyName)           \
    COLUMN(std::string, RPDTGroupReliefSurrenderRecord_TaxRef1)               \
    COLUMN(std::string, RPDTGroupReliefSurrenderRecord_TaxRef2)               \
    COLUMN(std::string, RPDTGroupReliefSurrenderRecord_TaxRef3)               \
    COLUMN(DayNumber, RPDTGroupReliefSurrenderRecord_APStart)                 \
    COLUMN(DayNumber, RPDTGroupReliefSurrenderRecord_APEnd)                   \
    COLUMN(double, RPDTGroupReliefSurrenderRecord_TradingLosses)              \
    COLUMN(double, RPDTGroupReliefSurrenderRecord_Total)                      \
    COLUMN(double, RPDTGroupReliefSurrenderRecord_TotalC2)                    \
    COLUMN(std::string, RPDTGroupReliefSurrenderRecord_Name)                  \
    COLUMN(std::string, RPDTGroupReliefSurrenderRecord_Status)                \
    COLUMN(long, RPDTGroupReliefSurrenderRecord_UseAsNotice)                  \
    COLUMN(double, RPDTGroupReliefSurrenderRecord_NonTradingLosses)           \
    COLUMN(long, RPDTGroupReliefSurrenderRecord_NoticeOfConsentToBeAttached)  \
    COLUMN(long, RPDTGroupReliefSurrenderRecord_SimplifiedArrangementInForce) \
    COLUMN(double, RPDTGroupReliefSurrenderRecord_TotalBFwd)                  \
    COLUMN(std::string, RPDTGroupReliefSurrenderRecord_NameBFwd)              \
    COLUMN(std::string, RPDTGroupReliefSurrenderRecord_StatusBFwd)            \
    COLUMN(long, RPDTGroupReliefSurrenderRecord_UseAsConsentBFwd)             \
    COLUMN(long, RPDTGroupReliefSurrenderRecord_NoticeOfConsentBFwd)          \
    COLUMN(long, RPDTGroupReliefSurrenderRecord_SimplifiedArrangementBFwd)    \
    COLUMN(double, RPDTGroupReliefSurrenderRecord_BFwdTradingLoss)
DOVU_RECORD(CCorporations_RPDTGroupReliefSurrenderRecordDAO, CCorporationsBaseDAO, 266, RPDT_SURRENDER_COLUMNS);

}  // namespace Dovu::DataAccess::TaxationData
