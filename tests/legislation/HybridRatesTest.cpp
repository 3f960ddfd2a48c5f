/*
 * Checks the rate that applies to a period during which the legal rate may change. Most tests go
 * through the helper below, which gets a calculation from the broker, initialises it and returns a
 * fraction. One test drives the object itself, calling Initialise, then Calculate, then the
 * getters. Expected values come from days at a rate, times that rate, over the days of a year.
 * Writing-down types are rounded up to four decimals, structures and buildings are not rounded,
 * and the corporation tax rate for step 2 is rounded down.
 */
#include <taxation/legislation/HybridRateCalculation.h>

#include <tests/support/Fixture.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

using CompanyType::LimitedCompany;
using CompanyType::Partnership;

// Takes the type and company before the period, whereas Initialise wants the period first. Both
// flags default to false, so the tables below get their rates from the dated changes alone.
double HybridRate(RateChangeType type, int companyType, qdt_DATE_VALUE start, qdt_DATE_VALUE end, bool patent = false,
                  bool freeport = false) {
    // Calculate is not called on this path: CalculateHybridRate returns the result directly once
    // the object is initialised.
    const auto hybrid = Broker::GetHybridRateCalculation();
    hybrid->Initialise(start, end, type, companyType, patent, freeport);
    return hybrid->CalculateHybridRate();
}

// A company's changes count from 1 April and a partnership's from 6 April, so 2012 splits into 91
// and 275 days for one, 96 and 270 for the other. The company's sum is 67.7 / 366 = 0.18497,
// rounded up to 0.1850. A period shorter than a year earns part of the rate; a longer one earns a
// full year's rate plus a part for the remaining days.
TEST(HybridRates, Allowances) {
    const struct {
        const char* working;
        RateChangeType type;
        int companyType;
        // Both days belong to the period, so 1 January to 31 December 2012 counts 366 days.
        qdt_DATE_VALUE start, end;
        // A fraction, not a percentage. Zero is the answer for input without a rate: a reversed
        // period, an empty start or a type that has no changes.
        double rate;
    } cases[] = {
        {"(91 x 20% + 275 x 18%) / 366, up", GeneralWDACorporations, 1, Date(1, 1, 2012), Date(31, 12, 2012), 0.1850},
        {"(96 x 20% + 270 x 18%) / 366, up", GeneralWDAPartnerships, 2, Date(1, 1, 2012), Date(31, 12, 2012), 0.1853},
        {"(90 x 8% + 275 x 6%) / 365, up", SpecialWDACorporations, 1, Date(1, 1, 2019), Date(31, 12, 2019), 0.0650},
        {"(95 x 8% + 270 x 6%) / 365, up", SpecialWDAPartnerships, 2, Date(1, 1, 2019), Date(31, 12, 2019), 0.0653},
        {"181 x 18% / 365, up", GeneralWDACorporations, 1, Date(1, 1, 2019), Date(30, 6, 2019), 0.0893},
        {"18% + 182 x 18% / 366, up", GeneralWDAPartnerships, 2, Date(1, 1, 2019), Date(30, 6, 2020), 0.2696},
        {"20% + 91 x 18% / 365, up", GeneralWDACorporations, 1, Date(1, 4, 2011), Date(30, 6, 2012), 0.2449},
        {"(365 x 20% + 1 x 18%) / 366, up", GeneralWDACorporations, 1, Date(2, 4, 2011), Date(1, 4, 2012), 0.2000},
        {"(365 x 20% + 1 x 18%) / 366, up", GeneralWDAPartnerships, 2, Date(7, 4, 2011), Date(6, 4, 2012), 0.2000},
        {"8% + (121 x 8% + 61 x 6%) / 365, up", SpecialWDACorporations, 1, Date(1, 12, 2017), Date(31, 5, 2019),
         0.1166},
        // Long-life assets had 6% (CAA 2001 s102) until FA 2008 s83 made it 10%, from 1 April 2008 for
        // corporation tax and 6 April for income tax.
        {"6% before April 2008", SpecialWDACorporations, 1, Date(1, 1, 2007), Date(31, 12, 2007), 0.06},
        {"6% before April 2008", SpecialWDAPartnerships, 2, Date(6, 4, 2007), Date(5, 4, 2008), 0.06},
        {"(91 x 6% + 275 x 10%) / 366 = 9.006%, up", SpecialWDACorporations, 1, Date(1, 1, 2008), Date(31, 12, 2008),
         0.0901},
        {"(96 x 6% + 270 x 10%) / 366 = 8.951%, up", SpecialWDAPartnerships, 3, Date(1, 1, 2008), Date(31, 12, 2008),
         0.0896},
        {"10% from 1 April 2008", SpecialWDACorporations, 1, Date(1, 4, 2008), Date(31, 3, 2009), 0.1},
        {"not rounded", StructuresAndBuildingsCorporations, 1, Date(1, 1, 2020), Date(31, 12, 2020),
         (91 * 0.02 + 275 * 0.03) / 366},
        {"1 August governs from 1 April: (91 x 16% + 275 x 14%) / 366, up", RAndDVaccineSMECorporations, 1,
         Date(1, 1, 2008), Date(31, 12, 2008), 0.1450},
        // The year 9999 has 365 days, although its anniversary lies past the calendar's last day.
        {"365 x 18% / 365, the calendar's last year", GeneralWDACorporations, 1, Date(1, 1, 9999), Date(31, 12, 9999),
         0.18},
        {"reversed", GeneralWDACorporations, 1, Date(2, 1, 2019), Date(1, 1, 2019), 0},
        {"no start", GeneralWDACorporations, 1, {}, Date(1, 1, 2019), 0},
        {"no such type", RateChangeType{14}, 1, Date(1, 1, 2019), Date(31, 12, 2019), 0},
    };
    // EXPECT lets the remaining cases run after a mismatch, and the working tells which case it
    // was.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(HybridRate(c.type, c.companyType, c.start, c.end), c.rate) << c.working;
}

// Past 31 December 9999 a period has no days to weigh by: its rate was once infinite.
TEST(HybridRates, APeriodPastTheCalendarHasNoRate) {
    // The first is the nearest day number beyond the calendar, the second the largest that 32
    // signed bits can hold.
    const qdt_DATE_VALUE pastTheCalendar(qb_builddate(31, 12, 9999) + 1), latest(2'147'483'647L);
    for (const int companyType : {LimitedCompany, Partnership}) {
        for (const RateChangeType type : {GeneralWDACorporations, SpecialWDAPartnerships}) {
            EXPECT_THROW(HybridRate(type, companyType, pastTheCalendar, pastTheCalendar), std::out_of_range);
            EXPECT_THROW(HybridRate(type, companyType, latest, latest), std::out_of_range);
            // The start is still inside the calendar here, so the end alone must cause the
            // exception.
            EXPECT_THROW(HybridRate(type, companyType, Date(1, 1, 9999), pastTheCalendar), std::out_of_range);
        }
    }
    // The calendar's last day itself must keep working: the limit lies after 31 December 9999, not
    // on it.
    EXPECT_EQ(HybridRate(GeneralWDACorporations, LimitedCompany, Date(1, 1, 9999), Date(31, 12, 9999)), 0.18);
}

// A business of type 4 splits its periods at 6 April, but writes down on the companies' tables: their
// changes on 1 April still count from that day, for it as for a company or a charity.
TEST(HybridRates, EveryCompanyCountsA1AprilChangeFromItsOwnDay) {
    // No company type in the rows, because the outer loop runs the same rows for three of them and
    // expects equal results.
    const struct {
        const char* working;
        RateChangeType type;
        qdt_DATE_VALUE start, end;
        double rate;
    } cases[] = {
        {"(91 x 20% + 275 x 18%) / 366 = 18.497%, up", GeneralWDACorporations, Date(1, 1, 2012), Date(31, 12, 2012),
         0.1850},
        {"(365 x 20% + 1 x 18%) / 366 = 19.995%, up", GeneralWDACorporations, Date(2, 4, 2011), Date(1, 4, 2012),
         0.2000},
        {"(90 x 8% + 275 x 6%) / 365 = 6.493%, up", SpecialWDACorporations, Date(1, 1, 2019), Date(31, 12, 2019),
         0.0650},
        {"8% + (121 x 8% + 61 x 6%) / 365 = 11.654%, up", SpecialWDACorporations, Date(1, 12, 2017), Date(31, 5, 2019),
         0.1166},
        {"(91 x 2% + 275 x 3%) / 366, not rounded", StructuresAndBuildingsCorporations, Date(1, 1, 2020),
         Date(31, 12, 2020), (91 * 0.02 + 275 * 0.03) / 366},
    };
    // Counting the change from 6 April would weigh 2012 as 96 and 270 days and give 0.1853, so the
    // expected 0.1850 shows which day was used.
    for (const int companyType : {CompanyType::LimitedCompany, CompanyType::LimitedCharity, CompanyType::Other}) {
        for (const auto& c : cases) {
            EXPECT_DOUBLE_EQ(HybridRate(c.type, companyType, c.start, c.end), c.rate)
                << "company type " << companyType << ": " << c.working;
        }
    }
}

// Compares exactly, because rounding up magnifies the smallest excess: parts adding up to a hair
// over 0.18 would become 0.1801. Running through the start days of 2024 to 2027 moves the
// splitting points through the period and covers twelve months with and without a 29 February.
TEST(HybridRates, TwelveMonthsWithinOneRateGiveExactlyThatRate) {
    const struct {
        RateChangeType type;
        int companyType;
        double rate;
    } rates[] = {
        {GeneralWDACorporations, LimitedCompany, 0.18},
        {GeneralWDAPartnerships, Partnership, 0.18},
        {SpecialWDACorporations, LimitedCompany, 0.06},
        {SpecialWDAPartnerships, Partnership, 0.06},
        {StructuresAndBuildingsCorporations, LimitedCompany, 0.03},
        {StructuresAndBuildingsPartnerships, Partnership, 0.03},
        {RAndDCorporationTax, LimitedCompany, 0.25},
        {RAndDCorpTaxRateForStep2Restriction, LimitedCompany, 0.25},
    };
    for (const auto& [type, companyType, rate] : rates) {
        // The latest change in the tables used here is that of 1 April 2023, to 25%, so no period
        // from 2024 on can meet a second rate.
        for (qdt_DATE_VALUE start = Date(1, 1, 2024); start < Date(1, 1, 2028); start.add_day(1)) {
            // ASSERT ends the test at the first wrong day, where EXPECT could repeat the same
            // message for 1461 starts of a type. Ending on the day before the anniversary makes
            // exactly twelve months.
            ASSERT_EQ(HybridRate(type, companyType, start, Anniversary(start) - 1), rate)
                << "type " << type << " from " << start.string_value().str();
        }
    }
}

// Unlike an allowance, this rate does not grow or shrink with the length of the period, since it
// is divided by the period's own days: both the six and the eighteen months from 1 January 2018
// give 19%.
TEST(HybridRates, CorporationTaxIsTheAverageOfEachDaysRate) {
    const struct {
        qdt_DATE_VALUE start, end;
        // The same mean before and after rounding: (364 x 19% + 25%) / 365 = 0.190164 becomes
        // 0.1901.
        double average, roundedDown;
    } cases[] = {
        {Date(1, 1, 2017), Date(31, 12, 2017), (90 * 0.20 + 275 * 0.19) / 365, 0.1924},
        {Date(1, 1, 2018), Date(30, 6, 2019), 0.19, 0.19},
        {Date(1, 1, 2018), Date(30, 6, 2018), 0.19, 0.19},
        {Date(2, 4, 2022), Date(1, 4, 2023), (364 * 0.19 + 0.25) / 365, 0.1901},
        {Date(1, 1, 2022), Date(30, 6, 2023), (455 * 0.19 + 91 * 0.25) / 546, 0.2},
        {Date(1, 4, 2016), Date(31, 3, 2024), (365 * 0.20 + 2191 * 0.19 + 366 * 0.25) / 2922, 0.1987},
        // The law's rates before 2015, not 20% for every day: 23.2466%, down 0.2324; and 26.4932%, down 0.2649.
        {Date(1, 1, 2013), Date(31, 12, 2013), (90 * 0.24 + 275 * 0.23) / 365, 0.2324},
        {Date(1, 1, 2011), Date(31, 12, 2011), (90 * 0.28 + 275 * 0.26) / 365, 0.2649},
        {Date(1, 4, 2015), Date(31, 3, 2016), 0.2, 0.2},
        // No rate before the financial year 2008, the first that the library holds.
        {Date(1, 1, 2007), Date(31, 12, 2007), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start.string_value().str() + " to " + c.end.string_value().str());
        EXPECT_DOUBLE_EQ(Broker::GetCTRateCalculation()->CalculateCTRateForPeriod(c.start, c.end), c.average);
        // The hybrid calculation must agree with the separate rate calculation above, apart from
        // cutting the result to four decimals.
        EXPECT_EQ(HybridRate(RAndDCorpTaxRateForStep2Restriction, LimitedCompany, c.start, c.end), c.roundedDown);
    }
}

// With a flag set the dated changes no longer decide: for 2012 they would give 0.1850 for the
// first type and 2% for the second.
TEST(HybridRates, PatentsAndThenFreeportsOverrideTheTable) {
    const qdt_DATE_VALUE start = Date(1, 1, 2012), end = Date(31, 12, 2012);
    EXPECT_EQ(HybridRate(GeneralWDACorporations, LimitedCompany, start, end, true, true), 0.25);
    EXPECT_EQ(HybridRate(StructuresAndBuildingsCorporations, LimitedCompany, start, end, false, true), 0.1);
}

// A change makes the hybrid rate applicable only if it falls after the period's first day.
TEST(HybridRates, AreApplicableOnlyAcrossAChange) {
    CHybridRateCalculation hybrid;
    hybrid.Initialise(Date(1, 1, 2012), Date(31, 12, 2012), GeneralWDACorporations, LimitedCompany);
    hybrid.Calculate();
    EXPECT_TRUE(hybrid.GetHybridRateApplicable());
    // This getter returns a percentage, while the before and after rates below, like
    // CalculateHybridRate, are fractions.
    EXPECT_DOUBLE_EQ(hybrid.GetHybridRate(), 18.5);
    EXPECT_EQ(hybrid.GetDaysInPeriod(), 366);
    EXPECT_EQ(hybrid.GetRateChangeDate(), Date(1, 4, 2012));
    EXPECT_EQ(std::pair(hybrid.GetBeforeRate(), hybrid.GetAfterRate()), std::pair(0.2, 0.18));
    EXPECT_EQ(hybrid.GetPeriodCalculationInformationCollection()->Count(), 2u);

    // Initialising the same object again must leave nothing of the first period behind. The change
    // to 18% falls on the first day, so the whole period has one rate and the hybrid rate is 0,
    // not 18.
    hybrid.Initialise(Date(1, 4, 2012), Date(31, 3, 2013), GeneralWDACorporations, LimitedCompany);
    hybrid.Calculate();
    EXPECT_FALSE(hybrid.GetHybridRateApplicable());
    EXPECT_EQ(hybrid.GetHybridRate(), 0);

    hybrid.Clear();
    EXPECT_TRUE(hybrid.GetRateChangeDate().is_empty());
    EXPECT_EQ(hybrid.GetBeforeRate() + hybrid.GetAfterRate() + hybrid.GetDaysInPeriod(), 0);
}

// The 6 April found is strictly earlier than the date given: 6 April 2020 leads back a whole year
// to 2019, while 7 April 2020 leads back one day.
TEST(HybridRates, APartnershipsPeriodStartsOnThe6AprilBefore) {
    const CHybridRateCalculation hybrid;
    EXPECT_EQ(hybrid.GetPartnershipPeriodStartDate(Date(6, 4, 2020)), Date(6, 4, 2019));
    EXPECT_EQ(hybrid.GetPartnershipPeriodStartDate(Date(7, 4, 2020)), Date(6, 4, 2020));
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
