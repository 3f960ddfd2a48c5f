/*
 * Pins down the rules that business objects share: when a read is repeated, how a failure is
 * reported and undone, and when a save is refused. `ScriptedObject` lets a test decide what a read
 * or save does, while real group relief pages are used where the database or the data directory
 * matters. Shared handles, the order of data keys, equality, check box state and the current
 * period are checked beside them.
 */
#include <taxation/core/CheckBoxState.h>
#include <taxation/core/CurrentBusinessAccountPeriod.h>
#include <taxation/corptax/CorpTaxAccountPeriods.h>
#include <taxation/corptax/GroupReliefValues.h>

#include <tests/support/Fixture.h>

#include <algorithm>
#include <stdexcept>

namespace Dovu::BusinessRules::Taxation {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using BusinessObjectTest = TaxationTest;

// Runs `action` for a read as well as for a save. Only `Clear` and `Populate` are logged in
// `calls`; a save leaves no trace there.
struct ScriptedObject final : CBusinessObjectBase {
    ~ScriptedObject() override { onDestroy(); }
    void Clear() override { calls += "clear "; }
    bool Populate() override {
        calls += "populate ";
        return action();
    }
    bool Persist() override { return action(); }

    std::string calls;
    std::function<bool()> action = [] { return true; };
    std::function<void()> onDestroy = [] {};
};

TEST(CountedPtr, TheLastShareDeletesTheObject) {
    int destroyed = 0;
    counted_ptr first(new ScriptedObject);
    first->onDestroy = [&] { ++destroyed; };
    counted_ptr second = first;
    // Assigning a handle to itself must leave the count at two, or the object would die at the
    // first release below.
    second = std::as_const(second);

    first.release();
    // Releasing an empty handle does nothing; counting down again would delete the object while
    // `second` still holds it.
    first.release();
    EXPECT_FALSE(first);
    EXPECT_EQ(destroyed, 0);
    second = first;
    EXPECT_EQ(destroyed, 1);
}

TEST_F(BusinessObjectTest, IsReadUntilAReadSucceedsAndThenOnlyByForce) {
    ScriptedObject object;
    object.action = [] { return false; };
    EXPECT_FALSE(object.EnsurePopulated());
    object.action = [] { return true; };
    EXPECT_TRUE(object.EnsurePopulated());
    EXPECT_TRUE(object.EnsurePopulated());
    // Three calls but two reads: the failed read is tried again, the successful one is not. Each
    // read clears first, so nothing of an earlier attempt remains.
    EXPECT_EQ(object.calls, "clear populate clear populate ");

    object.calls.clear();
    EXPECT_TRUE(object.EnsurePopulated(true));
    EXPECT_EQ(object.calls, "clear populate ");
}

TEST_F(BusinessObjectTest, AnExceptionIsReportedAndBecomesFalse) {
    ScriptedObject object;
    // The return type must be spelled out, since a lambda that only throws would return void and
    // not fit `action`.
    object.action = []() -> bool { throw std::runtime_error(std::string(300, 'x')); };
    EXPECT_FALSE(object.EnsurePersisted());
    EXPECT_FALSE(object.EnsurePopulated());

    const std::string cut(255, 'x');
    // The 300 characters are cut to 255. The reports come in the order of the calls: 94 from the
    // save, 66 from the read.
    EXPECT_THAT(TakeReports(),
                ElementsAre(FieldsAre(cut, "BusinessObjectBase", 94), FieldsAre(cut, "BusinessObjectBase", 66)));
}

TEST_F(BusinessObjectTest, AFaultThatAnInnerReadSwallowedFailsTheOuterReadOrSave) {
    BreakTable("Corporations_GroupReliefValues");
    ScriptedObject outer;
    // Ignores the result of the inner read and claims success, so the outer call can learn of the
    // fault only by other means than the return value.
    outer.action = [] {
        AddBusiness({});
        CGroupReliefValues::Create({}, 1, CTAP_FIRST)->EnsurePopulated();
        return true;
    };

    EXPECT_FALSE(outer.EnsurePersisted());
    // The business that the action added before the fault is rolled back with the failed save.
    EXPECT_EQ(Sql("SELECT count(*) FROM BusinessBase"), "0");
    EXPECT_FALSE(outer.EnsurePopulated());
    EXPECT_THAT(TakeReports(), testing::SizeIs(2));

    MendTable("Corporations_GroupReliefValues");
    // The fault is not remembered: once the table works, the same object can be read.
    EXPECT_TRUE(outer.EnsurePopulated());
}

// Each practice numbers its own clients, so the first client of the next practice has the number of the
// first one of this: a page still held would be saved as that other company's.
TEST_F(BusinessObjectTest, APageHeldAcrossAChangeOfPracticeIsNotSavedIntoTheNewOne) {
    const KOMA_INT_REF harbour = AddBusiness({.name = "Harbour Ltd"});
    const auto held = Broker::GetGroupReliefValues(harbour, 5, CTAP_FIRST);
    held->SetProfitWithoutGroupRelief(40'000);
    Restart();
    EXPECT_TRUE(held->EnsurePersisted()) << "the same practice, opened again";
    SetDataDirectory(DataDirectory() / "");
    EXPECT_TRUE(held->EnsurePersisted()) << "the same practice, with a separator at the end";

    SetDataDirectory(DataDirectory() / "next practice");
    // The test depends on this equality: only with the same client number could the held page land
    // on the other company's.
    ASSERT_EQ(AddBusiness({.name = "Quayside Ltd"}), harbour);
    EXPECT_FALSE(held->EnsurePersisted());
    // A clone remembers the practice its data came from, so copying is no way round the refusal.
    EXPECT_FALSE(held->Clone()->EnsurePersisted());
    EXPECT_THAT(TakeReports(), ElementsAre(FieldsAre(testing::HasSubstr("data directory"), "BusinessObjectBase", 94),
                                           FieldsAre(testing::HasSubstr("data directory"), "BusinessObjectBase", 94)));

    const auto quayside = Broker::GetGroupReliefValues(harbour, 5, CTAP_FIRST);
    EXPECT_EQ(quayside->GetProfitWithoutGroupRelief(), 0);
    quayside->SetProfitWithoutGroupRelief(7'000);
    EXPECT_TRUE(quayside->EnsurePersisted());
    // A forced read takes the data from the new practice, and from then on the page may be saved
    // there.
    EXPECT_TRUE(held->EnsurePopulated(true));
    EXPECT_EQ(held->GetProfitWithoutGroupRelief(), 7'000) << "read again, it is the new practice's page";
    EXPECT_TRUE(held->EnsurePersisted());
}

TEST(DataKeys, AreOrderedFieldByField) {
    // Neighbours differ in an earlier field while a later one often runs the other way: {1, 500}
    // comes before {2, -1}, so the first field decides. In a signed byte 200 would be -56 and sort
    // first.
    const CCTAPAndSequenceNumberKey ascending[] = {
        {{1, 500}, 9, CTAP_END, 9},     {{2, -1}, 9, CTAP_END, 9},  {{2, 1}, 1, CTAP_END, 9},
        {{2, 1}, 2, CTAP_UNDEFINED, 9}, {{2, 1}, 2, CTAP_FIRST, 1}, {{2, 1}, 2, CTAP_FIRST, 2},
        {{200, 0}, 0, CTAP_FIRST, 0},
    };
    // Looks for a pair that does not strictly ascend, so two equal neighbours would fail as well.
    EXPECT_EQ(std::ranges::adjacent_find(ascending, std::greater_equal()), std::end(ascending));
    // Held in a signed 32-bit number, 1 << 31 would be negative and come before 1.
    EXPECT_LT(CPostingDataKey({}, 0, {}, 1), CPostingDataKey({}, 0, {}, 1UL << 31));
}

TEST(CorpBusinessObject, EqualityTakesInTheReadOnlyFlag) {
    CCorpTaxAccountPeriod one({2, 1}, 1, CTAP_FIRST);
    const CCorpTaxAccountPeriod same = one;
    EXPECT_TRUE(one == same);
    EXPECT_FALSE(one == CCorpTaxAccountPeriod({2, 1}, 1, CTAP_SECOND));
    one.SetReadOnly(true);
    EXPECT_FALSE(one == same);
}

TEST(CheckBox, SettersReachAnOverride) {
    struct LocksWhenTicked : CheckBoxState {
        CheckBoxState& Check() override { return CheckBoxState::Check().Disable(); }
    } box;
    EXPECT_TRUE(box.IsVisible() && box.IsEnabled() && !box.IsChecked());
    // Asks for hidden, enabled and ticked, yet the box ends up disabled: `SetState` ticks through
    // the virtual `Check`, and does so after enabling, or the lock would be undone.
    EXPECT_EQ(&box.SetState(false, true, true), &box);
    EXPECT_TRUE(!box.IsVisible() && !box.IsEnabled() && box.IsChecked());
}

TEST_F(BusinessObjectTest, SettingTheCurrentPeriodLeavesEarlierHandlesAlone) {
    const auto before = Broker::GetCurrentBusinessAccountPeriod();
    Broker::SetCurrentBusinessAccountPeriod(10, 20, 3);
    const auto after = Broker::GetCurrentBusinessAccountPeriod();

    // The setter puts a new object in place and does not write into the one already handed out.
    EXPECT_TRUE(!before->IsPopulated() && before->GetPeriodRecNo() == 0);
    EXPECT_TRUE(after->IsPopulated());
    EXPECT_THAT((std::array{after->GetStartDate(), after->GetEndDate(), after->GetPeriodRecNo()}),
                ElementsAre(10, 20, 3));
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
