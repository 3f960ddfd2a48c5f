/*
 * Adds a trade to a client's collection, asks the broker for the collection anew and expects the
 * trade there, which holds only while each request for the client reaches the same collection.
 */
#include <taxation/client/MultipleTrades.h>

#include <tests/support/Fixture.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

using MultipleTradesTest = TaxationTest;

TEST_F(MultipleTradesTest, TheBrokerKeepsWhatTheHostAdds) {
    const KOMA_INT_REF client = AddBusiness({});
    Broker::GetMultipleTradesCollection(client)->Add(
        CBrokerMultipleTrade::Create(client, 4, "T4", "Farming", Date(1, 1, 2020), Date(30, 6, 2023)));
    // An empty argument adds nothing: the count below is 1, not 2.
    Broker::GetMultipleTradesCollection(client)->Add({});

    const auto trades = Broker::GetMultipleTradesCollection(client);
    ASSERT_EQ(trades->GetNumberOfMultipleTrades(), 1);
    const auto trade = trades->GetMultipleTrade(0);
    EXPECT_EQ(trade->GetMultipleTradeId(), 4);
    EXPECT_EQ(trade->GetName(), "Farming");
    EXPECT_EQ(trade->GetEndDate(), Date(30, 6, 2023));
    // Indexes just outside the range give an empty result.
    EXPECT_FALSE(trades->GetMultipleTrade(1) || trades->GetMultipleTrade(-1));

    trades->Clear();
    EXPECT_EQ(trades->GetNumberOfMultipleTrades(), 0);
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
