#pragma once

#include <taxation/corptax/CTAPPage.h>
#include <taxation/platform/records/ChargesAllowancesRecords.h>

#include <array>
#include <cstdint>

namespace Dovu::BusinessRules::Taxation {

#define CHARGES_ALLOWANCES_FIELDS(FIELD)                                                                            \
    FIELD(int, CompanySize, CT600_ChargesAllowances_companysize)                                                    \
    FIELD(double, RAndDEnhancedExpenditureCT600, CT600_ChargesAllowances_Box151)                                    \
    FIELD(double, RAndDEnhancedExpenditureAdjDI, CT600_ChargesAllowances_Box151A)                                   \
    FIELD(double, FilmsEnhancedExpenditureCT600, CT600_ChargesAllowances_FilmsEnhancedExpCT600)                     \
    FIELD(double, FilmsEnhancedExpenditureAdjDI, CT600_ChargesAllowances_FilmsEnhancedExpAdjDI)                     \
    FIELD(double, DramaEnhancedExpenditureCT600, CT600_ChargesAllowances_CreativeIndustryEnhancedExpCT600)          \
    FIELD(double, DramaEnhancedExpenditureAdjDI, CT600_ChargesAllowances_CreativeIndustryEnhancedExpAdjDI)          \
    FIELD(double, DocumentaryEnhancedExpenditureCT600, CT600_ChargesAllowances_DocumentaryEnhancedExpCT600)         \
    FIELD(double, DocumentaryEnhancedExpenditureAdjDI, CT600_ChargesAllowances_DocumentaryEnhancedExpAdjDI)         \
    FIELD(double, AnimationEnhancedExpenditureCT600, CT600_ChargesAllowances_AnimationEnhancedExpCT600)             \
    FIELD(double, AnimationEnhancedExpenditureAdjDI, CT600_ChargesAllowances_AnimationEnhancedExpAdjDI)             \
    FIELD(double, TelevisionEnhancedExpenditureCT600, CT600_ChargesAllowances_TelevisionEnhancedExpCT600)           \
    FIELD(double, TelevisionEnhancedExpenditureAdjDI, CT600_ChargesAllowances_TelevisionEnhancedExpAdjDI)           \
    FIELD(double, ChildrensProgrammingEnhancedExpenditureCT600,                                                     \
          CT600_ChargesAllowances_ChildrensProgrammingEnhancedExpCT600)                                             \
    FIELD(double, ChildrensProgrammingEnhancedExpenditureAdjDI,                                                     \
          CT600_ChargesAllowances_ChildrensProgrammingEnhancedExpAdjDI)                                             \
    FIELD(double, VideoGamesEnhancedExpenditureCT600, CT600_ChargesAllowances_VideoGamesEnhancedExpCT600)           \
    FIELD(double, VideoGamesEnhancedExpenditureAdjDI, CT600_ChargesAllowances_VideoGamesEnhancedExpAdjDI)           \
    FIELD(double, TheatreTourProdEnhancedExpenditureCT600, CT600_ChargesAllowances_TheatreTourProdEnhancedExpCT600) \
    FIELD(double, TheatreTourProdEnhancedExpenditureAdjDI, CT600_ChargesAllowances_TheatreTourProdEnhancedExpAdjDI) \
    FIELD(double, TheatreMainRateEnhancedExpenditureCT600, CT600_ChargesAllowances_TheatreMainRateEnhancedExpCT600) \
    FIELD(double, TheatreMainRateEnhancedExpenditureAdjDI, CT600_ChargesAllowances_TheatreMainRateEnhancedExpAdjDI) \
    FIELD(double, OrchestraEnhancedExpenditureCT600, CT600_ChargesAllowances_OrchestraEnhancedExpCT600)             \
    FIELD(double, OrchestraEnhancedExpenditureAdjDI, CT600_ChargesAllowances_OrchestraEnhancedExpAdjDI)             \
    FIELD(double, TouringMuseumEnhancedExpenditureCT600, CT600_ChargesAllowances_TouringMuseumEnhancedExpCT600)     \
    FIELD(double, TouringMuseumEnhancedExpenditureAdjDI, CT600_ChargesAllowances_TouringMuseumEnhancedExpAdjDI)     \
    FIELD(double, PermanentMuseumEnhancedExpenditureCT600, CT600_ChargesAllowances_PermanentMuseumEnhancedExpCT600) \
    FIELD(double, PermanentMuseumEnhancedExpenditureAdjDI, CT600_ChargesAllowances_PermanentMuseumEnhancedExpAdjDI) \
    FIELD(double, BeforeTheatreProdEnhancedExpenditureCT600,                                                        \
          CT600_ChargesAllowances_BeforeStraddlePeriod_TheatreTourProdEnhancedExpCT600)                             \
    FIELD(double, BeforeTheatreMainRateEnhancedExpenditureCT600,                                                    \
          CT600_ChargesAllowances_BeforeStraddlePeriod_TheatreMainRateEnhancedExpCT600)                             \
    FIELD(double, BeforeOrchestraEnhancedExpenditureCT600,                                                          \
          CT600_ChargesAllowances_BeforeStraddlePeriod_OrchestraEnhancedExpCT600)                                   \
    FIELD(double, BeforeTouringMuseumEnhancedExpenditureCT600,                                                      \
          CT600_ChargesAllowances_BeforeStraddlePeriod_TouringMuseumEnhancedExpCT600)                               \
    FIELD(double, BeforePermanentMuseumEnhancedExpenditureCT600,                                                    \
          CT600_ChargesAllowances_BeforeStraddlePeriod_PermanentMuseumEnhancedExpCT600)                             \
    FIELD(double, RAndDAndFilmsTotal, CT600_ChargesAllowances_RAndDAndFilmsTotal)                                   \
    FIELD(double, SubconResearchExpenditureCT600, CT600_ChargesAllowances_SubConResExp)                             \
    FIELD(double, SubconResearchExpenditureAdjDI, CT600_ChargesAllowances_SubConResAdj)                             \
    FIELD(double, VaccineResearchDeductionCT600, CT600_ChargesAllowances_VaccineResearch)                           \
    FIELD(double, VaccineResearchDeductionAdjDI, CT600_ChargesAllowances_VaxineAdj)                                 \
    FIELD(double, LandRemEnhancedExpenditureCT600, CT600_ChargesAllowances_Box156)                                  \
    FIELD(double, LandRemEnhancedExpenditureAdjDI, CT600_ChargesAllowances_Box156A)                                 \
    FIELD(double, LandRemEnhancedExpenditureAdjSchA, CT600_ChargesAllowances_Box156B)                               \
    FIELD(double, SubConResExpPost2008Legislation, CT600_ChargesAllowances_SubConResExpPost2008Legislation)         \
    FIELD(double, VaccineResearchPostLegislation, CT600_ChargesAllowances_VaccineResearchPostLegislation)           \
    FIELD(double, RAndDPostLegislation, CT600_ChargesAllowances_RAndDPostLegislation)                               \
    FIELD(double, AllowancesNotIncluded, CT600_ChargesAllowances_AllowancesNotIncluded)                             \
    FIELD(double, ChargesNotIncluded, CT600_ChargesAllowances_ChargesNotIncluded)                                   \
    FIELD(double, SmeRdecUtilisedAgainstOtherLiability,                                                             \
          CT600_ChargesAllowances_SmeRdecUtilisedAgainstOtherLiabilities)                                           \
    FIELD(bool, RAndDEnhancedExpenditureCT600OverrideFlag, CT600_ChargesAllowances_Box151OverrideFlag)              \
    FIELD(bool, RAndDEnhancedExpenditureAdjDIOverrideFlag, CT600_ChargesAllowances_Box151AOverrideFlag)             \
    FIELD(bool, SmeRdecUtilisedAgainstOtherLiabilityOverrideFlag,                                                   \
          CT600_ChargesAllowances_SmeRdecUtilisedAgainstOtherLiabilitiesOverrideFlag)

/// The charges-and-allowances page of the return for one trade and CTAP, in pounds: the enhanced expenditure on
/// research, land remediation and the creative industries, each as the figure on the return (CT600) and as the
/// adjustment to the computation (AdjDI). Despite its name it has nothing to do with the asset register.
///
/// Dates given as `long` are the day numbers of the CTAP's first and last day.
class DOVU_API CCapitalAllowances final
    : public CTradePage<CCapitalAllowances, CCorporations_CT600_ChargesAllowancesDAO> {
public:
    /// The creative reliefs. "Before" is the part of a CTAP before a change of rate.
    enum TaxCreditType : std::int32_t {
        Films = 1,
        Drama = 2,
        Documentary = 3,
        Animation = 4,
        Television = 5,
        ChildrensProgramming = 6,
        VideoGames = 7,
        TheatreTourProd = 8,
        TheatreMainRate = 9,
        Orchestra = 10,
        TouringMuseum = 11,
        PermanentMuseum = 12,
        BeforeTheatreProd = 13,
        BeforeTheatreMainRate = 14,
        BeforeOrchestra = 15,
        BeforeTouringMuseum = 16,
        BeforePermanentMuseum = 17,
    };

    /// The codes of `CompanySize`.
    static constexpr int kSmallCompany = 35;
    static constexpr int kMediumCompany = 36;
    static constexpr int kLargeCompany = 37;

    /// The legislation years: which rules on research and development apply to a CTAP.
    static constexpr int kBefore2008 = 29;
    static constexpr int kStraddles2008 = 30;
    static constexpr int kFrom2008 = 31;
    static constexpr int kStraddles2011 = 32;
    static constexpr int kStraddles2012 = 33;
    static constexpr int kFrom2012 = 34;
    static constexpr int kStraddles2014 = 38;

    /// Takes the trade and the legislation year too.
    void Copy(const counted_ptr<CCapitalAllowances>& other);

    bool GetIsSmallMediumCompany() const { return m_CompanySize == kSmallCompany || m_CompanySize == kMediumCompany; }
    bool GetIsLargeCompany() const { return m_CompanySize == kLargeCompany; }

    /// The day on which the 2008 rules began for a company of this size.
    qdt_DATE_VALUE GetLegislationDate2008() const;

    /// Some CTAPs have no legislation year of their own. They get the one that this page last found, which is
    /// `kBefore2008` at first and survives `Clear`.
    int GetLegislationYear(long start, long end);
    /// The day of the change in the law that the CTAP straddles, or 0. Finds the legislation year as well.
    long GetLegislationDateAllYears(long start, long end);

    /// The expenditure of the whole CTAP, before and after any change in the law.
    double GetRAndD(long start, long end);
    double GetVaccineResearch(long start, long end);
    double GetSubconResearchExpenditure(long start, long end) const;

    /// 0 for a number that is no relief.
    double GetEnhancedExpenditureCT600(TaxCreditType type) const;

    /// Whether drama is the only creative relief claimed, films aside.
    bool HasJustDrama() const;
    /// Whether a creative relief other than films and drama has a positive figure.
    bool hasCreativeEnhancedExpenditure() const;

    /// Works out `RAndDAndFilmsTotal`.
    void UpdateRdecDerivedValues();

    /// Makes the company small, and leaves `IsPopulated` as it is.
    void Clear() override;

private:
    friend CCTAPPage;

    CCapitalAllowances(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap);

    void SetLegislationYear(int year) { m_legislationYear = year; }
    double CalculateTotalCreativeCredits() const;
    std::array<double, 25> GetOtherCreativeAmounts() const;

    int m_legislationYear = kBefore2008;
    DOVU_FIELDS(Fields, CHARGES_ALLOWANCES_FIELDS)
};

}  // namespace Dovu::BusinessRules::Taxation
