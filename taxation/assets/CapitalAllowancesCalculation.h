#pragma once

#include <taxation/core/BusinessObjectBase.h>

#include <iterator>
#include <numeric>

namespace Dovu::BusinessRules::Taxation {

/// Small sums that hosts need as they build up capital allowances. Amounts are pounds, and not rounded.
class DOVU_API CCapitalAllowancesCalculation final : public CStatelessObject {
public:
    /// The parts of a writing-down allowance. What each stands for is the host's.
    struct OPMWDA_CalcData {
        double amounts[15];
    };
    static_assert(sizeof(OPMWDA_CalcData) == 120);

    static counted_ptr<CCapitalAllowancesCalculation> Create() {
        return counted_ptr(new CCapitalAllowancesCalculation);
    }

    /// A negative balance is an allowance, and any other a charge. The other of the two becomes 0.
    void GetAllowanceOrCharge(double balance, double& allowance, double& charge) const {
        allowance = balance < 0 ? -balance : 0;
        charge = balance < 0 ? 0 : balance;
    }

    double CalculateOPMWDA(const OPMWDA_CalcData& data) const {
        return std::accumulate(std::begin(data.amounts), std::end(data.amounts), 0.0);
    }

    bool Populate() override { return false; }

private:
    CCapitalAllowancesCalculation() = default;
};

}  // namespace Dovu::BusinessRules::Taxation
