#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/core/CheckBoxState.h>
#include <taxation/platform/Date.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace Dovu::BusinessRules::Taxation {

#define ASSET_CHECK_BOXES(BOX)            \
    BOX(CAExclude)                        \
    BOX(ExpensiveMotorVehicleRestriction) \
    BOX(GeneralPooled)                    \
    BOX(CarRulesDontApply)                \
    BOX(SpecialRatePooled)                \
    BOX(NoFYA)                            \
    BOX(DoNotApplyAIA)                    \
    BOX(EnvironmentallyFriendly)          \
    BOX(ZeroEmissionGoodsVehicle)         \
    BOX(FYA100)                           \
    BOX(EnterpriseZones)                  \
    BOX(ElectricChargePoint)              \
    BOX(ResearchAndDevelopment)           \
    BOX(ZeroEmissionCars)                 \
    BOX(FullExpFYA50)                     \
    BOX(FullExpFYA100)                    \
    BOX(FYA50)                            \
    BOX(SuperDeduction)                   \
    BOX(PlantAndMachineryFreeport)

#define DOVU_DETAIL_BOX(Name) Name,
enum class AssetCheckBox : std::size_t { ASSET_CHECK_BOXES(DOVU_DETAIL_BOX) Count };
#undef DOVU_DETAIL_BOX

#define DOVU_DETAIL_BOX_GETTER(Name)     \
    CACheckBoxState& GetCB##Name() {     \
        return Box(AssetCheckBox::Name); \
    }

/// The capital-allowance check boxes of a host's asset dialog, and the rules between them.
///
/// Call `InitCACheckBoxesState` when an asset is opened. After each change, call `SetCACheckBoxesState` and
/// whichever other rules the dialog uses, and then read the boxes. Nothing is stored, and the broker's one
/// object keeps whatever its last caller left in it.
///
/// A box's rule turns it off (unchecked and disabled) when a box that blocks it is checked, or when the
/// law does not offer it; otherwise the rule enables it. Rules read boxes that others change, so their
/// order matters.
class DOVU_API CCapitalAllowancesAssetProperties final : public CBusinessObjectBase {
public:
    class CACheckBoxState : public CheckBoxState {
    public:
        CACheckBoxState() : CheckBoxState() {}
        using CheckBoxState::CheckBoxState;
    };

    static counted_ptr<CCapitalAllowancesAssetProperties> Create();

    ASSET_CHECK_BOXES(DOVU_DETAIL_BOX_GETTER)

    const qdt_DATE_VALUE& GetCA2009StartDate() const { return m_CA2009StartDate; }

    /// Resets every box but the two of full expensing, and takes the dates of the business's law. A company
    /// type other than 1 to 4 or 7 leaves the dates, enterprise zones and zero-emission cars as they were.
    void InitCACheckBoxesState(int companyType, bool enterpriseZonesEnabled);

    /// Applies the rules of the next section, in the order listed.
    void SetCACheckBoxesState(int companyType, int group, const qdt_DATE_VALUE& purchased,
                              const qdt_DATE_VALUE& poolDate, const qdt_DATE_VALUE& motorDate);

    // The rules that every dialog has

    void SetCAExcludeState();
    void SetCAExpensiveMotorVehicleRestrictionState(const qdt_DATE_VALUE& motorDate);
    void SetCAGeneralPooledState();

    /// Before `start`, these two only disable their box. The second also checks its box where the asset has
    /// a 100% allowance.
    void SetCASpecialRatePooledState(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& poolDate);
    void SetCADoNotApplyAIAState(const qdt_DATE_VALUE& start, const qdt_DATE_VALUE& poolDate);

    /// Hides the box where the asset does not qualify. While it is checked, "do not apply AIA" is locked.
    void SetFreeportPlantAndMachineryState(int companyType, const qdt_DATE_VALUE& purchased, int group);

    /// Offered for a purchase before `start`, or in the window.
    void SetCANoFYAState(const qdt_DATE_VALUE& purchased, const qdt_DATE_VALUE& start,
                         const qdt_DATE_VALUE& windowStart, const qdt_DATE_VALUE& windowEnd);
    void SetCAEnvironmentallyFriendlyState();
    void SetCAFYA100State();

    /// Once the allowance has ended, this only hides the box.
    void SetCAElectricChargePointState(const qdt_DATE_VALUE& purchased);
    void SetCAResearchAndDevelopmentState();

    // Further rules

    void SetEnterpriseZonesState(int group, const qdt_DATE_VALUE& purchased);

    /// Offered within its dates, provided that the value is 0, the flag is set or the text is empty.
    void SetZeroEmissionGoodsVehicleState(const qdt_DATE_VALUE& purchased, double value, bool flag,
                                          const std::string& text);

    /// Where it is offered it takes the place of "FYA 100", and while it is checked the asset is in the
    /// general pool. The unnamed arguments have no effect.
    void SetZeroEmissionCarsState(int companyType, const qdt_DATE_VALUE& purchased, double, bool, const std::string&,
                                  int group);

    /// These four are for companies, and show their box only where the law offers it.
    void SetFullExpFYA50State(int companyType, const qdt_DATE_VALUE& purchased, int group);
    void SetFullExpFYA100State(int companyType, const qdt_DATE_VALUE& purchased, int group);
    void SetFYA50State(int companyType, const qdt_DATE_VALUE& purchased, int group);
    void SetSuperDeductionState(int companyType, const qdt_DATE_VALUE& purchased, int group);

    /// For a purchase before April 2008, hides the special-rate pool unless it is checked.
    void SetIfSpecialPoolCheckboxShown(const qdt_DATE_VALUE& purchased);

    /// For a date of purchase (DOP) before April 2008, hides and unchecks the special-rate pool and "do not
    /// apply AIA". Then applies the freeport rule.
    void ShowHideCheckBoxesBasedOnDOP(const qdt_DATE_VALUE& purchased, int companyType, int group);

    /// Hides, disables and unchecks every box. Keeps the dates and `IsPopulated`.
    void Clear() override;
    bool Populate() override { return true; }
    bool Persist() override { return false; }

private:
    CCapitalAllowancesAssetProperties();

    CACheckBoxState& Box(AssetCheckBox box) { return m_boxes[static_cast<std::size_t>(box)]; }

    void LoadDates(int companyType);
    bool IsAnyChecked(const std::vector<AssetCheckBox>& boxes);
    bool IsBlocked(AssetCheckBox box);
    void TurnOff(AssetCheckBox box);
    void ApplyRule(AssetCheckBox box, bool offered = true);
    void ShowIfOffered(AssetCheckBox box, bool offered);
    bool OffersFullExpensing(int companyType, const qdt_DATE_VALUE& purchased, int group);
    bool OffersSuperDeduction(int companyType, const qdt_DATE_VALUE& purchased, int group);

    std::array<CACheckBoxState, static_cast<std::size_t>(AssetCheckBox::Count)> m_boxes;
    qdt_DATE_VALUE m_CA2008StartDate;
    qdt_DATE_VALUE m_CA2009StartDate;
    qdt_DATE_VALUE m_CA2009EndDate;
    qdt_DATE_VALUE m_CA2014StartDate;
    qdt_DATE_VALUE m_ZeroEmissionGoodsVehicleStartDate;
    qdt_DATE_VALUE m_ZeroEmissionGoodsVehicleEndDate;
    /// The first day without the allowance: a company's until `InitCACheckBoxesState` takes the business's.
    qdt_DATE_VALUE m_ElectricChargePointEndDate;
};

}  // namespace Dovu::BusinessRules::Taxation
