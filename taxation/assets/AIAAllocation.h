#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/legislation/RateChanges.h>

#include <array>
#include <cstddef>

namespace Dovu::BusinessRules::Taxation {

/// Shares a period's annual investment allowance (AIA) between the pools, and between the limit periods
/// FY1 to FY3 of `CAIALimitCalculation`. Call `Initialise` and then `Calculate`. Amounts are pounds.
///
/// The special-rate pool comes first, since it is written down more slowly. Within a pool, the limit
/// period at the end with the higher limit comes first.
class DOVU_API CAIAAllocation final : public CStatelessObject {
public:
    static counted_ptr<CAIAAllocation> Create();

    /// The dates are day numbers. The override counts only where it is not above the period's limit.
    void Initialise(int companyType, long periodStart, long periodEnd, double specialFY1AlreadyClaimed,
                    double specialFY2AlreadyClaimed, double specialFY3AlreadyClaimed, double generalFY1AlreadyClaimed,
                    double generalFY2AlreadyClaimed, double generalFY3AlreadyClaimed, double specialFY1,
                    double specialFY2, double specialFY3, double generalFY1, double generalFY2, double generalFY3,
                    double fya40FY1, double fya40FY2, double fya40FY3, bool overridden, double overrideLimit);

    /// Works all the results out afresh.
    void Calculate();

    // The inputs

    int GetCompanyType() const { return m_companyType; }
    qdt_DATE_VALUE GetPeriodStartDate() const { return m_start; }
    qdt_DATE_VALUE GetPeriodEndDate() const { return m_end; }

    /// Hosts depend on this spelling.
    bool GetAIAOveridden() const { return m_overridden; }
    double GetAIAOveriddenValue() const { return m_overrideLimit; }

    double GetSpecialPoolFY1AlreadyClaimed() const { return m_special.alreadyClaimed[FY1]; }
    double GetSpecialPoolFY2AlreadyClaimed() const { return m_special.alreadyClaimed[FY2]; }
    double GetSpecialPoolFY3AlreadyClaimed() const { return m_special.alreadyClaimed[FY3]; }
    double GetGeneralPoolFY1AlreadyClaimed() const { return m_general.alreadyClaimed[FY1]; }
    double GetGeneralPoolFY2AlreadyClaimed() const { return m_general.alreadyClaimed[FY2]; }
    double GetGeneralPoolFY3AlreadyClaimed() const { return m_general.alreadyClaimed[FY3]; }

    /// The qualifying expenditure.
    double GetSpecialPoolFY1() const { return m_special.expenditure[FY1]; }
    double GetSpecialPoolFY2() const { return m_special.expenditure[FY2]; }
    double GetSpecialPoolFY3() const { return m_special.expenditure[FY3]; }
    double GetGeneralPoolFY1() const { return m_general.expenditure[FY1]; }
    double GetGeneralPoolFY2() const { return m_general.expenditure[FY2]; }
    double GetGeneralPoolFY3() const { return m_general.expenditure[FY3]; }

    /// Further expenditure, which has the 40% first-year allowance where it gets no AIA.
    double GetGeneralPoolFYA40FY1() const { return m_fya40[FY1]; }
    double GetGeneralPoolFYA40FY2() const { return m_fya40[FY2]; }
    double GetGeneralPoolFYA40FY3() const { return m_fya40[FY3]; }

    // The results

    double GetSpecialPoolFY1Claimed() const { return m_special.claimed[FY1]; }
    double GetSpecialPoolFY2Claimed() const { return m_special.claimed[FY2]; }
    double GetSpecialPoolFY3Claimed() const { return m_special.claimed[FY3]; }
    double GetGeneralPoolFY1Claimed() const { return m_general.claimed[FY1]; }
    double GetGeneralPoolFY2Claimed() const { return m_general.claimed[FY2]; }
    double GetGeneralPoolFY3Claimed() const { return m_general.claimed[FY3]; }
    double GetSpecialPoolClaimed() const { return Sum(m_special.claimed); }
    double GetGeneralPoolClaimed() const { return Sum(m_general.claimed); }

    /// The expenditure that is left to go into each pool, and to have the 40% allowance.
    double GetSpecialPoolAddition() const { return m_special.addition; }
    double GetGeneralPoolAddition() const { return m_general.addition; }
    double GetGeneralPoolFYA40Addition() const { return m_fya40Addition; }

    // The limits

    counted_ptr<CRateChangeCollection> GetRateChangeCollection() const;
    double GetFYAIALimitFY1(double periodLimit) const;
    double GetFYAIALimitFY2(double periodLimit) const;
    double GetFYAIALimitFY3(double periodLimit) const;

    /// The period's share of a yearly limit; 0 unless it straddles a change.
    double GetFYAIALimit(double limit) const;

    // The steps of `Calculate`. Each makes one claim, and returns `used` with that added.

    double AllocateSpecialPoolFY1(double periodLimit, double used);
    double AllocateSpecialPoolFY2(double periodLimit, double used);
    double AllocateSpecialPoolFY3(double periodLimit, double used);
    double AllocateGeneralPoolFY1(double periodLimit, double used);
    double AllocateGeneralPoolFY2(double periodLimit, double used);
    double AllocateGeneralPoolFY3(double periodLimit, double used);

private:
    enum LimitPeriod : std::size_t { FY1, FY2, FY3 };
    using Amounts = std::array<double, 3>;

    struct Pool {
        Amounts alreadyClaimed{};
        Amounts expenditure{};
        Amounts claimed{};
        double addition = 0;
    };

    CAIAAllocation() = default;

    static double Sum(const Amounts& amounts) { return amounts[FY1] + amounts[FY2] + amounts[FY3]; }

    double RoomIn(LimitPeriod fy, double limit) const;
    double ClaimSpecial(LimitPeriod fy, double limit, double periodLimit, double used);
    double ClaimGeneral(LimitPeriod fy, double limit, double periodLimit, double used);
    void CalculateAdditions();

    int m_companyType = 0;
    qdt_DATE_VALUE m_start;
    qdt_DATE_VALUE m_end;
    Pool m_special;
    Pool m_general;
    Amounts m_fya40{};
    double m_fya40Addition = 0;
    bool m_overridden = false;
    double m_overrideLimit = 0;
};

}  // namespace Dovu::BusinessRules::Taxation
