#pragma once

#include <taxation/corptax/CTAPPage.h>
#include <taxation/legislation/LegislationTables.h>
#include <taxation/platform/records/TaxCreditRecords.h>

#include <utility>

namespace Dovu::BusinessRules::Taxation {

// A "Percentage" is a fraction, and a "Rate" is in per cent.
#define ABOVE_THE_LINE_INPUT_FIELDS(FIELD)                                                                \
    FIELD(double, StoredTaxCreditPercentage, CalculatedTaxCreditPercentage, GetStoredTaxCreditPercentage, \
          SetCalculatedTaxCreditPercentage)                                                               \
    FIELD(double, PreApril2015QualifyingExpenditure, PreApril2015LegislationQualifyingExpenditure)        \
    FIELD(double, PreApril2020QualifyingExpenditure)                                                      \
    FIELD(double, PostApril2020QualifyingExpenditure)                                                     \
    FIELD(bool, RingFenceTradeFlag)                                                                       \
    FIELD(double, SurrenderedByGroupMember)                                                               \
    FIELD(double, DischargeAgainstCorporationTax)                                                         \
    FIELD(bool, NetExpenditureCreditOverrideFlag)                                                         \
    FIELD(double, NotionalTaxBfwd)                                                                        \
    FIELD(double, CorpTaxDischarged)                                                                      \
    FIELD(double, BfwdExpenditureCredit)                                                                  \
    FIELD(double, PAYEAndClass1Liabilities)                                                               \
    FIELD(double, CorpTaxLiabilityDischargedAnyOtherPeriod)                                               \
    FIELD(double, SurrenderedToGroup, SurrenderToGroupCompany)                                            \
    FIELD(double, UsedToSettleOtherCompanyLiability)                                                      \
    FIELD(bool, ATLTaxCreditOverrideFlag)                                                                 \
    FIELD(bool, AdditionalAddBackToProfitsOverrideFlag)                                                   \
    FIELD(bool, DischargedAgainstCtLiabilityOverrideFlag)                                                 \
    FIELD(bool, BfwdCreditFromPriorApOverrideFlag)                                                        \
    FIELD(bool, NotionalTaxBfwdOverrideFlag)                                                              \
    FIELD(bool, NotionalTaxDischargedOverrideFlag)                                                        \
    FIELD(double, AdditionalAddBackToProfits)                                                             \
    FIELD(bool, RdecRateOverrideFlag, RdecRateOverride)                                                   \
    FIELD(double, RdecRatePreLegislationChangeDate)                                                       \
    FIELD(double, RdecRate)                                                                               \
    FIELD(double, WorkSubcontractedByLargeCompany)                                                        \
    FIELD(double, SubsidisedAndCappedWork)                                                                \
    FIELD(double, UtilisedAgainstOtherLiabilityOnThisCTSelfAssessment,                                    \
          UtilisedAgainstOtherCompanyLiabilityOnThisCTSelfAssessment)                                     \
    FIELD(bool, UtilisedAgainstOtherLiabilityOnThisCTSelfAssessmentOverrideFlag,                          \
          UtilisedAgainstOtherCompanyLiabilityOnThisCTSelfAssessmentOverrideFlag)                         \
    FIELD(bool, SuppressBfwdExpenditureCreditCalculationWarning)                                          \
    FIELD(bool, Suppress22Point1CalculationWarning)                                                       \
    FIELD(double, AmountsExtinguishedByS104S)

// A save stores the computed amount in place of each of the last three.
#define ABOVE_THE_LINE_FIELDS(FIELD)                                                                                  \
    ABOVE_THE_LINE_INPUT_FIELDS(FIELD)                                                                                \
    FIELD(double, NetExpenditureCredit, NetExpenditureCredit, GetStoredNetExpenditureCredit, SetNetExpenditureCredit) \
    FIELD(double, NTaxCfwdSurrenderedToGroup, NTaxCfwdSurrenderedToGroup, GetStoredNTaxCfwdSurrenderedToGroup,        \
          SetNTaxCfwdSurrenderedToGroup)                                                                              \
    FIELD(double, AboveTheLineTaxCredit, ATLTaxCredit, GetStoredAboveTheLineTaxCredit, SetAboveTheLineTaxCredit)

class CCompanyInformation;
class CCorpTaxAccountPeriod;

/// The research and development expenditure credit (RDEC, or "above the line" credit) of one trade and CTAP,
/// in pounds. It keeps what the host enters, and works out each step of the credit on request. An amount that
/// depends on the CTAP's dates is 0 when the period has no such CTAP.
///
/// The expenditure of a CTAP that straddles no change of rate is `PreApril2020QualifyingExpenditure`, whatever
/// its year. One that straddles a change has an amount on either side: `PreApril2015` and `PreApril2020` for the
/// changes of 2015 and 2018, `PreApril2020` and `PostApril2020` for those of 2020 and 2023.
class DOVU_API CAboveTheLine final : public CTradePage<CAboveTheLine, CCorporations_AboveTheLineDAO> {
public:
    /// The clone holds the computed amounts that a save would store, and is populated if this page is.
    counted_ptr<CAboveTheLine> Clone() const;

    // Either side of a change of rate, which is named by its date

    /// The rates of the law before the change and from it, as fractions.
    double GetAboveTheLineTaxCreditPreLegislationChange(DateId change) const;
    double GetAboveTheLineTaxCreditPercentage(DateId change) const;
    double GetQualifyingExpenditurePreLegislationChangeDate(DateId change) const;
    double GetQualifyingExpenditurePostLegislationChangeDate(DateId change) const;
    double GetCalculatedTaxCreditPreLegislationChangeDate(DateId change) const;
    double GetCalculatedTaxCreditPostLegislationChangeDate(DateId change) const;

    // The credit, step by step

    /// The ring-fence rate, the user's, or else the law's on the CTAP's first day; a fraction.
    double GetCalculatedTaxCreditPercentage() const;
    /// The credit on subcontracted and subsidised work where there is any, else that on the expenditure; 0 in a
    /// CTAP that ends before 1 April 2013, when the credit began.
    double GetCalculatedTaxCredit() const;
    /// The credit less notional corporation tax on it, plus the credit brought forward; or the user's override.
    double GetNetExpenditureCredit() const;
    /// What is left after the CTAP's corporation tax has been discharged.
    double GetAmountRemaining() const;
    /// That amount, limited to the net credit.
    double GetAvailableExpenditureCredit() const;
    double GetAvailableExpenditureCreditGPlusH() const { return GetAvailableExpenditureCredit(); }
    /// The credit with that surrendered to the company and that brought forward.
    double GetAvailBAndCAndHExpenditureCredit() const;
    /// What exceeds the cap of PAYE and class 1 liabilities, and what lies within it.
    double GetExpenditureCreditCarriedForward() const;
    double GetAdjustedExpenditureCredit() const;
    /// Negative when more has been used elsewhere than the cap allows.
    double GetConditionalPayableTaxCredit() const;
    /// The credit that the tax reconciliation takes, and with it the losses: the credit calculated for this CTAP,
    /// up to the penny; or the user's override.
    double GetAboveTheLineTaxCredit() const;

    // The notional tax

    double GetNotionalTaxCfwdSubtotal() const;
    /// Both are 0 unless the net credit is what limits the available credit.
    double GetNotionalTaxExpenditureCredit() const;
    double GetNTaxCfwdSurrenderedToGroup() const;
    double GetNotionalTaxCfwd() const;

    bool GetShouldPrintReport() const;
    bool GetShouldPrintNotionalTaxReportSection() const;
    /// Whether the notional tax withheld differs from the calculated credit less the net credit, which is how
    /// it used to be worked out. Hosts depend on this spelling.
    bool HasATLCalculationChangeV3AffectedNotionalTaxWitheld() const;

    /// What trade 0 carries forward from the last CTAP of the given period, or, for period 0, from the CTAP
    /// before this one. 0 when there is no such CTAP.
    double GetPrevNotionalTaxCfwd(long previousPeriodRecNo) const;
    double GetPrevExpenditureCreditCfwd(long previousPeriodRecNo) const;

    /// Carries the notional tax and the credit through trade 0 of the period's later CTAPs, whatever their
    /// override flags say, and stores those pages as one save. False when that fails. The host's changes to them
    /// are never lost: they are stored too if the page is populated, and otherwise stay unsaved.
    bool BringForwardToNextCTAPs() const;

    /// Also resets `IsPopulated`.
    void Clear() override { ClearAndMarkUnread(); }

private:
    using CTradePage::CTradePage;

    void Store(CCorporations_AboveTheLineDAO& record) const override;

    bool IsLimitedToNetCredit() const;
    /// Whether the credit is entered as the amounts of subcontracted or subsidised work, which replace the
    /// credit on the expenditure.
    bool IsCreditEnteredAsOneAmount() const;
    counted_ptr<CAboveTheLine> GetAboveTheLinePrevCTAP(long previousPeriodRecNo) const;

    // The notional tax charge. Only `GetNetExpenditureCredit` leads here, once it knows that the CTAP exists.
    counted_ptr<CCorpTaxAccountPeriod> GetCTAP() const;
    double GetRingFenceCharge() const;
    double GetApportionedRingfencedTaxCreditAtTaxRate(const CCorpTaxAccountPeriod& ctap, long date, long days) const;
    double GetMainRateCharge() const;
    double GetApportionedTaxCredit(long start, long end) const;
    double GetCTChargeOnRDECForPeriodSpanningACTRateChangeAndRDECRateChangeOnSameDate() const;
    double GetCTChargeOnRDECForPeriodWithNoCTRateChange() const;
    /// As fractions: the rates of the financial years of `start` and of `end`; the second is 0 if they are one year.
    std::pair<double, double> GetFinancialYearRates(long start, long end) const;
    static double GetTaxRate(const CCompanyInformation& company, long date);

    DOVU_FIELDS(Fields, ABOVE_THE_LINE_FIELDS)
};

}  // namespace Dovu::BusinessRules::Taxation
