/*
 * Checks what each broker event does to the objects that a host already holds: read again in
 * place, replaced by a new object, or left alone. For each event two companies are entered, an
 * object is taken from each cache for both, the stored data is changed directly, and the event is
 * sent for one company. Only then are the held objects asked what became of them. This order
 * matters, because each `Held` notes its value when it is made and can show a second read only if
 * the data changed afterwards. A last test breaks tables to see that one failed read does not stop
 * the rest of an event.
 */
#include <taxation/Taxation.h>

#include <tests/support/Fixture.h>

#include <iterator>
#include <set>

namespace Dovu::BusinessRules::Taxation {
namespace {

using enum Broker::EventType;
using Getters = std::set<std::string>;
using EventsTest = TaxationTest;

constexpr const char* kChart = "ELTD";
constexpr long kStart = Day(1, 4, 2023);
constexpr long kEnd = Day(31, 3, 2024);

// Creating one adds a business and its account period to the database. `client` must stay declared
// before `period`, whose initialiser uses it.
struct Company {
    KOMA_INT_REF client = AddBusiness({.name = "Ash Ltd", .chart = kChart});
    long period = AddAccountPeriod(client, kEnd);
};

/// Changes, behind the broker's back, each stored value that `HoldEverything` watches.
void ChangeStoredData(const Company& company) {
    CBusinessBaseDAO business;
    business.SetBusiness_no(company.client.InternalId());
    // Reads the whole record first, so that the update changes two values and keeps the others.
    ASSERT_TRUE(business.Read());
    business.SetName("Birch Ltd");
    business.SetDate_trade_begun(kStart);
    ASSERT_TRUE(business.Update());

    // The rows added from here on make the watched lists longer, and their size is what gives a
    // second read away.
    AddAccountPeriod(company.client, Day(31, 3, 2025));
    AddInvolvement({.business = company.client, .involved = AddPerson({})});

    CFixedAsset_assetDAO asset;
    asset.SetBus_recno(company.client.InternalId());
    asset.SetChartName(kChart);
    asset.SetGroup(1);
    asset.SetAsset_recno(1);
    ASSERT_TRUE(asset.Update());

    // Belongs to the asset above, through the same chart, group and asset number, and to the
    // company's first period.
    CAssetPeriod_DefaultDAO allowances;
    allowances.SetChart_id(kChart);
    allowances.SetPeriod_recno(company.period);
    allowances.SetGroup_no(1);
    allowances.SetAsset_no(1);
    ASSERT_TRUE(allowances.Update());
}

/// An object that a host took before an event.
struct Held {
    /// `value` gives something stored, by which a second read shows.
    Held(const std::string& call, auto get, auto value) : getter(call.substr(0, call.find('('))) {
        const auto object = get();
        EXPECT_TRUE(object) << call;
        // The lambda keeps its own share of the object, so the old one stays alive and a new one
        // cannot turn up at the same address.
        wasReplaced = [=] { return get() != object; };
        // `before` is worked out here, at construction, while the other call looks at the same
        // held object later. A replaced object keeps its old value and so does not count as read
        // again. `std::invoke` lets `value` be a member function or a lambda.
        wasReadAgain = [=, before = std::invoke(value, *object)] { return std::invoke(value, *object) != before; };
    }

    std::string getter;
    std::function<bool()> wasReplaced;
    std::function<bool()> wasReadAgain;
};

// Copies the client and period into the lambda, which is called after `HoldEverything` has
// returned.
#define GETTER(call) [=] { return Broker::call; }
// Turns the call into text for the name and into a lambda for the request, so the two cannot drift
// apart.
#define WATCH(call, value) Held(#call, GETTER(call), value)
// For objects with no watched value: the constant 0 never differs, so these can show up as
// replaced but not as read again.
#define HOLD(call) WATCH(call, [](const auto&) { return 0; })

/// An object from every cache and slot but that of the exchange rates, which each request replaces.
std::vector<Held> HoldEverything(KOMA_INT_REF client, long period) {
    // Counts by iterators, so a list needs only `begin` and `end`.
    const auto size = [](const auto& list) { return std::distance(list.begin(), list.end()); };
    return {
        WATCH(GetName(client), &CName::GetShortName),
        WATCH(GetBusiness(client), &CBusiness::GetDateTradeBegun),
        WATCH(GetTradingDates(client), &CTradingDates::GetDateTradeBegun),
        WATCH(GetAccountPeriods(client), size),
        WATCH(GetAccountPeriodsAll(client), size),
        WATCH(GetDirectorCollection(client), size),
        WATCH(GetAssetCollection(client, kStart, kEnd, false), size),
        WATCH(GetAssetPeriodCollection(client, kChart, period), size),

        HOLD(GetClientCollection()),
        HOLD(GetCurrentBusinessAccountPeriod()),
        HOLD(GetClientChart(client)),
        HOLD(GetBusinessInfo(client)),
        HOLD(GetMultipleTradesCollection(client)),
        HOLD(GetClientMappingSettingsData(client)),
        HOLD(GetAccountFlag(kChart, 1, 100)),
        HOLD(GetAccounts(2024, kChart, client.InternalId(), 1, 1)),
        HOLD(GetV2Properties(kChart, client, {100, 0})),

        HOLD(GetBusinessTaxLegislationDates()),
        HOLD(GetBusinessTaxLegislationValues()),
        HOLD(GetBusinessTaxLegislation()),
        HOLD(GetDateCalculations()),
        HOLD(GetFormattingStrings()),
        HOLD(GetTaxRates()),
        HOLD(GetPeriodFactorCalculation()),
        HOLD(GetBusinessSizeForPeriod(period)),
        HOLD(GetAssetGroup(1)),

        HOLD(GetCorpTaxAccountPeriodCollection(client, period)),
        HOLD(GetPeriodData(client, period, CTAP_FIRST, 0, true)),
        HOLD(GetReconciliation(client, period, CTAP_FIRST, kStart, kEnd, 0)),
        HOLD(GetCapitalAllowances(client, period, CTAP_FIRST, 0)),
        HOLD(GetAboveTheLine(client, period, CTAP_FIRST, 0)),
        HOLD(GetCompanyInformation(client, period, CTAP_FIRST)),
        HOLD(GetDeclaration(client, period, CTAP_FIRST)),
        HOLD(GetCoronavirusSupportSchemesAndOverpayments(client, period, CTAP_FIRST)),
        HOLD(GetExporterInformation(client, period, CTAP_FIRST)),
        HOLD(GetEnergyProfitsLevy(client, period, CTAP_FIRST)),
        HOLD(GetGroupReliefValues(client, period, CTAP_FIRST)),
        HOLD(GetRPDProfitsAndRPDTPayable(client, period, CTAP_FIRST, false)),
        HOLD(GetRPDTGroupReliefValues(client, period, CTAP_FIRST, false)),
        HOLD(GetRPDTGroupReliefClaim(client, period, CTAP_FIRST, false)),
        HOLD(GetRPDTGroupReliefSurrender(client, period, CTAP_FIRST, false)),
        HOLD(GetAPPosting(client, period)),
        HOLD(GetBusinessTaxPostingEntryCollection(client, kChart)),
        HOLD(GetDataFlags(client, period, CTAP_FIRST)),
        HOLD(GetSmeRdec2024Upgrader(client, period, CTAP_FIRST)),
        HOLD(GetCorporationTradingLosses(client, period, CTAP_FIRST, 0)),
        HOLD(GetCorporationOtherLosses(client, period, CTAP_FIRST)),
        HOLD(GetCorporationLoanRelationDeficits(client, period, CTAP_FIRST)),
        HOLD(GetCorporationPropertyLosses(client, period, CTAP_FIRST)),
        HOLD(GetCT600BoxNumbers()),

        HOLD(GetClaimsForCapitalAllowancesCollection(client, period)),
        HOLD(GetClaimsForCapitalAllowances(client, period, CTAP_FIRST)),
        HOLD(GetCapitalAllowancesAssetProperties()),
        HOLD(GetCorpLoansCollection(client, period)),
        HOLD(GetCorpLoan(client, period, CTAP_FIRST)),
        HOLD(GetPostingDirectorLoanCollection(client, period, {ClientKind::Person, 99}, 1)),

        HOLD(GetTradesUITF40(client)),
        HOLD(GetSA800Calculation()),
        HOLD(GetSuppressAutomaticNotes(client)),
        HOLD(GetDeclarationData(client, period)),
        HOLD(GetPartnershipCapitalAllowances(client, period, 2024)),
        HOLD(GetPartnershipHolidayLettings(client, period, ECONOMIC_AREA_UK)),
        HOLD(GetPartnershipStatement(client, kChart, period)),
        HOLD(GetPartnershipPartnerShareOutOverrides(client, {}, {}, period)),
        HOLD(GetPartnershipInformation(client, kStart, kEnd)),
        HOLD(GetForeignSavingsNoTaxDeductedCollection(client, period)),
        HOLD(GetForeignIncomeFromLandAndPropertyDataCollection(client, period)),
        HOLD(GetForeignAdditionalInformation(client, period)),
        HOLD(GetChargeableAssetsCollection(client, 2024)),

        HOLD(GetPartnershipDataFlags(client, 2024)),
        HOLD(GetNonResidentDataFlags(client, 2024)),
        HOLD(GetPersonalTaxDataFlags(client, 2024)),
        HOLD(GetTrustTaxDataFlags(client, 2024)),
        HOLD(GetP11dDataFlags(client)),
    };
}

// `outcome` picks which of the two questions is put to each object. The answer is a set, so the
// order of the objects does not matter and a mismatch names the getters concerned.
Getters Those(const std::vector<Held>& objects, std::function<bool()> Held::*outcome) {
    Getters getters;
    for (const Held& object : objects) {
        // The first brackets are needed: a call binds more tightly than `.*`.
        if ((object.*outcome)()) getters.insert(object.getter);
    }
    return getters;
}

using Sender = std::function<void(const Company&)>;

// Takes a plain number so that 0 and 10, just outside the events, and the reserved 2 and 3 can be
// sent too; all four must change nothing.
Sender Send(int type) {
    return [=](const Company& to) { Broker::Event(static_cast<Broker::EventType>(type), to.client); };
}

TEST_F(EventsTest, EachTouchesItsOwnCachesAndNoOthers) {
    const struct {
        const char* name;
        Sender send;
        // Both sets default to empty, so a row that gives only a name and a sender expects no
        // effect at all.
        Getters readAgain{};  ///< In place, and only the client's own.
        Getters replaced{};   ///< Those of every client.
    } events[] = {
        {"below the range", Send(0)},
        {"UITF40", Send(1), {}, {"GetTradesUITF40"}},
        {"reserved 2", Send(2)},
        {"reserved 3", Send(3)},
        {"client details",
         Send(4),
         {"GetName", "GetTradingDates", "GetDirectorCollection"},
         {"GetCorpLoansCollection", "GetCorpLoan", "GetCorpTaxAccountPeriodCollection", "GetBusinessInfo"}},
        {"account periods", Send(5), {"GetAccountPeriods"}},
        {"assets", Send(6), {"GetAssetCollection"}, {"GetBusinessSizeForPeriod"}},
        {"assets of a period",
         [](const Company& to) { Broker::Event(EVENT_ASSETS_CHANGED, to.client, kChart, to.period); },
         {"GetAssetCollection", "GetAssetPeriodCollection"},
         {"GetBusinessSizeForPeriod"}},
        {"losses",
         Send(7),
         {},
         {"GetCorporationOtherLosses", "GetCorporationLoanRelationDeficits", "GetCorporationPropertyLosses",
          "GetCorporationTradingLosses", "GetPeriodData"}},
        {"reconciliation", Send(8), {}, {"GetReconciliation"}},
        {"period structure",
         Send(9),
         {},
         {"GetPeriodData", "GetAccountPeriods", "GetAccountPeriodsAll", "GetAssetPeriodCollection",
          "GetBusinessSizeForPeriod"}},
        {"above the range", Send(10)},
        {"director postings",
         [](const Company& to) { EXPECT_TRUE(Broker::clearDirectorPostings(to.client)); },
         {"GetDirectorCollection"},
         {"GetCorpLoansCollection", "GetCorpLoan", "GetPostingDirectorLoanCollection"}},
    };
    for (const auto& event : events) {
        SCOPED_TRACE(event.name);
        // New companies for each event, so what an earlier event did to its objects cannot count
        // here.
        const Company subject, other;
        const auto subjects = HoldEverything(subject.client, subject.period);
        const auto others = HoldEverything(other.client, other.period);
        ChangeStoredData(subject);
        // The other company's data changes as well; otherwise a wrongly repeated read of its
        // objects would give the same values and go unseen.
        ChangeStoredData(other);

        event.send(subject);
        EXPECT_EQ(Those(subjects, &Held::wasReadAgain), event.readAgain);
        // A second read is confined to the client of the event, whereas a replacement empties the
        // cache for all clients: the two checks of `wasReplaced` expect the same set for both
        // companies. After "client details", for example, `GetName` has changed for the subject
        // alone, but `GetCorpLoan` gives a new object to both.
        EXPECT_EQ(Those(others, &Held::wasReadAgain), Getters());
        EXPECT_EQ(Those(subjects, &Held::wasReplaced), event.replaced);
        EXPECT_EQ(Those(others, &Held::wasReplaced), event.replaced);
    }
}

TEST_F(EventsTest, OnlyCachedObjectsAreReadAndAFailedReadStopsNoLaterStep) {
    const Company cached, neverAskedFor;
    const auto name = Broker::GetName(cached.client);
    // The results are dropped on purpose: the request alone puts the object into the broker's
    // cache, where the event will find it.
    Broker::GetTradingDates(cached.client);
    Broker::GetDirectorCollection(cached.client);
    const auto information = Broker::GetBusinessInfo(cached.client);
    const char* tables[] = {"BusinessInfo_full_names", "BusinessInfo_bus_misc", "Involvements_Default"};
    // Each table serves one of the three objects read again on this event, so each of those reads
    // will fail.
    for (const char* table : tables) BreakTable(table);

    Broker::Event(EVENT_CLIENT_DETAILS_CHANGED, cached.client);
    const auto about = [](const char* table) {
        return testing::Field(&ErrorReport::message, testing::HasSubstr(table));
    };
    // Three reports, in the order name, trading dates, directors: each read was tried although the
    // one before had failed.
    EXPECT_THAT(TakeReports(), testing::ElementsAre(about(tables[0]), about(tables[1]), about(tables[2])));
    EXPECT_FALSE(name->IsPopulated());
    // The replacing step was carried out as well, after or despite the failed reads.
    EXPECT_NE(Broker::GetBusinessInfo(cached.client), information);

    // The tables are still broken, so a single read for this client would leave a report. None
    // appears, because nothing of this client was cached.
    Broker::Event(EVENT_CLIENT_DETAILS_CHANGED, neverAskedFor.client);
    EXPECT_THAT(TakeReports(), testing::IsEmpty());
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
