#pragma once

namespace Dovu::BusinessRules::Taxation {

// The codes in an asset's record on which the law turns.

/// The values of a flag character. One that was never answered is neither.
inline constexpr char kFlagSet = 'Y';
inline constexpr char kFlagClear = 'N';

/// An asset's pool type.
namespace AssetPool {
inline constexpr char None = '\0';
inline constexpr char General = 'G';
inline constexpr char SpecialRate = 'S';
inline constexpr char MotorCar = 'M';
}  // namespace AssetPool

/// The bits of an asset's additional flags.
namespace AssetOption {
inline constexpr int CarRulesDontApply = 0x1;
inline constexpr int ZeroEmissionsGoodsVehicle = 0x2;
inline constexpr int NewInRegister = 0x4;
inline constexpr int ImportedFromCSV = 0x8;
inline constexpr int ShowImportedIcon = 0x10;
inline constexpr int EnterpriseZone = 0x20;
inline constexpr int ElectricChargePoint = 0x40;
inline constexpr int ResearchAndDevelopment = 0x80;
inline constexpr int ZeroEmissionsCar = 0x100;
inline constexpr int FYA50 = 0x200;
inline constexpr int SuperDeduction = 0x400;
inline constexpr int FreeportECA = 0x800;
inline constexpr int FullExpensingFYA50 = 0x1000;
inline constexpr int FullExpensingFYA100 = 0x2000;
}  // namespace AssetOption

}  // namespace Dovu::BusinessRules::Taxation
