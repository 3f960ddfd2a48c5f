/*
 * Checks the CSV export and import of the asset register against each other and against text
 * written by hand. The fixture's tests pass CSV text to Import, check the collection it returns,
 * and read the error log and the unknown headers from the importer that the fixture keeps. An
 * import numbers its assets on from the stored register but stores nothing until EnsurePersisted;
 * the tests with a broken table and with two competing imports depend on that gap. The account
 * test needs no fixture, as it calls a static method.
 */
#include <taxation/assets/AssetImportExport.h>

#include <tests/assets/AssetFixture.h>

#include <limits>

namespace Dovu::BusinessRules::Taxation {
namespace {

class CsvTest : public AssetFixture {
protected:
    // Keeps the importer because its messages are read after the call. They describe the latest
    // import alone, so a test must check them before it calls Import again.
    counted_ptr<CAssetCollection> Import(const std::string& text) {
        importer = Broker::GetAssetImportExport();
        return importer->GetAssetCollectionFromCSV(client, start.day_number(), end.day_number(), text);
    }

    counted_ptr<CAssetImportExport> importer;
};

// The properties hold different values, so a column written out of place or read into the wrong
// property changes the text.
TEST_F(CsvTest, WritesTheFixedFormatAndReadsItBack) {
    const auto asset = NewAsset(kPlant, 1, Date(1, 6, 2022));
    asset->SetDesc1("12\" lathe,");
    asset->SetDesc2("blue");
    asset->SetPrice(1'234'567.89);
    asset->SetNet_book_value(1'000'000);
    asset->SetDate_start(Date(2, 6, 2022));
    asset->SetSupplier("S");
    // Small enough that default formatting would give 1e-05, where the export must write 0.00001.
    asset->SetIns_value(0.00001);
    asset->SetInsurance_co("I");
    asset->SetResidual_value(-5.5);
    asset->SetPl_ac({81, 2});
    asset->SetPolicy_index(3);
    asset->SetDisposal_date(Date(3, 6, 2022));
    asset->SetDate_end(Date(4, 6, 2022));
    asset->SetDisposal_value(7);
    asset->SetPurchaser("P");
    asset->SetLoss_on_disp({92, 4});
    Register()->Add(asset);

    const std::string header =
        "Asset Group,Asset Description,Purchase Price,Initial Net Book Value,Date of Purchase,Depreciation Start Date,"
        "Supplier,Insurance Value,Insurance Company,Residual Value,P/L Depreciation A/C,Depreciation Policy No.,"
        "Date of Disposal,Depreciation End Date,Proceeds of Disposals,Purchaser,Profit/Loss on Disposal A/C\n";
    // Starts at the closing quote of the description, because the two expected texts differ only
    // just before it. An account is written as code, backslash and sub-account, so {81, 2} becomes
    // 81\2.
    const std::string rest =
        "\", 1234567.89, 1000000, 01/06/2022, 02/06/2022, \"S\", 0.00001, \"I\", -5.5, 81\\2, 3, "
        "03/06/2022, 04/06/2022, 7, \"P\", 92\\4, \n";
    const std::string text = Register()->GetCSVExportString();
    EXPECT_EQ(text, header + "523, \"12\"\" lathe, blue" + rest);

    // The whole description is now in Desc1, so writing it again adds a space.
    EXPECT_EQ(Import(text)->GetCSVExportString(), header + "523, \"12\"\" lathe, blue " + rest);
    EXPECT_EQ(importer->GetErrorString() + importer->GetInvalidHeadersString(), "");
}

TEST_F(CsvTest, AwkwardTextsAndAmountsComeBackAsTheyWere) {
    // Quotes, commas and line breaks have to survive inside a quoted cell. The length 3 is given
    // because "a\0b" would otherwise end at its zero byte.
    const std::string texts[] = {
        "", " ", "\"", "\"\"", ",,", "a\", \"b", " \xA3 pad ", "\n", "a\r\n\r\n\"b\",\n", "a\r", {"a\0b", 3}};
    // 0.1 + 0.2 is 0.30000000000000004, which comes back equal only if 17 significant digits are
    // written.
    const double amounts[] = {0.1 + 0.2, -1e15, std::numeric_limits<double>::max(),
                              -std::numeric_limits<double>::denorm_min()};
    const auto assets = Register();
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        const auto asset = NewAsset(kPlant, 0, {});
        asset->SetDesc1(texts[i]);
        asset->SetDesc2(texts[i]);
        asset->SetPurchaser(texts[i]);
        // The amounts are used in turn: text 5 gets amount 5 % 4 = 1, which is -1e15.
        asset->SetDisposal_value(amounts[i % std::size(amounts)]);
        assets->Add(asset);
    }

    const auto imported = Import(assets->GetCSVExportString());
    EXPECT_EQ(importer->GetErrorString(), "");
    ASSERT_EQ(imported->GetNumberOfAssets(), assets->GetNumberOfAssets());
    for (long i = 0; i < assets->GetNumberOfAssets(); ++i) {
        EXPECT_EQ(imported->GetAsset(i)->GetDesc1(), texts[i] + ' ' + texts[i]);
        EXPECT_EQ(imported->GetAsset(i)->GetPurchaser(), texts[i]);
        EXPECT_EQ(imported->GetAsset(i)->GetDisposal_value(), assets->GetAsset(i)->GetDisposal_value());
    }
}

TEST_F(CsvTest, FindsColumnsByAnyOfTheirHeaders) {
    // Headers match whatever their case and the spaces around them, and the empty one is not
    // reported as unknown. The literal is split after \xA3 because the hex escape would otherwise
    // take in the digit 1.
    const auto asset = Import(
                           "Colour,Description, PRICE ,,asset description,Size\r\nred,no,\"\xA3"
                           "1,200.50\",,yes,\r\n")
                           ->GetAsset(0);
    // Two columns name the description, and the cell under "asset description" wins over the "no"
    // under "Description".
    EXPECT_EQ(asset->GetDesc1(), "yes");
    EXPECT_EQ(asset->GetPrice(), 1'200.5);
    // No column gives these values, so they are what the import sets by itself.
    EXPECT_EQ(asset->GetPolicy_index(), 1);
    EXPECT_EQ(asset->GetPool_type(), ' ');
    EXPECT_EQ(asset->GetCompanyType(), CompanyType::LimitedCompany);
    EXPECT_TRUE(asset->GetAssetWasImportedFromCSV());
    EXPECT_EQ(importer->GetInvalidHeadersString(), "Colour, Size");

    // A line of white space makes no asset, and with no other line below the headers the unknown
    // "Colour" is not reported.
    EXPECT_EQ(Import("Colour\n \r\n")->GetNumberOfAssets(), 0);
    EXPECT_EQ(importer->GetInvalidHeadersString(), "");
}

TEST_F(CsvTest, ABadCellIsLoggedAndTheRestIsKept) {
    const auto assets = Import(
        "Group,Purchase date,Description,Price\r\n"
        "523, 31.2.2022,Lathe, x 1\r\n"
        " \t\r\n"
        "523,1-Jun-22,Drill,inf\r\n"
        "x,2022_6_2,Saw,1e999\r\n"
        "\"523\",\"3,6,2022\",\"5\" vice\" ,+12kg\r\n"
        "523,,,\r\n");
    EXPECT_EQ(importer->GetErrorString(),
              "Error: Purchase Price, Line: 1. Value: x1\r\n"
              "Error: Date of Purchase, Line: 1. Value:  31.2.2022\r\n"
              "Error: Purchase Price, Line: 2. Value: inf\r\n"
              "Error: Purchase Price, Line: 3. Value: 1e999\r\n");
    // The group "x" becomes 0 without a message, and the line of empty cells still makes an asset,
    // 523/4. Numbers run on within each group, so the 0/1 in between does not disturb those of
    // 523.
    ASSERT_EQ(KeysOf(*assets), "523/1 523/2 0/1 523/3 523/4");
    EXPECT_EQ(assets->GetAsset(0)->GetDesc1(), "Lathe");
    // The day equals the index: 1-Jun-22, 2022_6_2 and the quoted 3,6,2022 are all read, day first
    // unless the year leads.
    for (const int i : {1, 2, 3}) EXPECT_EQ(assets->GetAsset(i)->GetPurchase_date(), Date(i, 6, 2022));
    EXPECT_EQ(assets->GetAsset(1)->GetPrice(), 0);
    EXPECT_EQ(assets->GetAsset(3)->GetDesc1(), "5\" vice");
    EXPECT_EQ(assets->GetAsset(3)->GetPrice(), 12);
}

// A properly quoted cell may run over several lines, so a quote that is never closed must not
// swallow the lines after it.
TEST_F(CsvTest, AnUnclosedQuoteEndsWithItsOwnLine) {
    const auto assets = Import(
        "Description,Price,Res Value\n"
        "\"Lathe,100,1\n"
        "\"Drill\",200,2\n"
        "Saw,\"300,3");
    EXPECT_EQ(importer->GetErrorString(),
              "Error: Asset Description, Line: 1. Value: \"Lathe,100,1\r\n"
              "Error: Purchase Price, Line: 3. Value: \"300,3\r\n");
    ASSERT_EQ(assets->GetNumberOfAssets(), 3);
    EXPECT_EQ(assets->GetAsset(0)->GetDesc1(), "Lathe,100,1");
    EXPECT_EQ(assets->GetAsset(1)->GetPrice(), 200);
    // An amount may hold commas, as 1,200.50 does, so "300,3 must not pass for 3003; it is logged
    // and the price stays 0.
    EXPECT_EQ(assets->GetAsset(2)->GetPrice(), 0);
}

TEST_F(CsvTest, NumbersOnFromTheStoredAssetsOrNotAtAll) {
    StoreAsset(kPlant, 4, start);
    const std::string text = "Group\n523\n525\n523\n";
    // Without the stored assets the next free number of a group is unknown, and numbering from 1
    // could meet a number already in use.
    BreakTable(kAssetTable);
    const auto unread = Import(text);
    EXPECT_EQ(unread->GetNumberOfAssets(), 0);
    EXPECT_NE(importer->GetErrorString(), "");
    EXPECT_THAT(TakeReports(), testing::SizeIs(1));
    // Its save would store none of the imported assets, so it is no success.
    EXPECT_FALSE(unread->EnsurePersisted());
    EXPECT_THAT(TakeReports(), testing::SizeIs(1));

    MendTable(kAssetTable);
    // The text is imported anew, now that the register can be read. Plant goes on from the stored
    // 4 to 5 and 6, while 525 has no assets and starts at 1.
    EXPECT_TRUE(Import(text)->EnsurePersisted());
    EXPECT_EQ(KeysOf(*Register()), "523/4 523/5 523/6 525/1");
}

TEST_F(CsvTest, AFileInUtf8IsTakenIntoWindows1252AndItsByteOrderMarkIsSkipped) {
    // A spreadsheet's file: the mark, then "Lathe £5 € Ł" and "£1,250". Ł is not in Windows-1252.
    const auto fromASpreadsheet = Import(
        "\xEF\xBB\xBF"
        "Asset Group,Asset Description,Purchase Price\r\n"
        "523,\"Lathe \xC2\xA3"
        "5 \xE2\x82\xAC \xC5\x81\",\"\xC2\xA3"
        "1,250\"\r\n");
    // Had the mark stayed in front of "Asset Group", that header would be listed here and the
    // group lost.
    EXPECT_EQ(importer->GetInvalidHeadersString(), "");
    EXPECT_EQ(importer->GetErrorString(), "");
    ASSERT_EQ(fromASpreadsheet->GetNumberOfAssets(), 1);
    EXPECT_EQ(fromASpreadsheet->GetAsset(0)->GetGroup(), kPlant);
    EXPECT_EQ(fromASpreadsheet->GetAsset(0)->GetDesc1(),
              "Lathe \xA3"
              "5 \x80 ?");
    EXPECT_EQ(fromASpreadsheet->GetAsset(0)->GetPrice(), 1'250);

    // Text that is no UTF-8 is Windows-1252 already, as the register's own export writes it.
    EXPECT_EQ(Import("Asset Group,Asset Description\n523,Caf\xE9 \xA3"
                     "5\n")
                  ->GetAsset(0)
                  ->GetDesc1(),
              "Caf\xE9 \xA3"
              "5");
}

// Read as Windows-1252, such a file's first line holds no header that names a column, and each of its lines
// would become a blank asset in group 0.
TEST_F(CsvTest, AFileWhoseFirstLineNamesNoColumnGivesNoAssetsAndSaysSo) {
    // Little-endian: the mark FF FE, then each character followed by a zero byte, which is right
    // for ASCII text only.
    const auto utf16 = [](std::string_view text) {
        std::string bytes = "\xFF\xFE";
        for (const char c : text) bytes.append({c, '\0'});
        return bytes;
    };
    const struct {
        const char* name;
        // A std::string, because some cases contain zero bytes, at which a plain C string would
        // end.
        std::string text;
    } cases[] = {
        {"UTF-16 with its byte-order mark", utf16("Group,Description\r\n523,Lathe\r\n523,Press\r\n")},
        {"binary junk", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\n\x01\x02", 18)},
        {"headers that name nothing", "Colour,Size\nred,large\n"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Import(row.text)->GetNumberOfAssets(), 0);
        EXPECT_EQ(importer->GetErrorString(), "Error: The first line names no column, so nothing was imported.\r\n");
    }
    // Belongs to the last case: the unknown headers are listed even when nothing is imported.
    EXPECT_EQ(importer->GetInvalidHeadersString(), "Colour, Size");
}

TEST_F(CsvTest, OfTwoImportsNumberedFromTheSameRegisterTheSecondIsRefusedAndNeverReplacesTheFirst) {
    // Both imports are numbered before either is saved, so the lathe and the press each become
    // 523/1.
    const auto lathe = Import("Group,Description\n523,Lathe\n");
    const auto press = Import("Group,Description\n526,Drill\n523,Press\n");
    EXPECT_TRUE(lathe->EnsurePersisted());
    EXPECT_FALSE(press->EnsurePersisted());
    EXPECT_THAT(TakeReports(), testing::ElementsAre(testing::Field(&ErrorReport::message,
                                                                   testing::HasSubstr("asset 523/1 of client 2/"))));
    // The drill, 526/1, clashed with nothing, yet it is missing too: a refused save stores none of
    // its assets.
    EXPECT_EQ(Sql("SELECT \"Group\", Asset_recno, Desc1 FROM FixedAsset_asset"), "523|1|Lathe");

    // The host numbers it again from the register as it now stands.
    press->GetAsset(1)->SetAssetNo(Register()->GetNextFreeAssetNumber(kPlant));
    EXPECT_TRUE(press->EnsurePersisted());
    EXPECT_EQ(Sql("SELECT \"Group\", Asset_recno, Desc1 FROM FixedAsset_asset"),
              "523|1|Lathe\n523|2|Press\n526|1|Drill");
}

TEST(AccountTextTest, ReadsACodeAndASubAccount) {
    // Text after the numbers is ignored. Without a leading code the sub-account is dropped as
    // well, so "/2" gives {0, 0}, whereas a code too large to hold becomes 0 and keeps its
    // sub-account.
    const std::pair<const char*, DOVU_ACCOUNT> cases[] = {
        {"81/2 - Plant/3", {81, 2}}, {" 81\\ 2", {81, 2}}, {"81", {81, 0}}, {"/2", {}}, {"Plant", {}},
        {"99999999999/2", {0, 2}},
    };
    for (const auto& [text, expected] : cases) {
        // Starts at {7, 7} to show that unreadable text clears the account and does not leave it
        // as it was.
        DOVU_ACCOUNT account{7, 7};
        CAssetImportExport::String2Account(text, &account);
        EXPECT_EQ(account, expected) << text;
    }
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
