/*
 * Counts clients, periods and CTAPs for usage statistics. Most counters pair a function that lists
 * a set of clients with a rule that says what one client adds for the year, and `Total` runs the
 * rule over the set. The rules turn the year into a window of days, pick the client's periods by
 * that window and by their posting, and then look at CTAPs, flags or the kind of client. A new
 * counter usually needs just a new pairing, but the rule must fit the set: some rules need the
 * sole-trade mark that only `Client` carries.
 */
#include <taxation/client/AccountPeriods.h>
#include <taxation/client/Clients.h>
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/corptax/CorpTaxAccountPeriods.h>
#include <taxation/corptax/DataFlags.h>
#include <taxation/corptax/PostingEntries.h>
#include <taxation/legislation/detail/Calendar.h>
#include <taxation/partnership/PartnershipInformation.h>
#include <taxation/platform/Transaction.h>
#include <taxation/platform/detail/UsageFiles.h>
#include <taxation/usage/ClientDataFlags.h>
#include <taxation/usage/Telemetry.h>

#include <algorithm>
#include <cstdint>
#include <list>
#include <vector>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr const char* kSource = "Telemetry";

/// A client as the practice's list has it.
struct Client : KOMA_INT_REF {
    // The mark from the client list. When it is false the client can still count as a sole trader,
    // which `IsClientOfKind` decides for the window.
    bool isSoleTrade;
};

// Years

/// Day numbers. Both ends belong to it.
struct Window {
    long start;
    long end;

    // A period has one end, so by this test it belongs to one year, while by `Overlaps` it can
    // belong to several. A period from 1 July 2023 to 30 June 2024 ends in financial year 2025 but
    // overlaps both 2024 and 2025.
    bool HoldsEndOf(const auto& period) const { return start <= period.GetEndDate() && period.GetEndDate() <= end; }
    bool Overlaps(const auto& period) const { return start <= period.GetEndDate() && period.GetStartDate() <= end; }
};

/// Holds no day when `next` is the empty date.
Window YearBefore(qdt_DATE_VALUE next) {
    const long end = next.day_number() - 1;
    // Stepping back by a calendar year rather than 365 days keeps the start on the same date: 1
    // April 2024 gives 1 April 2023, a window of 366 days.
    return {next.add_year(-1).day_number(), end};
}

Window FinancialYear(long year) {
    return YearBefore(FinancialYearStart(year));
}

Window TaxYear(long year) {
    return YearBefore(TaxYearStart(year));
}

// Periods, by their record numbers

long EntryNumber(const KOMA_INT_REF& client, long period) {
    return Broker::GetAPPosting(client, period)->GetPostingEntryNumber();
}

// Entry number 0 stands for no entry.
bool HasEntry(const KOMA_INT_REF& client, long period) {
    return EntryNumber(client, period) != 0;
}

// The chart is tested first because the entries are fetched by chart. Number 0 gets no special
// treatment here; `IsPostedWithEntry` adds that test.
bool IsPosted(const KOMA_INT_REF& client, long period) {
    const auto chart = Broker::GetClientChart(client);
    return chart->IsValidChartID() && Broker::GetBusinessTaxPostingEntryCollection(client, chart->GetChart())
                                          ->GetDoesSerialNoExist(EntryNumber(client, period));
}

bool IsPostedWithEntry(const KOMA_INT_REF& client, long period) {
    return HasEntry(client, period) && IsPosted(client, period);
}

std::vector<long> PeriodsEndingIn(const KOMA_INT_REF& client, Window window,
                                  bool (*passes)(const KOMA_INT_REF&, long)) {
    std::vector<long> passing;
    const auto periods = Broker::GetAccountPeriods(client);
    for (const auto& period : *periods) {
        const long number = period->GetPeriodRecNo();
        // The dates are compared first, so that postings are looked up only for periods that end
        // in the window.
        if (window.HoldsEndOf(*period) && passes(client, number)) passing.push_back(number);
    }
    return passing;
}

// Looks at the four CTAP places of a period in turn. A period may fill fewer, and an empty place
// is passed over before `passes` could dereference it.
long CountCTAPs(const KOMA_INT_REF& client, long period, const auto& passes) {
    long count = 0;
    const auto ctaps = Broker::GetCorpTaxAccountPeriodCollection(client, period);
    for (CCTAPEnumerationSupport number(CTAP_FIRST); number.enumVal() <= CTAP_FOURTH; number++) {
        if (const auto ctap = ctaps->GetCTAP(number.enumVal()); ctap && passes(*ctap)) ++count;
    }
    return count;
}

// The rules. Each says what one client adds to a year's count, where true adds 1.

bool HasPostedPeriodEndingIn(const KOMA_INT_REF& client, long year) {
    // Adds 1 however many posted periods end in the year.
    return !PeriodsEndingIn(client, FinancialYear(year), IsPosted).empty();
}

// Cannot build on `PeriodsEndingIn`, since a CTAP may end in the year when its period does not. A
// period from 1 January 2023 to 30 June 2024 whose first CTAP ends on 31 December 2023 can count
// for 2024 by that CTAP, although the period itself ends in 2025.
bool IsCompanyClientInUse(const KOMA_INT_REF& client, long year) {
    const Window window = FinancialYear(year);
    return std::ranges::any_of(*Broker::GetAccountPeriods(client), [&](const auto& period) {
        const long number = period->GetPeriodRecNo();
        const auto isInUse = [&](const CCorpTaxAccountPeriod& ctap) {
            return window.HoldsEndOf(ctap) &&
                   Broker::GetDataFlags(client, number, ctap.GetCTAPNo())->GetClientIsInUse();
        };
        // The cheap date test comes first and spares the posting and CTAP reads for periods wholly
        // outside the year.
        return window.Overlaps(*period) && IsPosted(client, number) && CountCTAPs(client, number, isInUse) > 0;
    });
}

long CTAPsInYear(const KOMA_INT_REF& client, long year) {
    const Window window = FinancialYear(year);
    long count = 0;
    for (const long period : PeriodsEndingIn(client, window, IsPosted)) {
        // The period has to end in the year, but a CTAP of it may lie wholly before. Of a period
        // from 1 January 2023 to 30 June 2024, split at 31 December 2023, only the second CTAP
        // counts for 2025, and neither counts for 2024.
        count += CountCTAPs(client, period, [&](const auto& ctap) { return window.Overlaps(ctap); });
    }
    return count;
}

template <int kCTAPs>
long PeriodsWithCTAPs(const KOMA_INT_REF& client, long year) {
    // Each period is projected to its number of CTAPs, and those equal to `kCTAPs` are counted. A
    // client with two posted periods of one CTAP each adds 2 to the count for one CTAP.
    return std::ranges::count(PeriodsEndingIn(client, FinancialYear(year), IsPosted), kCTAPs, [&](long period) {
        return Broker::GetCorpTaxAccountPeriodCollection(client, period)->NumberOfCTAPs();
    });
}

enum class Kind { Partnership, SoleTrade };

// The list's mark settles the matter when it is set; otherwise the partnership information for the
// window is read. Each client is thus of exactly one kind in a given window.
bool IsClientOfKind(const Client& client, Window window, Kind kind) {
    const bool isSoleTrade =
        client.isSoleTrade || Broker::GetPartnershipInformation(client, window.start, window.end)->GetIsSoleTrade();
    return isSoleTrade == (kind == Kind::SoleTrade);
}

template <Kind kKind>
long PostedPeriodsOfKind(const Client& client, long year) {
    const Window window = TaxYear(year);
    const long periods = std::ssize(PeriodsEndingIn(client, window, IsPosted));
    // Yields the number of periods, not 1, so a partnership with two posted periods adds 2. The
    // kind is looked up only when there is something to count.
    return periods > 0 && IsClientOfKind(client, window, kKind) ? periods : 0;
}

template <Kind kKind>
bool IsPartnershipClientInUse(const Client& client, long year) {
    const Window window = TaxYear(year);
    // Asks for `HasEntry` and not `IsPosted`, so a period counts here even if its entry is not
    // found in the client's chart.
    return !PeriodsEndingIn(client, window, HasEntry).empty() && IsClientOfKind(client, window, kKind) &&
           Broker::GetPartnershipDataFlags(client, year)->GetClientIsInUse();
}

// Stricter than `PostedPeriodsOfKind`, as the entry number must also differ from 0, and blind to
// the kind of client.
long PeriodsInTaxYear(const KOMA_INT_REF& client, long year) {
    return std::ssize(PeriodsEndingIn(client, TaxYear(year), IsPostedWithEntry));
}

template <int kPeriods>
bool IsPartnershipWithPeriods(const Client& client, long year) {
    return PeriodsInTaxYear(client, year) == kPeriods && IsClientOfKind(client, TaxYear(year), Kind::Partnership);
}

// Within a client the file is in order of record type and then of year. So each step jumps to the year, or
// past the rest of a type that lacks it.
bool HasNonResidentRecord(const KOMA_INT_REF& client, long year) {
    constexpr std::size_t kClientAt = 0, kRecordTypeAt = 4, kYearAt = 8;
    constexpr std::int32_t kLast = kLargestLong;
    const auto id = static_cast<std::int32_t>(client.InternalId());
    const auto wanted = static_cast<std::int32_t>(year);

    RecordFile file({.name = "qarn7000.nql", .recordLength = 2020, .keyLength = 20}, kSource);
    // The key is five 32-bit numbers, 20 bytes, which matches `keyLength`. `GetGreater` from type
    // 0 with the rest at the maximum lands on the first record of type 1 or above.
    file.SetKey(id, std::int32_t{0}, kLast, kLast, kLast);
    while (file.Do(FileOperation::GetGreater) && file.KeyAt<std::int32_t>(kClientAt) == id) {
        const auto found = file.KeyAt<std::int32_t>(kYearAt);
        if (found == year) return true;
        // Seeking 2024, a find of type 1, year 2022 sets the key to type 1, 2023 and the maximum,
        // so the next record is of 2024 or later, or of a higher type. A find of 2025 sets the
        // year to the maximum and goes on to the next type. Using `wanted` itself with the maxima
        // behind it would jump over the very records sought.
        file.SetKey(id, file.KeyAt<std::int32_t>(kRecordTypeAt), found < wanted ? wanted - 1 : kLast, kLast, kLast);
    }
    return false;
}

bool IsNonResidentClientInUse(const KOMA_INT_REF& client, long year) {
    return Broker::GetNonResidentDataFlags(client, year)->GetClientIsInUse();
}

bool HasYearFileRecord(RecordFile& yearFile, const KOMA_INT_REF& client) {
    const auto id = static_cast<std::int32_t>(client.InternalId());
    yearFile.SetKey(id);
    // The read lands on a later client when this one has no record, so the id has to be compared
    // as well.
    return yearFile.Do(FileOperation::GetGreaterOrEqual) && yearFile.KeyAt<std::int32_t>(0) == id;
}

bool IsPersonInUse(const KOMA_INT_REF& client, long year) {
    return Broker::GetPersonalTaxDataFlags(client, year)->GetClientIsInUse();
}

bool HasR40(const KOMA_INT_REF& client, long year) {
    return Broker::GetPersonalTaxDataFlags(client, year)->GetR40Produced();
}

bool IsTrustInUse(const KOMA_INT_REF& client, long year) {
    return Broker::GetTrustTaxDataFlags(client, year)->GetClientIsInUse();
}

// The sets of clients

using Clients = std::vector<Client>;

Clients ListOf(const counted_ptr<CClientCollection>& clients) {
    Clients listed;
    for (const auto& client : *clients) {
        // The inner braces fill the `KOMA_INT_REF` base, the outer value the sole-trade mark.
        listed.push_back({{client->GetRecordType(), client->GetInternalID()}, client->IsSoleTrade()});
    }
    return listed;
}

counted_ptr<CClientCollection> Businesses() {
    return Broker::GetClientCollection()->GetBusinessTaxClients();
}

Clients UKCompanies() {
    return ListOf(Businesses()->GetLtdCoClients()->GetUKResidentClients());
}

Clients UKCharities() {
    return ListOf(Businesses()->GetCharities()->GetUKResidentClients());
}

Clients NonResidentCompanies() {
    return ListOf(Businesses()->GetLtdCoClients()->GetNonResidentClients());
}

Clients NonResidentCharities() {
    return ListOf(Businesses()->GetCharities()->GetNonResidentClients());
}

Clients Partnerships() {
    return ListOf(Businesses()->GetPartnershipAndLLPClients());
}

// Wider than `Partnerships` because a sole trader may be listed as either; the rules then sort
// them by kind.
Clients PartnershipsAndSoleTraders() {
    return ListOf(Businesses()->GetPartnershipLLPAndSoleTradeClients());
}

Clients Persons() {
    return ListOf(Broker::GetClientCollection()->GetPersonalTaxClients());
}

Clients Trusts() {
    return ListOf(Broker::GetClientCollection()->GetTrustTaxClients());
}

// Yields bare references without a sole-trade mark, so only rules that take a `KOMA_INT_REF` can
// be used with it.
std::list<KOMA_INT_REF> PackageClients() {
    return Detail::ReadPackageClients(kSource);
}

/// Adds up a rule over a set of clients, as one read of the store.
long Total(const auto& clients, const auto& rule, long year) {
    long total = 0;
    GuardedRead([&] {
        // `clients` is a function and is called here, so that listing the clients belongs to the
        // same guarded read as the rules. A rule that returns a bool adds 0 or 1. The sum lives
        // outside the lambda, so what was added before a read broke off is still returned.
        for (const auto& client : clients()) total += rule(client, year);
        return true;
    });
    return total;
}

}  // namespace

long LTD_GetTotalNumberOfClients(long year) {
    return Total(UKCompanies, HasPostedPeriodEndingIn, year);
}

long LTD_GetTotalNumberOfClientsUsed(long year) {
    return Total(UKCompanies, IsCompanyClientInUse, year);
}

long LTD_GetTotalNumberOfCTAPs(long year) {
    return Total(UKCompanies, CTAPsInYear, year);
}

long LTD_GetTotalNumberOfClientsWith1CTAP(long year) {
    return Total(UKCompanies, PeriodsWithCTAPs<1>, year);
}

long LTD_GetTotalNumberOfClientsWith2CTAP(long year) {
    return Total(UKCompanies, PeriodsWithCTAPs<2>, year);
}

long LTD_GetTotalNumberOfClientsWith3CTAP(long year) {
    return Total(UKCompanies, PeriodsWithCTAPs<3>, year);
}

long LTD_GetTotalNumberOfClientsWith4CTAP(long year) {
    return Total(UKCompanies, PeriodsWithCTAPs<4>, year);
}

long UKCHAR_GetTotalNumberOfClients(long year) {
    return Total(UKCharities, HasPostedPeriodEndingIn, year);
}

long UKCHAR_GetTotalNumberOfClientsUsed(long year) {
    return Total(UKCharities, IsCompanyClientInUse, year);
}

long UKCHAR_GetTotalNumberOfCTAPs(long year) {
    return Total(UKCharities, CTAPsInYear, year);
}

long UKCHAR_GetTotalNumberOfClientsWith1CTAP(long year) {
    return Total(UKCharities, PeriodsWithCTAPs<1>, year);
}

long UKCHAR_GetTotalNumberOfClientsWith2CTAP(long year) {
    return Total(UKCharities, PeriodsWithCTAPs<2>, year);
}

long UKCHAR_GetTotalNumberOfClientsWith3CTAP(long year) {
    return Total(UKCharities, PeriodsWithCTAPs<3>, year);
}

long UKCHAR_GetTotalNumberOfClientsWith4CTAP(long year) {
    return Total(UKCharities, PeriodsWithCTAPs<4>, year);
}

long NONRES_GetTotalNumberOfClients(long year) {
    return Total(NonResidentCompanies, HasNonResidentRecord, year);
}

long NONUKCHAR_GetTotalNumberOfClients(long year) {
    return Total(NonResidentCharities, HasNonResidentRecord, year);
}

long NONRES_GetTotalNumberOfClientsUsed(long year) {
    return Total(NonResidentCompanies, IsNonResidentClientInUse, year);
}

long NONUKCHAR_GetTotalNumberOfClientsUsed(long year) {
    return Total(NonResidentCharities, IsNonResidentClientInUse, year);
}

long PSHIP_GetTotalNumberOfClients(long year) {
    return Total(Partnerships, PostedPeriodsOfKind<Kind::Partnership>, year);
}

long SOLE_GetTotalNumberOfClients(long year) {
    return Total(PartnershipsAndSoleTraders, PostedPeriodsOfKind<Kind::SoleTrade>, year);
}

long PSHIP_GetTotalNumberOfClientsUsed(long year) {
    return Total(Partnerships, IsPartnershipClientInUse<Kind::Partnership>, year);
}

long SOLE_GetTotalNumberOfClientsUsed(long year) {
    return Total(PartnershipsAndSoleTraders, IsPartnershipClientInUse<Kind::SoleTrade>, year);
}

// A partnership with four or more periods in the year is in none of these three counters.
long PSHIP_1APInTaxYear(long year) {
    return Total(Partnerships, IsPartnershipWithPeriods<1>, year);
}

long PSHIP_2APInTaxYear(long year) {
    return Total(Partnerships, IsPartnershipWithPeriods<2>, year);
}

long PSHIP_3APInTaxYear(long year) {
    return Total(Partnerships, IsPartnershipWithPeriods<3>, year);
}

// Adds periods where the three counters above add clients: a partnership with two periods adds 2
// here and 1 to `PSHIP_2APInTaxYear`.
long PSHIP_TotalAPsEndInTaxYear(long year) {
    return Total(Partnerships, PeriodsInTaxYear, year);
}

long PTAX_GetTotalNumberOfClients(long year) {
    const std::optional<FileLayout> layout = Detail::YearFile(year);
    if (!layout) return 0;
    RecordFile file(*layout, kSource);
    // The year has already chosen the file, so the rule ignores its year argument. The one open
    // file serves all the persons, and each lookup sets its own key.
    const auto isInFile = [&](const KOMA_INT_REF& client, long) { return HasYearFileRecord(file, client); };
    return file.IsOpen() ? Total(Persons, isInFile, year) : 0;
}

long PTAX_GetTotalNumberOfClientsUsed(long year) {
    return Total(Persons, IsPersonInUse, year);
}

long PTAX_GetTotalNumberOfR40sProduced(long year) {
    return Total(Persons, HasR40, year);
}

long TTAX_GetTotalNumberOfClientsUsed(long year) {
    return Total(Trusts, IsTrustInUse, year);
}

long PACKAGE_GetBusinessTaxPackageUsage() {
    // Has to be a named object, as it lasts until the function returns and so spans the read of
    // the list. No rule is applied per client, hence no `Total`.
    const ReadScope oneSnapshot;
    return std::ssize(PackageClients());
}

long PACKAGE_GetBusinessTaxPackageUsageForYear(long year) {
    return Total(PackageClients, HasPostedPeriodEndingIn, year);
}

}  // namespace Dovu::BusinessRules::Taxation
