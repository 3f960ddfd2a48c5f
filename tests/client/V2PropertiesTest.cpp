/*
 * Checks which entry supplies the properties word of an account: the client's own, the one for all
 * clients or the chart's. Entries are added through the fixture or put straight into the record
 * files, and `Word` then asks the broker for the result. The record files are rows of the database
 * and not files on disk, which the last two tests rely on.
 */
#include <taxation/client/V2Properties.h>
#include <taxation/platform/RecordFile.h>

#include <tests/support/Fixture.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

using std::int32_t;
using enum PropertyLevel;

class V2PropertiesTest : public TaxationTest {
protected:
    const KOMA_INT_REF client = AddBusiness({});

    // Gives no value where no entry was found, which differs from a found entry of 0. Finding
    // nothing is no failure: the object must be populated either way.
    std::optional<long> Word(const std::string& chart, DOVU_ACCOUNT account) const {
        const auto properties = Broker::GetV2Properties(chart, client, account);
        EXPECT_TRUE(properties->IsPopulated());
        if (properties->GetFoundV2Properties()) return properties->GetV2Properties();
        EXPECT_EQ(properties->GetV2Properties(), 0);
        return std::nullopt;
    }
};

TEST_F(V2PropertiesTest, OrderOfPrecedence) {
    const struct {
        const char* name;
        std::vector<std::pair<PropertyLevel, long>> entries;
        // A client's 0 goes on to the chart and passes over the default: 0, 6 and 7 give 7, not 6.
        // A client's -1 with no chart entry gives a found 0, again not the 6.
        std::optional<long> word;
    } cases[] = {
        {"the client's own", {{Client, 5}, {AllClients, 6}, {Chart, 7}}, 5},
        {"a client's 0 defers to the chart", {{Client, 0}, {AllClients, 6}, {Chart, 7}}, 7},
        {"a negative word with no chart entry", {{Client, -1}, {AllClients, 6}}, 0},
        {"the practice's default", {{AllClients, 6}, {Chart, 7}}, 6},
        {"even a default of 0", {{AllClients, 0}, {Chart, 7}}, 0},
        {"the chart's, as last set", {{Chart, 8}, {Chart, 7}}, 7},
        {"no entry", {}, std::nullopt},
    };
    const KOMA_INT_REF another = AddBusiness({});
    DOVU_ACCOUNT account;
    for (const auto& c : cases) {
        // A fresh code for each case keeps the entries of earlier cases out of its lookups.
        ++account.code;
        for (const int32_t subAccount : {0, 2}) {
            account.subAccount = subAccount;
            // The same account has a 99 for another client, which must not show up in any result.
            ASSERT_TRUE(AddAccountProperty({"LTD1", account, 99, Client, another}));
            for (const auto& [level, word] : c.entries)
                ASSERT_TRUE(AddAccountProperty({"LTD1", account, word, level, client}));
            EXPECT_EQ(Word("LTD1", account), c.word) << c.name;
        }
        // Sub-account 1 has no entry and must not borrow one from 0 or 2.
        EXPECT_EQ(Word("LTD1", {account.code, 1}), std::nullopt) << c.name;
    }
}

TEST_F(V2PropertiesTest, ReadsEntriesThatAHostWroteToTheFiles) {
    RecordFile chartFile({"vokaLTD1.nql", 1036, 12}, "test", RecordFile::IfMissing::Create);
    RecordFile clientFile({"voksLTD1.nql", 1040, 16}, "test", RecordFile::IfMissing::Create);
    // The casts make each part of a key 32 bits wide: three parts make 12 bytes for the chart
    // file, four make 16 for the client file.
    const auto put = [](RecordFile& file, int32_t field, int32_t word, auto... key) {
        const FieldEntry fields[] = {{field, 4, kNumberField, &word}, kEndOfFields};
        file.SetKey(static_cast<int32_t>(key)...);
        EXPECT_TRUE(file.Put(fields));
    };
    // Keys end with the account code and sub-account; the client file has the client's number
    // before them, or 0 for an entry not tied to one client. The first part varies with the
    // sub-account as well: 2 and 3 for the chart, 6 and 7 under client 0.
    put(clientFile, 505, 11, 1, client.InternalId(), 100, 0);
    put(chartFile, 1034, 12, 2, 200, 0);
    put(chartFile, 1034, 13, 3, 200, 1);
    put(clientFile, 505, 16, 6, 0, 300, 0);
    put(clientFile, 505, 17, 7, 0, 300, 1);

    EXPECT_EQ(Word("LTD1", {100, 0}), 11);
    EXPECT_EQ(Word("LTD1", {200, 0}), 12);
    EXPECT_EQ(Word("LTD1", {200, 1}), 13);
    EXPECT_EQ(Word("LTD1", {300, 0}), 16);
    EXPECT_EQ(Word("LTD1", {300, 1}), 17);
}

TEST_F(V2PropertiesTest, TheClientFileIsCreatedOnce) {
    EXPECT_EQ(Word("LTD1", {100, 0}), std::nullopt);
    EXPECT_EQ(Sql("SELECT Name FROM RecordFile"), "voksltd1.nql");

    // With writes refused, a second read of the same chart still succeeds, so it does not try to
    // create the file again. Another chart needs a file of its own and fails.
    RefuseWrites("RecordFile");
    EXPECT_EQ(Word("LTD1", {200, 0}), std::nullopt);

    EXPECT_FALSE(Broker::GetV2Properties("LTD2", client, {100, 0})->IsPopulated());
    EXPECT_THAT(TakeReports(), testing::SizeIs(1));
}

TEST_F(V2PropertiesTest, AChartTextNeverBecomesAPath) {
    for (const std::string chart : {"../x", "/../../x"}) {
        EXPECT_EQ(Word(chart, {1, 0}), std::nullopt);
        ASSERT_TRUE(AddAccountProperty({chart, {2, 0}, 5}));
        EXPECT_EQ(Word(chart, {2, 0}), 5);
    }
    for (const auto& entry : std::filesystem::directory_iterator(DataDirectory())) {
        EXPECT_THAT(entry.path().filename().string(), testing::StartsWith("taxation.db"));
    }
    // Put between "voks" and ".nql", the text "/../../x" would make a path that resolves to x.nql
    // in the parent directory.
    EXPECT_FALSE(std::filesystem::exists(DataDirectory().parent_path() / "x.nql"));
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
