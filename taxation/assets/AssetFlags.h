#pragma once

#include <taxation/platform/Export.h>

namespace Dovu::BusinessRules::Taxation {

/// An asset's seven flag characters, from nine answers of 'Y' or 'N'.
struct DOVU_API CAssetFlags {
    /// Of the three pools, the first that is chosen wins. The unnamed answer has no effect.
    CAssetFlags(char excluded, char generalPool, char specialRatePool, char withoutAIA, char motorCarPool, char,
                char withoutFYA, char environmentallyFriendly, char withFYA100);

    char caExclude;
    char pooled;  ///< 'Y' in the general or the special-rate pool, otherwise a space.
    char noFYA;
    char doNotApplyAIA;
    char fya100;
    char environFriend;
    char poolType;  ///< One of `AssetPool`, or a space.
};

}  // namespace Dovu::BusinessRules::Taxation
