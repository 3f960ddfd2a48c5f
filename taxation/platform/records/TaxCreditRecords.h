/*
 * Declares two record classes, one for the return's reconciliation and one for the above-the-line
 * credit, as lists of typed columns. Each list is a macro that takes another macro, COLUMN, and
 * applies it to the type and name pairs, so the macro passed in decides what the columns become.
 * DOVU_RECORD ties a list to a class name, to the shared base CCorporationsBaseDAO and to a
 * number, 65 or 251. Nothing is computed or checked here: totals, rates, overrides and their flags
 * are separate columns, and the code that fills a record has to keep them in step.
 */
#pragma once

#include <taxation/platform/records/Corporations.h>

// The return's tax reconciliation and research and development expenditure credit. The sequence is the trade.

namespace Dovu::DataAccess::TaxationData {

// The creative and museum reliefs, from film to permanent museum, come as an amount followed by
// its rate; the film rate has the bare name PayableCreditRate. Theatre, orchestra and museum
// reliefs have a second pair marked BeforeStraddlePeriod, so orchestra relief takes four columns:
// two amounts and two rates. RAndDAndVaccTaxCredit, RAndDVaccAndFilmTaxCredit and
// RAndDVaccTaxCreditPostLegislation look alike but are three separate columns. Each line but the
// last must end in a backslash, or the list stops there. A // comment on such a line would swallow
// the columns after it, because lines are joined before comments are removed.
#define RECONCILIATION_COLUMNS(COLUMN)                                                     \
    COLUMN(double, CT600_TaxRecon_CISDed)                                                  \
    COLUMN(double, CT600_TaxRecon_TaxOutstand)                                             \
    COLUMN(double, CT600_TaxRecon_TaxRefunds)                                              \
    COLUMN(double, CT600_TaxRecon_RAndDAndVaccTaxCredit)                                   \
    COLUMN(double, CT600_TaxRecon_ResearchDevExp)                                          \
    COLUMN(double, CT600_TaxRecon_LandRenumTaxCredit)                                      \
    COLUMN(double, CT600_TaxRecon_LandRemedTaxPay)                                         \
    COLUMN(double, CT600_TaxRecon_SchDITaxCredit)                                          \
    COLUMN(double, CT600_TaxRecon_SchATaxCredit)                                           \
    COLUMN(double, CT600_TaxRecon_TotalSchedules)                                          \
    COLUMN(double, CT600_TaxRecon_RAndDVaccAndFilmTaxCredit)                               \
    COLUMN(double, CT600_TaxRecon_FilmTaxCredit)                                           \
    COLUMN(Rate, CT600_TaxRecon_PayableCreditRate)                                         \
    COLUMN(double, CT600_TaxRecon_FilmTaxAdj)                                              \
    COLUMN(double, CT600_TaxRecon_TaxOverpaid)                                             \
    COLUMN(double, CT600_TaxRecon_TaxPaid)                                                 \
    COLUMN(double, CT600_TaxRecon_CapAllowTaxCreditPre)                                    \
    COLUMN(double, CT600_TaxRecon_CapAllowTaxCreditPost)                                   \
    COLUMN(double, CT600_TaxRecon_CapAllowTaxCredit)                                       \
    COLUMN(double, CT600_TaxRecon_RAndDVaccTaxCreditPostLegislation)                       \
    COLUMN(double, CT600_TaxRecon_CreativeIndustryTaxCredit)                               \
    COLUMN(Rate, CT600_TaxRecon_CreativeIndustryPayableCreditRate)                         \
    COLUMN(double, CT600_TaxRecon_DocumentaryTaxCredit)                                    \
    COLUMN(Rate, CT600_TaxRecon_DocumentaryPayableCreditRate)                              \
    COLUMN(double, CT600_TaxRecon_AnimationTaxCredit)                                      \
    COLUMN(Rate, CT600_TaxRecon_AnimationPayableCreditRate)                                \
    COLUMN(double, CT600_TaxRecon_TelevisionTaxCredit)                                     \
    COLUMN(Rate, CT600_TaxRecon_TelevisionPayableCreditRate)                               \
    COLUMN(double, CT600_TaxRecon_ChildrensProgrammingTaxCredit)                           \
    COLUMN(Rate, CT600_TaxRecon_ChildrensProgrammingPayableCreditRate)                     \
    COLUMN(double, CT600_TaxRecon_VideoGamesTaxCredit)                                     \
    COLUMN(Rate, CT600_TaxRecon_VideoGamesPayableCreditRate)                               \
    COLUMN(double, CT600_TaxRecon_TheatreTourProdTaxCredit)                                \
    COLUMN(Rate, CT600_TaxRecon_TheatreTourProdPayableCreditRate)                          \
    COLUMN(double, CT600_TaxRecon_TheatreMainRateTaxCredit)                                \
    COLUMN(Rate, CT600_TaxRecon_TheatreMainRatePayableCreditRate)                          \
    COLUMN(double, CT600_TaxRecon_BeforeStraddlePeriod_TheatreTourProdTaxCredit)           \
    COLUMN(Rate, CT600_TaxRecon_BeforeStraddlePeriod_TheatreTourProdPayableCreditRate)     \
    COLUMN(double, CT600_TaxRecon_BeforeStraddlePeriod_TheatreMainRateTaxCredit)           \
    COLUMN(Rate, CT600_TaxRecon_BeforeStraddlePeriod_TheatreMainRatePayableCreditRate)     \
    COLUMN(double, CT600_TaxRecon_OrchestraTaxCredit)                                      \
    COLUMN(Rate, CT600_TaxRecon_OrchestraPayableCreditRate)                                \
    COLUMN(double, CT600_TaxRecon_BeforeStraddlePeriod_OrchestraTaxCredit)                 \
    COLUMN(Rate, CT600_TaxRecon_BeforeStraddlePeriod_OrchestraPayableCreditRate)           \
    COLUMN(double, CT600_TaxRecon_TouringMuseumTaxCredit)                                  \
    COLUMN(Rate, CT600_TaxRecon_TouringMuseumPayableCreditRate)                            \
    COLUMN(double, CT600_TaxRecon_BeforeStraddlePeriod_TouringMuseumTaxCredit)             \
    COLUMN(Rate, CT600_TaxRecon_BeforeStraddlePeriod_TouringMuseumPayableCreditRate)       \
    COLUMN(double, CT600_TaxRecon_PermanentMuseumTaxCredit)                                \
    COLUMN(Rate, CT600_TaxRecon_PermanentMuseumPayableCreditRate)                          \
    COLUMN(double, CT600_TaxRecon_BeforeStraddlePeriod_PermanentMuseumTaxCredit)           \
    COLUMN(Rate, CT600_TaxRecon_BeforeStraddlePeriod_PermanentMuseumPayableCreditRate)     \
    COLUMN(double, CT600_TaxRecon_VaccineTaxCredit)                                        \
    COLUMN(double, CT600_TaxRecon_LifeAssuranceTaxCredit)                                  \
    COLUMN(double, CT600_TaxRecon_RAndDExpenditure)                                        \
    COLUMN(double, CT600_TaxRecon_RAndDTotalPayeAndNicLiability)                           \
    COLUMN(double, CT600_TaxRecon_TradeOverrideLessAdjustmentToTaxCredits)                 \
    COLUMN(double, CT600_TaxRecon_SME_RAndDExpenditurePost)                                \
    COLUMN(double, CT600_TaxRecon_SME_EnhancedDeductionPost)                               \
    COLUMN(double, CT600_TaxRecon_SME_UnrelievedTradeLossPost)                             \
    COLUMN(bool, CT600_TaxRecon_SME_2023RateChangeFlag)                                    \
    COLUMN(bool, CT600_TaxRecon_RAndDClaimFormSubmitted)                                   \
    COLUMN(bool, CT600_TaxRecon_AdditionalInformationFormSubmitted)                        \
    COLUMN(bool, CT600_TaxRecon_RAndDExemptFromRestrictionFlag)                            \
    COLUMN(bool, CT600_TaxRecon_RAndDAndVaccTaxCreditOverrideFlag)                         \
    COLUMN(bool, CT600_TaxRecon_RAndDStraddlingPeriodRecalculatedFlag)                     \
    COLUMN(double, CT600_TaxRecon_RAndDTotalExpenditureExternallyProvidedWorkers)          \
    COLUMN(bool, CT600_TaxRecon_ConnectedCompaniesEnabled)                                 \
    COLUMN(bool, CT600_TaxRecon_SME_RAndDIntensiveSME)                                     \
    COLUMN(double, CT600_TaxRecon_SME_EnhancedDeduction)                                   \
    COLUMN(double, CT600_TaxRecon_SME_UnrelievedTradeLoss)                                 \
    COLUMN(double, CT600_TaxRecon_SME_CalculatedTaxCredit)                                 \
    COLUMN(double, CT600_TaxRecon_SME_RestrictedCredit)                                    \
    COLUMN(double, CT600_TaxRecon_AboveTheLineTaxCredit)                                   \
    COLUMN(double, CT600_TaxRecon_ResearchAndDevelopmentTaxCreditsSurrenderedToTheCompany) \
    COLUMN(double, CT600_TaxRecon_SurrTaxLoss)
// The list is passed by name and expanded only where DOVU_RECORD applies it, so it must be defined
// by this line. Macros ignore namespaces: RECONCILIATION_COLUMNS stays visible to whatever
// includes this header, and a different definition of the same name elsewhere would clash. Column
// names reach beyond the list. In the UITF 40 records, for instance, OverrideAmount is used
// through GetOverrideAmount and SetOverrideAmount, so a renamed column has to be followed through
// its callers. The SME columns ending in Post are stored apart from those without the suffix, so a
// value written to SME_EnhancedDeductionPost does not change SME_EnhancedDeduction.
DOVU_RECORD(CCorporations_CT600_TaxReconDAO, CCorporationsBaseDAO, 65, RECONCILIATION_COLUMNS);

// An override flag is a column apart from its amount and may stand far from it:
// NetExpenditureCreditOverrideFlag follows its amount directly, while the flag for NotionalTaxBfwd
// comes many columns later. Cutting OverrideFlag from a name does not always give a column.
// DischargedAgainstCtLiabilityOverrideFlag, BfwdCreditFromPriorApOverrideFlag and
// NotionalTaxDischargedOverrideFlag have no amount of exactly the remaining name, so code must
// pair them explicitly. RdecRateOverride is a bool, not a replacement rate; the rates are RdecRate
// and RdecRatePreLegislationChangeDate, both of type Percentage. CalculatedTaxCreditPercentage is
// a Rate despite its name, so it must not be treated as the same type as those two.
#define ABOVE_THE_LINE_COLUMNS(COLUMN)                                                   \
    COLUMN(Rate, CalculatedTaxCreditPercentage)                                          \
    COLUMN(double, PreApril2015LegislationQualifyingExpenditure)                         \
    COLUMN(double, PreApril2020QualifyingExpenditure)                                    \
    COLUMN(double, PostApril2020QualifyingExpenditure)                                   \
    COLUMN(bool, RingFenceTradeFlag)                                                     \
    COLUMN(double, SurrenderedByGroupMember)                                             \
    COLUMN(double, DischargeAgainstCorporationTax)                                       \
    COLUMN(double, NetExpenditureCredit)                                                 \
    COLUMN(bool, NetExpenditureCreditOverrideFlag)                                       \
    COLUMN(double, NotionalTaxBfwd)                                                      \
    COLUMN(double, CorpTaxDischarged)                                                    \
    COLUMN(double, NTaxCfwdSurrenderedToGroup)                                           \
    COLUMN(double, BfwdExpenditureCredit)                                                \
    COLUMN(double, PAYEAndClass1Liabilities)                                             \
    COLUMN(double, CorpTaxLiabilityDischargedAnyOtherPeriod)                             \
    COLUMN(double, SurrenderToGroupCompany)                                              \
    COLUMN(double, UsedToSettleOtherCompanyLiability)                                    \
    COLUMN(bool, ATLTaxCreditOverrideFlag)                                               \
    COLUMN(double, ATLTaxCredit)                                                         \
    COLUMN(bool, AdditionalAddBackToProfitsOverrideFlag)                                 \
    COLUMN(bool, DischargedAgainstCtLiabilityOverrideFlag)                               \
    COLUMN(bool, BfwdCreditFromPriorApOverrideFlag)                                      \
    COLUMN(bool, NotionalTaxBfwdOverrideFlag)                                            \
    COLUMN(bool, NotionalTaxDischargedOverrideFlag)                                      \
    COLUMN(double, AdditionalAddBackToProfits)                                           \
    COLUMN(bool, RdecRateOverride)                                                       \
    COLUMN(Percentage, RdecRatePreLegislationChangeDate)                                 \
    COLUMN(Percentage, RdecRate)                                                         \
    COLUMN(double, WorkSubcontractedByLargeCompany)                                      \
    COLUMN(double, SubsidisedAndCappedWork)                                              \
    COLUMN(double, UtilisedAgainstOtherCompanyLiabilityOnThisCTSelfAssessment)           \
    COLUMN(bool, UtilisedAgainstOtherCompanyLiabilityOnThisCTSelfAssessmentOverrideFlag) \
    COLUMN(bool, SuppressBfwdExpenditureCreditCalculationWarning)                        \
    COLUMN(bool, Suppress22Point1CalculationWarning)                                     \
    COLUMN(double, AmountsExtinguishedByS104S)                                           \
    COLUMN(double, CalculatedTaxCredit)                                                  \
    COLUMN(double, ConditionalPayableTaxCredit)
// These names carry no record prefix, so CalculatedTaxCredit here is easily mistaken for
// CT600_TaxRecon_SME_CalculatedTaxCredit, a column of the other record. ATLTaxCredit and the
// reconciliation's CT600_TaxRecon_AboveTheLineTaxCredit are likewise separate columns, and nothing
// in this header copies one to the other. Expenditure is split by date: 300 before April 2020 and
// 200 after it are held as 300 and 200, not as 500. Names also give the direction of a surrender,
// SurrenderedByGroupMember coming in and SurrenderToGroupCompany going out. As the sequence is the
// trade, a company with two trades can have two of these records for one period.
DOVU_RECORD(CCorporations_AboveTheLineDAO, CCorporationsBaseDAO, 251, ABOVE_THE_LINE_COLUMNS);

}  // namespace Dovu::DataAccess::TaxationData
