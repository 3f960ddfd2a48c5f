/*
 * Compares the library's page access with the bare cost of the same work: a getter call with a
 * std::map lookup, a forced read with a prepared SELECT, and a save with an UPDATE. Measurements
 * that need the database open a ScratchStore of their own and store their pages before the timed
 * loop, which keeps the setup out of the figures. The Ratio objects at the end pair subject with
 * baseline.
 */
#include <benchmarks/Harness.h>

#include <map>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr long kCachedPages = 1000;
constexpr KOMA_INT_REF kClient{ClientKind::Business, 1};

// Names the row that StoredPage writes when called without arguments, so the two must change
// together: an UPDATE that matches no row still ends in SQLITE_DONE. Must stay above kRead, whose
// initialiser reads it, because objects at namespace scope are built in order of definition.
const std::string kWhereKey =
    " WHERE BusinessNumber = 1 AND AccountPeriod = 1 AND CTAPNumber = 6 AND RecordType = 250 AND Sequence = ?";

counted_ptr<CGroupReliefValues> StoredPage(long period = 1) {
    const auto page = Broker::GetGroupReliefValues(kClient, period, CTAP_FIRST);
    page->SetProfitWithoutGroupRelief(1234.56);
    Require(page->EnsurePersisted(), "store a page");
    return page;
}

counted_ptr<CPeriodData> StoredPeriodRecord() {
    const auto page = CPeriodData::Create(1, CTAP_FIRST, 0, false);
    page->SetCt200_ref1("1234567890");
    page->SetGp_wdv_bf(10'000.50);
    Require(page->EnsurePersisted(), "store a period record");
    return page;
}

void CachedGetter(benchmark::State& state) {
    const ScratchStore store;
    Save([] {
        for (long period = 0; period < kCachedPages; ++period) StoredPage(period)->EnsurePopulated();
        return true;
    });
    long next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Broker::GetGroupReliefValues(kClient, next++ % kCachedPages, CTAP_FIRST));
}

void MapLookup(benchmark::State& state) {
    std::map<CCTAPDataKey, long> map;
    for (long period = 0; period < kCachedPages; ++period) map[{kClient, period, CTAP_FIRST}] = period;
    long next = 0;
    // The remainder keeps the period between 0 and 999, all of which are in the map, so find never
    // gives end().
    for (auto _ : state) benchmark::DoNotOptimize(map.find({kClient, next++ % kCachedPages, CTAP_FIRST})->second);
}

// Copies `storePage` into the closure, since the measurement can run after this function has
// returned.
Measurement ForcedRead(auto storePage) {
    return [=](benchmark::State& state) {
        const ScratchStore store;
        const auto page = storePage();
        for (auto _ : state) Require(page->EnsurePopulated(true), "read a page");
    };
}

/// `row` is the page's table and the condition on its key, whose one parameter is 0.
Measurement BareSelect(auto storePage, const std::string& row) {
    return [=](benchmark::State& state) {
        const ScratchStore store;
        storePage();
        const BareDatabase database(store);
        const auto select = database.Prepare("SELECT * FROM " + row);
        for (auto _ : state) {
            sqlite3_bind_int(select.get(), 1, 0);
            BareDatabase::ReadAll(select);
        }
    };
}

Ratio ReadRatio(const std::string& name, auto storePage, const std::string& row) {
    return {name + ": forced read / prepared select", 2, ForcedRead(storePage), BareSelect(storePage, row)};
}

// Both writers change a figure each time: SQLite does not sync a commit that changes nothing.
void SavePage(benchmark::State& state) {
    const ScratchStore store;
    const auto page = StoredPage();
    for (auto _ : state) {
        page->SetTradingLossMaxGR(page->GetTradingLossMaxGR() + 1);
        Require(page->EnsurePersisted(), "store a page");
    }
}

void BareWrite(benchmark::State& state) {
    const ScratchStore store;
    StoredPage();
    const BareDatabase database(store);
    const auto write = database.Prepare(
        "UPDATE Corporations_GroupReliefValues SET TradingLossMaxGR = TradingLossMaxGR + 1" + kWhereKey);
    // No transaction is opened here, so SQLite commits each UPDATE by itself and the commit is
    // part of the time.
    for (auto _ : state) {
        sqlite3_bind_int(write.get(), 1, 0);
        Require(sqlite3_step(write.get()) == SQLITE_DONE, "write a row");
        // Without the reset, the next bind would fail with SQLITE_MISUSE.
        sqlite3_reset(write.get());
    }
}

const Ratio kGetter("Page: cached getter / std::map lookup", 3, CachedGetter, MapLookup);
// The lambda supplies the default period, which a pointer to StoredPage would not carry.
const Ratio kRead = ReadRatio(
    "Page", [] { return StoredPage(); }, "Corporations_GroupReliefValues" + kWhereKey);
const Ratio kSave("Page: save / bare write and commit", 1.5, SavePage, BareWrite);
const Ratio kReadPeriodRecord =
    ReadRatio("Period record", StoredPeriodRecord,
              "BusinessTaxAP_bus_tax_ctap1 WHERE Period_recno = 1 AND Record_type = 2 AND Multiple_trade_id = ?");

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
