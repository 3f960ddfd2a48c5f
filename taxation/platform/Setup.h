#pragma once

#include <taxation/platform/AccountingPeriods.h>
#include <taxation/platform/Configuration.h>
#include <taxation/platform/Identifiers.h>

#include <string>

// How a host enters its clients and their periods. Each call is one save. One that fails is
// reported, stores nothing, and gives 0, false or the reference {0, 0}.

namespace Dovu::Platform {

struct NewBusiness {
    std::string name{};
    short companyType = CompanyType::LimitedCompany;
    short base = 0;       ///< 2, 3 and 4 are not resident in the UK.
    std::string chart{};  ///< Empty: the client has no chart.
    long incorporated = 0, tradeBegun = 0, tradeEnded = 0;
};

DOVU_API KOMA_INT_REF AddBusiness(const NewBusiness& business);

/// Returns the period's record number, which is unique across all clients.
DOVU_API long AddAccountPeriod(const KOMA_INT_REF& client, long endDate, int periodType = kAnnualPeriod);

}  // namespace Dovu::Platform
