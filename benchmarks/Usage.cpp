/*
 * Measures how the time to count a practice's clients grows with the size of the practice, and how
 * much memory the count takes. AddPractice fills a store with a fixed mix of clients, and
 * RunAllCounters then calls the counters for one year. CountFromCold joins the two for the timed
 * ratio, while the memory row runs the filling as its uncounted preparation.
 */
#include <benchmarks/Harness.h>

#include <iterator>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr long kYear = 2024;
constexpr long kSmallPractice = 1000;
constexpr long kLargePractice = 10'000;

// Holds the counters that take a year, so that one loop can call them all.
// PACKAGE_GetBusinessTaxPackageUsage takes none and is called apart, in RunAllCounters.
constexpr long (*kCounters[])(long year) = {
    LTD_GetTotalNumberOfClients,
    LTD_GetTotalNumberOfClientsUsed,
    LTD_GetTotalNumberOfCTAPs,
    LTD_GetTotalNumberOfClientsWith1CTAP,
    LTD_GetTotalNumberOfClientsWith2CTAP,
    LTD_GetTotalNumberOfClientsWith3CTAP,
    LTD_GetTotalNumberOfClientsWith4CTAP,
    UKCHAR_GetTotalNumberOfClients,
    UKCHAR_GetTotalNumberOfClientsUsed,
    UKCHAR_GetTotalNumberOfCTAPs,
    UKCHAR_GetTotalNumberOfClientsWith1CTAP,
    UKCHAR_GetTotalNumberOfClientsWith2CTAP,
    UKCHAR_GetTotalNumberOfClientsWith3CTAP,
    UKCHAR_GetTotalNumberOfClientsWith4CTAP,
    NONRES_GetTotalNumberOfClients,
    NONUKCHAR_GetTotalNumberOfClients,
    NONRES_GetTotalNumberOfClientsUsed,
    NONUKCHAR_GetTotalNumberOfClientsUsed,
    PSHIP_GetTotalNumberOfClients,
    SOLE_GetTotalNumberOfClients,
    PSHIP_GetTotalNumberOfClientsUsed,
    SOLE_GetTotalNumberOfClientsUsed,
    PSHIP_1APInTaxYear,
    PSHIP_2APInTaxYear,
    PSHIP_3APInTaxYear,
    PSHIP_TotalAPsEndInTaxYear,
    PTAX_GetTotalNumberOfClients,
    PTAX_GetTotalNumberOfClientsUsed,
    PTAX_GetTotalNumberOfR40sProduced,
    TTAX_GetTotalNumberOfClientsUsed,
    PACKAGE_GetBusinessTaxPackageUsageForYear,
};

void SetInUse(const auto& flags) {
    flags->SetClientIsInUse(true);
    Require(flags->EnsurePersisted(), "store a flag");
}

void AddBusinessInUse(short companyType, short base) {
    const KOMA_INT_REF client = AddBusiness({.companyType = companyType, .base = base, .chart = "ELTD"});
    // Gives three periods, ending on 31 December 2022, 2023 and 2024; the last one ends in the
    // year that is counted.
    for (long year = kYear - 2; year <= kYear; ++year) {
        const long period = AddAccountPeriod(client, qb_builddate(31, 12, year));
        AddPostingEntry(client, period);
        SetInUse(CDataFlags::Create(client, period, CTAP_FIRST));
    }
    SetInUse(CPartnershipDataFlags::Create(client, kYear));
    if (companyType == CompanyType::LimitedCompany) AddPackageClient(client);
    if (companyType == CompanyType::Partnership) {
        for (int partner = 0; partner < 2; ++partner) AddInvolvement({.business = client});
    }
    // Most have no record of the year, which is the longest search.
    if (IsNonResidentBase(base)) {
        // An id that divides by 7 gets its record in 2024, any other in 2023: id 14 has one for
        // the counted year, id 15 has not.
        SetInUse(CNonResidentDataFlags::Create(client, client.InternalId() % 7 == 0 ? kYear : kYear - 1));
    }
}

/// Businesses of every kind with three periods each, and a person and a trust for every eight of them.
void AddPractice(long businesses) {
    using namespace CompanyType;
    constexpr short kUK = 0, kAbroad = 2;
    constexpr std::pair<short, short> kMix[] = {
        {LimitedCompany, kUK},     {LimitedCompany, kUK}, {LimitedCompany, kAbroad},          {LimitedCharity, kUK},
        {LimitedCharity, kAbroad}, {Partnership, kUK},    {LimitedLiabilityPartnership, kUK}, {SoleTrade, kUK},
    };
    const bool saved = Save([&] {
        // Each round adds eight businesses, so 1,000 takes 125 rounds and 10,000 takes 1,250. A
        // number that eight does not divide is rounded up: 1,001 would add 1,008.
        for (long added = 0; added < businesses; added += std::ssize(kMix)) {
            for (const auto& [companyType, base] : kMix) AddBusinessInUse(companyType, base);
            const KOMA_INT_REF person = AddPerson({});
            AddYearFileRecord(person, kYear);
            SetInUse(CPersonalTaxDataFlags::Create(person, kYear));
            SetInUse(CTrustTaxDataFlags::Create(AddTrust("Trust"), kYear));
        }
        return true;
    });
    Require(saved, "store a practice");
}

void RunAllCounters() {
    const ReadScope read;
    for (const auto counter : kCounters) benchmark::DoNotOptimize(counter(kYear));
    // A practice in use must give a usage above zero, so a count over an empty store ends the run
    // instead of passing as a fast one. The scope is asked for faults last, after the counters
    // have run.
    Require(PACKAGE_GetBusinessTaxPackageUsage() > 0 && !read.Faulted(), "count the clients");
}

Measurement CountFromCold(long businesses) {
    return [businesses](benchmark::State& state) {
        const ScratchStore store;
        AddPractice(businesses);
        for (auto _ : state) {
            state.PauseTiming();
            // Without the restart, later iterations could reuse what the first one had loaded and
            // would no longer count from cold. The practice itself stays on disk, so it is built
            // once.
            store.Restart();
            state.ResumeTiming();
            RunAllCounters();
        }
    };
}

// Time in step with the number of clients would give a ratio of about 10, which the target of 15
// lets through; time that grows with its square would give about 100.
const Ratio kGrowth("Usage: all counters from cold, 10,000 clients / 1,000", 15, CountFromCold(kLargePractice),
                    CountFromCold(kSmallPractice));
const PeakMemory kMemory(
    "Usage: all counters, 10,000 clients", 256, [] { AddPractice(kLargePractice); }, RunAllCounters);

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
