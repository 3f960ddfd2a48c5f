/*
 * Counts a made-up practice with the telemetry counters and compares each result with a
 * hand-worked sum. The Add functions build groups of clients that lie inside, outside or on the
 * edge of a year, and AddPractice saves them together. The sums in kCounters depend on every
 * client added, so a change to a group means working out its terms again. Further tests cover
 * absent files, odd years and unreadable tables.
 */
#include <taxation/corptax/DataFlags.h>
#include <taxation/platform/Transaction.h>
#include <taxation/usage/ClientDataFlags.h>
#include <taxation/usage/Telemetry.h>

#include <tests/usage/NonResidentRecords.h>

#include <limits>

namespace Dovu::BusinessRules::Taxation {
namespace {

using namespace CompanyType;

constexpr long kYear = 2024;
// Lies in both years that matter for 2024: the financial year from 1 April 2023 to 31 March 2024
// and the tax year from 6 April 2023 to 5 April 2024.
constexpr long kMidYear = Day(31, 12, 2023);
constexpr const char* kChart = "ELTD";

void SetInUse(const auto& flags) {
    flags->SetClientIsInUse(true);
    EXPECT_TRUE(flags->EnsurePersisted());
}

/// `inUse` names a CTAP of each period.
KOMA_INT_REF AddPosted(const NewBusiness& business, const std::vector<long>& ends, CTAPNo inUse = CTAP_UNDEFINED) {
    const KOMA_INT_REF client = AddBusiness(business);
    for (const long end : ends) {
        const long period = AddAccountPeriod(client, end);
        // The posting belongs to this one period. A client whose only posting is in another period
        // does not count, as the unposted company below shows.
        AddPostingEntry(client, period);
        if (inUse != CTAP_UNDEFINED) SetInUse(CDataFlags::Create(client, period, inUse));
    }
    return client;
}

// Four kinds of company or charity, by the CTAPs of a period.

/// Two periods, which end on the first and the last day of the financial year. In use.
KOMA_INT_REF AddOneCTAP(short type) {
    return AddPosted({.companyType = type, .chart = kChart}, {Day(1, 4, 2023), Day(31, 3, 2024)}, CTAP_FIRST);
}

/// One CTAP lies in the year. Not in use: the flag is on the other, which ends on the day before.
void AddTwoCTAPs(short type) {
    // Fifteen months split after twelve: 1 April 2022 to 31 March 2023, then 1 April to 30 June
    // 2023. Only the second adds to the CTAP count.
    AddPosted({.companyType = type, .chart = kChart, .incorporated = Day(1, 4, 2022)}, {Day(30, 6, 2023)}, CTAP_FIRST);
}

/// Before, during and after its trade, all in the year. In use.
void AddThreeCTAPs(short type) {
    // The dates are incorporation, start and end of trade. They cut the period into 1 April to 31
    // May, 1 June to 31 October and 1 November to 31 December 2023.
    AddPosted({"", type, 0, kChart, Day(1, 4, 2023), Day(1, 6, 2023), Day(31, 10, 2023)}, {kMidYear}, CTAP_THIRD);
}

/// The same with fourteen months of trade; all but the first CTAP overlap the year. Not in use.
void AddFourCTAPs(short type) {
    // Trade is cut again after twelve months: July 2022, 1 August 2022 to 31 July 2023, 1 August
    // to 30 September 2023, and October to December 2023. The last three touch the year.
    AddPosted({"", type, 0, kChart, Day(1, 7, 2022), Day(1, 8, 2022), Day(30, 9, 2023)}, {kMidYear});
}

void AddUKCompaniesAndCharities() {
    AddPackageClient(AddOneCTAP(LimitedCompany));
    AddTwoCTAPs(LimitedCompany);
    for (int i = 0; i < 3; ++i) AddThreeCTAPs(LimitedCompany);
    for (int i = 0; i < 4; ++i) AddFourCTAPs(LimitedCompany);

    // Its periods end a day either side of the year, but a CTAP ends on its last day: only in use.
    AddPackageClient(AddPosted({.chart = kChart}, {Day(31, 3, 2023), Day(1, 4, 2024)}, CTAP_FIRST));

    // These count for nothing: no chart, not posted, and no annual period.
    AddPosted({}, {kMidYear}, CTAP_FIRST);
    const KOMA_INT_REF unposted = AddPosted({.chart = kChart}, {Day(31, 12, 2022)});
    // The flagged period lies in the year but has no posting, while the posted one ended in 2022.
    // Neither makes up for the other.
    SetInUse(CDataFlags::Create(unposted, AddAccountPeriod(unposted, kMidYear), CTAP_FIRST));
    AddPackageClient(unposted);
    const KOMA_INT_REF interim = AddBusiness({.chart = kChart});
    AddPostingEntry(interim, AddAccountPeriod(interim, kMidYear, kAnnualPeriod + 1));

    // Both types go into the same UKCHAR counters, so each client here adds its terms twice.
    for (const short type : {LimitedCharity, UnincorporatedCharity}) {
        AddOneCTAP(type);
        AddTwoCTAPs(type);
        AddThreeCTAPs(type);
    }
    AddTwoCTAPs(LimitedCharity);
    AddFourCTAPs(LimitedCharity);
}

void AddNonResidents() {
    // Those with a posted period must not also count as resident.
    const KOMA_INT_REF company = AddPosted({.base = 3, .chart = kChart}, {kMidYear}, CTAP_FIRST);
    SetInUse(CNonResidentDataFlags::Create(company, kYear));
    AddPackageClient(company);
    // Stored without the flag set: the record alone makes this a client of the year, but not one
    // in use.
    CNonResidentDataFlags::Create(AddNonResident({}), kYear)->EnsurePersisted();
    // Records only for the years on either side, so this business adds nothing for 2024.
    SetInUse(CNonResidentDataFlags::Create(AddNonResident({{1, kYear + 1}}), kYear - 1));
    for (const short type : {LimitedCompany, LimitedCompany, LimitedCharity}) AddNonResident({{1, kYear}}, type);

    for (const short type : {LimitedCharity, UnincorporatedCharity}) {
        const KOMA_INT_REF charity =
            AddPosted({.companyType = type, .base = 4, .chart = kChart}, {kMidYear}, CTAP_FIRST);
        SetInUse(CNonResidentDataFlags::Create(charity, kYear));
    }
}

void AddPartnershipsAndSoleTraders() {
    constexpr short kLLP = LimitedLiabilityPartnership;
    // Only the middle two dates fall in the tax year, so such a firm has two periods in it.
    const std::vector<long> edges = {Day(5, 4, 2023), Day(6, 4, 2023), Day(5, 4, 2024), Day(6, 4, 2024)};
    const std::vector<long> three = {Day(30, 6, 2023), Day(30, 9, 2023), kMidYear};
    const struct {
        short type;
        int partners;
        const char* chart;
        std::vector<long> ends;
        // 0 stands for no real year: the flag is still stored, but matches none of the years
        // counted.
        long yearInUse;
    } firms[] = {
        {Partnership, 2, kChart, edges, kYear},
        {Partnership, 2, kChart, {kMidYear}, kYear - 1},
        {kLLP, 0, kChart, {kMidYear}, 0},
        {kLLP, 0, kChart, {kMidYear}, 0},
        {kLLP, 0, kChart, three, 0},
        {kLLP, 0, kChart, three, 0},
        {kLLP, 0, "", {kMidYear}, kYear},  // Without a chart, only in use.

        {Partnership, 1, kChart, {kMidYear}, kYear},  // Counts as a sole trader.
        {SoleTrade, 1, kChart, edges, kYear},
        {SoleTrade, 1, kChart, {kMidYear}, 0},
        {SoleTrade, 1, "", {kMidYear}, kYear},
    };
    for (const auto& firm : firms) {
        const KOMA_INT_REF client = AddPosted({.companyType = firm.type, .chart = firm.chart}, firm.ends);
        // The number of involved persons matters as well as the type: a Partnership with one of
        // them goes to the SOLE counters, while an LLP with none stays with PSHIP.
        for (int i = 0; i < firm.partners; ++i) AddInvolvement({.business = client, .involved = AddPerson({})});
        SetInUse(CPartnershipDataFlags::Create(client, firm.yearInUse));
    }

    // Flagged for the year, but without a posting it is not counted as in use.
    const KOMA_INT_REF unposted = AddBusiness({.companyType = kLLP, .chart = kChart});
    AddAccountPeriod(unposted, kMidYear);
    SetInUse(CPartnershipDataFlags::Create(unposted, kYear));
}

void AddPersonsAndTrusts() {
    for (const long year : {kYear, kYear - 1, kYear, kYear}) AddYearFileRecord(AddPerson({}), year);
    // These persons have no year file record. The PTAX client count comes from the year files and
    // the used count from the flags, so neither includes the other.
    for (const long year : {kYear, kYear - 1, kYear}) SetInUse(CPersonalTaxDataFlags::Create(AddPerson({}), year));
    // Has an R40 but is not in use, so it shows up in the R40 counter alone.
    const auto claimant = CPersonalTaxDataFlags::Create(AddPerson({}), kYear);
    claimant->SetR40Produced(true);
    claimant->EnsurePersisted();

    for (const long year : {kYear, kYear + 1}) SetInUse(CTrustTaxDataFlags::Create(AddTrust("Oak Trust"), year));
}

class TelemetryTest : public TaxationTest {
protected:
    static void AddPractice() {
        // A failed ASSERT here leaves only AddPractice; the calling test still runs on.
        ASSERT_TRUE(Save([] {
            AddUKCompaniesAndCharities();
            AddNonResidents();
            AddPartnershipsAndSoleTraders();
            AddPersonsAndTrusts();
            return true;
        }));
    }
};

// Gives two initialisers, the name as text and the function itself, so a failure message cannot
// name the wrong counter.
#define COUNTER(name) #name, name

// The terms of each sum follow the order in which the groups are added. Rows such as LTD With1CTAP
// count periods, not clients: one company with two periods of one CTAP each gives 2. PSHIP and
// SOLE clients are also summed by period, so a firm with three in the year adds 3.
const struct {
    const char* name;
    long (*count)(long year);
    long inPractice;
} kCounters[] = {
    {COUNTER(LTD_GetTotalNumberOfClients), 1 + 1 + 3 + 4},
    {COUNTER(LTD_GetTotalNumberOfClientsUsed), 1 + 3 + 1},
    {COUNTER(LTD_GetTotalNumberOfCTAPs), 2 + 1 + 3 * 3 + 4 * 3},
    {COUNTER(LTD_GetTotalNumberOfClientsWith1CTAP), 2},
    {COUNTER(LTD_GetTotalNumberOfClientsWith2CTAP), 1},
    {COUNTER(LTD_GetTotalNumberOfClientsWith3CTAP), 3},
    {COUNTER(LTD_GetTotalNumberOfClientsWith4CTAP), 4},
    {COUNTER(UKCHAR_GetTotalNumberOfClients), 2 + 3 + 2 + 1},
    {COUNTER(UKCHAR_GetTotalNumberOfClientsUsed), 2 + 2},
    {COUNTER(UKCHAR_GetTotalNumberOfCTAPs), 2 * 2 + 3 + 2 * 3 + 3},
    {COUNTER(UKCHAR_GetTotalNumberOfClientsWith1CTAP), 4},
    {COUNTER(UKCHAR_GetTotalNumberOfClientsWith2CTAP), 3},
    {COUNTER(UKCHAR_GetTotalNumberOfClientsWith3CTAP), 2},
    {COUNTER(UKCHAR_GetTotalNumberOfClientsWith4CTAP), 1},
    {COUNTER(NONRES_GetTotalNumberOfClients), 4},
    {COUNTER(NONRES_GetTotalNumberOfClientsUsed), 1},
    {COUNTER(NONUKCHAR_GetTotalNumberOfClients), 3},
    {COUNTER(NONUKCHAR_GetTotalNumberOfClientsUsed), 2},
    {COUNTER(PSHIP_GetTotalNumberOfClients), 2 + 3 + 2 * 3},
    {COUNTER(PSHIP_GetTotalNumberOfClientsUsed), 2},
    {COUNTER(PSHIP_1APInTaxYear), 3},
    {COUNTER(PSHIP_2APInTaxYear), 1},
    {COUNTER(PSHIP_3APInTaxYear), 2},
    {COUNTER(PSHIP_TotalAPsEndInTaxYear), 2 + 3 + 2 * 3 + 1},
    {COUNTER(SOLE_GetTotalNumberOfClients), 1 + 2 + 1},
    {COUNTER(SOLE_GetTotalNumberOfClientsUsed), 3},
    {COUNTER(PTAX_GetTotalNumberOfClients), 3},
    {COUNTER(PTAX_GetTotalNumberOfClientsUsed), 2},
    {COUNTER(PTAX_GetTotalNumberOfR40sProduced), 1},
    {COUNTER(TTAX_GetTotalNumberOfClientsUsed), 1},
    {COUNTER(PACKAGE_GetBusinessTaxPackageUsageForYear), 2},
};

TEST_F(TelemetryTest, CountsAMixedPractice) {
    AddPractice();
    for (const auto& counter : kCounters) {
        EXPECT_EQ(counter.count(kYear), counter.inPractice) << counter.name;
        // A year without data, a negative one with familiar digits, and the limits of long, where
        // the year before or after cannot be represented. All must give 0.
        for (const long idle : {2010L, -kYear, std::numeric_limits<long>::min(), std::numeric_limits<long>::max()}) {
            EXPECT_EQ(counter.count(idle), 0) << counter.name << " in " << idle;
        }
    }
    // Takes no year, so it is checked outside the table: the four clients passed to
    // AddPackageClient, one of them non-resident.
    EXPECT_EQ(PACKAGE_GetBusinessTaxPackageUsage(), 4);
}

TEST_F(TelemetryTest, MissingRecordFilesCountNothing) {
    AddPerson({});
    AddNonResident({});
    for (const auto& counter : kCounters) EXPECT_EQ(counter.count(kYear), 0) << counter.name;
    EXPECT_EQ(PACKAGE_GetBusinessTaxPackageUsage(), 0);
}

TEST_F(TelemetryTest, AYearFileIsNamedAfterFourDigits) {
    const KOMA_INT_REF person = AddPerson({});
    ASSERT_TRUE(AddYearFileRecord(person, kYear) && AddYearFileRecord(person, 7));
    EXPECT_FALSE(AddYearFileRecord(person, -kYear));
    EXPECT_EQ(Sql("SELECT Name FROM RecordFile"), "voyi0007.nql\nvoyi2024.nql");
    // Only the last four digits choose the file: 12024 leads to voyi2024, which holds one record.
    EXPECT_EQ(PTAX_GetTotalNumberOfClients(12024), 1);
}

TEST_F(TelemetryTest, AStorageFaultIsReportedAndLeavesNoWrongAnswerCached) {
    AddPractice();
    for (const char* table : {"ClientIDBase", "AccountPeriod", "PeriodPostingEntry", "Involvements_Default",
                              "NonResidentCompanyBase", "RecordFile", "RecordFileEntry"}) {
        // Drops answers kept from the round before; otherwise a counter might not touch the broken
        // table at all.
        Restart();
        BreakTable(table);
        // The results are ignored, as not every counter needs every table. What matters is that
        // the fault is reported at least once.
        for (const auto& counter : kCounters) counter.count(kYear);
        PACKAGE_GetBusinessTaxPackageUsage();
        EXPECT_THAT(TakeReports(), testing::Not(testing::IsEmpty())) << table;

        // No Restart from here on: a wrong count kept from the broken state would show up in the
        // comparison below.
        MendTable(table);
        for (const auto& counter : kCounters) {
            EXPECT_EQ(counter.count(kYear), counter.inPractice) << counter.name << " after " << table;
        }
    }
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
