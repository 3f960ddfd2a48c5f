/*
 * Sorts a fixed-asset group number into legal categories by looking it up in short constant lists.
 * The object holds nothing but that number, so its answers never change, except that full
 * expensing also depends on the flag the caller passes.
 */
#include <taxation/legislation/AssetGroup.h>

#include <algorithm>
#include <span>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr int kMotorGroups[] = {136, 141, kCarsGroup};
constexpr int kPatentAndLicenceGroups[] = {148, 503};
// `kCarsGroup` must stay out of this list: a match here qualifies at once, before
// `carRulesDontApply` is looked at.
constexpr int kFullExpensingGroups[] = {505, 522, kPlantAndMachineryGroup, 524, 526};

bool IsAmong(int group, std::span<const int> groups) {
    return std::ranges::find(groups, group) != groups.end();
}

}  // namespace

counted_ptr<CAssetGroup> CAssetGroup::Create(int group) {
    return counted_ptr(new CAssetGroup(group));
}

bool CAssetGroup::IsMotorGroup() const {
    return IsAmong(m_group, kMotorGroups);
}

bool CAssetGroup::IsPatentAndLicences() const {
    return IsAmong(m_group, kPatentAndLicenceGroups);
}

bool CAssetGroup::IsFullExpensingGroup(bool carRulesDontApply) const {
    return IsAmong(m_group, kFullExpensingGroups) || (m_group == kCarsGroup && carRulesDontApply);
}

}  // namespace Dovu::BusinessRules::Taxation
