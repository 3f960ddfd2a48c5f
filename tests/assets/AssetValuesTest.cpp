/*
 * Checks how nine one-letter answers become the seven flags of an asset, that an addition can be
 * changed through its collection, and that an index outside a collection finds nothing.
 */
#include <taxation/assets/AssetAdditions.h>
#include <taxation/assets/AssetDisposals.h>
#include <taxation/assets/AssetFlags.h>

#include <tests/support/Fixture.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

TEST(AssetFlags, ComeFromNineAnswers) {
    // The digits trace where an answer lands: '7' comes out as noFYA and '9' as fya100, while '6'
    // reaches no flag. With Y in places two, three and five the pool type is G, without the second
    // it is S, and with the fifth alone it is M.
    const struct {
        const char *answers, *flags;
    } cases[] = {
        {"1NN4N6789", "1 7498 "}, {"NYYNYNNNN", "NYNNNNG"}, {"NNYNYNNNN", "NYNNNNS"}, {"NNNNYNNNN", "N NNNNM"}};
    for (const auto& [a, expected] : cases) {
        const CAssetFlags f(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
        const std::string flags{f.caExclude, f.pooled, f.noFYA, f.doNotApplyAIA, f.fya100, f.environFriend, f.poolType};
        EXPECT_EQ(flags, expected);
    }
}

TEST(AdditionsAndDisposals, AreSharedWithTheirCollections) {
    const auto additions = CAssetAdditionsCollection::Create();
    additions->Add(CAssetAddition::Create(Day(1, 5, 2020), 250));
    EXPECT_EQ(additions->GetAdditions(0)->GetAssetAdditionValue(), 250);
    // Clear goes through the list and the next line reads by index, so a date of 0 shows that both
    // reach the same object.
    additions->GetAssetAdditions().front()->Clear();
    EXPECT_EQ(additions->GetAdditions(0)->GetAssetAdditionDate(), 0);
    EXPECT_FALSE(additions->GetAdditions(1));

    const auto disposals = CDisposalOfAssetsCollection::Create();
    disposals->Add(CAssetDisposal::Create(Day(1, 5, 2021), 100, 0.5));
    EXPECT_EQ(disposals->GetDisposals(0)->GetAssetDisposalValue(), 100);
    EXPECT_EQ(disposals->GetDisposals(0)->GetAmountOfAssetSold(), 0.5);
    EXPECT_FALSE(disposals->GetDisposals(-1));
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
