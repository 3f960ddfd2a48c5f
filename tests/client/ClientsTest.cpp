/*
 * Checks the list of all clients and the filtered lists made from it. A practice with every kind
 * of client is built first, and each filter is compared with the exact internal numbers it should
 * return, in order. Other tests cover when the cached list picks up new clients, what one
 * unreadable record does to it, and how chart names are shortened to identifiers.
 */
#include <taxation/client/Clients.h>
#include <taxation/platform/Postings.h>

#include <tests/support/Fixture.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

using ClientsTest = TaxationTest;
using Clients = counted_ptr<CClientCollection>;

std::vector<long> Ids(const Clients& clients) {
    std::vector<long> ids;
    for (const auto& client : *clients) ids.push_back(client->GetInternalID());
    return ids;
}

TEST_F(ClientsTest, FiltersAMixedPractice) {
    const auto add = [](short type, short base) {
        return AddBusiness({.companyType = type, .base = base}).InternalId();
    };
    // Clients of different kinds are added in turn, so a filter must keep the order of creation
    // and cannot pass by taking a neighbouring run. Bases 2, 3 and 4 are the non-resident ones
    // here; 0, 1 and 5 are resident, as are the person and the trust.
    const long person = AddPerson({}).InternalId();
    const long company = add(CompanyType::LimitedCompany, 1);
    const long foreignCompany = add(CompanyType::LimitedCompany, 3);
    const long firm = add(CompanyType::Partnership, 0);
    const long trust = AddTrust("Elm Trust").InternalId();
    const long trader = add(CompanyType::SoleTrade, 5);
    const long foreignLlp = add(CompanyType::LimitedLiabilityPartnership, 2);
    const long charity = add(CompanyType::LimitedCharity, 0);
    const long foreignCharity = add(CompanyType::UnincorporatedCharity, 4);

    const Clients all = Broker::GetClientCollection();
    const struct {
        const char* name;
        Clients clients;
        std::vector<long> expected;
    } cases[] = {
        {"persons", all->GetPersonalTaxClients(), {person}},
        {"trusts", all->GetTrustTaxClients(), {trust}},
        {"businesses",
         all->GetBusinessTaxClients(),
         {company, foreignCompany, firm, trader, foreignLlp, charity, foreignCharity}},
        {"companies", all->GetLtdCoClients(), {company, foreignCompany}},
        {"partnerships", all->GetPartnershipClients(), {firm}},
        {"sole trades", all->GetSoleTradeClients(), {trader}},
        {"LLPs", all->GetLLPClients(), {foreignLlp}},
        {"charities", all->GetCharities(), {charity, foreignCharity}},
        {"partnerships and LLPs", all->GetPartnershipAndLLPClients(), {firm, foreignLlp}},
        {"and sole trades", all->GetPartnershipLLPAndSoleTradeClients(), {firm, trader, foreignLlp}},
        {"non-resident", all->GetNonResidentClients(), {foreignCompany, foreignLlp, foreignCharity}},
        {"resident", all->GetUKResidentClients(), {person, company, firm, trust, trader, charity}},
        {"one sub-type", all->GetClientCollectionBySubType(8), {charity}},
        {"a repeated base", all->GetClientCollectionByBusBase({5, 1, 5}), {company, trader, trader}},
    };
    // For the bases {5, 1, 5} the list is walked client by client, and each client is added once
    // for every match. The trader, on base 5, therefore appears twice but after the company,
    // although 5 is asked for first.
    for (const auto& c : cases) EXPECT_EQ(Ids(c.clients), c.expected) << c.name;

    EXPECT_EQ(all->GetNumberOfClientsOfType(ClientKind::Business), 7);
    // Filtered lists share the client objects with the full list; they do not copy them. The
    // trader was the sixth client added, so it is at index 5.
    EXPECT_EQ(all->GetSoleTradeClients()->GetClient(0), all->GetClient(5));
    EXPECT_TRUE(all->GetClient(5)->IsSoleTrade());
    EXPECT_EQ(all->GetClient(5)->GetVisibleID(), "6");
    // An index outside the nine clients, on either side, gives null.
    EXPECT_FALSE(all->GetClient(-1) || all->GetClient(9));
}

TEST_F(ClientsTest, ANewClientIsInEveryCollectionPopulatedAfterwards) {
    const Clients cached = Broker::GetClientCollection();
    const KOMA_INT_REF client = AddBusiness({});
    EXPECT_EQ(Broker::GetClientCollection()->GetNumberOfClients(), 0);

    // Asking Broker again only returns the cached, empty list. A forced reread fills that same
    // object.
    ASSERT_TRUE(cached->EnsurePopulated(true));
    EXPECT_THAT(Ids(cached), testing::ElementsAre(client.InternalId()));
}

TEST_F(ClientsTest, AnUnreadableBusinessFailsTheList) {
    AddBusiness({});
    BreakTable("BusinessBase");
    // One business that cannot be read leaves the whole list unpopulated, so a partial list is
    // never mistaken for a full one. The failed list is not kept, and the next request after
    // mending succeeds.
    EXPECT_FALSE(Broker::GetClientCollection()->IsPopulated());
    EXPECT_THAT(TakeReports(), testing::SizeIs(1));

    MendTable("BusinessBase");
    EXPECT_EQ(Broker::GetClientCollection()->GetLtdCoClients()->GetNumberOfClients(), 1);
}

TEST_F(ClientsTest, Charts) {
    const struct {
        std::string chart;
        bool valid;
        std::optional<std::string> id;
    } cases[] = {{"LTD2", true, "LTD2"},
                 {"", false, std::nullopt},
                 {"ABC", false, "ABC"},
                 {"LTD2", true, "LTD2"},
                 {"ABCDE", false, "ABCD"}};
    // The identifier is the chart name cut to four characters, so "ABCDE" is stored as "ABCD", and
    // an empty name stores none at all. The full name is kept beside it. "LTD2" occurs twice so
    // that the final check can show the list of charts sorted and without duplicates.
    for (const auto& c : cases) {
        const KOMA_INT_REF client = AddBusiness({.chart = c.chart});
        const auto chart = Broker::GetClientChart(client);
        EXPECT_TRUE(chart->IsPopulated());
        EXPECT_EQ(chart->GetChart(), c.chart);
        EXPECT_EQ(chart->IsValidChartID(), c.valid) << c.chart;
        EXPECT_EQ(ChartIdOf(client.InternalId()), c.id);
    }
    EXPECT_THAT(Broker::GetClientCollection()->GetCharts(), testing::ElementsAre("", "ABC", "ABCDE", "LTD2"));
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
