/*
 * Stores the name lines of one business, has the broker read them and checks which name comes out,
 * with what prefix, and what a save writes back. The broker keeps one name object for the client
 * and reads it again in place on an event, so each call of `Named` also changes what earlier
 * handles show. The later tests alter the table directly with SQL, which the object does not
 * notice until such an event.
 */
#include <taxation/client/Name.h>

#include <tests/support/Fixture.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

using Lines = std::array<std::string, 3>;

class NameTest : public TaxationTest {
protected:
    const KOMA_INT_REF client = AddBusiness({.name = "Short"});

    /// Stores the names, and has the broker read them.
    counted_ptr<CName> Named(const Lines& full, const Lines& trading, short nameToUse, short prefix = 0) {
        CBusinessInfo_full_namesDAO names;
        names.SetBus_recno(client.InternalId());
        names.SetFull_bus_name1(full[0]);
        names.SetFull_bus_name2(full[1]);
        names.SetFull_bus_name3(full[2]);
        names.SetFull_trade_name1(trading[0]);
        names.SetFull_trade_name2(trading[1]);
        names.SetFull_trade_name3(trading[2]);
        names.SetNameToUse(nameToUse);
        names.SetFull_ap_prefix(prefix);
        EXPECT_TRUE(names.Update());
        // Without the event the broker would hand out the name as it was last read.
        Broker::Event(Broker::EVENT_CLIENT_DETAILS_CHANGED, client);
        return Broker::GetName(client);
    }

    // Gives the columns joined by a bar, such as "3|Renamed", and an empty string once the row is
    // deleted.
    std::string Stored() { return Sql("SELECT NameToUse, Full_bus_name1 FROM BusinessInfo_full_names"); }
};

TEST_F(NameTest, ChoosesAmongTheNamesOfABusiness) {
    const struct {
        const char* rule;
        Lines full, trading;
        short nameToUse;
        // `name` ignores the choice; `preferred` follows it and falls back on the short name;
        // `selected` follows it without a fallback. So {"A"} with the trading lines {"", "Y"} and
        // choice 3 gives "A", "Short" and "".
        const char *name, *preferred, *selected;
    } cases[] = {
        {"full name", {"A", "B", "C"}, {"X"}, 1, "A B C", "A B C", "A B C"},
        {"an empty line ends the name", {"A", "", "C"}, {}, 1, "A", "A", "A"},
        {"no first line", {"", "B"}, {"X"}, 1, "Short", "Short", ""},
        {"short name", {"A"}, {"X"}, 2, "A", "Short", "Short"},
        {"trading name", {"A"}, {"X", "Y"}, 3, "A", "X Y", "X Y"},
        {"no trading name", {"A"}, {"", "Y"}, 3, "A", "Short", ""},
    };
    for (const auto& c : cases) {
        const auto name = Named(c.full, c.trading, c.nameToUse);
        EXPECT_EQ(name->GetName(), c.name) << c.rule;
        EXPECT_EQ(name->GetPreferredName(), c.preferred) << c.rule;
        EXPECT_EQ(name->GetSelectedName(), c.selected) << c.rule;
    }
}

TEST_F(NameTest, OnlyTheWholeTradingNameTakesThePrefix) {
    const auto trading = [&](const Lines& lines, short prefix, int line) {
        return Named({}, lines, 3, prefix)->GetBusinessName()->GetTradingName(line, true);
    };
    EXPECT_EQ(trading({"X", "Y"}, 0, 0), "Trading As X Y");
    EXPECT_EQ(trading({"X", "Y"}, 1, 0), "T/A X Y");
    EXPECT_EQ(trading({"X", "Y"}, 9, 0), "X Y");
    EXPECT_EQ(trading({"X", "", "Z"}, 1, 3), "Z");
    // With no first line there is no trading name, and so no prefix standing alone either.
    EXPECT_EQ(trading({"", "Y"}, 1, 0), "");
    EXPECT_EQ(trading({"X"}, 1, 4) + trading({"X"}, 1, -1), "");
}

TEST_F(NameTest, NamesOtherKindsOfClient) {
    const auto person = Broker::GetName(AddPerson({"Dr", "A B", "Ann Beth", "Cole"}));
    EXPECT_EQ(person->GetFullName(), "Dr Ann Beth Cole");
    EXPECT_EQ(person->GetName(), "Dr A B Cole");
    EXPECT_EQ(person->GetBusinessName(), nullptr);
    EXPECT_EQ(Broker::GetName(AddPerson({.title = "Mr", .surname = "Dale"}))->GetShortName(), "Mr Dale");

    const auto trust = Broker::GetName(AddTrust("Elm Trust"));
    EXPECT_EQ(trust->GetPreferredName(), "Elm Trust");
    EXPECT_EQ(trust->GetSelectedName(), "");

    // The number is that of the stored business, but under another kind of client, so it must
    // match nobody.
    const auto nobody = Broker::GetName({3, client.InternalId()});
    nobody->SetDataChanged(true);
    EXPECT_EQ(nobody->GetName(), "");
    EXPECT_EQ(nobody->GetClient(), KOMA_INT_REF());
    EXPECT_FALSE(nobody->IsPopulated() || nobody->GetDataChanged() || nobody->EnsurePersisted());
}

TEST_F(NameTest, WritesBackOnlyAChangedChoice) {
    const auto name = Named({"A"}, {"X"}, 1);
    EXPECT_FALSE(name->EnsurePersisted());

    name->GetBusinessName()->SetNameToUse(CBusinessName::NAME_TRADING);
    // Changes the row behind the object, to show that a save writes the choice alone: writing back
    // all it had read would give "3|A".
    Sql("UPDATE BusinessInfo_full_names SET Full_bus_name1 = 'Renamed'");
    EXPECT_TRUE(name->EnsurePersisted());
    EXPECT_EQ(Stored(), "3|Renamed");

    // This save succeeds too, but leaves the stored 3 as it is.
    name->GetBusinessName()->SetNameToUse(CBusinessName::NAME_NOT_CHOSEN);
    EXPECT_TRUE(name->EnsurePersisted());
    EXPECT_EQ(Stored(), "3|Renamed");

    // With its row gone the save fails, and does not insert a new one.
    Sql("DELETE FROM BusinessInfo_full_names");
    EXPECT_FALSE(name->EnsurePersisted());
    EXPECT_EQ(Stored(), "");
}

TEST_F(NameTest, AStoredChoiceThatNamesNothingIsMended) {
    // The save has something to write although no setter was called: 7 is no valid choice and has
    // become 1.
    EXPECT_TRUE(Named({"A"}, {}, 7)->EnsurePersisted());
    EXPECT_EQ(Stored(), "1|A");
}

TEST_F(NameTest, ChangedDetailsAreReadInPlace) {
    const auto name = Named({"A"}, {}, 1);
    // A plain pointer into the name object, which stays usable only because the event refills that
    // object and does not replace it.
    const CBusinessName* held = name->GetBusinessName();
    Sql("DELETE FROM BusinessInfo_full_names");
    EXPECT_EQ(Broker::GetName(client)->GetName(), "A");

    Broker::Event(Broker::EVENT_CLIENT_DETAILS_CHANGED, client);
    EXPECT_EQ(held->GetName(), "Short");
    EXPECT_EQ(Broker::GetName(client), name);
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
