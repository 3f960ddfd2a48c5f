/*
 * Checks the tables of dated rates and limits, and the lookups on them. A collection holds changes
 * in date order, each with the value before and after it, and must be populated before it can
 * answer. The tests compare every table with rows written out here, then probe lookups around one
 * fall and one rise, and finally populate collections limited to a range of dates.
 */
#include <taxation/legislation/RateChanges.h>

#include <tests/support/Fixture.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

using Rows = std::vector<std::pair<qdt_DATE_VALUE, double>>;

// Carries the value in force before the first dated change, so a lookup in early years still finds
// a row.
constexpr qdt_DATE_VALUE kOpening = Date(1, 1, 1900);

// Leaves out the value before each change, which the table test checks as a chain instead.
Rows RowsOf(const CRateChangeCollection& changes) {
    Rows rows;
    for (const auto& change : changes) rows.emplace_back(change->GetDate(), change->GetAfter());
    return rows;
}

// Describes a table that stops earlier than another. The count must not exceed the number of rows,
// or resize would add empty ones.
Rows First(std::size_t count, Rows rows) {
    rows.resize(count);
    return rows;
}

// The day passed in is 1 for companies and 6 for partnerships. Only April changes use it; the
// annual investment allowance's changes on 1 January are the same for both.
TEST(RateChanges, TheTablesHoldTheLaw) {
    const auto general = [](int day) {
        return Rows{{kOpening, 0.25}, {Date(day, 4, 2008), 0.2}, {Date(day, 4, 2012), 0.18}};
    };
    // Long-life assets had 6% (CAA 2001 s102) until the special rate of 10% began in April 2008 (FA 2008 s83).
    const auto special = [](int day) {
        return Rows{
            {kOpening, 0.06}, {Date(day, 4, 2008), 0.1}, {Date(day, 4, 2012), 0.08}, {Date(day, 4, 2019), 0.06}};
    };
    const auto buildings = [](int day) { return Rows{{kOpening, 0.02}, {Date(day, 4, 2020), 0.03}}; };
    const auto aia = [](int day) {
        return Rows{{kOpening, 0},
                    {Date(day, 4, 2008), 50'000},
                    {Date(day, 4, 2010), 100'000},
                    {Date(day, 4, 2012), 25'000},
                    {Date(1, 1, 2013), 250'000},
                    {Date(day, 4, 2014), 500'000},
                    {Date(1, 1, 2016), 200'000},
                    {Date(1, 1, 2019), 1'000'000}};
    };
    const Rows sme{{kOpening, 0.16},         {Date(1, 8, 2008), 0.14},  {Date(1, 4, 2011), 0.125},
                   {Date(1, 4, 2012), 0.11}, {Date(1, 4, 2014), 0.145}, {Date(1, 4, 2023), 0.1},
                   {Date(1, 4, 2024), 0.145}};
    const Rows large{{kOpening, 0.16}, {Date(1, 4, 2008), 0.14}};
    // The law's main rates of corporation tax, from the financial year 2008; the table held 20% for every day
    // before 2017, where the law has 28%, 26%, 24%, 23% and 21%.
    const Rows mainRate{{kOpening, 0},
                        {Date(1, 4, 2008), 0.28},
                        {Date(1, 4, 2011), 0.26},
                        {Date(1, 4, 2012), 0.24},
                        {Date(1, 4, 2013), 0.23},
                        {Date(1, 4, 2014), 0.21},
                        {Date(1, 4, 2015), 0.2},
                        {Date(1, 4, 2017), 0.19},
                        {Date(1, 4, 2023), 0.25}};

    // The position in this array is the number of the type, so the order must follow the
    // enumeration. The last entry, 14, is a type without rows, whose collection must still report
    // that it is populated.
    const Rows byType[] = {
        general(1),    general(6), special(1), special(6),       aia(1),       aia(6),       sme, large,
        First(5, sme), mainRate,   mainRate,   First(7, aia(1)), buildings(1), buildings(6), {}};
    for (int type = 0; type < std::ssize(byType); ++type) {
        SCOPED_TRACE(type);
        const auto changes = Broker::GetRateChangeCollection(static_cast<RateChangeType>(type));
        EXPECT_TRUE(changes->IsPopulated());
        EXPECT_EQ(RowsOf(*changes), byType[type]);

        // Each change must begin where the preceding one ended, and the first one at 0.
        double before = 0;
        for (const auto& change : *changes) {
            EXPECT_EQ(change->GetBefore(), before);
            before = change->GetAfter();
        }
    }
}

// The limit falls from 100,000 to 25,000 on the first date and rises to 250,000 on the second. The
// governing change is the last one on or before the period's end, so even the reversed period
// finds 100,000.
TEST(RateChanges, LookupsAroundTheChangesOf2012And2013) {
    const auto limits = Broker::GetRateChangeCollection(AIACorporations);
    const qdt_DATE_VALUE cut = Date(1, 4, 2012), rise = Date(1, 1, 2013);
    const struct {
        qdt_DATE_VALUE from, to;
        double governing;
        // A change is straddled if it comes after the first day and no later than the last. The
        // second flag asks the same but accepts only a rise, so a period ending on the day of the
        // fall sets just the first.
        bool straddles, straddlesRise;
        // Here changes on the first or last day are both left out: a period from the day before
        // the fall to the day of the rise counts 1, and one day more makes it 2.
        int strictlyInside;
    } cases[] = {
        {cut - 100, cut - 1, 100'000, false, false, 0}, {cut - 100, cut, 25'000, true, false, 0},
        {cut, rise - 1, 25'000, false, false, 0},       {cut - 1, rise, 250'000, true, true, 1},
        {cut - 1, rise + 1, 250'000, true, true, 2},    {rise, rise + 100, 250'000, false, false, 0},
        {cut, cut - 1, 100'000, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from.string_value().str() + " to " + c.to.string_value().str());
        EXPECT_EQ(limits->GetRateChange(c.from, c.to)->GetAfter(), c.governing);
        EXPECT_EQ(limits->DoDatesStraddle(c.from, c.to), c.straddles);
        EXPECT_EQ(limits->DoesPeriodStraddleRateIncrease(c.from, c.to), c.straddlesRise);
        EXPECT_EQ(limits->GetRateChanges(c.from, c.to)->Size(), c.strictlyInside);
    }
    // Previous includes the day itself; the earlier change is found only from the day before.
    EXPECT_EQ(limits->GetPreviousRateChange(rise)->GetDate(), rise);
    EXPECT_EQ(limits->GetPreviousRateChange(rise - 1)->GetDate(), cut);
    EXPECT_TRUE(limits->DidRateIncreaseOnThisDate(rise));
    EXPECT_FALSE(limits->DidRateIncreaseOnThisDate(cut) || limits->DidRateIncreaseOnThisDate(rise + 1));
    // Empty dates find nothing. The table has eight rows, so 8 as a position is one past the last.
    EXPECT_FALSE(limits->GetPreviousRateChange({}) || limits->GetRateChange({}, {}) || limits->GetRateChange(8));
}

// A range leaves out a change on its first day and keeps one on its last, so the row of 1 April
// 2008 is missing and that of 1 April 2012 present.
TEST(RateChanges, ARangeKeepsWhatItStraddlesUnlessItStartsIn1900) {
    const auto ranged = CRateChangeCollection::Create(AIACorporations, Date(1, 4, 2008), Date(1, 4, 2012));
    // Creating a collection does not fill it: until EnsurePopulated runs there is neither a first
    // nor a latest change.
    EXPECT_FALSE(ranged->GetFirstRateChange() || ranged->GetLatestRateChange());
    ranged->EnsurePopulated();
    // A second change for a date already held is ignored and does not replace the 100,000; so is
    // an empty pointer.
    ranged->Add(CRateChange::Create(1, 2, Date(1, 4, 2010)));
    ranged->Add({});
    EXPECT_EQ(RowsOf(*ranged), (Rows{{Date(1, 4, 2010), 100'000}, {Date(1, 4, 2012), 25'000}}));
    // The value before is kept from the full table, although the row that set 50,000 is outside
    // the range.
    EXPECT_EQ(ranged->GetFirstRateChange()->GetBefore(), 50'000);

    // Starting on the opening day switches the limit off: the range ends in 2010, yet the change
    // of 2019 is there.
    const auto whole = CRateChangeCollection::Create(AIACorporations, kOpening, Date(31, 12, 2010));
    whole->EnsurePopulated();
    EXPECT_EQ(whole->GetLatestRateChange()->GetDate(), Date(1, 1, 2019));
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
