/*
 * Turns nine yes-or-no answers into an asset's flag characters. Five are copied as they stand,
 * while the pooled flag and the pool type are worked out from the three pool answers.
 */
#include <taxation/assets/AssetFlags.h>
#include <taxation/legislation/AssetCodes.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr char kUnset = ' ';

char PoolChosen(char general, char specialRate, char motorCar) {
    if (general == kFlagSet) return AssetPool::General;
    if (specialRate == kFlagSet) return AssetPool::SpecialRate;
    return motorCar == kFlagSet ? AssetPool::MotorCar : kUnset;
}

}  // namespace

// The motor-car answer alone gives a pool type but leaves the pooled flag a space.
CAssetFlags::CAssetFlags(char excluded, char generalPool, char specialRatePool, char withoutAIA, char motorCarPool,
                         char, char withoutFYA, char environmentallyFriendly, char withFYA100)
    : caExclude(excluded),
      pooled(generalPool == kFlagSet || specialRatePool == kFlagSet ? kFlagSet : kUnset),
      noFYA(withoutFYA),
      doNotApplyAIA(withoutAIA),
      fya100(withFYA100),
      environFriend(environmentallyFriendly),
      poolType(PoolChosen(generalPool, specialRatePool, motorCarPool)) {}

}  // namespace Dovu::BusinessRules::Taxation
