/*
 * Maps the property losses of one CTAP onto three stored records, with a field table for each and
 * a fourth table for a figure held only in memory. The tables generate the members and the clear,
 * load and store steps that the page's own methods call. Each stored record has one reading and
 * one writing method, which Populate and Persist run together.
 */
#pragma once

#include <taxation/corptax/LossesPage.h>

namespace Dovu::BusinessRules::Taxation {

// Each row gives a type, a member name and the column that is both loaded and stored, so a new row
// here is read and written without further code. The totals and their parts before and from 2017
// are separate columns, and the page does not derive one from another.
#define PROPERTY_LOSSES_SCHEDULE_A_FIELDS(FIELD)                                   \
    FIELD(double, BroughtForward, CT600_ScheduleALossesD_BF)                       \
    FIELD(double, BroughtForwardPre2017, CT600_ScheduleALossesD_BFPre2017)         \
    FIELD(double, BroughtForwardPost2017, CT600_ScheduleALossesD_BFPost2017)       \
    FIELD(bool, IsCarriedForwardAdjusted, CT600_ScheduleALossesD_IsCFAdjusted)     \
    FIELD(double, CarriedForward, CT600_ScheduleALossesD_CF)                       \
    FIELD(double, CarriedForwardPre2017, CT600_ScheduleALossesD_CFPre2017)         \
    FIELD(double, CarriedForwardPost2017, CT600_ScheduleALossesD_CFPost2017)       \
    FIELD(bool, IsUtilisedOverridden, CT600_ScheduleALossesD_IsUtilisedOverridden) \
    FIELD(double, UnavailableToCarryForward, CT600_ScheduleALossesD_UnavailableToCarryForward)

// The amount used sits in this record while its override flag sits in the schedule, so the two
// belong together only when both records have been read.
#define PROPERTY_LOSSES_RELIEFS_FIELDS(FIELD) FIELD(double, LessUtilised, CT600_ScheduleALosses)

#define PROPERTY_LOSSES_SURRENDER_FIELDS(FIELD) \
    FIELD(double, LessSurrenderedToGroup, CT600_ScheduleC1Part1_ExcessScheduleA)

// Not stored.
#define PROPERTY_LOSSES_WORKING_FIELDS(FIELD) FIELD(double, Arrising)

/// One CTAP's property (Schedule A) losses, in pounds. The host works them out, and depends on the
/// spelling "Arrising".
class DOVU_API CCorpPropertyLosses final : public CLossesPage {
public:
    /// Reads the page, which the caller then owns.
    static CCorpPropertyLosses* Create(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap);

    void Clear() override;
    /// With any of its records missing the whole page is empty.
    bool Populate() override;
    bool Persist() override;

private:
    // Private, so that callers get a page through Create, which reads it first.
    CCorpPropertyLosses(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap)
        : CLossesPage(client, periodRecNo, ctap) {}

    bool PopulateScheduleALossesD();
    bool PopulateDeductionsAndReliefs();
    bool PopulateScheduleC1Part1();
    bool PersistScheduleALossesD() const;
    bool PersistDeductionsAndReliefs() const;
    bool PersistScheduleC1Part1() const;

    DOVU_FIELDS(Schedule, PROPERTY_LOSSES_SCHEDULE_A_FIELDS)
    DOVU_FIELDS(Reliefs, PROPERTY_LOSSES_RELIEFS_FIELDS)
    DOVU_FIELDS(Surrender, PROPERTY_LOSSES_SURRENDER_FIELDS)
    DOVU_FIELDS(Workings, PROPERTY_LOSSES_WORKING_FIELDS)
};

}  // namespace Dovu::BusinessRules::Taxation
