#pragma once

#include <taxation/corptax/CTAPPage.h>
#include <taxation/platform/Amounts.h>
#include <taxation/platform/records/ReturnPageRecords.h>

namespace Dovu::BusinessRules::Taxation {

#define ENERGY_PROFITS_LEVY_FIELDS(FIELD)              \
    FIELD(double, EOGPLAmountLiable, EPL_AmountLiable) \
    FIELD(double, EGLGeneratedReceipts, EGL_GeneratedReceipts)

/// The amounts of one CTAP, in pounds, that are liable to the Energy (Oil and Gas) Profits Levy (EOGPL)
/// and to the Electricity Generator Levy (EGL).
class DOVU_API CEnergyProfitsLevy final : public CCTAPPage<CEnergyProfitsLevy, CCorporations_EnergyProfitsLevyDAO> {
public:
    bool HasData() const { return AnyNonZero({m_EOGPLAmountLiable, m_EGLGeneratedReceipts}); }

    /// Also resets `IsPopulated`.
    void Clear() override { ClearAndMarkUnread(); }

private:
    using CCTAPPage::CCTAPPage;
    DOVU_FIELDS(Fields, ENERGY_PROFITS_LEVY_FIELDS)
};

}  // namespace Dovu::BusinessRules::Taxation
