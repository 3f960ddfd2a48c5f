/*
 * Picks the CO2 rule in force when a vehicle was bought and derives from it the limits, the pool
 * and allowance a figure calls for, and the messages shown when the user's choice differs. Each
 * row of a table joins the start dates of a rule, for companies and for others, to its two limits.
 * ValidateC02EmissionFlags returns the flag that should have been chosen, or none, and
 * GetCO2EmissionErrorMessage turns that flag into text.
 */
#include <taxation/assets/CO2Limits.h>
#include <taxation/assets/detail/AllowanceLaw.h>
#include <taxation/legislation/LegislationValues.h>
#include <taxation/platform/Amounts.h>

#include <iterator>

namespace Dovu::BusinessRules::Taxation {
namespace {

struct Rule {
    DateId companyStart;
    DateId otherStart;
    NumberId upperLimit;
    NumberId lowerLimit;
};

/// In the order of `CO2LimitRuleId`, from 1.
constexpr Rule kRules[] = {
    {CO2RULECHANGE2009LTD, CO2RULECHANGE2009TRADES, CO2UPPERLIMIT_2009, CO2LOWERLIMIT_2009},
    {CO2RULECHANGE2013LTD, CO2RULECHANGE2013TRADES, CO2UPPERLIMIT_2013, CO2LOWERLIMIT_2013},
    {CO2RULECHANGE2015LTD, CO2RULECHANGE2015TRADES, CO2UPPERLIMIT_2015, CO2LOWERLIMIT_2015},
    {CO2RULECHANGE2018LTD, CO2RULECHANGE2018TRADES, CO2UPPERLIMIT_2018, CO2LOWERLIMIT_2018},
    {CO2RULECHANGE2021LTD, CO2RULECHANGE2021TRADES, CO2UPPERLIMIT_2021, CO2LOWERLIMIT_2021},
};

const Rule& RuleOf(CCO2Limits::CO2LimitRuleId id) {
    // NO_RULE has no row here, so callers must rule it out first, as the limit getters do with
    // IsRuleInForce.
    return kRules[id - 1];
}

std::string Grams(int limit) {
    return std::to_string(limit) + "g/km";
}

}  // namespace

counted_ptr<CCO2Limits> CCO2Limits::Create(int companyType, qdt_DATE_VALUE purchaseDate) {
    return counted_ptr(new CCO2Limits(companyType, purchaseDate));
}

CCO2Limits::CO2LimitRuleId CCO2Limits::GetCO2LimitRuleToUse(const qdt_DATE_VALUE& purchaseDate) const {
    // The search runs back from the newest rule. A purchase between the 2013 and 2015 changes is
    // too early for rules 5, 4 and 3 and stops at 2; one on the very day of a change gets the new
    // rule. The table's size sets the starting point, so a new row needs a matching id.
    auto rule = static_cast<CO2LimitRuleId>(std::size(kRules));
    while (rule != NO_RULE && purchaseDate < GetCO2LimitRuleDate(rule)) rule = static_cast<CO2LimitRuleId>(rule - 1);
    return rule;
}

qdt_DATE_VALUE CCO2Limits::GetCO2LimitRuleDate(CO2LimitRuleId rule) const {
    return LawDate(m_companyType, RuleOf(rule).companyStart, RuleOf(rule).otherStart);
}

int CCO2Limits::GetUpperLimit() const {
    return IsRuleInForce() ? CBusinessTaxLegislationValues::GetNumber(RuleOf(m_rule).upperLimit) : 0;
}

int CCO2Limits::GetLowerLimit() const {
    return IsRuleInForce() ? CBusinessTaxLegislationValues::GetNumber(RuleOf(m_rule).lowerLimit) : 0;
}

bool CCO2Limits::IsCO2ValueSet(double co2) const {
    // A figure above the logical maximum means that none was entered. Zero counts as entered.
    return nqdoubcmp(co2, CBusinessTaxLegislationValues::GetNumber(CO2LOGICALMAXLIMIT)) <= 0;
}

// Cars were pooled by their CO2 only from April 2009 (FA 2009 Sch 11): before that no figure is above a limit.
AssetTypeFlag CCO2Limits::GetAssetTypeFlag(int co2) const {
    // With limits of 50 and 110, say, 111 goes to the special rate pool, as does a negative
    // figure; 50 earns the full first-year allowance and 51 to 110 the general pool.
    if ((IsRuleInForce() && co2 > GetUpperLimit()) || co2 < 0) return ASSET_TYPE_SPECIAL_RATE_POOL;
    return co2 <= GetLowerLimit() ? ASSET_TYPE_FYA100 : ASSET_TYPE_GENERAL_POOL;
}

AssetTypeFlag CCO2Limits::ValidateC02EmissionFlags(int co2, bool exempt, bool generalPool, bool specialRatePool,
                                                   bool fya100) const {
    const AssetTypeFlag required = GetAssetTypeFlag(co2);
    // A vehicle due the 100% allowance belongs in the general pool too, so only the special rate
    // flag asks for the other pool.
    const bool rightPool = required == ASSET_TYPE_SPECIAL_RATE_POOL ? specialRatePool : generalPool;
    // The allowance must be chosen exactly when it is due: a general pool car with it ticked fails
    // even though its pool is right.
    const bool rightAllowance = fya100 == (required == ASSET_TYPE_FYA100);
    return exempt || (rightPool && rightAllowance) ? ASSET_TYPE_NONE : required;
}

std::string CCO2Limits::GetCO2EmissionErrorMessage(AssetTypeFlag flag) const {
    if (flag == ASSET_TYPE_FYA100) return GetFYA100ErrorMessage();
    // The pool messages quote the start date of the rule, which exists only while one is in force;
    // the first-year message quotes none.
    if (flag == ASSET_TYPE_SPECIAL_RATE_POOL && IsRuleInForce()) return GetSpecialPoolErrorMessage();
    if (flag == ASSET_TYPE_GENERAL_POOL && IsRuleInForce()) return GetGeneralPoolErrorMessage();
    return "";
}

std::string CCO2Limits::GetPrivateUseText() const {
    // Either text closes the sentence, so the messages add no full stop of their own.
    return IsPartnershipOrSoleTrade(m_companyType) ? " unless private usage applies." : ".";
}

std::string CCO2Limits::GetErrorPromptText() const {
    // The prompts fit different buttons: partnerships and sole traders may refuse the change,
    // others can only confirm it.
    return IsPartnershipOrSoleTrade(m_companyType) ? "Select Yes to save and continue or No to cancel changes."
                                                   : "Click OK to amend the assets details.";
}

std::string CCO2Limits::MessageOpening() const {
    std::string text =
        "Legislation dictates that vehicles purchased on or after " + GetCO2LimitRuleDate(m_rule).string_value().str();
    if (MessagesNameAnEndDate()) {
        // The end date is the start of the following rule, so MessagesNameAnEndDate must be false
        // for the last row, which has none after it.
        text += " but before " + GetCO2LimitRuleDate(static_cast<CO2LimitRuleId>(m_rule + 1)).string_value().str();
    }
    return text + " with emissions";
}

std::string CCO2Limits::GetSpecialPoolErrorMessage() const {
    // The line break moves because an opening with an end date is longer.
    return MessageOpening() + (MessagesNameAnEndDate() ? "\n above " : " above\n ") + Grams(GetUpperLimit()) +
           " must be allocated to the special rate pool" + GetPrivateUseText();
}

std::string CCO2Limits::GetGeneralPoolErrorMessage() const {
    return MessageOpening() + (MessagesNameAnEndDate() ? "\nup to " : " up to\n") + Grams(GetUpperLimit()) +
           " or less but more than " + Grams(GetLowerLimit()) + " must be allocated to the general pool" +
           GetPrivateUseText();
}

std::string CCO2Limits::GetFYA100ErrorMessage() {
    return "This vehicle is entitled to 100 percent first year allowances and legislation dictates\n"
           " that it must be allocated to the general pool.";
}

}  // namespace Dovu::BusinessRules::Taxation
