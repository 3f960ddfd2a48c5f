/*
 * Checks how a business is put together from several stored records, and when a change to the
 * store or to a copy becomes visible. Broker keeps a cached business for each client and hands out
 * separate copies for editing. The tests change records directly, then force a reread, restart or
 * send an event, since a cached object does not notice the change itself. Residence is the
 * exception, being read on each request.
 */
#include <taxation/client/Business.h>

#include <tests/support/RoundTrip.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

class BusinessTest : public TaxationTest {
protected:
    const KOMA_INT_REF client =
        AddBusiness({.name = "Ash Ltd", .base = 3, .tradeBegun = Day(1, 3, 2020), .tradeEnded = Day(30, 6, 2024)});

    // Writes over any earlier reference for the client. A failed assertion here leaves only this
    // helper, so the calling test would carry on.
    void StoreTaxReference(const std::string& reference) {
        CBusinessInfo_business_taxDAO record;
        record.SetBus_recno(client.InternalId());
        record.SetTax_ref(reference);
        ASSERT_TRUE(record.Update());
    }
};

TEST_F(BusinessTest, GathersWhicheverRecordsThereAre) {
    const auto business = Broker::GetBusiness(client);
    EXPECT_TRUE(business->IsPopulated());
    EXPECT_EQ(business->GetShortName(), "Ash Ltd");
    EXPECT_EQ(business->GetBusinessType(), CompanyType::LimitedCompany);
    EXPECT_EQ(business->GetBusinessBase(), 3);
    EXPECT_EQ(business->GetDateTradeBegun(), Day(1, 3, 2020));
    EXPECT_EQ(business->GetDateTradeEnded(), Day(30, 6, 2024));

    CBusinessInfo_full_namesDAO names;
    names.SetBus_recno(client.InternalId());
    FillDistinct(names, EACH_FIELD(BUSINESS_FULL_NAMES_COLUMNS));
    ASSERT_TRUE(names.Update());
    StoreTaxReference("1234567890");
    ASSERT_TRUE(business->EnsurePopulated(true));
    ExpectDistinct(*business->Clone(), EACH_FIELD(BUSINESS_FULL_NAMES_COLUMNS));
    EXPECT_EQ(business->Clone()->GetTax_ref(), "1234567890");

    // Once the record is gone, a reread must blank its fields; otherwise the names read earlier
    // would linger in the object.
    ASSERT_TRUE(names.Delete() && business->EnsurePopulated(true));
    EXPECT_EQ(business->GetFull_bus_name1(), "");
}

TEST_F(BusinessTest, OnlyACapitalTMakesATrade) {
    const std::pair<std::string, CBusiness::TradeOrProfession> cases[] = {
        {"T", CBusiness::TRADE}, {"PT", CBusiness::TRADE}, {"t", CBusiness::PROFESSION}, {"", CBusiness::PROFESSION}};
    for (const auto& [text, expected] : cases) {
        Sql("UPDATE BusinessBase SET Trade_or_prof = '" + text + "'");
        // The restart discards the cached business, which would otherwise keep the previous row's
        // value. Any capital T is enough, so "PT" is a trade, while "t" and an empty text count as
        // a profession.
        Restart();
        EXPECT_EQ(Broker::GetBusinessCopy(client)->GetTradeOrProfession(), expected) << text;
    }
}

TEST_F(BusinessTest, AnUpdateChangesOnlyTheCachedBusiness) {
    EXPECT_FALSE(Broker::UpdateBusiness(client, CBusiness::Create(client))) << "not cached yet";

    const auto copy = Broker::GetBusinessCopy(client);
    EXPECT_FALSE(copy->IsPopulated());
    copy->SetShortName("Birch Ltd");
    // A null business and one that belongs to another client are both turned down, and the cached
    // name stays as it was.
    EXPECT_FALSE(Broker::UpdateBusiness(client, {}));
    EXPECT_FALSE(Broker::UpdateBusiness(client, Broker::GetBusinessCopy(AddBusiness({}))));
    EXPECT_EQ(Broker::GetBusiness(client)->GetShortName(), "Ash Ltd");

    EXPECT_TRUE(Broker::UpdateBusiness(client, copy));
    EXPECT_EQ(Broker::GetBusiness(client)->GetShortName(), "Birch Ltd");
    // The update reached only the cache, so after a restart the stored name is back.
    Restart();
    EXPECT_EQ(Broker::GetBusiness(client)->GetShortName(), "Ash Ltd");
}

TEST_F(BusinessTest, ReferencesAreReadOnlyAndDroppedWhenDetailsChange) {
    EXPECT_FALSE(Broker::GetBusinessInfo(client)->IsPopulated());
    StoreTaxReference("first");
    const auto info = Broker::GetBusinessInfo(client);
    EXPECT_EQ(info->GetTax_ref(), "first");
    EXPECT_TRUE(info->Clone()->IsPopulated());

    StoreTaxReference("second");
    // Persisting reports success but writes nothing. `info` still holds "first" at this point, yet
    // the store's "second" is what comes back after the event. The event drops the cached object
    // without refilling it, so the old pointer keeps its old value.
    EXPECT_TRUE(info->EnsurePersisted());
    Broker::Event(Broker::EVENT_CLIENT_DETAILS_CHANGED, client);
    EXPECT_EQ(Broker::GetBusinessInfo(client)->GetTax_ref(), "second");
    EXPECT_EQ(info->GetTax_ref(), "first");
}

TEST_F(BusinessTest, ResidenceIsReadAfreshEachTime) {
    EXPECT_TRUE(Broker::GetBusinessType(client)->IsNonResident());
    Sql("UPDATE BusinessBase SET Bus_base = 1, Bus_type = 7");
    EXPECT_FALSE(Broker::GetBusinessType(client)->IsNonResident());
    EXPECT_EQ(Broker::GetBusinessType(client)->GetCompanyType(), CompanyType::LimitedLiabilityPartnership);
    // A person has no business record, and gets a type of 0 instead of a null pointer.
    EXPECT_EQ(Broker::GetBusinessType(AddPerson({}))->GetCompanyType(), 0);
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
