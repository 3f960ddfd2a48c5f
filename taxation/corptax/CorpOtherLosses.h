#pragma once

#include <taxation/corptax/LossesPage.h>

namespace Dovu::BusinessRules::Taxation {

#define OTHER_LOSSES_SCHEDULE_DVI_FIELDS(FIELD)                            \
    FIELD(double, BroughtForward, CT600_SchedDVI_BroughtForward)           \
    FIELD(double, LessUtilised, CT600_SchedDVI_LessUtilised)               \
    FIELD(bool, IsUtilisedOverridden, CT600_SchedDVI_IsUtilisedOverridden) \
    FIELD(double, CarriedForward, CT600_SchedDVI_CarriedForward)           \
    FIELD(double, UnavailableToCarryForward, CT600_SchedDVI_UnavailableToCF)

#define OTHER_LOSSES_ARISING_FIELDS(FIELD) FIELD(double, Arrising, CT600_ArisingLossesCaseVI)

/// One CTAP's miscellaneous (Case VI) losses, in pounds. The host works them out, and depends on the
/// spelling "Arrising".
class DOVU_API CCorpOtherLosses final : public CLossesPage {
public:
    /// Reads the page, which the caller then owns.
    static CCorpOtherLosses* Create(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap);

    void Clear() override;
    /// With any of its records missing the whole page is empty.
    bool Populate() override;
    bool Persist() override;

private:
    CCorpOtherLosses(const KOMA_INT_REF& client, long periodRecNo, CTAPNo ctap)
        : CLossesPage(client, periodRecNo, ctap) {}

    bool PopulateCT600_SchedDVI();
    bool PopulateCT600_Losses();
    bool PersistCT600_SchedDVI() const;
    bool PersistCT600_Losses() const;

    DOVU_FIELDS(Schedule, OTHER_LOSSES_SCHEDULE_DVI_FIELDS)
    DOVU_FIELDS(Arising, OTHER_LOSSES_ARISING_FIELDS)
};

}  // namespace Dovu::BusinessRules::Taxation
