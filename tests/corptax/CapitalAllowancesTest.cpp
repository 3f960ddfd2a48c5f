/*
 * Checks the capital allowances page, from storing and rereading it to the figures it derives, and
 * the box numbers of the tax return. New creates a page for one fixed client, period and trade,
 * and the calculation tests set its fields in memory and read the results without saving. The
 * legislation tests depend on both company size and dates, because the same calendar year can fall
 * under different rules for different sizes. The box number test needs no page and compares the
 * two days either side of a renumbering.
 */
#include <taxation/corptax/CT600BoxNumbers.h>
#include <taxation/corptax/CapitalAllowances.h>

#include <tests/support/RoundTrip.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr KOMA_INT_REF kClient{ClientKind::Business, 12};
constexpr long kPeriod = 5;

using CapitalAllowancesTest = TaxationTest;
using BoxNumbersTest = TaxationTest;

counted_ptr<CCapitalAllowances> New() {
    return CCapitalAllowances::Create(kClient, kPeriod, CTAP_FIRST, 2);
}

TEST_F(CapitalAllowancesTest, RoundTripsAndIsReadOnEveryRequest) {
    ExpectRoundTrip(New, EACH_FIELD(CHARGES_ALLOWANCES_FIELDS));

    const auto shared = Broker::GetCapitalAllowances(kClient, kPeriod, CTAP_FIRST, 2);
    const double stored = shared->GetChargesNotIncluded();
    // This change is not saved. The next request returns the same object but reads it again, which
    // puts the stored value back, so the request has to come before the value is checked.
    shared->SetChargesNotIncluded(1);
    EXPECT_EQ(Broker::GetCapitalAllowances(kClient, kPeriod, CTAP_FIRST, 2), shared);
    EXPECT_EQ(shared->GetChargesNotIncluded(), stored);

    const auto otherTrade = Broker::GetCapitalAllowances(kClient, kPeriod, CTAP_FIRST, 0);
    EXPECT_EQ(otherTrade->GetCompanySize(), 35);
    // Copy takes the trade along with the figures, so the page for trade 0 now says trade 2.
    otherTrade->Copy(shared);
    EXPECT_EQ(otherTrade->GetMultipleTradeID(), 2);
    EXPECT_EQ(otherTrade->GetChargesNotIncluded(), stored);
}

TEST_F(CapitalAllowancesTest, LegislationYearOfACalendarYear) {
    // Marks rows for which GetLegislationYear is expected to give the same year as the call made
    // before the company size was set.
    constexpr int kUnchanged = 0;
    const struct {
        int size, year, legislationYear;
        long straddled;
        double subcontracted;
    } kCases[] = {
        {37, 2007, 29, 0, 100},
        {37, 2008, 30, Day(1, 4, 2008), 120},
        {37, 2010, 31, 0, 20},
        {37, 2012, kUnchanged, 0, 20},
        {37, 2014, 34, 0, 20},
        {35, 2007, kUnchanged, 0, 100},
        {35, 2008, 30, Day(1, 8, 2008), 120},
        {36, 2010, kUnchanged, 0, 20},
        {35, 2011, 32, Day(1, 4, 2011), 20},
        {35, 2012, 33, Day(1, 4, 2012), 20},
        {35, 2013, 34, 0, 20},
        {35, 2014, 38, Day(1, 4, 2014), 20},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " in " << c.year);
        const auto page = New();
        // Asked first, so that rows marked kUnchanged have an earlier result to compare with.
        const int before = page->GetLegislationYear(Day(1, 1, 2014), Day(31, 12, 2014));
        page->SetCompanySize(c.size);
        page->SetRAndDEnhancedExpenditureCT600(1000);
        page->SetRAndDPostLegislation(200);
        page->SetVaccineResearchDeductionCT600(10);
        page->SetVaccineResearchPostLegislation(2);
        page->SetSubconResearchExpenditureCT600(100);
        page->SetSubConResExpPost2008Legislation(20);

        const long start = Day(1, 1, c.year), end = Day(31, 12, c.year);
        EXPECT_EQ(page->GetLegislationYear(start, end), c.legislationYear == kUnchanged ? before : c.legislationYear);
        EXPECT_EQ(page->GetLegislationDateAllYears(start, end), c.straddled);
        // When a legislation date falls inside the year, the part after it is added: 1000 + 200 =
        // 1200. Otherwise the first amount stands alone.
        EXPECT_EQ(page->GetRAndD(start, end), c.straddled ? 1200 : 1000);
        EXPECT_EQ(page->GetVaccineResearch(start, end), c.straddled ? 12 : 10);
        // This does not follow the straddled date: it is 100 for 2007, 100 + 20 = 120 for 2008 and
        // only the later 20 from 2010 on, even in 2011 when a date falls inside the year.
        EXPECT_EQ(page->GetSubconResearchExpenditure(start, end), c.subcontracted);
    }
}

TEST_F(CapitalAllowancesTest, CreativeReliefs) {
    const auto page = New();
    page->SetFilmsEnhancedExpenditureCT600(500);
    EXPECT_FALSE(page->HasJustDrama());
    page->SetDramaEnhancedExpenditureCT600(1000);
    // Films expenditure of 500 is already set and does not stop the page counting as just drama.
    EXPECT_TRUE(page->HasJustDrama());
    EXPECT_FALSE(page->hasCreativeEnhancedExpenditure());
    // A negative adjustment is enough to end the just-drama state, but does not count as creative
    // expenditure.
    page->SetDocumentaryEnhancedExpenditureAdjDI(-1);
    EXPECT_FALSE(page->HasJustDrama() || page->hasCreativeEnhancedExpenditure());
    page->SetBeforePermanentMuseumEnhancedExpenditureCT600(30);
    EXPECT_TRUE(page->hasCreativeEnhancedExpenditure());

    page->SetRAndDEnhancedExpenditureCT600(4);
    page->UpdateRdecDerivedValues();
    // 500 films + 1000 drama + 30 museum + 4 R&D = 1534; the documentary adjustment of -1 is left
    // out.
    EXPECT_EQ(page->GetRAndDAndFilmsTotal(), 1534);
    // The first pair is spelled out to give the braced ones their type.
    for (const auto& [type, figure] : {std::pair(0, 0), {1, 500}, {2, 1000}, {17, 30}, {18, 0}}) {
        EXPECT_EQ(page->GetEnhancedExpenditureCT600(CCapitalAllowances::TaxCreditType(type)), figure) << type;
    }
}

TEST_F(BoxNumbersTest, TheReturnWasRenumberedOn1April2015) {
    const auto boxes = Broker::GetCT600BoxNumbers();
    // Joins number and description with a bar, so a lone bar means that both are empty and "670|"
    // that only the description is.
    const auto box = [&](int type, qdt_DATE_VALUE date) {
        return boxes->GetBoxNumber(CT600BoxType(type), date) + '|' + boxes->GetBoxDescription(CT600BoxType(type), date);
    };
    EXPECT_EQ(box(17, Date(31, 3, 2015)), "93|Tax overpaid");
    EXPECT_EQ(box(17, Date(1, 4, 2015)), "605|Tax overpaid including surplus or repayable tax credits");
    EXPECT_EQ(box(1, Date(31, 3, 2015)), "|");
    EXPECT_EQ(box(22, Date(1, 4, 2015)), "670|");
    EXPECT_EQ(box(26, Date(1, 4, 2015)), "|");
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
