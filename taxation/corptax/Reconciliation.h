/*
 * Holds the reconciliation figures of one trade and CTAP and derives credit totals and surrendered
 * losses from them. The field macros tie each stored member to its record column, and Load and
 * Store move the values between the two. The public getters work from those members, from the CTAP
 * dates and, for expenditure credits, from the pages of the trades concerned. Derived amounts are
 * computed on each call and not cached, so a changed field shows in the next result.
 */
#pragma once

#include <taxation/corptax/CTAPPage.h>
#include <taxation/platform/records/TaxCreditRecords.h>

namespace Dovu::BusinessRules::Taxation {

// Each entry gives a type, a member name and the record column behind it. Go by the column when
// tracing stored data, because the names can differ: DramaTaxCredit is kept in
// CT600_TaxRecon_CreativeIndustryTaxCredit, and ResearchDevTaxCreditPayable in
// CT600_TaxRecon_RAndDVaccAndFilmTaxCredit. Every line but the last needs its closing backslash,
// and a line comment inside the list would swallow the entries after it.
#define RECONCILIATION_PLAIN_FIELDS(FIELD)                                                                          \
    FIELD(double, CISDed, CT600_TaxRecon_CISDed)                                                                    \
    FIELD(double, TaxOutstand, CT600_TaxRecon_TaxOutstand)                                                          \
    FIELD(double, TaxRefund, CT600_TaxRecon_TaxRefunds)                                                             \
    FIELD(double, RAndDAndVaccTaxCredit, CT600_TaxRecon_RAndDAndVaccTaxCredit)                                      \
    FIELD(double, ResearchDevExp, CT600_TaxRecon_ResearchDevExp)                                                    \
    FIELD(double, LandRemedTaxCredit, CT600_TaxRecon_LandRenumTaxCredit)                                            \
    FIELD(double, LandRemedTaxPay, CT600_TaxRecon_LandRemedTaxPay)                                                  \
    FIELD(double, SchDITaxCredit, CT600_TaxRecon_SchDITaxCredit)                                                    \
    FIELD(double, SchATaxCredit, CT600_TaxRecon_SchATaxCredit)                                                      \
    FIELD(double, TotalSchedules, CT600_TaxRecon_TotalSchedules)                                                    \
    FIELD(double, ResearchDevTaxCreditPayable, CT600_TaxRecon_RAndDVaccAndFilmTaxCredit)                            \
    FIELD(double, FilmTaxCredit, CT600_TaxRecon_FilmTaxCredit)                                                      \
    FIELD(double, FilmPayableCreditRate, CT600_TaxRecon_PayableCreditRate)                                          \
    FIELD(double, TaxOverpaid, CT600_TaxRecon_TaxOverpaid)                                                          \
    FIELD(double, TaxPaid, CT600_TaxRecon_TaxPaid)                                                                  \
    FIELD(double, CapAllowTaxCreditPre, CT600_TaxRecon_CapAllowTaxCreditPre)                                        \
    FIELD(double, CapAllowTaxCreditPost, CT600_TaxRecon_CapAllowTaxCreditPost)                                      \
    FIELD(double, CapAllowTaxCredit, CT600_TaxRecon_CapAllowTaxCredit)                                              \
    FIELD(double, RAndDAndVaccTaxCreditPostLegislation, CT600_TaxRecon_RAndDVaccTaxCreditPostLegislation)           \
    FIELD(double, DramaTaxCredit, CT600_TaxRecon_CreativeIndustryTaxCredit)                                         \
    FIELD(double, DramaPayableCreditRate, CT600_TaxRecon_CreativeIndustryPayableCreditRate)                         \
    FIELD(double, DocumentaryTaxCredit, CT600_TaxRecon_DocumentaryTaxCredit)                                        \
    FIELD(double, DocumentaryPayableCreditRate, CT600_TaxRecon_DocumentaryPayableCreditRate)                        \
    FIELD(double, AnimationTaxCredit, CT600_TaxRecon_AnimationTaxCredit)                                            \
    FIELD(double, AnimationPayableCreditRate, CT600_TaxRecon_AnimationPayableCreditRate)                            \
    FIELD(double, TelevisionTaxCredit, CT600_TaxRecon_TelevisionTaxCredit)                                          \
    FIELD(double, TelevisionPayableCreditRate, CT600_TaxRecon_TelevisionPayableCreditRate)                          \
    FIELD(double, ChildrensProgrammingTaxCredit, CT600_TaxRecon_ChildrensProgrammingTaxCredit)                      \
    FIELD(double, ChildrensProgrammingPayableCreditRate, CT600_TaxRecon_ChildrensProgrammingPayableCreditRate)      \
    FIELD(double, VideoGamesTaxCredit, CT600_TaxRecon_VideoGamesTaxCredit)                                          \
    FIELD(double, VideoGamesPayableCreditRate, CT600_TaxRecon_VideoGamesPayableCreditRate)                          \
    FIELD(double, TheatreTourProdTaxCredit, CT600_TaxRecon_TheatreTourProdTaxCredit)                                \
    FIELD(double, TheatreTourProdPayableCreditRate, CT600_TaxRecon_TheatreTourProdPayableCreditRate)                \
    FIELD(double, TheatreMainRateTaxCredit, CT600_TaxRecon_TheatreMainRateTaxCredit)                                \
    FIELD(double, TheatreMainRatePayableCreditRate, CT600_TaxRecon_TheatreMainRatePayableCreditRate)                \
    FIELD(double, BeforeTheatreTourProdTaxCredit, CT600_TaxRecon_BeforeStraddlePeriod_TheatreTourProdTaxCredit)     \
    FIELD(double, BeforeTheatreTourProdPayableCreditRate,                                                           \
          CT600_TaxRecon_BeforeStraddlePeriod_TheatreTourProdPayableCreditRate)                                     \
    FIELD(double, BeforeTheatreMainRateTaxCredit, CT600_TaxRecon_BeforeStraddlePeriod_TheatreMainRateTaxCredit)     \
    FIELD(double, BeforeTheatreMainRatePayableCreditRate,                                                           \
          CT600_TaxRecon_BeforeStraddlePeriod_TheatreMainRatePayableCreditRate)                                     \
    FIELD(double, OrchestraTaxCredit, CT600_TaxRecon_OrchestraTaxCredit)                                            \
    FIELD(double, OrchestraPayableCreditRate, CT600_TaxRecon_OrchestraPayableCreditRate)                            \
    FIELD(double, BeforeOrchestraTaxCredit, CT600_TaxRecon_BeforeStraddlePeriod_OrchestraTaxCredit)                 \
    FIELD(double, BeforeOrchestraPayableCreditRate, CT600_TaxRecon_BeforeStraddlePeriod_OrchestraPayableCreditRate) \
    FIELD(double, TouringMuseumTaxCredit, CT600_TaxRecon_TouringMuseumTaxCredit)                                    \
    FIELD(double, TouringMuseumPayableCreditRate, CT600_TaxRecon_TouringMuseumPayableCreditRate)                    \
    FIELD(double, BeforeTouringMuseumTaxCredit, CT600_TaxRecon_BeforeStraddlePeriod_TouringMuseumTaxCredit)         \
    FIELD(double, BeforeTouringMuseumPayableCreditRate,                                                             \
          CT600_TaxRecon_BeforeStraddlePeriod_TouringMuseumPayableCreditRate)                                       \
    FIELD(double, PermanentMuseumTaxCredit, CT600_TaxRecon_PermanentMuseumTaxCredit)                                \
    FIELD(double, PermanentMuseumPayableCreditRate, CT600_TaxRecon_PermanentMuseumPayableCreditRate)                \
    FIELD(double, BeforePermanentMuseumTaxCredit, CT600_TaxRecon_BeforeStraddlePeriod_PermanentMuseumTaxCredit)     \
    FIELD(double, BeforePermanentMuseumPayableCreditRate,                                                           \
          CT600_TaxRecon_BeforeStraddlePeriod_PermanentMuseumPayableCreditRate)                                     \
    FIELD(double, VaccineTaxCredit, CT600_TaxRecon_VaccineTaxCredit)                                                \
    FIELD(double, LifeAssuranceCompanyTaxCredit, CT600_TaxRecon_LifeAssuranceTaxCredit)                             \
    FIELD(double, RAndDExpenditure, CT600_TaxRecon_RAndDExpenditure)                                                \
    FIELD(double, RAndDTotalPayeAndNicLiability, CT600_TaxRecon_RAndDTotalPayeAndNicLiability)                      \
    FIELD(double, TradeOverrideLessAdjustmentToTaxCredits, CT600_TaxRecon_TradeOverrideLessAdjustmentToTaxCredits)  \
    FIELD(double, SME_RAndDExpenditurePost, CT600_TaxRecon_SME_RAndDExpenditurePost)                                \
    FIELD(double, SME_EnhancedDeductionPost, CT600_TaxRecon_SME_EnhancedDeductionPost)                              \
    FIELD(double, SME_UnrelievedTradeLossPost, CT600_TaxRecon_SME_UnrelievedTradeLossPost)                          \
    FIELD(bool, SME2023RateChangeFlag, CT600_TaxRecon_SME_2023RateChangeFlag)                                       \
    FIELD(bool, RAndDClaimFormSubmitted, CT600_TaxRecon_RAndDClaimFormSubmitted)                                    \
    FIELD(bool, AdditionalInformationFormSubmitted, CT600_TaxRecon_AdditionalInformationFormSubmitted)              \
    FIELD(bool, RAndDExemptFromRestrictionFlag, CT600_TaxRecon_RAndDExemptFromRestrictionFlag)                      \
    FIELD(bool, RAndDAndVaccTaxCreditOverrideFlag, CT600_TaxRecon_RAndDAndVaccTaxCreditOverrideFlag)                \
    FIELD(bool, RAndDStraddlingPeriodRecalculatedFlag, CT600_TaxRecon_RAndDStraddlingPeriodRecalculatedFlag)        \
    FIELD(double, RAndDTotalExpenditureExternallyProvidedWorkers,                                                   \
          CT600_TaxRecon_RAndDTotalExpenditureExternallyProvidedWorkers)                                            \
    FIELD(bool, ConnectedCompaniesEnabled, CT600_TaxRecon_ConnectedCompaniesEnabled)                                \
    FIELD(bool, IsRAndDIntensiveSME, CT600_TaxRecon_SME_RAndDIntensiveSME)                                          \
    FIELD(double, SME_EnhancedDeduction, CT600_TaxRecon_SME_EnhancedDeduction)                                      \
    FIELD(double, SME_UnrelievedTradeLoss, CT600_TaxRecon_SME_UnrelievedTradeLoss)                                  \
    FIELD(double, SME_CalculatedTaxCredit, CT600_TaxRecon_SME_CalculatedTaxCredit)                                  \
    FIELD(double, SME_RestrictedCredit, CT600_TaxRecon_SME_RestrictedCredit)

// TaxAdjustment names its own accessors because the class declares GetTaxAdjustment itself, for
// the rounded amount. GetUnroundedTaxAdjustment gives the value as it was entered, pence included.
#define RECONCILIATION_FIELDS(FIELD)   \
    RECONCILIATION_PLAIN_FIELDS(FIELD) \
    FIELD(double, TaxAdjustment, CT600_TaxRecon_FilmTaxAdj, GetUnroundedTaxAdjustment, SetTaxAdjustment)

// Declaring the two classes is enough here, since they appear only in a pointer-to-member type and
// as references. The source file needs the full definitions.
class CAboveTheLine;
class CRateChange;

/// The tax reconciliation of the return for one trade and CTAP, in pounds: the tax paid and outstanding, the
/// tax credits, and the losses that were surrendered for them. "Before" is the part of a CTAP before a change
/// of rate.
///
/// The SME credit is kept as two amounts, before and from a change in the law. Unless the CTAP straddles a change
/// of the credit's rate, a read keeps only the one for its side of the 2008 legislation. Without the CTAP's end
/// date it keeps both.
class DOVU_API CReconciliation final : public CTradePage<CReconciliation, CCorporations_CT600_TaxReconDAO> {
public:
    // The dates are passed in because the record does not supply them. Trade 0 is the page for the
    // company as a whole, and its expenditure credits are totals when there are several trades.
    static counted_ptr<CReconciliation> Create(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap,
                                               long ctapStart, long ctapEnd, long multipleTradeID);

    /// Day numbers. They are not stored.
    long GetCTAPStart() const { return m_ctapStart.day_number(); }
    long GetCTAPEnd() const { return m_ctapEnd.day_number(); }
    // Set both dates before the page is read. Load uses them to choose between the two SME
    // credits, and a later change does not repeat that choice, although the loss getters use the
    // new dates at once.
    void SetCTAPStart(long date) { m_ctapStart = qdt_DATE_VALUE(date); }
    void SetCTAPEnd(long date) { m_ctapEnd = qdt_DATE_VALUE(date); }

    /// The expenditure credit of this trade; for trade 0 of a company with several, the total of them all.
    double GetAboveTheLineTaxCredit() const;
    // Summed over trades in the same way as the credit above, but neither stored by this page nor
    // part of GetTotalTaxCreditAdjustment.
    double GetAboveTheLineConditionalTaxCredit() const;
    // Stored in a column of its own and left out of GetTotalTaxCreditAdjustment.
    double GetResearchAndDevelopmentTaxCreditsSurrenderedToTheCompany() const;

    /// Rounded down to whole pounds, as it is stored.
    double GetTaxAdjustment() const;
    /// The losses surrendered for the first-year, the land-remediation and the SME credit. A credit entered
    /// below 0 counts as 0.
    double GetCapAllowTaxCreditAdjustment() const;
    // Worked out from SchDITaxCredit at a fixed 16%, so a credit of 160 gives a loss of 1,000.
    // LandRemedTaxCredit plays no part in it.
    double GetLandAndRemediationTaxCreditAdjustment() const;
    // IsRAndDIntensiveSME selects the table of rates. The result is in whole pounds, and is 0 when
    // no rate change governs the CTAP or the rate that applies is 0.
    double GetSurrTaxLoss() const;
    /// Those four and `GetAboveTheLineTaxCredit`, the expenditure credit of the CTAP: what comes off the trading
    /// loss carried forward.
    double GetTotalTaxCreditAdjustment() const;
    /// The loss that earns one pound of credit at this rate.
    static double GetAdjustmentFactor(double rate) { return 1.0 / rate; }

    // Theatre, orchestra and museum credits are held in two parts when the CTAP straddles a change
    // of their rate. These getters add the parts, so 300 before and 500 after give 800. Use them
    // wherever the whole claim is meant, because the plain field leaves out the earlier part.
    double GetFullTheatreTourProdTaxCredit() const {
        return m_BeforeTheatreTourProdTaxCredit + m_TheatreTourProdTaxCredit;
    }
    double GetFullTheatreMainRateTaxCredit() const {
        return m_BeforeTheatreMainRateTaxCredit + m_TheatreMainRateTaxCredit;
    }
    double GetFullOrchestraTaxCredit() const { return m_BeforeOrchestraTaxCredit + m_OrchestraTaxCredit; }
    double GetFullTouringMuseumTaxCredit() const { return m_BeforeTouringMuseumTaxCredit + m_TouringMuseumTaxCredit; }
    double GetFullPermanentMuseumTaxCredit() const {
        return m_BeforePermanentMuseumTaxCredit + m_PermanentMuseumTaxCredit;
    }
    // Includes the film credit, which HasJustDrama sets aside. The sum is not rounded, and an
    // amount below 0 reduces it.
    double GetCreativeTaxCredit() const;

    /// `rAndDPost` counts only for a CTAP that starts before 1 April 2015.
    double CalculateTotalRandDandCreativeTaxCredit(double creative, double rAndD, double rAndDPost, double vaccine,
                                                   double other) const;
    // Passes this page's own credits to the calculation above, and only `other` comes from the
    // caller. The SME amounts go in as they stand, without the floor of 0 that the loss getters
    // apply.
    double GetTotalRandDandCreativeTaxCredit(double other) const;

    /// Whether drama is the only creative credit claimed, films aside.
    bool HasJustDrama() const;

    /// Also resets `IsPopulated`.
    void Clear() override { ClearAndMarkUnread(); }

private:
    using CTradePage::CTradePage;

    // Changes the loaded values as well as copying them: one SME credit may be set to 0, so the
    // page can differ from its record straight after a read.
    void Load(const CCorporations_CT600_TaxReconDAO& record) override;
    // Consults the expenditure credit pages, so what is stored here depends on their current
    // state, unsaved changes included.
    void Store(CCorporations_CT600_TaxReconDAO& record) const override;

    // Needs the CTAP's end date, which is why Load returns early without one. The legislation date
    // comes from a capital allowances page that is created anew for each call.
    bool EndsBefore2008Legislation() const;
    // Takes the CAboveTheLine getter to be totalled, so the three public methods share one rule
    // for trade 0.
    double SumOverTrades(double (CAboveTheLine::*amount)() const) const;

    /// The SME and vaccine credits before and from the 2008 legislation. A payable credit is never below 0.
    double GetCreditBefore2008() const;
    // For straddling periods under the 2023 and 2024 rules this is the whole SME credit, and the
    // amount before 2008 is not used.
    double GetCreditFrom2008() const;

    // Meant for a CTAP that straddles the given change. The loss is returned unrounded, and
    // GetSurrTaxLoss rounds it.
    double GetLossAcross(const CRateChange& change) const;
    // Splits a single credit between the two rates, by days or by the losses behind it. The split
    // matters because the same credit stands for a larger loss at a lower rate: 1,000 is 10,000 at
    // 0.1 but only 5,000 at 0.2.
    double GetLossAcross2023(const CRateChange& change) const;
    // A restriction alone does not lead to the split by days; the credit must also differ from the
    // calculated one.
    bool IsCreditRestricted() const;

    // Both dates stay outside the field list, so reading or storing the record leaves them alone.
    qdt_DATE_VALUE m_ctapStart;
    qdt_DATE_VALUE m_ctapEnd;
    DOVU_FIELDS(Fields, RECONCILIATION_FIELDS)
};

}  // namespace Dovu::BusinessRules::Taxation
