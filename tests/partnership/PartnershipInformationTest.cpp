#include <taxation/client/Directors.h>
#include <taxation/partnership/PartnershipInformation.h>

#include <tests/support/Fixture.h>

#include <iterator>

namespace Dovu::BusinessRules::Taxation {
namespace {

class PartnershipInformationTest : public TaxationTest {
protected:
    static auto In2010(const KOMA_INT_REF& business) {
        return Broker::GetPartnershipInformation(business, Day(1, 1, 2010), Day(31, 12, 2010));
    }
};

TEST_F(PartnershipInformationTest, APartnershipNeedsTwoPartnersOnTheSameDay) {
    constexpr long kLongAgo = Day(1, 1, 2000);
    const struct {
        const char* name;
        std::vector<Term> partners;
        bool soleTrade;
    } cases[] = {
        {"nobody", {}, true},
        {"one partner", {{kLongAgo, 0}}, true},
        {"two throughout", {{kLongAgo, 0}, {0, 0}}, false},
        {"one follows the other", {{kLongAgo, Day(30, 6, 2010)}, {Day(1, 7, 2010), 0}}, true},
        {"they share a day", {{Day(30, 6, 2010), 0}, {kLongAgo, Day(30, 6, 2010)}}, false},
        {"left the day before", {{kLongAgo, Day(31, 12, 2009)}, {kLongAgo, 0}}, true},
        {"left on the first day", {{kLongAgo, Day(1, 1, 2010)}, {kLongAgo, 0}}, false},
        {"joins the day after", {{Day(1, 1, 2011), 0}, {kLongAgo, 0}}, true},
        {"joins on the last day", {{Day(1, 1, 2011), 0}, {kLongAgo, 0}, {Day(31, 12, 2010), 0}}, false},
    };
    // All are entered first, so that each walk has another business's partners to stop at.
    std::vector<KOMA_INT_REF> businesses;
    for (const auto& c : cases) businesses.push_back(AddBusinessWith(c.partners, CompanyType::Partnership));
    for (std::size_t i = 0; i < businesses.size(); ++i) {
        EXPECT_EQ(In2010(businesses[i])->GetIsSoleTrade(), cases[i].soleTrade) << cases[i].name;
    }
}

TEST_F(PartnershipInformationTest, OtherClientsAreWhatTheyAreRecordedAs) {
    const auto soleTrade = AddBusinessWith({{0, 0}, {0, 0}}, CompanyType::SoleTrade);
    EXPECT_TRUE(In2010(soleTrade)->GetIsSoleTrade());
    EXPECT_FALSE(In2010({ClientKind::Person, soleTrade.InternalId()})->GetIsSoleTrade());
    EXPECT_FALSE(In2010(AddBusinessWith({}, CompanyType::LimitedLiabilityPartnership))->GetIsSoleTrade());
    EXPECT_FALSE(In2010({ClientKind::Business, 999})->GetIsSoleTrade());
}

TEST_F(PartnershipInformationTest, ItSeesTheSamePartnersAsTheDirectorCollection) {
    const auto business = AddBusinessWith({{0, 0}}, CompanyType::Partnership);
    AddInvolvement({.business = business, .involved = AddPerson({}), .type = kDirectorOrPartner + 1});
    EXPECT_TRUE(In2010(business)->GetIsSoleTrade());

    AddInvolvement({.business = business, .involved = AddPerson({})});
    ASSERT_TRUE(In2010(business)->EnsurePopulated(true));
    EXPECT_FALSE(In2010(business)->GetIsSoleTrade());
    const auto partners = Broker::GetDirectorCollection(business);
    EXPECT_EQ(std::distance(partners->begin(), partners->end()), 2);
}

TEST_F(PartnershipInformationTest, UnreadablePartnersDoNotMakeASoleTrade) {
    const auto business = AddBusinessWith({{0, 0}, {0, 0}}, CompanyType::Partnership);
    BreakTable("Involvements_Default");
    const auto information = In2010(business);
    EXPECT_FALSE(information->IsPopulated());
    EXPECT_FALSE(information->GetIsSoleTrade());
    EXPECT_THAT(TakeReports(), testing::SizeIs(1));
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
