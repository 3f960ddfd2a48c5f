#pragma once

#include <taxation/core/BusinessObjectBase.h>

namespace Dovu::BusinessRules::Taxation {

inline constexpr int kPlantAndMachineryGroup = 523;
inline constexpr int kCarsGroup = 525;

/// The number of a group of fixed assets, and what the law makes of the assets in it.
class DOVU_API CAssetGroup final : public CStatelessObject {
public:
    static counted_ptr<CAssetGroup> Create(int group);

    bool IsMotorGroup() const;
    bool IsPatentAndLicences() const;

    /// The cars group qualifies only for a vehicle, such as a van, to which the car rules don't apply.
    bool IsFullExpensingGroup(bool carRulesDontApply) const;
    bool IsSuperDeductionGroup(bool carRulesDontApply) const { return IsFullExpensingGroup(carRulesDontApply); }

    /// Writes nothing.
    bool Persist() override { return true; }

private:
    explicit CAssetGroup(int group) : m_group(group) {}

    int m_group;
};

}  // namespace Dovu::BusinessRules::Taxation
