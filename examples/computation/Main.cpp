#include "Demo.h"

#include <cstdio>
#include <exception>

// An example host. It enters its clients into the data directory that $DOVU_DATA_DIR names, and prints a
// short tax computation.
int main() try {
    const Demo::Company company = Demo::SetUpCompany();
    Demo::ShowAssets(company);
    Demo::ShowCapitalAllowances(company);
    Demo::ShowGroupRelief(company);
    Demo::ShowResearchCredit(company);
    Demo::ShowTradingLosses(company);
    Demo::ShowLoansToParticipators(company);
    Demo::ShowPartnership();
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "demo: %s\n", error.what());
    return 1;
}
