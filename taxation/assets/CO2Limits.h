#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/platform/Date.h>

#include <cstdint>
#include <string>

namespace Dovu::BusinessRules::Taxation {

/// Where the law puts a car.
enum AssetTypeFlag : std::int32_t {
    ASSET_TYPE_NONE = 0,
    ASSET_TYPE_SPECIAL_RATE_POOL = 1,
    ASSET_TYPE_GENERAL_POOL = 2,
    ASSET_TYPE_FYA100 = 3,  ///< The general pool, with a first-year allowance of 100%.
};

/// The CO2 limits for a car bought on a date, in grams per kilometre. A limited company's limits change
/// on 1 April, and those of every other business on 6 April.
class DOVU_API CCO2Limits final : public CStatelessObject {
public:
    enum CO2LimitRuleId : int { NO_RULE = 0, RULE_2009, RULE_2013, RULE_2015, RULE_2018, RULE_2021 };

    static counted_ptr<CCO2Limits> Create(int companyType, qdt_DATE_VALUE purchaseDate);

    /// False before April 2009, when both limits are 0.
    bool IsRuleInForce() const { return m_rule != NO_RULE; }
    int GetUpperLimit() const;
    int GetLowerLimit() const;

    /// Hosts store a figure above ten million for one that was never entered.
    bool IsCO2ValueSet(double co2) const;

    /// A figure at a limit lies below it. A negative figure gives the special-rate pool; before the rules,
    /// a positive one gives the general pool.
    AssetTypeFlag GetAssetTypeFlag(int co2) const;

    /// Where the car belongs if the choices put it elsewhere; `ASSET_TYPE_NONE` if they are right, or it is
    /// exempt. Hosts depend on the zero in the name.
    AssetTypeFlag ValidateC02EmissionFlags(int co2, bool exempt, bool generalPool, bool specialRatePool,
                                           bool fya100) const;

    /// Tells the user where the car belongs. The messages of the two pools are empty without a rule.
    std::string GetCO2EmissionErrorMessage(AssetTypeFlag flag) const;
    std::string GetPrivateUseText() const;
    std::string GetErrorPromptText() const;

    /// Writes nothing.
    bool Persist() override { return true; }

private:
    CCO2Limits(int companyType, const qdt_DATE_VALUE& purchaseDate)
        : m_companyType(companyType), m_rule(GetCO2LimitRuleToUse(purchaseDate)) {}

    CO2LimitRuleId GetCO2LimitRuleToUse(const qdt_DATE_VALUE& purchaseDate) const;
    qdt_DATE_VALUE GetCO2LimitRuleDate(CO2LimitRuleId rule) const;

    bool MessagesNameAnEndDate() const { return m_rule < RULE_2015; }
    std::string MessageOpening() const;
    std::string GetSpecialPoolErrorMessage() const;
    std::string GetGeneralPoolErrorMessage() const;
    static std::string GetFYA100ErrorMessage();

    int m_companyType;
    CO2LimitRuleId m_rule;
};

}  // namespace Dovu::BusinessRules::Taxation
