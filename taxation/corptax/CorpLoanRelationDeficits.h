/*
 * Declares a losses page whose fields fall into three groups: two that each mirror one stored
 * record, and one of workings held only in memory. Each group has its own clear step, and the two
 * stored groups also have load and store steps, which the private methods connect to their
 * records. `Create` hands out a page that has already been read, and the host then fills in the
 * results before saving.
 */
#pragma once

#include <taxation/corptax/LossesPage.h>

namespace Dovu::BusinessRules::Taxation {

// Each row gives a type, a member name without its `m_` prefix, and the column in the schedule
// DIII record. `GroupRelief` is also the source of the schedule C1 figure.
#define LOAN_DEFICITS_SCHEDULE_DIII_FIELDS(FIELD)                                                            \
    FIELD(double, GroupRelief, SchdDIII_GroupRelief)                                                         \
    FIELD(double, LessCarriedBack, SchdDIII_CarriedBack)                                                     \
    FIELD(double, BroughtBack, SchdDIII_BroughtBack)                                                         \
    FIELD(double, BroughtForward, SchdDIII_BroughtForward)                                                   \
    FIELD(double, BroughtForwardPre2017, SchdDIII_BroughtForwardPre2017)                                     \
    FIELD(double, BroughtForwardPost2017, SchdDIII_BroughtForwardPost2017)                                   \
    FIELD(double, BroughtForwardUtilised, SchdDIII_BroughtForwardUtilised)                                   \
    FIELD(double, BroughtForwardNonTradeUtilisedPre2017, SchdDIII_BroughtForwardNonTradeUtilisedPre2017)     \
    FIELD(double, BroughtForwardNonTradeUtilisedPost2017, SchdDIII_BroughtForwardNonTradeUtilisedPost2017)   \
    FIELD(bool, BroughtForwardNonTradeUtilisedOverridden, SchdDIII_BroughtForwardNonTradeUtilisedOverridden) \
    FIELD(double, BroughtForwardTradeUtilisedPost2017, SchdDIII_BroughtForwardTradeUtilisedPost2017)         \
    FIELD(double, UnavailableToCarryForward, SchdDIII_UnavailableToCF)                                       \
    FIELD(double, AmountToCarryForward, SchdDIII_CarriedForward)                                             \
    FIELD(double, AmountToCarryForwardPre2017, SchdDIII_CarriedForwardPre2017)                               \
    FIELD(double, AmountToCarryForwardPost2017, SchdDIII_CarriedForwardPost2017)                             \
    FIELD(bool, AmountToCarryForwardOverridden, SchdDIII_CarriedForwardOverridden)

// These live in a different record from the schedule, so a row moved between the two lists would
// be read from and written to the wrong one.
#define LOAN_DEFICITS_RELIEFS_FIELDS(FIELD)                         \
    FIELD(double, NonTradeDeficitsOriginal, CT600_NonTradeDeficits) \
    FIELD(double, NonTradeUtilisedOverride, CT600_NonTradeUtilised) \
    FIELD(bool, NonTradeUtilisedRestricted, CT600_NonTradeUtilisedRestricted)

// Not stored.
#define LOAN_DEFICITS_WORKING_FIELDS(FIELD) \
    FIELD(double, DeficitForPeriod)         \
    FIELD(double, SubTotal1)                \
    FIELD(double, LessUtilised2)            \
    FIELD(double, SubTotal2)                \
    FIELD(double, Subtotal3)

/// One CTAP's non-trading deficits on loan relationships, in pounds. The host works them out.
class DOVU_API CCorpLoanRelationDeficits final : public CLossesPage {
public:
    /// Reads the page, which the caller then owns.
    static CCorpLoanRelationDeficits* Create(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap);

    // Empties the workings too, so they have to be worked out again after every `Populate`.
    void Clear() override;
    /// With any of its records missing the whole page is empty.
    bool Populate() override;
    // Succeeds only if all three records are amended.
    bool Persist() override;

private:
    // Private, so that pages come from `Create` and are read before anyone uses them.
    CCorpLoanRelationDeficits(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap)
        : CLossesPage(client, periodRecNo, ctap) {}

    // A false result from either of the two reads makes `Populate` drop what the other one loaded.
    bool PopulateScheduleDIII();
    bool PopulateDeductionsAndReliefs();
    bool PersistScheduleDIII() const;
    bool PersistDeductionsAndReliefs() const;
    bool PersistScheduleC1Part1() const;

    // The group name forms the names of the generated methods, such as `LoadSchedule` and
    // `ClearWorkings`; renaming a group means changing the calls to them.
    DOVU_FIELDS(Schedule, LOAN_DEFICITS_SCHEDULE_DIII_FIELDS)
    DOVU_FIELDS(Reliefs, LOAN_DEFICITS_RELIEFS_FIELDS)
    DOVU_FIELDS(Workings, LOAN_DEFICITS_WORKING_FIELDS)
};

}  // namespace Dovu::BusinessRules::Taxation
