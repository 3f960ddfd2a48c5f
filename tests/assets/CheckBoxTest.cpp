/*
 * Feeds purchase dates, asset groups, business types and checked boxes to one properties object
 * and reads back how its check boxes stand. InitCACheckBoxesState comes first and settles the
 * dates for a kind of business; Apply then runs the setters for one purchase, and StateOf turns a
 * box into three letters. Checks carry over from one Apply to the next, so the later steps of a
 * test build on the earlier ones.
 */
#include <taxation/assets/CapitalAllowancesAssetProperties.h>

#include <tests/support/Fixture.h>

namespace Dovu::BusinessRules::Taxation {
namespace {

// Asset groups passed to the setters. The group matters on its own: with the same date and
// business, a car can be refused an allowance that plant is offered.
constexpr int kPlant = 523, kCars = 525;

/// V for visible, E for enabled and C for checked, or a dash.
std::string StateOf(const CheckBoxState& box) {
    // The braces build the string from a list of three characters, so the result has a fixed
    // length and a letter keeps its place: "V-C" is a box that is shown and checked but cannot be
    // changed.
    return {box.IsVisible() ? 'V' : '-', box.IsEnabled() ? 'E' : '-', box.IsChecked() ? 'C' : '-'};
}

class CheckBoxTest : public TaxationTest {
protected:
    // The tests start as a company of type 1. The boxes member has its initialiser below, which
    // runs before this body.
    CheckBoxTest() { boxes->InitCACheckBoxesState(1, true); }

    // Uses one date for all three date arguments of the first setter. The state of zero-emission
    // cars is not set here, so a test that needs it calls that setter itself.
    void Apply(qdt_DATE_VALUE bought, int group = kPlant, int companyType = 1) {
        boxes->SetCACheckBoxesState(companyType, group, bought, bought, bought);
        boxes->SetEnterpriseZonesState(group, bought);
        boxes->SetZeroEmissionGoodsVehicleState(bought, 0, false, "");
        boxes->SetFullExpFYA50State(companyType, bought, group);
        boxes->SetFullExpFYA100State(companyType, bought, group);
        boxes->SetFYA50State(companyType, bought, group);
        boxes->SetSuperDeductionState(companyType, bought, group);
    }

    using Boxes = CCapitalAllowancesAssetProperties;
    const counted_ptr<Boxes> boxes = Broker::GetCapitalAllowancesAssetProperties();
};

TEST_F(CheckBoxTest, StartsByTheKindOfBusiness) {
    EXPECT_EQ(StateOf(boxes->GetCBEnterpriseZones()), "VE-");
    EXPECT_EQ(StateOf(boxes->GetCBSuperDeduction()), "V--");
    EXPECT_EQ(StateOf(boxes->GetCBFullExpFYA100()), "---");
    boxes->InitCACheckBoxesState(3, true);
    EXPECT_EQ(StateOf(boxes->GetCBEnterpriseZones()), "---");
    // Asks the broker again instead of using boxes, which shows that the dates settled through one
    // reference are seen by whoever fetches the properties next.
    EXPECT_EQ(Broker::GetCapitalAllowancesAssetProperties()->GetCA2009StartDate(), Date(6, 4, 2009));
    // A business of any type but a partnership, an LLP or a sole trade is within corporation tax, and takes
    // its dates, although its boxes stay as they were.
    boxes->InitCACheckBoxesState(5, true);
    // The box is still hidden from the call for type 3; type 5 moved the date below but did not
    // bring the box back.
    EXPECT_EQ(StateOf(boxes->GetCBEnterpriseZones()), "---");
    EXPECT_EQ(Broker::GetCapitalAllowancesAssetProperties()->GetCA2009StartDate(), Date(1, 4, 2009));
}

TEST_F(CheckBoxTest, EachBoxIsOfferedBetweenItsDates) {
    // A row gives the first day of a new state, and the day before must still show the old one.
    // "V--" is shown but shut, "---" is hidden, and "-E-" is hidden while still enabled. The box
    // for no first-year allowance has three rows because it shuts in 2008, opens in 2009 and shuts
    // again in 2010.
    const struct {
        // A reference, so that StateOf reads the box as it stands after Apply and not as it was
        // when the table was built.
        Boxes::CACheckBoxState& box;
        qdt_DATE_VALUE change;
        const char *before, *from;
    } cases[] = {
        {boxes->GetCBSpecialRatePooled(), Date(1, 4, 2008), "V--", "VE-"},
        {boxes->GetCBNoFYA(), Date(1, 4, 2008), "VE-", "V--"},
        {boxes->GetCBNoFYA(), Date(1, 4, 2009), "V--", "VE-"},
        {boxes->GetCBNoFYA(), Date(1, 4, 2010), "VE-", "V--"},
        {boxes->GetCBZeroEmissionGoodsVehicle(), Date(1, 4, 2010), "V--", "VE-"},
        {boxes->GetCBZeroEmissionGoodsVehicle(), Date(1, 4, 2025), "VE-", "V--"},
        {boxes->GetCBExpensiveMotorVehicleRestriction(), Date(1, 4, 2014), "VE-", "V--"},
        {boxes->GetCBEnterpriseZones(), Date(1, 4, 2015), "V--", "VE-"},
        {boxes->GetCBElectricChargePoint(), Date(23, 11, 2016), "V--", "VE-"},
        {boxes->GetCBElectricChargePoint(), Date(1, 4, 2025), "VE-", "-E-"},
        {boxes->GetCBFYA50(), Date(1, 4, 2021), "---", "VE-"},
        {boxes->GetCBSuperDeduction(), Date(1, 4, 2023), "VE-", "---"},
        {boxes->GetCBFullExpFYA50(), Date(1, 4, 2023), "---", "VE-"},
        {boxes->GetCBPlantAndMachineryFreeport(), Date(1, 10, 2031), "VE-", "-E-"},
    };
    for (const auto& c : cases) {
        Apply(c.change - 1);
        EXPECT_EQ(StateOf(c.box), c.before) << "row " << &c - cases;
        Apply(c.change);
        EXPECT_EQ(StateOf(c.box), c.from) << "row " << &c - cases;
    }
}

TEST_F(CheckBoxTest, WithinIncomeTaxTheVehicleAndChargePointAllowancesRunToFiveApril) {
    // Zero-emission goods vehicles from 6 April 2010 to 5 April 2025, and charge points from 23 November 2016
    // to 5 April 2025; a company's windows, which end on 31 March, are in the table above.
    boxes->InitCACheckBoxesState(CompanyType::SoleTrade, true);
    // The rows for 1 April 2025 tell the two calendars apart: a company has already lost both
    // allowances on that day, while a sole trader keeps them for five more days.
    const struct {
        Boxes::CACheckBoxState& box;
        qdt_DATE_VALUE bought;
        const char* state;
    } cases[] = {
        {boxes->GetCBZeroEmissionGoodsVehicle(), Date(5, 4, 2010), "V--"},
        {boxes->GetCBZeroEmissionGoodsVehicle(), Date(6, 4, 2010), "VE-"},
        {boxes->GetCBZeroEmissionGoodsVehicle(), Date(5, 4, 2016), "VE-"},
        {boxes->GetCBZeroEmissionGoodsVehicle(), Date(1, 4, 2025), "VE-"},
        {boxes->GetCBZeroEmissionGoodsVehicle(), Date(5, 4, 2025), "VE-"},
        {boxes->GetCBZeroEmissionGoodsVehicle(), Date(6, 4, 2025), "V--"},
        {boxes->GetCBElectricChargePoint(), Date(22, 11, 2016), "V--"},
        {boxes->GetCBElectricChargePoint(), Date(23, 11, 2016), "VE-"},
        {boxes->GetCBElectricChargePoint(), Date(1, 4, 2025), "VE-"},
        {boxes->GetCBElectricChargePoint(), Date(5, 4, 2025), "VE-"},
        {boxes->GetCBElectricChargePoint(), Date(6, 4, 2025), "-E-"},
    };
    for (const auto& c : cases) {
        Apply(c.bought, kPlant, CompanyType::SoleTrade);
        EXPECT_EQ(StateOf(c.box), c.state) << "row " << &c - cases;
    }

    // A company's windows come back with a company's dates.
    boxes->InitCACheckBoxesState(CompanyType::LimitedCompany, true);
    // The goods vehicle setter is given no business type, so its window rests on the type passed
    // in earlier calls. That is why the boxes are set up again for a company first.
    Apply(Date(1, 4, 2025));
    EXPECT_EQ(StateOf(boxes->GetCBZeroEmissionGoodsVehicle()), "V--");
    EXPECT_EQ(StateOf(boxes->GetCBElectricChargePoint()), "-E-");
}

TEST_F(CheckBoxTest, OneAllowanceShutsOutTheOthersAndTheAIA) {
    // Both boxes are checked before the rules run, to see which one survives.
    boxes->GetCBEnvironmentallyFriendly().Check();
    boxes->GetCBResearchAndDevelopment().Check();
    Apply(Date(1, 6, 2022));
    // The earlier rule gives way.
    EXPECT_EQ(StateOf(boxes->GetCBEnvironmentallyFriendly()), "V--");
    EXPECT_EQ(StateOf(boxes->GetCBResearchAndDevelopment()), "VEC");
    EXPECT_EQ(StateOf(boxes->GetCBCAExclude()), "V--");
    // June 2022 lies within the dates of the super-deduction, so it is the checked research box
    // that shuts this one.
    EXPECT_EQ(StateOf(boxes->GetCBSuperDeduction()), "V--");
    EXPECT_EQ(StateOf(boxes->GetCBGeneralPooled()), "VE-");

    // Must be unchecked first, or it would go on shutting out the others in the next step.
    boxes->GetCBResearchAndDevelopment().Uncheck();
    boxes->GetCBSpecialRatePooled().Check();
    Apply(Date(1, 6, 2022));
    // The test never checks this box itself; the setters do. Here it can still be changed, but
    // once the freeport box is checked below it is locked with its check in place.
    EXPECT_EQ(StateOf(boxes->GetCBDoNotApplyAIA()), "VEC");
    EXPECT_EQ(StateOf(boxes->GetCBGeneralPooled()), "V--");
    EXPECT_EQ(StateOf(boxes->GetCBSuperDeduction()), "V--");
    EXPECT_EQ(StateOf(boxes->GetCBFYA50()), "VE-");

    boxes->GetCBPlantAndMachineryFreeport().Check();
    Apply(Date(1, 6, 2022));
    EXPECT_EQ(StateOf(boxes->GetCBDoNotApplyAIA()), "V-C");
}

TEST_F(CheckBoxTest, Vehicles) {
    const auto bought = Date(1, 6, 2023);
    Apply(bought, kCars);
    EXPECT_EQ(StateOf(boxes->GetCBFullExpFYA100()), "---");
    // Lifts the car rules, after which a company is offered the 100% box for the same car and
    // date. A partnership is refused it even so.
    boxes->GetCBCarRulesDontApply().Check();
    Apply(bought, kCars);
    EXPECT_EQ(StateOf(boxes->GetCBFullExpFYA100()), "VE-");
    Apply(bought, kCars, CompanyType::Partnership);
    EXPECT_EQ(StateOf(boxes->GetCBFullExpFYA100()), "---");

    boxes->GetCBZeroEmissionCars().Check();
    // Checking the box has no effect on the others until this setter runs. It then checks the
    // general pool and shuts both the special rate pool and the older 100% box.
    boxes->SetZeroEmissionCarsState(1, bought, 0, false, "", kCars);
    EXPECT_EQ(StateOf(boxes->GetCBGeneralPooled()), "VEC");
    EXPECT_EQ(StateOf(boxes->GetCBFYA100()), "V--");
    EXPECT_EQ(StateOf(boxes->GetCBSpecialRatePooled()), "V--");
    // One day before the box is offered, its check is dropped and the older 100% box opens again.
    boxes->SetZeroEmissionCarsState(1, Date(31, 3, 2021), 0, false, "", kCars);
    EXPECT_EQ(StateOf(boxes->GetCBZeroEmissionCars()), "V--");
    EXPECT_EQ(StateOf(boxes->GetCBFYA100()), "VE-");
}

TEST_F(CheckBoxTest, TheSpecialPoolBeforeApril2008) {
    const auto bought = Date(31, 3, 2008);
    boxes->GetCBSpecialRatePooled().Check();
    Apply(bought);
    // Shuts the box but keeps its check, unlike the next call, which hides it and clears the check
    // as well.
    boxes->SetIfSpecialPoolCheckboxShown(bought);
    EXPECT_EQ(StateOf(boxes->GetCBSpecialRatePooled()), "V-C");
    boxes->ShowHideCheckBoxesBasedOnDOP(bought, 1, kPlant);
    EXPECT_EQ(StateOf(boxes->GetCBSpecialRatePooled()), "---");
    // An empty date brings the box back into view, but the check that was cleared does not return.
    boxes->ShowHideCheckBoxesBasedOnDOP({}, 1, kPlant);
    EXPECT_EQ(StateOf(boxes->GetCBSpecialRatePooled()), "V--");
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
