#pragma once

#include <tests/support/Fixture.h>

#include <functional>
#include <ostream>
#include <vector>

namespace Dovu::BusinessRules::Taxation {

/// The clients that every save starts from. Creating it stores them.
struct Practice {
    static constexpr const char* kChart = "PLNT";
    static constexpr long kStart = Day(1, 1, 2022), kEnd = Day(30, 6, 2023);  ///< Two CTAPs.
    static constexpr long kTaxYear = 2023;

    KOMA_INT_REF company = AddBusiness({.chart = kChart, .incorporated = kStart});
    long period = AddAccountPeriod(company, kEnd);
    KOMA_INT_REF person = AddPerson({.surname = "Ames"});
    long directorship = AddInvolvement({company, person});
    KOMA_INT_REF firm = AddBusiness({.companyType = CompanyType::Partnership, .tradeBegun = kStart});
    long firmPeriod = AddAccountPeriod(firm, Day(31, 12, 2022));
    KOMA_INT_REF trust = AddTrust("Ames Trust");
};

/// Tries a save and tells whether it succeeded. It holds on to its objects, so a second call is a retry.
using Attempt = std::function<bool()>;

struct KindOfSave {
    const char* name;
    /// Stores what the save needs, and makes the host's changes in memory.
    std::function<Attempt(const Practice&)> prepare;
};

inline void PrintTo(const KindOfSave& save, std::ostream* out) {
    *out << save.name;
}

/// Every way in which the library writes to the store.
std::vector<KindOfSave> EveryKindOfSave();

}  // namespace Dovu::BusinessRules::Taxation
