/*
 * Checks how account settings are chosen for a client: flags by legal form, account lists by how
 * specific a mapping is, and settings by client. The tests write records straight to the store and
 * read them back through Broker or the objects themselves. An object already read must be told to
 * read again before it sees a new record.
 */
#include <taxation/client/ChartMappings.h>

#include <tests/support/RoundTrip.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

using ChartMappingsTest = TaxationTest;

std::string Text(const unsigned char* accounts) {
    return accounts ? reinterpret_cast<const char*>(accounts) : "(none)";
}

TEST_F(ChartMappingsTest, EachLegalFormHasItsOwnAccountFlags) {
    CAccountChart_accountDAO account;
    account.SetChartName("LTD1");
    account.SetKey1(400);
    account.SetAcc_prop_ltd_co(1);
    account.SetAcc_prop_partner(2);
    account.SetAcc_prop_sole_tr(3);
    account.SetAcc_prop_other(4);
    account.SetAcc_prop_llp(7);
    account.SetAcc_prop_ltd_char(8);
    account.SetAcc_prop_uninc_char(9);
    ASSERT_TRUE(account.Update());

    // Each column was given the number of the client type that should read it, so a flag from the
    // wrong column shows at once. Types 0 and 5 have no column of their own and use the sole
    // trader's, hence 3.
    const struct {
        long clientType, flags;
        bool valid;
    } cases[] = {{0, 3, true}, {1, 1, false}, {2, 2, true},  {3, 3, true}, {4, 4, false},
                 {5, 3, true}, {7, 7, true},  {8, 8, false}, {9, 9, false}};
    for (const auto& c : cases) {
        const auto flag = Broker::GetAccountFlag("LTD1", c.clientType, 400);
        EXPECT_EQ(flag->GetAccountFlag(), c.flags) << c.clientType;
        EXPECT_EQ(flag->IsValidAccount(), c.valid) << c.clientType;
    }
    EXPECT_FALSE(Broker::GetAccountFlag("LTD2", 2, 400)->IsPopulated());
    EXPECT_FALSE(Broker::GetAccountFlag("LTD1", 2, 401)->IsValidAccount());
}

TEST_F(ChartMappingsTest, TheMostParticularMappingWins) {
    // The mapping is for business 12, and its chart matches the stored "PART" by the first four
    // characters.
    const auto mapping = Broker::GetAccounts(2024, "PART and more", 12, 3, 29);
    EXPECT_FALSE(mapping->IsPopulated());

    const struct {
        bool userMode;
        long business;
        const char *added, *expected;
    } steps[] = {
        {true, 13, "another business's", "(none)"},
        {false, 0, "built-in", "built-in"},
        {true, 0, "the user's", "the user's"},
        {true, 12, "its own", "its own"},
    };
    // Records pile up from one step to the next, so the order must run from the least particular
    // to the most. Business 13's record is never picked, and each later one beats those before it:
    // built-in, then the user's for every business, then business 12's own.
    for (const auto& step : steps) {
        CTradesAccountMapping_partnerDAO record;
        record.SetChart("PART");
        record.SetYear(2024);
        record.SetSection(3);
        record.SetBox(29);
        record.SetIsUserMode(step.userMode);
        record.SetBus_recno(step.business);
        record.SetAccounts(step.added);
        ASSERT_TRUE(record.Update());
        mapping->EnsurePopulated(true);
        EXPECT_EQ(Text(mapping->GetAccountsList()), step.expected);
    }
}

TEST_F(ChartMappingsTest, AMappingOwnsItsList) {
    const auto mapping = CTradesAccountMapping_partner::Create(2024, "PART", 0, 1, 1);
    unsigned char accounts[] = "100-199";
    mapping->SetAccountsList(accounts);
    accounts[0] = '9';
    // The list is handed its own pointer, so the setter must copy the text before it frees the old
    // buffer. The change to `accounts` above shows that the caller's buffer is not kept either.
    mapping->SetAccountsList(mapping->GetAccountsList());
    EXPECT_EQ(Text(mapping->GetAccountsList()), "100-199");
    mapping->SetAccountsList(nullptr);
    EXPECT_EQ(mapping->GetAccountsList(), nullptr);
}

TEST_F(ChartMappingsTest, SettingsAreStoredForEachClient) {
    const KOMA_INT_REF client = AddBusiness({});
    // The function makes a fresh object on each call, so values can be read back by one that did
    // not write them. The check below relies on the record this leaves behind.
    ExpectRoundTrip([&] { return CTaxClientMappingSettings::Create(client); },
                    EACH_FIELD(CLIENT_MAPPING_SETTINGS_FIELDS));
    EXPECT_TRUE(Broker::GetClientMappingSettingsData(client)->GetCopiedDataFromBaseChart());
    EXPECT_FALSE(Broker::GetClientMappingSettingsData(AddBusiness({}))->IsPopulated());
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
