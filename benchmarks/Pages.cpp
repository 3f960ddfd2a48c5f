#include <benchmarks/Harness.h>

#include <map>
#include <tuple>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr long kCachedPages = 1000;
constexpr KOMA_INT_REF kClient{ClientKind::Business, 1};

const std::string kWhereKey =
    " WHERE BusinessNumber = 1 AND AccountPeriod = 1 AND CTAPNumber = 6 AND RecordType = 250 AND Sequence = ?";

counted_ptr<CGroupReliefValues> StoredPage(long period = 1) {
    const auto page = Broker::GetGroupReliefValues(kClient, period, CTAP_FIRST);
    page->SetProfitWithoutGroupRelief(1234.56);
    Require(page->EnsurePersisted(), "store a page");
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
    for (auto _ : state) benchmark::DoNotOptimize(map.find({kClient, next++ % kCachedPages, CTAP_FIRST})->second);
}

void ForcedRead(benchmark::State& state) {
    const ScratchStore store;
    const auto page = StoredPage();
    for (auto _ : state) Require(page->EnsurePopulated(true), "read a page");
}

void BareSelect(benchmark::State& state) {
    const ScratchStore store;
    StoredPage();
    const BareDatabase database(store);
    const auto select = database.Prepare("SELECT * FROM Corporations_GroupReliefValues" + kWhereKey);
    for (auto _ : state) {
        sqlite3_bind_int(select.get(), 1, 0);
        BareDatabase::ReadAll(select);
    }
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
    for (auto _ : state) {
        sqlite3_bind_int(write.get(), 1, 0);
        Require(sqlite3_step(write.get()) == SQLITE_DONE, "write a row");
        sqlite3_reset(write.get());
    }
}

const Ratio kGetter("Page: cached getter / std::map lookup", 3, CachedGetter, MapLookup);
const Ratio kRead("Page: forced read / prepared select", 2, ForcedRead, BareSelect);
const Ratio kSave("Page: save / bare write and commit", 1.5, SavePage, BareWrite);

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
