/*
 * Works out the credit as a chain of getters that keep no results, so a changed input shows in the
 * next call. The calculated credit, with what is brought forward and discharged, gives the amount
 * remaining; the net credit limits that, and the liabilities cap splits it into a part carried
 * forward and a part that may be payable. A second chain follows the notional tax.
 * `BringForwardToNextCTAPs` feeds the ends of both chains into the next CTAP's page.
 */
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/corptax/AboveTheLine.h>
#include <taxation/corptax/CorpTaxAccountPeriods.h>
#include <taxation/corptax/detail/ConsultedPages.h>
#include <taxation/platform/Amounts.h>
#include <taxation/platform/Transaction.h>

#include <algorithm>

namespace Dovu::BusinessRules::Taxation {
namespace {

using CTAPNumbers = CCTAPEnumerationSupport;

}  // namespace

// The getters run on this page, not on the clone, so replacing one amount there cannot alter the
// next.
counted_ptr<CAboveTheLine> CAboveTheLine::Clone() const {
    const counted_ptr clone(new CAboveTheLine(*this));
    clone->m_NetExpenditureCredit = GetNetExpenditureCredit();
    clone->m_NTaxCfwdSurrenderedToGroup = GetNTaxCfwdSurrenderedToGroup();
    clone->m_AboveTheLineTaxCredit = GetAboveTheLineTaxCredit();
    return clone;
}

void CAboveTheLine::Store(CCorporations_AboveTheLineDAO& record) const {
    // This must come first: it writes the amounts as the page holds them, and the setters below
    // replace them with the computed ones. The page's own members stay as they were.
    StoreFields(record);
    record.SetNetExpenditureCredit(GetNetExpenditureCredit());
    record.SetNTaxCfwdSurrenderedToGroup(GetNTaxCfwdSurrenderedToGroup());
    record.SetATLTaxCredit(GetAboveTheLineTaxCredit());
    // These two have no field on the page. The record gets them, but the getters compute them
    // afresh.
    record.SetCalculatedTaxCredit(GetCalculatedTaxCredit());
    record.SetConditionalPayableTaxCredit(GetConditionalPayableTaxCredit());
}

double CAboveTheLine::GetAmountRemaining() const {
    // With 1000 calculated, 200 brought forward and 300 discharged, 900 remains; a discharge of
    // 1500 leaves 0.
    return NotBelowZero(GetCalculatedTaxCredit() + m_BfwdExpenditureCredit - m_DischargeAgainstCorporationTax);
}

double CAboveTheLine::GetAvailableExpenditureCredit() const {
    // If 900 remains and the net credit is 810, 810 is available; if only 700 remains, 700 is.
    return std::min(GetAmountRemaining(), GetNetExpenditureCredit());
}

double CAboveTheLine::GetAvailBAndCAndHExpenditureCredit() const {
    // Unlike `GetAmountRemaining`, this counts the group member's credit and does not take off the
    // discharge.
    return GetCalculatedTaxCredit() + m_SurrenderedByGroupMember + m_BfwdExpenditureCredit;
}

// A cap below 0 is no cap, so that no more is carried forward than is available.
double CAboveTheLine::GetExpenditureCreditCarriedForward() const {
    // With 810 available and a cap of 500, 310 is carried forward. A cap of -50 counts as 0 and
    // carries 810; used as it is, it would carry 860.
    return NotBelowZero(GetAvailableExpenditureCredit() - NotBelowZero(m_PAYEAndClass1Liabilities));
}

double CAboveTheLine::GetAdjustedExpenditureCredit() const {
    // The result is the smaller of the available credit and the cap: 810 - 310 = 500, or the full
    // 810 under a cap of 1000.
    return NotBelowZero(GetAvailableExpenditureCredit() - GetExpenditureCreditCarriedForward());
}

double CAboveTheLine::GetConditionalPayableTaxCredit() const {
    const double usedElsewhere = m_CorpTaxLiabilityDischargedAnyOtherPeriod + m_SurrenderedToGroup +
                                 m_UtilisedAgainstOtherLiabilityOnThisCTSelfAssessment +
                                 m_UsedToSettleOtherCompanyLiability + m_AmountsExtinguishedByS104S;
    // This step is not held at 0: 500 less 620 used elsewhere gives -120, which is also what
    // `Store` writes.
    return GetAdjustedExpenditureCredit() - usedElsewhere;
}

// The credit is a receipt of the trade of the CTAP for which it is claimed, once. What is brought forward, and
// its notional tax, are earlier periods' (CTA 2009 s104N step 3, s104O), and what a group member surrenders is
// another company's credit: none of them is a receipt of this CTAP.
double CAboveTheLine::GetAboveTheLineTaxCredit() const {
    // The override is returned unrounded, even if it is 0. Without the flag the member is ignored,
    // though it may hold an amount from an earlier save.
    if (m_ATLTaxCreditOverrideFlag) return m_AboveTheLineTaxCredit;
    return nqround(GetCalculatedTaxCredit(), 2, kRoundUp);
}

bool CAboveTheLine::IsLimitedToNetCredit() const {
    // True when the net credit is no more than the amount remaining, equality included, since
    // `GetAvailableExpenditureCredit` then returns the net credit.
    return nqdoubcmp(GetNetExpenditureCredit(), GetAvailableExpenditureCredit()) == 0;
}

double CAboveTheLine::GetNotionalTaxCfwdSubtotal() const {
    return NotBelowZero(m_NotionalTaxBfwd + m_SurrenderedByGroupMember - m_CorpTaxDischarged);
}

double CAboveTheLine::GetNotionalTaxExpenditureCredit() const {
    // With 900 remaining and 810 available this is 90. Where the remaining amount is the limit, it
    // equals the available credit and nothing is left over.
    return IsLimitedToNetCredit() ? NotBelowZero(GetAmountRemaining() - GetAvailableExpenditureCredit()) : 0;
}

double CAboveTheLine::GetNTaxCfwdSurrenderedToGroup() const {
    // When this gives 0 the entered amount stays in the member, but `Store` and `Clone` pass on
    // the 0.
    return IsLimitedToNetCredit() ? m_NTaxCfwdSurrenderedToGroup : 0;
}

double CAboveTheLine::GetNotionalTaxCfwd() const {
    // The subtotal is already held at 0, so a discharge of 130 against 100 brought forward does
    // not reduce the 90 added here.
    return NotBelowZero(GetNotionalTaxCfwdSubtotal() + GetNotionalTaxExpenditureCredit() -
                        GetNTaxCfwdSurrenderedToGroup());
}

bool CAboveTheLine::GetShouldPrintReport() const {
    return AnyNonZero({m_PreApril2020QualifyingExpenditure, GetCalculatedTaxCredit(), m_SurrenderedByGroupMember,
                       m_DischargeAgainstCorporationTax, GetNetExpenditureCredit(), m_PAYEAndClass1Liabilities,
                       m_CorpTaxLiabilityDischargedAnyOtherPeriod,
                       m_UtilisedAgainstOtherLiabilityOnThisCTSelfAssessment, m_SurrenderedToGroup,
                       m_UsedToSettleOtherCompanyLiability, GetConditionalPayableTaxCredit(),
                       GetAboveTheLineTaxCredit()});
}

bool CAboveTheLine::GetShouldPrintNotionalTaxReportSection() const {
    // Taking the largest rather than the sum keeps a negative difference from hiding a positive
    // amount: -30 and 90 still print the section.
    const double largest = std::max({m_NotionalTaxBfwd - m_CorpTaxDischarged, GetNotionalTaxExpenditureCredit(),
                                     GetNTaxCfwdSurrenderedToGroup(), GetNotionalTaxCfwd()});
    return IsPositive(largest);
}

bool CAboveTheLine::HasATLCalculationChangeV3AffectedNotionalTaxWitheld() const {
    // With 1000 calculated, 200 brought forward, 300 discharged and a net credit of 810, this is
    // 190 against 90 now, so the answer is true.
    const double formerly =
        IsLimitedToNetCredit() ? NotBelowZero(GetCalculatedTaxCredit() - GetNetExpenditureCredit()) : 0;
    return nqdoubcmp(formerly, GetNotionalTaxExpenditureCredit()) != 0;
}

double CAboveTheLine::GetPrevNotionalTaxCfwd(long previousPeriodRecNo) const {
    const auto previous = GetAboveTheLinePrevCTAP(previousPeriodRecNo);
    return previous ? previous->GetNotionalTaxCfwd() : 0;
}

double CAboveTheLine::GetPrevExpenditureCreditCfwd(long previousPeriodRecNo) const {
    const auto previous = GetAboveTheLinePrevCTAP(previousPeriodRecNo);
    return previous ? previous->GetExpenditureCreditCarriedForward() : 0;
}

counted_ptr<CAboveTheLine> CAboveTheLine::GetAboveTheLinePrevCTAP(long previousPeriodRecNo) const {
    const bool samePeriod = previousPeriodRecNo <= 0;
    const long period = samePeriod ? GetPeriodRecNo() : previousPeriodRecNo;
    // For CTAP 2 of the same period this is 1, and for CTAP 1 it is 0, which yields an empty
    // handle. For another period with three CTAPs it is 3, the last.
    const long position = samePeriod ? CTAPNumbers::CTAPEnumToNumericValue(GetCTAPNo()) - 1
                                     : Broker::GetCorpTaxAccountPeriodCollection(GetClient(), period)->NumberOfCTAPs();
    const CTAPNo ctap = CTAPNumbers::NumericValueToCTAPEnum(position);
    return ctap == CTAP_UNDEFINED ? counted_ptr<CAboveTheLine>() : ConsultAboveTheLine(GetClient(), period, ctap, 0);
}

bool CAboveTheLine::BringForwardToNextCTAPs() const {
    return Save([this] {
        const long position = CTAPNumbers::CTAPEnumToNumericValue(GetCTAPNo());
        const int last = Broker::GetCorpTaxAccountPeriodCollection(GetClient(), GetPeriodRecNo())->NumberOfCTAPs();
        // Reaching the last CTAP counts as success and ends the recursion below. A page without a
        // valid CTAP also has nothing to carry.
        if (position == 0 || position >= last) return true;

        const CTAPNo nextCTAP = CTAPNumbers::NumericValueToCTAPEnum(position + 1);
        const auto next = ConsultAboveTheLine(GetClient(), GetPeriodRecNo(), nextCTAP, 0);
        // Where that is a private copy, the host's page takes the amounts too, or saving it would undo them.
        for (const auto& page :
             {next, FindCached(Caches::kAboveTheLine, {GetClient(), GetPeriodRecNo(), nextCTAP, 0})}) {
            // The lookup gives an empty handle when the host holds no such page. If both handles
            // are the same page, it merely takes the same amounts twice.
            if (!page) continue;
            page->m_NotionalTaxBfwd = GetNotionalTaxCfwd();
            page->m_BfwdExpenditureCredit = GetExpenditureCreditCarriedForward();
        }
        // The next page must hold its new amounts before it works out what it carries on itself.
        // From CTAP 1 of three, page 2 is filled and saved, then page 3 from page 2; a failed save
        // stops the chain.
        return next->EnsurePersisted() && next->BringForwardToNextCTAPs();
    });
}

}  // namespace Dovu::BusinessRules::Taxation
