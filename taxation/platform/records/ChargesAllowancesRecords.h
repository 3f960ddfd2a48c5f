/*
 * Declares a single record of the corporations family, whose key comes from
 * `CCorporationsBaseDAO`. One column list supplies everything the record adds: a company size, the
 * amounts as `double`, and at the end the flags that mark certain amounts as overridden. It holds
 * stored values only and calculates nothing, so totals and parts are separate columns.
 */
#pragma once

#include <taxation/platform/records/Corporations.h>

// The return's charges and allowances. The sequence is the trade.

namespace Dovu::DataAccess::TaxationData {

// Twelve activities, from Films to PermanentMuseum, have a pair of amounts, one ending in
// `EnhancedExpCT600` and one in `EnhancedExpAdjDI`. The five `BeforeStraddlePeriod` columns have
// only the `CT600` half, so a loop over pairs must leave them out. An override flag is named after
// its amount with `OverrideFlag` added: `Box151`, `Box151A` and
// `SmeRdecUtilisedAgainstOtherLiabilities` have one, and the other amounts, `Box156` among them,
// do not. `RAndDAndFilmsTotal` is stored like any other amount, so changing a part does not change
// it by itself.
#define CHARGES_ALLOWANCES_COLUMNS(COLUMN)                                                       \
    COLUMN(short, CT600_ChargesAllowances_companysize)                                           \
    COLUMN(double, CT600_ChargesAllowances_Box151)                                               \
    COLUMN(double, CT600_ChargesAllowances_Box151A)                                              \
    COLUMN(double, CT600_ChargesAllowances_FilmsEnhancedExpCT600)                                \
    COLUMN(double, CT600_ChargesAllowances_FilmsEnhancedExpAdjDI)                                \
    COLUMN(double, CT600_ChargesAllowances_CreativeIndustryEnhancedExpCT600)                     \
    COLUMN(double, CT600_ChargesAllowances_CreativeIndustryEnhancedExpAdjDI)                     \
    COLUMN(double, CT600_ChargesAllowances_DocumentaryEnhancedExpCT600)                          \
    COLUMN(double, CT600_ChargesAllowances_DocumentaryEnhancedExpAdjDI)                          \
    COLUMN(double, CT600_ChargesAllowances_AnimationEnhancedExpCT600)                            \
    COLUMN(double, CT600_ChargesAllowances_AnimationEnhancedExpAdjDI)                            \
    COLUMN(double, CT600_ChargesAllowances_TelevisionEnhancedExpCT600)                           \
    COLUMN(double, CT600_ChargesAllowances_TelevisionEnhancedExpAdjDI)                           \
    COLUMN(double, CT600_ChargesAllowances_ChildrensProgrammingEnhancedExpCT600)                 \
    COLUMN(double, CT600_ChargesAllowances_ChildrensProgrammingEnhancedExpAdjDI)                 \
    COLUMN(double, CT600_ChargesAllowances_VideoGamesEnhancedExpCT600)                           \
    COLUMN(double, CT600_ChargesAllowances_VideoGamesEnhancedExpAdjDI)                           \
    COLUMN(double, CT600_ChargesAllowances_TheatreTourProdEnhancedExpCT600)                      \
    COLUMN(double, CT600_ChargesAllowances_TheatreTourProdEnhancedExpAdjDI)                      \
    COLUMN(double, CT600_ChargesAllowances_TheatreMainRateEnhancedExpCT600)                      \
    COLUMN(double, CT600_ChargesAllowances_TheatreMainRateEnhancedExpAdjDI)                      \
    COLUMN(double, CT600_ChargesAllowances_OrchestraEnhancedExpCT600)                            \
    COLUMN(double, CT600_ChargesAllowances_OrchestraEnhancedExpAdjDI)                            \
    COLUMN(double, CT600_ChargesAllowances_TouringMuseumEnhancedExpCT600)                        \
    COLUMN(double, CT600_ChargesAllowances_TouringMuseumEnhancedExpAdjDI)                        \
    COLUMN(double, CT600_ChargesAllowances_PermanentMuseumEnhancedExpCT600)                      \
    COLUMN(double, CT600_ChargesAllowances_PermanentMuseumEnhancedExpAdjDI)                      \
    COLUMN(double, CT600_ChargesAllowances_BeforeStraddlePeriod_TheatreTourProdEnhancedExpCT600) \
    COLUMN(double, CT600_ChargesAllowances_BeforeStraddlePeriod_TheatreMainRateEnhancedExpCT600) \
    COLUMN(double, CT600_ChargesAllowances_BeforeStraddlePeriod_OrchestraEnhancedExpCT600)       \
    COLUMN(double, CT600_ChargesAllowances_BeforeStraddlePeriod_TouringMuseumEnhancedExpCT600)   \
    COLUMN(double, CT600_ChargesAllowances_BeforeStraddlePeriod_PermanentMuseumEnhancedExpCT600) \
    COLUMN(double, CT600_ChargesAllowances_RAndDAndFilmsTotal)                                   \
    COLUMN(double, CT600_ChargesAllowances_SubConResExp)                                         \
    COLUMN(double, CT600_ChargesAllowances_SubConResAdj)                                         \
    COLUMN(double, CT600_ChargesAllowances_VaccineResearch)                                      \
    COLUMN(double, CT600_ChargesAllowances_VaxineAdj)                                            \
    COLUMN(double, CT600_ChargesAllowances_Box156)                                               \
    COLUMN(double, CT600_ChargesAllowances_Box156A)                                              \
    COLUMN(double, CT600_ChargesAllowances_Box156B)                                              \
    COLUMN(double, CT600_ChargesAllowances_SubConResExpPost2008Legislation)                      \
    COLUMN(double, CT600_ChargesAllowances_VaccineResearchPostLegislation)                       \
    COLUMN(double, CT600_ChargesAllowances_RAndDPostLegislation)                                 \
    COLUMN(double, CT600_ChargesAllowances_AllowancesNotIncluded)                                \
    COLUMN(double, CT600_ChargesAllowances_ChargesNotIncluded)                                   \
    COLUMN(double, CT600_ChargesAllowances_SmeRdecUtilisedAgainstOtherLiabilities)               \
    COLUMN(bool, CT600_ChargesAllowances_Box151OverrideFlag)                                     \
    COLUMN(bool, CT600_ChargesAllowances_Box151AOverrideFlag)                                    \
    COLUMN(bool, CT600_ChargesAllowances_SmeRdecUtilisedAgainstOtherLiabilitiesOverrideFlag)
// The number 215 tells this record from others with the same base, such as
// `CCorporations_ClientMappingSettingsDAO` with 391, so it must stay unique among them. Since the
// sequence is the trade, a client with two trades can have two of these records for one return,
// and a figure for the whole return has to be gathered over both.
DOVU_RECORD(CCorporations_CT600_ChargesAllowancesDAO, CCorporationsBaseDAO, 215, CHARGES_ALLOWANCES_COLUMNS);

}  // namespace Dovu::DataAccess::TaxationData
