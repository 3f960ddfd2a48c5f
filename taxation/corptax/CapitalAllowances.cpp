/*
 * Works out what the charges-and-allowances page adds to its stored fields: which change in the
 * law a CTAP straddles, the expenditure that follows from it, and the totals and tests over the
 * creative reliefs. Company size picks the list of changes, and the CTAP's first and last day pick
 * an entry from it. The expenditure getters that go through that search also update the page's
 * legislation year, so they are not const. One table of member pointers serves both the lookup of
 * a single relief and the sum of them all.
 */
#include <taxation/corptax/CapitalAllowances.h>
#include <taxation/legislation/LegislationDates.h>
#include <taxation/platform/Amounts.h>

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

namespace Dovu::BusinessRules::Taxation {
namespace {

using Dates = CBusinessTaxLegislationDates;
using Page = CCapitalAllowances;

// Pairs each relief with the getter of its CT600 figure. A relief must appear once: a second row
// would be added twice into the total, while the lookup would stop at the first.
constexpr std::pair<Page::TaxCreditType, double (Page::*)() const> kReturnFigures[] = {
    {Page::Films, &Page::GetFilmsEnhancedExpenditureCT600},
    {Page::Drama, &Page::GetDramaEnhancedExpenditureCT600},
    {Page::Documentary, &Page::GetDocumentaryEnhancedExpenditureCT600},
    {Page::Animation, &Page::GetAnimationEnhancedExpenditureCT600},
    {Page::Television, &Page::GetTelevisionEnhancedExpenditureCT600},
    {Page::ChildrensProgramming, &Page::GetChildrensProgrammingEnhancedExpenditureCT600},
    {Page::VideoGames, &Page::GetVideoGamesEnhancedExpenditureCT600},
    {Page::TheatreTourProd, &Page::GetTheatreTourProdEnhancedExpenditureCT600},
    {Page::TheatreMainRate, &Page::GetTheatreMainRateEnhancedExpenditureCT600},
    {Page::Orchestra, &Page::GetOrchestraEnhancedExpenditureCT600},
    {Page::TouringMuseum, &Page::GetTouringMuseumEnhancedExpenditureCT600},
    {Page::PermanentMuseum, &Page::GetPermanentMuseumEnhancedExpenditureCT600},
    {Page::BeforeTheatreProd, &Page::GetBeforeTheatreProdEnhancedExpenditureCT600},
    {Page::BeforeTheatreMainRate, &Page::GetBeforeTheatreMainRateEnhancedExpenditureCT600},
    {Page::BeforeOrchestra, &Page::GetBeforeOrchestraEnhancedExpenditureCT600},
    {Page::BeforeTouringMuseum, &Page::GetBeforeTouringMuseumEnhancedExpenditureCT600},
    {Page::BeforePermanentMuseum, &Page::GetBeforePermanentMuseumEnhancedExpenditureCT600},
};

// A change in the law, with the legislation year given to a CTAP that straddles it.
struct Change {
    DateId date;
    int straddlingYear;
};

// Latest first.
constexpr Change kLargeCompanyChanges[] = {{ENHANCEDEXPLARGECOMP2008, Page::kStraddles2008}};
// The search takes the first match, so a CTAP that straddles both the 2011 and 2012 dates is given
// `kStraddles2012`.
constexpr Change kSmeChanges[] = {
    {ENHANCEDEXPSME2014, Page::kStraddles2014},
    {ENHANCEDEXPSME2012, Page::kStraddles2012},
    {ENHANCEDEXPSME2011, Page::kStraddles2011},
    {ENHANCEDEXPSME2008, Page::kStraddles2008},
};

std::optional<Change> StraddledChange(std::span<const Change> changes, qdt_DATE_VALUE start, qdt_DATE_VALUE end) {
    for (const Change& change : changes) {
        if (Dates::DoesPeriodStraddleDate(change.date, start, end)) return change;
    }
    return std::nullopt;
}

/// The legislation year of a CTAP that straddles no change, if it has one.
std::optional<int> YearBetweenChanges(bool largeCompany, qdt_DATE_VALUE start, qdt_DATE_VALUE end) {
    // From the 2011 date on, company size no longer matters here. A large company has no 2012 or
    // 2014 entry in its list, so its CTAP around the 2014 date ends up here as `kFrom2012`.
    if (end >= Dates::GetDate(ENHANCEDEXPSME2011)) {
        if (start >= Dates::GetDate(ENHANCEDEXPSME2012)) return Page::kFrom2012;
    } else if (largeCompany) {
        return end < Dates::GetDate(ENHANCEDEXPLARGECOMP2008) ? Page::kBefore2008 : Page::kFrom2008;
    }
    // Reached by a small or medium company whose CTAP ends before the 2011 date, and by a CTAP of
    // any size that ends on or after it but starts before the 2012 date.
    return std::nullopt;
}

}  // namespace

CCapitalAllowances::CCapitalAllowances(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap)
    : CTradePage(client, periodRecNo, ctap), m_CompanySize(kSmallCompany) {}

// A null page changes nothing. The trade and the legislation year lie outside the field list, so
// they are taken over one by one; client, period and CTAP are not set here.
void CCapitalAllowances::Copy(const counted_ptr<CCapitalAllowances>& other) {
    if (!other) return;
    CopyFields(*other);
    SetMultipleTradeID(other->GetMultipleTradeID());
    m_legislationYear = other->m_legislationYear;
}

void CCapitalAllowances::Clear() {
    ClearFields();
    // Must follow `ClearFields`, because the size is itself one of the fields being cleared.
    m_CompanySize = kSmallCompany;
}

qdt_DATE_VALUE CCapitalAllowances::GetLegislationDate2008() const {
    return Dates::GetDate(GetIsLargeCompany() ? ENHANCEDEXPLARGECOMP2008 : ENHANCEDEXPSME2008);
}

int CCapitalAllowances::GetLegislationYear(long start, long end) {
    // Called for its effect on `m_legislationYear`; the day it returns is not needed.
    GetLegislationDateAllYears(start, end);
    return m_legislationYear;
}

long CCapitalAllowances::GetLegislationDateAllYears(long start, long end) {
    const qdt_DATE_VALUE first(start), last(end);
    const auto change = GetIsLargeCompany() ? StraddledChange(kLargeCompanyChanges, first, last)
                                            : StraddledChange(kSmeChanges, first, last);
    if (change) {
        SetLegislationYear(change->straddlingYear);
        return Dates::GetDate(change->date).day_number();
    }
    // With no year found the old one stays. A page that last found 32 for a CTAP straddling 2011
    // still answers 32 for a small company's CTAP that ends before 2011 and straddles nothing.
    if (const auto year = YearBetweenChanges(GetIsLargeCompany(), first, last)) SetLegislationYear(*year);
    return 0;
}

// The post-legislation part counts only when the CTAP straddles a change. With 1000 in the CT600
// figure and 400 after the change, the result is 1400 for a straddling CTAP and 1000 otherwise.
double CCapitalAllowances::GetRAndD(long start, long end) {
    return m_RAndDEnhancedExpenditureCT600 + (GetLegislationDateAllYears(start, end) != 0 ? m_RAndDPostLegislation : 0);
}

double CCapitalAllowances::GetVaccineResearch(long start, long end) {
    return m_VaccineResearchDeductionCT600 +
           (GetLegislationDateAllYears(start, end) != 0 ? m_VaccineResearchPostLegislation : 0);
}

// Looks at the 2008 change alone and leaves the legislation year untouched. With 600 before and
// 250 after, a CTAP that starts on or after the change gives 250, one that ends before it gives
// 600, and one that spans it gives 850. A CTAP whose last day is the day of the change counts as
// spanning it.
double CCapitalAllowances::GetSubconResearchExpenditure(long start, long end) const {
    const long change = GetLegislationDate2008().day_number();
    if (start >= change) return m_SubConResExpPost2008Legislation;
    return m_SubconResearchExpenditureCT600 + (end >= change ? m_SubConResExpPost2008Legislation : 0);
}

double CCapitalAllowances::GetEnhancedExpenditureCT600(TaxCreditType type) const {
    for (const auto& [relief, figure] : kReturnFigures) {
        if (relief == type) return (this->*figure)();
    }
    return 0;
}

// Adjustments count as well as CT600 figures, on both sides of the test, so drama with only an
// adjustment still qualifies.
bool CCapitalAllowances::HasJustDrama() const {
    return std::ranges::all_of(GetOtherCreativeAmounts(), IsZero) &&
           AnyNonZero({m_DramaEnhancedExpenditureAdjDI, m_DramaEnhancedExpenditureCT600});
}

// Not the opposite of `HasJustDrama`: a lone documentary figure of -50 makes both false, since it
// is neither zero nor positive.
bool CCapitalAllowances::hasCreativeEnhancedExpenditure() const {
    return std::ranges::any_of(GetOtherCreativeAmounts(), IsPositive);
}

// Despite the field's name, the total takes in every relief in the table, not just films. Research
// of 1000, films of 200 and orchestra of 50 give 1250; the AdjDI adjustments stay out.
void CCapitalAllowances::UpdateRdecDerivedValues() {
    m_RAndDAndFilmsTotal = m_RAndDEnhancedExpenditureCT600 + CalculateTotalCreativeCredits();
}

double CCapitalAllowances::CalculateTotalCreativeCredits() const {
    double total = 0;
    for (const auto& [relief, figure] : kReturnFigures) total += (this->*figure)();
    return total;
}

// Ten reliefs give two amounts each and the five "Before" ones a CT600 figure only, which makes
// 25. Raise the array size with any new amount; a size that is too large compiles and pads with
// zeros.
std::array<double, 25> CCapitalAllowances::GetOtherCreativeAmounts() const {
    return {
        m_DocumentaryEnhancedExpenditureCT600,
        m_DocumentaryEnhancedExpenditureAdjDI,
        m_AnimationEnhancedExpenditureCT600,
        m_AnimationEnhancedExpenditureAdjDI,
        m_TelevisionEnhancedExpenditureCT600,
        m_TelevisionEnhancedExpenditureAdjDI,
        m_ChildrensProgrammingEnhancedExpenditureCT600,
        m_ChildrensProgrammingEnhancedExpenditureAdjDI,
        m_VideoGamesEnhancedExpenditureCT600,
        m_VideoGamesEnhancedExpenditureAdjDI,
        m_TheatreTourProdEnhancedExpenditureCT600,
        m_TheatreTourProdEnhancedExpenditureAdjDI,
        m_TheatreMainRateEnhancedExpenditureCT600,
        m_TheatreMainRateEnhancedExpenditureAdjDI,
        m_OrchestraEnhancedExpenditureCT600,
        m_OrchestraEnhancedExpenditureAdjDI,
        m_TouringMuseumEnhancedExpenditureCT600,
        m_TouringMuseumEnhancedExpenditureAdjDI,
        m_PermanentMuseumEnhancedExpenditureCT600,
        m_PermanentMuseumEnhancedExpenditureAdjDI,
        m_BeforeTheatreProdEnhancedExpenditureCT600,
        m_BeforeTheatreMainRateEnhancedExpenditureCT600,
        m_BeforeOrchestraEnhancedExpenditureCT600,
        m_BeforeTouringMuseumEnhancedExpenditureCT600,
        m_BeforePermanentMuseumEnhancedExpenditureCT600,
    };
}

}  // namespace Dovu::BusinessRules::Taxation
