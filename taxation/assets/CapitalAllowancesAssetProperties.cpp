/*
 * Keeps the capital-allowance check boxes consistent with one another and with the dates of tax
 * law. The rules mostly go through ApplyRule, which joins a legal condition to a lookup in
 * kBlockers and then enables the box or turns it off. The state lives in m_boxes and in the dates
 * that InitCACheckBoxesState loads, so that call must come before the rules that compare dates.
 * Unchecking a box changes what later rules read: where two checked boxes block each other, the
 * one whose rule runs first is turned off and the other stays.
 */
#include <taxation/assets/CapitalAllowancesAssetProperties.h>
#include <taxation/assets/detail/AllowanceLaw.h>
#include <taxation/legislation/AssetGroup.h>
#include <taxation/legislation/detail/Calendar.h>

#include <algorithm>
#include <map>

namespace Dovu::BusinessRules::Taxation {
namespace {

using Properties = CCapitalAllowancesAssetProperties;
using enum AssetCheckBox;

/// Each box, and those that turn it off while they are checked.
const std::map<AssetCheckBox, std::vector<AssetCheckBox>> kBlockers = {
    {CAExclude,
     {ExpensiveMotorVehicleRestriction, GeneralPooled, CarRulesDontApply, SpecialRatePooled, NoFYA, DoNotApplyAIA,
      EnvironmentallyFriendly, ZeroEmissionGoodsVehicle, FYA100, EnterpriseZones, ElectricChargePoint,
      ResearchAndDevelopment, ZeroEmissionCars, FullExpFYA50, FullExpFYA100, FYA50, SuperDeduction}},
    {ExpensiveMotorVehicleRestriction,
     {CAExclude, CarRulesDontApply, SpecialRatePooled, NoFYA, DoNotApplyAIA, EnvironmentallyFriendly,
      ZeroEmissionGoodsVehicle, FYA100, EnterpriseZones, ElectricChargePoint, ResearchAndDevelopment, FullExpFYA50,
      FullExpFYA100, FYA50, SuperDeduction}},
    {GeneralPooled, {CAExclude, SpecialRatePooled}},
    {SpecialRatePooled,
     {CAExclude, ExpensiveMotorVehicleRestriction, GeneralPooled, NoFYA, ZeroEmissionGoodsVehicle, FYA100,
      EnterpriseZones, ZeroEmissionCars}},
    {NoFYA,
     {CAExclude, ExpensiveMotorVehicleRestriction, SpecialRatePooled, EnvironmentallyFriendly, ZeroEmissionGoodsVehicle,
      FYA100, EnterpriseZones, ElectricChargePoint, ResearchAndDevelopment, ZeroEmissionCars, FullExpFYA50,
      FullExpFYA100, FYA50, SuperDeduction}},
    {DoNotApplyAIA, {CAExclude, ExpensiveMotorVehicleRestriction}},
    {EnvironmentallyFriendly,
     {CAExclude, ExpensiveMotorVehicleRestriction, NoFYA, ZeroEmissionGoodsVehicle, FYA100, EnterpriseZones,
      ElectricChargePoint, ResearchAndDevelopment, ZeroEmissionCars, FullExpFYA50, FullExpFYA100, FYA50, SuperDeduction,
      PlantAndMachineryFreeport}},
    {ZeroEmissionGoodsVehicle,
     {CAExclude, NoFYA, EnvironmentallyFriendly, FYA100, EnterpriseZones, ElectricChargePoint, ResearchAndDevelopment,
      ZeroEmissionCars, FullExpFYA50, FullExpFYA100, FYA50, SuperDeduction, PlantAndMachineryFreeport}},
    {FYA100,
     {CAExclude, ExpensiveMotorVehicleRestriction, SpecialRatePooled, NoFYA, EnvironmentallyFriendly,
      ZeroEmissionGoodsVehicle, EnterpriseZones, ElectricChargePoint, ResearchAndDevelopment, ZeroEmissionCars,
      FullExpFYA50, FullExpFYA100, FYA50, SuperDeduction, PlantAndMachineryFreeport}},
    {EnterpriseZones,
     {CAExclude, NoFYA, EnvironmentallyFriendly, ZeroEmissionGoodsVehicle, FYA100, ElectricChargePoint,
      ResearchAndDevelopment, ZeroEmissionCars, FullExpFYA50, FullExpFYA100, FYA50, SuperDeduction}},
    {ElectricChargePoint,
     {CAExclude, NoFYA, EnvironmentallyFriendly, ZeroEmissionGoodsVehicle, FYA100, EnterpriseZones,
      ResearchAndDevelopment, ZeroEmissionCars, FullExpFYA50, FullExpFYA100, FYA50, SuperDeduction,
      PlantAndMachineryFreeport}},
    {ResearchAndDevelopment,
     {CAExclude, ExpensiveMotorVehicleRestriction, NoFYA, EnvironmentallyFriendly, ZeroEmissionGoodsVehicle, FYA100,
      EnterpriseZones, ElectricChargePoint, ZeroEmissionCars, FullExpFYA50, FullExpFYA100, FYA50, SuperDeduction,
      PlantAndMachineryFreeport}},
    {ZeroEmissionCars,
     {CAExclude, NoFYA, EnvironmentallyFriendly, ZeroEmissionGoodsVehicle, EnterpriseZones, ElectricChargePoint,
      ResearchAndDevelopment, FullExpFYA50, FullExpFYA100, FYA50, SuperDeduction}},
    {FullExpFYA50,
     {CAExclude, ExpensiveMotorVehicleRestriction, GeneralPooled, NoFYA, EnvironmentallyFriendly,
      ZeroEmissionGoodsVehicle, FYA100, EnterpriseZones, ElectricChargePoint, ResearchAndDevelopment, ZeroEmissionCars,
      FullExpFYA100, PlantAndMachineryFreeport}},
    {FullExpFYA100,
     {CAExclude, ExpensiveMotorVehicleRestriction, SpecialRatePooled, NoFYA, EnvironmentallyFriendly,
      ZeroEmissionGoodsVehicle, FYA100, EnterpriseZones, ElectricChargePoint, ResearchAndDevelopment, ZeroEmissionCars,
      FullExpFYA50, PlantAndMachineryFreeport}},
    {FYA50,
     {CAExclude, ExpensiveMotorVehicleRestriction, GeneralPooled, NoFYA, EnvironmentallyFriendly,
      ZeroEmissionGoodsVehicle, FYA100, EnterpriseZones, ElectricChargePoint, ResearchAndDevelopment, ZeroEmissionCars,
      SuperDeduction, PlantAndMachineryFreeport}},
    {SuperDeduction,
     {CAExclude, ExpensiveMotorVehicleRestriction, SpecialRatePooled, NoFYA, EnvironmentallyFriendly,
      ZeroEmissionGoodsVehicle, FYA100, EnterpriseZones, ElectricChargePoint, ResearchAndDevelopment, ZeroEmissionCars,
      FYA50, PlantAndMachineryFreeport}},
    {PlantAndMachineryFreeport,
     {CAExclude, ExpensiveMotorVehicleRestriction, NoFYA, EnvironmentallyFriendly, ZeroEmissionGoodsVehicle, FYA100,
      ElectricChargePoint, ResearchAndDevelopment, FYA50}},
};

/// An asset with one of these allowances has no need of the AIA.
const std::vector<AssetCheckBox> kFullAllowances = {
    EnvironmentallyFriendly,  FYA100,
    ZeroEmissionGoodsVehicle, ZeroEmissionCars,
    EnterpriseZones,          ElectricChargePoint,
    ResearchAndDevelopment,   PlantAndMachineryFreeport,
};

// EnterpriseZones and ZeroEmissionCars are absent because their first state depends on the company
// type, which InitCACheckBoxesState tests after this list.
constexpr AssetCheckBox kEnabledAtFirst[] = {
    CAExclude,
    ExpensiveMotorVehicleRestriction,
    GeneralPooled,
    CarRulesDontApply,
    SpecialRatePooled,
    NoFYA,
    DoNotApplyAIA,
    EnvironmentallyFriendly,
    FYA100,
    ZeroEmissionGoodsVehicle,
    ElectricChargePoint,
    ResearchAndDevelopment,
};
// Visible but locked until their own rules find that the law offers them.
constexpr AssetCheckBox kDisabledAtFirst[] = {FYA50, SuperDeduction, PlantAndMachineryFreeport};

}  // namespace

// The other dates stay default-built until LoadDates runs, so rules that compare them mean nothing
// before InitCACheckBoxesState.
Properties::CCapitalAllowancesAssetProperties()
    : m_ElectricChargePointEndDate(LawDate(BTAX_ELECTRONIC_CHARGE_POINT_ALLOWANCE_END)) {}

counted_ptr<Properties> Properties::Create() {
    return counted_ptr(new Properties);
}

// Unlike InitCACheckBoxesState, this also reaches the two full-expensing boxes.
void Properties::Clear() {
    for (CACheckBoxState& box : m_boxes) box.SetState(false, false, false);
}

void Properties::InitCACheckBoxesState(int companyType, bool enterpriseZonesEnabled) {
    for (const AssetCheckBox box : kEnabledAtFirst) Box(box).Show().Enable().Uncheck();
    for (const AssetCheckBox box : kDisabledAtFirst) Box(box).Show().Disable().Uncheck();

    // The dates are those of the tax that the business pays; the boxes, those of a company or a firm.
    LoadDates(companyType);
    const bool company = IsCompanyOrOther(companyType);
    if (!company && !IsPartnershipOrSoleTrade(companyType)) return;
    // A company sees this box even when enterpriseZonesEnabled is false, but then it is disabled.
    // A partnership or sole trade has it hidden, disabled and unchecked.
    Box(EnterpriseZones).SetVisible(company).SetEnabled(company && enterpriseZonesEnabled).Uncheck();
    Box(ZeroEmissionCars).Show().Enable().Uncheck();
}

void Properties::LoadDates(int companyType) {
    // Each date has one id for corporation tax and one for income tax. The argument order matters:
    // swapping the two would give companies the dates of firms.
    const auto date = [&](DateId corporationTax, DateId incomeTax) {
        return LawDate(companyType, corporationTax, incomeTax);
    };
    // Used by the special-rate, AIA and no-FYA rules and by both visibility methods, so a change
    // here moves all of them together.
    m_CA2008StartDate = date(CA2008LTDSTARTDATE, CA2008TRADESSTARTDATE);
    m_CA2009StartDate = date(CA2009LTDSTARTDATE, CA2009TRADESSTARTDATE);
    m_CA2009EndDate = date(CA2009LTDENDDATE, CA2009TRADESENDDATE);
    m_CA2014StartDate = date(CA2014LTDSTARTDATE, CA2014TRADESSTARTDATE);
    // The start is taken from the CA2010 pair, while the end has a pair of ids of its own.
    m_ZeroEmissionGoodsVehicleStartDate = date(CA2010LTDSTARTDATE, CA2010TRADESSTARTDATE);
    m_ZeroEmissionGoodsVehicleEndDate =
        date(CAZEROEMISSIONSGOODSVEHICLEENDDATE, CAZEROEMISSIONSGOODSVEHICLETRADESENDDATE);
    m_ElectricChargePointEndDate =
        date(BTAX_ELECTRONIC_CHARGE_POINT_ALLOWANCE_END, TTAX_ELECTRONIC_CHARGE_POINT_ALLOWANCE_END);
}

// Asks only whether a box is checked. Whether it is visible or enabled is not considered here, and
// an empty list gives false.
bool Properties::IsAnyChecked(const std::vector<AssetCheckBox>& boxes) {
    return std::ranges::any_of(boxes, [this](AssetCheckBox box) { return Box(box).IsChecked(); });
}

// CarRulesDontApply has no entry in kBlockers, and at() throws std::out_of_range for a missing
// key. ApplyRule must therefore not be used on that box, and a new box needs an entry before it
// gets a rule.
bool Properties::IsBlocked(AssetCheckBox box) {
    return IsAnyChecked(kBlockers.at(box));
}

// Unchecking matters as much as disabling: a box left checked would go on blocking others.
// Visibility is not touched.
void Properties::TurnOff(AssetCheckBox box) {
    Box(box).Uncheck().Disable();
}

// An allowed box keeps its check mark as it was. One that was turned off earlier comes back
// enabled but unchecked, so the user has to choose it again.
void Properties::ApplyRule(AssetCheckBox box, bool offered) {
    if (offered && !IsBlocked(box)) {
        Box(box).Enable();
    } else {
        TurnOff(box);
    }
}

// Visibility follows the law alone. A box that is offered but blocked stays in view, unchecked and
// disabled.
void Properties::ShowIfOffered(AssetCheckBox box, bool offered) {
    Box(box).SetVisible(offered);
    ApplyRule(box, offered);
}

void Properties::SetCACheckBoxesState(int companyType, int group, const qdt_DATE_VALUE& purchased,
                                      const qdt_DATE_VALUE& poolDate, const qdt_DATE_VALUE& motorDate) {
    // Suppose CAExclude and FYA100 are both checked. This rule runs first, finds FYA100 checked
    // and turns CAExclude off; by the time FYA100 has its turn, CAExclude no longer blocks it. The
    // newer allowance need not be known, since the order alone decides.
    SetCAExcludeState();
    SetCAExpensiveMotorVehicleRestrictionState(motorDate);
    // Runs before the special-rate rule, so if both pools are checked it is the general pool that
    // is turned off.
    SetCAGeneralPooledState();
    SetCASpecialRatePooledState(m_CA2008StartDate, poolDate);
    SetCADoNotApplyAIAState(m_CA2008StartDate, poolDate);
    // Must follow the AIA rule. With the freeport box checked, that rule checks DoNotApplyAIA and,
    // if nothing blocks it, enables it; this one then disables it with the check in place. In the
    // reverse order the box would end up unlocked.
    SetFreeportPlantAndMachineryState(companyType, purchased, group);
    SetCANoFYAState(purchased, m_CA2008StartDate, m_CA2009StartDate, m_CA2009EndDate);
    SetCAEnvironmentallyFriendlyState();
    SetCAFYA100State();
    SetCAElectricChargePointState(purchased);
    SetCAResearchAndDevelopmentState();
}

void Properties::SetCAExcludeState() {
    ApplyRule(CAExclude);
}

void Properties::SetCAExpensiveMotorVehicleRestrictionState(const qdt_DATE_VALUE& motorDate) {
    // The comparison is strict, so a motor date on the start day itself already turns the box off.
    ApplyRule(ExpensiveMotorVehicleRestriction, motorDate < m_CA2014StartDate);
}

void Properties::SetCAGeneralPooledState() {
    ApplyRule(GeneralPooled);
}

void Properties::SetCASpecialRatePooledState(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& poolDate) {
    // A pool date equal to the start counts as in force. Before it, a check mark already present
    // survives, and the box still blocks others such as GeneralPooled.
    if (poolDate < start) {
        Box(SpecialRatePooled).Disable();
    } else {
        ApplyRule(SpecialRatePooled);
    }
}

void Properties::SetCADoNotApplyAIAState(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& poolDate) {
    if (poolDate < start) {
        Box(DoNotApplyAIA).Disable();
    } else {
        // Checking comes before ApplyRule so that a blocker has the last word: with CAExclude or
        // ExpensiveMotorVehicleRestriction checked, the mark set here is removed again. Unchecking
        // the full allowance later does not undo the mark in this method.
        if (IsAnyChecked(kFullAllowances)) Box(DoNotApplyAIA).Check();
        ApplyRule(DoNotApplyAIA);
    }
}

void Properties::SetFreeportPlantAndMachineryState(int companyType, const qdt_DATE_VALUE& purchased, int group) {
    CACheckBoxState& freeport = Box(PlantAndMachineryFreeport);
    if (CBusinessTaxLegislation::QualifiedAsECAForPlantAndMachineFreeport(companyType, purchased, group)) {
        freeport.Show().Enable();
    } else {
        freeport.Uncheck().Hide();
    }
    // Has to come after the box is enabled above, or a blocked box would end up usable. A blocked
    // box that qualifies stays visible.
    if (IsBlocked(PlantAndMachineryFreeport)) TurnOff(PlantAndMachineryFreeport);
    // Tested last, so a box that was just unchecked, for want of qualification or by a blocker,
    // has no effect on the other two.
    if (freeport.IsChecked()) {
        Box(CarRulesDontApply).Show().Enable();
        Box(DoNotApplyAIA).Disable();
    }
}

void Properties::SetCANoFYAState(const qdt_DATE_VALUE& purchased, const qdt_DATE_VALUE& start,
                                 const qdt_DATE_VALUE& windowStart, const qdt_DATE_VALUE& windowEnd) {
    // Two separate periods qualify. A purchase on or after the start but outside the window turns
    // the box off.
    ApplyRule(NoFYA, purchased < start || IsWithin(purchased, windowStart, windowEnd));
}

void Properties::SetCAEnvironmentallyFriendlyState() {
    ApplyRule(EnvironmentallyFriendly);
}

void Properties::SetCAFYA100State() {
    ApplyRule(FYA100);
}

void Properties::SetCAElectricChargePointState(const qdt_DATE_VALUE& purchased) {
    const bool shown = purchased < m_ElectricChargePointEndDate;
    Box(ElectricChargePoint).SetVisible(shown);
    // There are three cases. Before the start date the box is visible but turned off; from that
    // day on it is available unless blocked; from the end date it is hidden and this rule is
    // skipped, so its check mark is left alone.
    if (shown) ApplyRule(ElectricChargePoint, purchased >= LawDate(BTAX_ELECTRONIC_CHARGE_POINT_ALLOWANCE_DATE));
}

void Properties::SetCAResearchAndDevelopmentState() {
    ApplyRule(ResearchAndDevelopment);
}

void Properties::SetEnterpriseZonesState(int group, const qdt_DATE_VALUE& purchased) {
    // Uses the company date without asking for the company type, as InitCACheckBoxesState shows
    // this box to companies only. Visibility is not changed here.
    ApplyRule(EnterpriseZones, group == kPlantAndMachineryGroup && purchased >= LawDate(CA2015LTDSTARTDATE));
}

void Properties::SetZeroEmissionGoodsVehicleState(const qdt_DATE_VALUE& purchased, double value, bool flag,
                                                  const std::string& text) {
    const bool inTime = IsWithin(purchased, m_ZeroEmissionGoodsVehicleStartDate, m_ZeroEmissionGoodsVehicleEndDate);
    // The box is refused within its dates only when all three tests fail. A value of 500 with the
    // flag clear and a text of "abc" turns it off; setting the flag or emptying the text makes it
    // available again. The value is compared with exactly 0, so 0.01 counts as a value.
    ApplyRule(ZeroEmissionGoodsVehicle, inTime && (value == 0 || flag || text.empty()));
}

void Properties::SetZeroEmissionCarsState(int companyType, const qdt_DATE_VALUE& purchased, double, bool,
                                          const std::string&, int group) {
    const bool offered = Law()->ZeroEmissionsCarsApplies(companyType, purchased, group);
    if (offered) {
        // FYA100 is not among the blockers of ZeroEmissionCars, so it has to be turned off
        // explicitly. SetCAFYA100State would enable it again if it ran afterwards with no blocker
        // checked.
        TurnOff(FYA100);
    } else {
        Box(FYA100).Enable();
    }
    ApplyRule(ZeroEmissionCars, offered);
    // Read after the rule, so a check mark that is not offered or is blocked has already gone and
    // the pool is not forced.
    if (!Box(ZeroEmissionCars).IsChecked()) return;
    Box(GeneralPooled).Enable().Check();
    // These are locked, not unchecked: whatever marks they carry stay until their own rules run.
    for (const AssetCheckBox box : {SpecialRatePooled, DoNotApplyAIA, ExpensiveMotorVehicleRestriction})
        Box(box).Disable();
}

// The CarRulesDontApply box is an input to the law's answer, so the rules that use this must run
// again when that box changes. For other kinds of business the law is not consulted.
bool Properties::OffersFullExpensing(int companyType, const qdt_DATE_VALUE& purchased, int group) {
    return IsCompanyOrOther(companyType) &&
           Law()->FullExpensingFYA50orFYA100Applies(purchased, group, Box(CarRulesDontApply).IsChecked());
}

bool Properties::OffersSuperDeduction(int companyType, const qdt_DATE_VALUE& purchased, int group) {
    return IsCompanyOrOther(companyType) &&
           Law()->SuperDeductionOrFYA50Applies(purchased, group, Box(CarRulesDontApply).IsChecked());
}

// Offered on the same terms as FullExpFYA100; the blockers tell them apart. With GeneralPooled
// checked, this box is visible but off while the other may be used, and with SpecialRatePooled
// checked it is the reverse.
void Properties::SetFullExpFYA50State(int companyType, const qdt_DATE_VALUE& purchased, int group) {
    ShowIfOffered(FullExpFYA50, OffersFullExpensing(companyType, purchased, group));
}

void Properties::SetFullExpFYA100State(int companyType, const qdt_DATE_VALUE& purchased, int group) {
    ShowIfOffered(FullExpFYA100, OffersFullExpensing(companyType, purchased, group));
}

// Shares its legal test with SuperDeduction, and each blocks the other. If both are checked,
// whichever rule is called first turns its own box off.
void Properties::SetFYA50State(int companyType, const qdt_DATE_VALUE& purchased, int group) {
    ShowIfOffered(FYA50, OffersSuperDeduction(companyType, purchased, group));
}

void Properties::SetSuperDeductionState(int companyType, const qdt_DATE_VALUE& purchased, int group) {
    ShowIfOffered(SuperDeduction, OffersSuperDeduction(companyType, purchased, group));
}

void Properties::SetIfSpecialPoolCheckboxShown(const qdt_DATE_VALUE& purchased) {
    // A checked box stays in view even for an early purchase. ShowHideCheckBoxesBasedOnDOP does
    // not make that exception: it removes the check as well.
    Box(SpecialRatePooled).SetVisible(purchased >= m_CA2008StartDate || Box(SpecialRatePooled).IsChecked());
}

void Properties::ShowHideCheckBoxesBasedOnDOP(const qdt_DATE_VALUE& purchased, int companyType, int group) {
    // A day number of 0 or less is not treated as an early purchase, so both boxes are shown for
    // it.
    const bool tooEarly = purchased.day_number() > 0 && purchased < m_CA2008StartDate;
    for (const AssetCheckBox box : {SpecialRatePooled, DoNotApplyAIA}) {
        Box(box).SetVisible(!tooEarly);
        if (tooEarly) Box(box).Uncheck();
    }
    SetFreeportPlantAndMachineryState(companyType, purchased, group);
}

}  // namespace Dovu::BusinessRules::Taxation
