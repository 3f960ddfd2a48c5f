/*
 * Turns payable tax credits back into the losses given up for them, and totals the credits, for
 * one reconciliation record. Load settles which SME credit amount applies, and Store writes the
 * plain fields followed by results worked out afresh. Expenditure credits are fetched from other
 * pages through the Consult functions. The SME loss uses a single rate when the CTAP lies on one
 * side of a rate change and goes through GetLossAcross when it straddles one. The CTAP dates must
 * be set first, because these choices depend on them.
 */
#include <taxation/client/MultipleTrades.h>
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/corptax/Reconciliation.h>
#include <taxation/corptax/ReconciliationCalculations.h>
#include <taxation/corptax/detail/ConsultedPages.h>
#include <taxation/legislation/BusinessTaxLegislation.h>
#include <taxation/legislation/DateCalculations.h>
#include <taxation/legislation/LegislationDates.h>
#include <taxation/legislation/RateChanges.h>
#include <taxation/platform/Amounts.h>

#include <algorithm>

namespace Dovu::BusinessRules::Taxation {
namespace {

using Calculations = CReconciliationCalculations;
using Dates = CBusinessTaxLegislationDates;

/// No loss can be surrendered at a rate of 0.
double LossFor(double credit, double rate) {
    // The rate is a fraction, not a percentage: a credit of 1,450 at 0.145 comes from a loss of
    // 10,000.
    return rate == 0 ? 0 : credit * CReconciliation::GetAdjustmentFactor(rate);
}

double LossFor(double creditBefore, double creditAfter, const CRateChange& change) {
    return LossFor(creditBefore, change.GetBefore()) + LossFor(creditAfter, change.GetAfter());
}

}  // namespace

counted_ptr<CReconciliation> CReconciliation::Create(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap,
                                                     long ctapStart, long ctapEnd, long multipleTradeID) {
    const auto page = CTradePage::Create(client, periodRecNo, ctap, multipleTradeID);
    page->SetCTAPStart(ctapStart);
    page->SetCTAPEnd(ctapEnd);
    return page;
}

// The clearing has to follow LoadFields, which fills both amounts from the record. A straddling
// CTAP keeps both, since each may be needed at its own rate.
void CReconciliation::Load(const CCorporations_CT600_TaxReconDAO& record) {
    LoadFields(record);
    if (m_ctapEnd.is_empty()) return;
    if (Broker::GetRateChangeCollection(RAndDVaccineSMECorporations)->DoDatesStraddle(m_ctapStart, m_ctapEnd)) return;
    if (EndsBefore2008Legislation()) {
        m_RAndDAndVaccTaxCreditPostLegislation = 0;
    } else {
        m_RAndDAndVaccTaxCredit = 0;
    }
}

// StoreFields must run first: the field table maps CT600_TaxRecon_FilmTaxAdj to the unrounded
// adjustment, and the rounded one then replaces it. The other three columns have no entry in the
// table, so Load does not bring them back and they are computed again at each store.
void CReconciliation::Store(CCorporations_CT600_TaxReconDAO& record) const {
    StoreFields(record);
    record.SetCT600_TaxRecon_FilmTaxAdj(GetTaxAdjustment());
    record.SetCT600_TaxRecon_AboveTheLineTaxCredit(GetAboveTheLineTaxCredit());
    record.SetCT600_TaxRecon_ResearchAndDevelopmentTaxCreditsSurrenderedToTheCompany(
        GetResearchAndDevelopmentTaxCreditsSurrenderedToTheCompany());
    record.SetCT600_TaxRecon_SurrTaxLoss(GetSurrTaxLoss());
}

// A CTAP that ends on the legislation date itself already counts as being under the 2008 rules.
bool CReconciliation::EndsBefore2008Legislation() const {
    return m_ctapEnd < ConsultCapitalAllowances(GetClient(), GetPeriodRecNo(), GetCTAPNo())->GetLegislationDate2008();
}

double CReconciliation::GetAboveTheLineTaxCredit() const {
    return SumOverTrades(&CAboveTheLine::GetAboveTheLineTaxCredit);
}

double CReconciliation::GetAboveTheLineConditionalTaxCredit() const {
    return SumOverTrades(&CAboveTheLine::GetConditionalPayableTaxCredit);
}

double CReconciliation::GetResearchAndDevelopmentTaxCreditsSurrenderedToTheCompany() const {
    return SumOverTrades(&CAboveTheLine::GetSurrenderedByGroupMember);
}

// Trade 0 stands for the whole company only when the client has several trades. With trades
// holding 100 and 250, trade 0 gives 350, while a page for either trade gives its own amount.
// Without multiple trades, trade 0 is read directly.
double CReconciliation::SumOverTrades(double (CAboveTheLine::*amount)() const) const {
    const auto amountOf = [&](long trade) {
        return (*ConsultAboveTheLine(GetClient(), GetPeriodRecNo(), GetCTAPNo(), trade).*amount)();
    };
    const auto trades = Broker::GetMultipleTradesCollection(GetClient());
    if (GetMultipleTradeID() != 0 || trades->GetNumberOfMultipleTrades() == 0) return amountOf(GetMultipleTradeID());

    double total = 0;
    for (const auto& trade : *trades) total += amountOf(trade->GetMultipleTradeId());
    return total;
}

double CReconciliation::GetTaxAdjustment() const {
    return Calculations::RoundTaxAdjustment(m_TaxAdjustment);
}

double CReconciliation::GetCapAllowTaxCreditAdjustment() const {
    const double creditPerCent =
        Broker::GetBusinessTaxLegislation()->GetCapAllowFirstYearTaxCreditPercentage(m_ctapStart, m_ctapEnd);
    return Calculations::CalculateCapitalAllowancesTaxCreditAdjustment(m_CapAllowTaxCredit, creditPerCent);
}

double CReconciliation::GetLandAndRemediationTaxCreditAdjustment() const {
    return Calculations::CalculateLandAndRemediationTaxCreditAdjustment(m_SchDITaxCredit);
}

double CReconciliation::GetTotalTaxCreditAdjustment() const {
    return GetCapAllowTaxCreditAdjustment() + GetSurrTaxLoss() + GetTaxAdjustment() +
           GetLandAndRemediationTaxCreditAdjustment() + GetAboveTheLineTaxCredit();
}

// Without a governing rate change there is no rate to divide by, so the loss is 0. Rounding comes
// last, so the two parts of a straddling CTAP are added before the pence are dropped.
double CReconciliation::GetSurrTaxLoss() const {
    const auto rates =
        Broker::GetRateChangeCollection(m_IsRAndDIntensiveSME ? IntensiveSMEs : RAndDVaccineSMECorporations);
    const auto governing = rates->GetRateChange(m_ctapStart, m_ctapEnd);
    if (!governing) return 0;
    if (rates->DoDatesStraddle(m_ctapStart, m_ctapEnd)) return Calculations::RoundSurTaxLoss(GetLossAcross(*governing));

    const double credit = EndsBefore2008Legislation() ? GetCreditBefore2008() : GetCreditFrom2008();
    return Calculations::RoundSurTaxLoss(LossFor(credit, governing->GetAfter()));
}

double CReconciliation::GetCreditBefore2008() const {
    return NotBelowZero(m_RAndDAndVaccTaxCredit);
}

double CReconciliation::GetCreditFrom2008() const {
    return NotBelowZero(m_RAndDAndVaccTaxCreditPostLegislation);
}

// The 2024 test must come before the 2023 one, because a period that meets the later date also
// meets the earlier. Only the last case uses the two stored credits as the two sides of the
// change.
double CReconciliation::GetLossAcross(const CRateChange& change) const {
    // The 2024 rules apply only to periods that begin under them, so the earlier rate lasts to the CTAP's end.
    if (Dates::DoesPeriodContainOrStartAfter(ENHANCEDEXPSME2024, m_ctapStart, m_ctapEnd)) {
        return LossFor(GetCreditFrom2008(), m_IsRAndDIntensiveSME ? change.GetAfter() : change.GetBefore());
    }
    if (Dates::DoesPeriodContainOrStartAfter(ENHANCEDEXPSME2023, m_ctapStart, m_ctapEnd))
        return GetLossAcross2023(change);
    return LossFor(GetCreditBefore2008(), GetCreditFrom2008(), change);
}

// Here the credit is one amount. It is split by days when it is not the credit as calculated, and otherwise
// by the surrenderable loss on each side of the change.
double CReconciliation::GetLossAcross2023(const CRateChange& change) const {
    const double credit = GetCreditFrom2008();
    if (IsCreditRestricted() && m_SME_CalculatedTaxCredit != credit) {
        const auto days = Broker::GetDateCalculations();
        const double allDays = days->DaysInPeriodInclusive(m_ctapStart, m_ctapEnd);
        // Each share is rounded to pence. A credit of 1,000 over 365 days, 90 of them before the
        // change, splits into 246.58 and 753.42. The day of the change falls in the second share.
        const auto share = [&](int someDays) { return nqround(someDays / allDays * credit, 2, kRoundNearest); };
        return LossFor(share(days->DaysInPeriodExclusive(m_ctapStart, change.GetDate())),
                       share(days->DaysInPeriodInclusive(change.GetDate(), m_ctapEnd)), change);
    }

    // The credit on this side is earned on the smaller of deduction and unrelieved loss. With
    // 20,000 and 15,000 at 0.1 it is 1,500, which LossFor turns back into 15,000.
    const double after = std::min(m_SME_EnhancedDeductionPost, m_SME_UnrelievedTradeLossPost) * change.GetAfter();
    // With no figures for the earlier side, it takes whatever credit is left: 2,950 less 1,500
    // leaves 1,450. Otherwise the total credit is not used at all.
    const double before = m_SME_UnrelievedTradeLoss == 0 && m_SME_EnhancedDeduction == 0
                              ? credit - after
                              : std::min(m_SME_EnhancedDeduction, m_SME_UnrelievedTradeLoss) * change.GetBefore();
    return LossFor(before, after, change);
}

// A cap of 0 means no cap, and an exempt company is treated as having one of 0. A cap of 500
// restricts a calculated credit of 800, but a cap of 900 does not. The override flag counts as a
// restriction even for an exempt company.
bool CReconciliation::IsCreditRestricted() const {
    const double cap = m_RAndDExemptFromRestrictionFlag ? 0 : m_SME_RestrictedCredit;
    return cap < 0 || (cap > 0 && cap < m_SME_CalculatedTaxCredit) || m_RAndDAndVaccTaxCreditOverrideFlag;
}

double CReconciliation::GetCreativeTaxCredit() const {
    return m_FilmTaxCredit + m_DramaTaxCredit + m_DocumentaryTaxCredit + m_AnimationTaxCredit + m_TelevisionTaxCredit +
           m_ChildrensProgrammingTaxCredit + m_VideoGamesTaxCredit + GetFullTheatreTourProdTaxCredit() +
           GetFullTheatreMainRateTaxCredit() + GetFullOrchestraTaxCredit() + GetFullTouringMuseumTaxCredit() +
           GetFullPermanentMuseumTaxCredit();
}

double CReconciliation::CalculateTotalRandDandCreativeTaxCredit(double creative, double rAndD, double rAndDPost,
                                                                double vaccine, double other) const {
    const bool beforeVersion3 = m_ctapStart < Dates::GetDate(CT600_V3_STARTDATE);
    return creative + rAndD + (beforeVersion3 ? rAndDPost : 0) + other + vaccine;
}

double CReconciliation::GetTotalRandDandCreativeTaxCredit(double other) const {
    return CalculateTotalRandDandCreativeTaxCredit(GetCreativeTaxCredit(), m_RAndDAndVaccTaxCredit,
                                                   m_RAndDAndVaccTaxCreditPostLegislation, m_VaccineTaxCredit, other);
}

// The "before" and current parts are tested one by one rather than as sums, so two parts that
// cancel out still count as claims. The film credit is not looked at.
bool CReconciliation::HasJustDrama() const {
    return !IsZero(m_DramaTaxCredit) &&
           !AnyNonZero({m_DocumentaryTaxCredit, m_AnimationTaxCredit, m_TelevisionTaxCredit,
                        m_ChildrensProgrammingTaxCredit, m_VideoGamesTaxCredit, m_TheatreTourProdTaxCredit,
                        m_TheatreMainRateTaxCredit, m_OrchestraTaxCredit, m_TouringMuseumTaxCredit,
                        m_PermanentMuseumTaxCredit, m_BeforeTheatreTourProdTaxCredit, m_BeforeTheatreMainRateTaxCredit,
                        m_BeforeOrchestraTaxCredit, m_BeforeTouringMuseumTaxCredit, m_BeforePermanentMuseumTaxCredit});
}

}  // namespace Dovu::BusinessRules::Taxation
