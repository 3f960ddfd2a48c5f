/*
 * Checks who counts as a director in a period, and what follows from directors joining and
 * leaving. Each director is an involvement record with optional start and end dates, and Broker
 * caches a collection of them for each business. The sole trade and partnership tests build on the
 * same records: a business changes form when the number of people in it changes during the period.
 */
#include <taxation/client/Directors.h>
#include <taxation/client/SoletraderToFromPartnership.h>

#include <tests/support/Fixture.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr long kLongAgo = Day(1, 1, 2010);
constexpr long kStart = Day(1, 1, 2023);
constexpr long kJune = Day(1, 6, 2023);
constexpr long kEnd = Day(31, 12, 2023);

using DirectorsTest = TaxationTest;

TEST_F(DirectorsTest, ReadsTheBusinessesOwnDirectorsAgainInPlace) {
    // This first business takes involvement number 1, so the lookup of 1 below must find nothing
    // in the second business's collection. The involvement of type 1 is not a director and is
    // never counted.
    AddBusinessWith({{kLongAgo}});
    const KOMA_INT_REF business = AddBusinessWith({{kLongAgo}}), person = AddPerson({});
    const auto directors = Broker::GetDirectorCollection(business);
    AddInvolvement({.business = business, .involved = person, .type = 1});
    const long number = AddInvolvement({business, person, kStart, kJune, 4});
    EXPECT_EQ(Broker::GetDirectorCollection(business)->GetNumberOfItems(), 1u);

    // Until the event, the collection still has one director. The event refills the same object,
    // so the pointer taken earlier sees both.
    Broker::Event(Broker::EVENT_CLIENT_DETAILS_CHANGED, business);
    ASSERT_EQ(directors->GetNumberOfItems(), 2u);
    const auto director = directors->GetDirectorByInvolvementNo(number);
    ASSERT_EQ(director, directors->GetItem(1));
    EXPECT_EQ(director->GetBusiness(), business);
    EXPECT_EQ(director->GetInvolved(), person);
    EXPECT_EQ(director->GetDateStarted(), kStart);
    EXPECT_EQ(director->GetDateEnded(), kJune);
    EXPECT_EQ(director->GetACOrder(), 4);
    EXPECT_FALSE(directors->GetItem(2) || directors->GetDirectorByInvolvementNo(1));

    AddInvolvement({business, person});
    // Clearing the postings also makes the held collection read its directors again, so the third
    // one appears.
    Broker::clearDirectorPostings(business);
    EXPECT_EQ(directors->GetNumberOfItems(), 3u);
}

TEST_F(DirectorsTest, ADayInOfficeCounts) {
    const struct {
        const char* name;
        Term term;
        bool active, cameOrWent;
    } cases[] = {
        {"no dates", {0}, true, false},
        {"left the day before", {kLongAgo, kStart - 1}, false, false},
        {"left on the first day", {kLongAgo, kStart}, true, true},
        {"throughout", {kLongAgo, kEnd + 1}, true, false},
        {"joined on the last day", {kEnd}, true, true},
        {"joined the day after", {kEnd + 1}, false, false},
    };
    for (const auto& c : cases) {
        const auto directors = Broker::GetDirectorCollection(AddBusinessWith({c.term}));
        // The vector starts with one empty entry to show that active directors are appended and
        // what it held is kept, so one match makes two.
        std::vector<counted_ptr<CDirector>> active(1);
        directors->GetActiveDirectorsCollection(active, kStart, kEnd);
        EXPECT_EQ(active.size(), c.active ? 2u : 1u) << c.name;
        EXPECT_EQ(directors->GetNumberOfActiveDirectorsInPeriod(kStart, kEnd), c.active) << c.name;
        EXPECT_EQ(directors->DirectorPresentInTaxYearButNotInAP(kStart, kEnd), c.cameOrWent) << c.name;
    }
}

TEST_F(DirectorsTest, ChangesBetweenSoleTradeAndPartnership) {
    constexpr long kUntouched = -1;
    const struct {
        const char* name;
        std::vector<Term> terms;
        bool soleTrader, partnership;
        long date;
    } cases[] = {
        {"one of two leaves", {{kLongAgo}, {kLongAgo, kEnd}}, true, false, kLargestLong},
        {"one of two leaves later", {{kLongAgo}, {kLongAgo, kEnd + 1}}, false, false, kLargestLong},
        {"two join", {{kLongAgo}, {kJune}, {kStart}}, false, true, kStart},
        {"the first to join leaves again", {{kLongAgo}, {kStart, kJune}, {kJune}}, false, true, kJune},
        {"three throughout", {{kLongAgo}, {kLongAgo}, {0}}, false, false, kLargestLong},
        {"only ever one", {{kJune}}, false, false, kUntouched},
    };
    const auto& changes = CSoletraderToFromPartnership::Instance();
    for (const auto& c : cases) {
        // With two directors, one leaving on the last day makes a sole trade; a day later does
        // not. The date of a partnership is the earliest joining among those who stay: 1 January
        // when two join, but 1 June when the January joiner has left again.
        const KOMA_INT_REF business = AddBusinessWith(c.terms);
        EXPECT_EQ(changes.HasBecomeSoleTrader(business, kStart, kEnd), c.soleTrader) << c.name;
        EXPECT_EQ(changes.HasBecomePartnership(business, kStart, kEnd), c.partnership) << c.name;
        // Reset for each row, because a business with only one director returns before the date is
        // written. In the other rows without a new partnership it is set to the largest long.
        long date = kUntouched;
        EXPECT_EQ(changes.GetDateWhenBecamePartnership(business, kStart, kEnd, date), c.partnership) << c.name;
        EXPECT_EQ(date, c.date) << c.name;
        EXPECT_FALSE(changes.HasBecomePartnership(business, 0, 0)) << c.name;
    }
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
