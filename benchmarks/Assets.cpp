#include <benchmarks/Harness.h>

#include <algorithm>
#include <random>
#include <vector>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr long kAssets = 10'000;
constexpr const char* kChart = "BNCH";
constexpr qdt_DATE_VALUE kStart(1, 1, 2022), kEnd(31, 12, 2022);
constexpr KOMA_INT_REF kFirstClient{ClientKind::Business, 1};

counted_ptr<CAssetCollection> RegisterOf(const KOMA_INT_REF& client, bool refresh = false) {
    return Broker::GetAssetCollection(client, kStart.day_number(), kEnd.day_number(), refresh);
}

bool StoreAsset(const KOMA_INT_REF& client, long period, long number, std::mt19937& random) {
    const auto asset = CAsset::Create(CompanyType::LimitedCompany, client);
    asset->SetGroup(522 + number % 5);
    asset->SetAssetNo(number);
    asset->SetDesc1("Machine tool, \"heavy\", number " + std::to_string(number));
    asset->SetSupplier("Northern Tools Ltd");
    asset->SetPurchase_date(kEnd - static_cast<long>(random() % 730));
    asset->SetPrice(static_cast<double>(random() % 5'000'000) / 100);
    asset->SetPool_type(asset->GetGroup() == kCarsGroup ? AssetPool::MotorCar : AssetPool::General);

    CAssetPeriod_DefaultDAO record;
    record.SetChart_id(kChart);
    record.SetPeriod_recno(period);
    record.SetGroup_no(asset->GetGroup());
    record.SetAsset_no(number);
    record.SetAia_ctap1(asset->GetPrice());
    return asset->Persist() && record.Update();
}

/// A company in the present data directory, with assets and their records for one period.
struct Company {
    explicit Company(long assets) {
        std::mt19937 random;
        const auto storeAll = [&] {
            bool stored = true;
            for (long number = 1; number <= assets; ++number) stored &= StoreAsset(client, period, number, random);
            return stored;
        };
        Require(Save(storeAll) && RegisterOf(client)->GetNumberOfAssets() == assets, "store the assets");
    }

    const KOMA_INT_REF client =
        AddBusiness({.name = "Bench Ltd", .chart = kChart, .incorporated = kStart.day_number()});
    const long period = AddAccountPeriod(client, kEnd.day_number());
};

using Work = std::function<void(benchmark::State&, const Company&)>;

Measurement With(long assets, const Work& work) {
    return [=](benchmark::State& state) {
        const ScratchStore store;
        work(state, Company(assets));
    };
}

void Read(benchmark::State& state, const Company& company) {
    for (auto _ : state) Require(RegisterOf(company.client, true)->IsPopulated(), "read the register");
}

// Both writers change every row: SQLite does not write a page that stays the same.
void ChangeAndStore(CAssetCollection& assets) {
    for (const auto& asset : assets) asset->SetPrice(asset->GetPrice() + 1);
    Require(assets.EnsurePersisted(), "store the register");
}

void Store(benchmark::State& state, const Company& company) {
    for (auto _ : state) ChangeAndStore(*RegisterOf(company.client));
}

void Export(benchmark::State& state, const Company& company) {
    for (auto _ : state) benchmark::DoNotOptimize(RegisterOf(company.client)->GetCSVExportString());
}

void ImportInto(const KOMA_INT_REF& client, const std::string& text) {
    const auto assets = Broker::GetAssetImportExport()->GetAssetCollectionFromCSV(client, 0, 0, text);
    Require(assets->GetNumberOfAssets() == RegisterOf(client)->GetNumberOfAssets(), "import the register");
}

void Import(benchmark::State& state, const Company& company) {
    const std::string text = RegisterOf(company.client)->GetCSVExportString();
    for (auto _ : state) ImportInto(company.client, text);
}

// A new order each time, or the processor would learn the smaller register's branches by heart.
Work Sort(const std::function<void(CAssetCollection&)>& sort) {
    return [=](benchmark::State& state, const Company& company) {
        const auto assets = RegisterOf(company.client);
        std::vector shuffled(assets->begin(), assets->end());
        std::mt19937 random;
        for (auto _ : state) {
            state.PauseTiming();
            const auto unsorted = CAssetCollection::Create({}, 0, 0);
            Require(unsorted->EnsurePopulated(), "make an empty register");
            std::ranges::shuffle(shuffled, random);
            for (const auto& asset : shuffled) unsorted->Add(asset);
            state.ResumeTiming();
            sort(*unsorted);
        }
    };
}

void TotalAIA(benchmark::State& state, const Company& company) {
    const auto records = Broker::GetAssetPeriodCollection(company.client, kChart, company.period);
    for (auto _ : state) Require(records->GetAIA(1, kStart, kEnd) > 0, "total the AIA");
}

void ShortLifeAIA(benchmark::State& state, const Company& company) {
    const auto records = Broker::GetAssetPeriodCollection(company.client, kChart, company.period);
    for (auto _ : state) {
        Require(RegisterOf(company.client)->GetAIAClaimedForShortLifeAssets(records, kStart, kEnd, 1, 0) > 0,
                "total the AIA");
    }
}

/// Reads every row, after writing each by its key in one transaction if `write` is set.
Measurement Bare(bool write) {
    return [write](benchmark::State& state) {
        const ScratchStore store;
        const Company company(kAssets);
        const auto assets = RegisterOf(company.client);
        const BareDatabase database(store);
        const auto select = database.Prepare("SELECT * FROM FixedAsset_asset");
        const auto update = database.Prepare(
            "UPDATE FixedAsset_asset SET Price = Price + 1 WHERE Bus_recno = 1 AND "
            "Record_type = 2 AND ChartName = 'BNCH' AND \"Group\" = ? AND Asset_recno = ?");
        const auto writeAll = [&] {
            database.Execute("BEGIN IMMEDIATE");
            for (const auto& asset : *assets) {
                sqlite3_bind_int64(update.get(), 1, asset->GetGroup());
                sqlite3_bind_int64(update.get(), 2, asset->GetAssetNo());
                Require(
                    sqlite3_step(update.get()) == SQLITE_DONE && sqlite3_changes(sqlite3_db_handle(update.get())) == 1,
                    "write a row");
                sqlite3_reset(update.get());
            }
            database.Execute("COMMIT");
        };
        for (auto _ : state) {
            if (write) writeAll();
            BareDatabase::ReadAll(select);
        }
    };
}

Ratio Growth(const std::string& name, const Work& work) {
    return {"Assets: " + name + ", 10,000 / 1,000", 15, With(kAssets, work), With(kAssets / 10, work)};
}

const Ratio kRatios[] = {
    {"Assets: read 10,000 / bare select", 5, With(kAssets, Read), Bare(false)},
    {"Assets: store and refresh 10,000 / bare writes and select", 5, With(kAssets, Store), Bare(true)},
    Growth("read", Read),
    Growth("store", Store),
    Growth("export", Export),
    Growth("import", Import),
    Growth("sort by group", Sort(&CAssetCollection::SortByGroupNumber)),
    Growth("sort by date", Sort(&CAssetCollection::SortByDateOfPurchase)),
    Growth("sort by group and date", Sort([](auto& assets) { assets.SortByGroupNumberByDateOfPurchase(true); })),
    Growth("sort cars last", Sort(&CAssetCollection::SortByCarsAndNonCarsByPurchaseDate)),
    Growth("AIA of the asset periods", TotalAIA),
    Growth("AIA of short-life assets", ShortLifeAIA),
};

const PeakMemory kMemory(
    "Assets: read, store, export and import 10,000", 64, [] { const Company company(kAssets); },
    [] {
        const auto assets = RegisterOf(kFirstClient);
        Require(assets->GetNumberOfAssets() == kAssets, "read the register");
        ChangeAndStore(*assets);
        ImportInto(kFirstClient, assets->GetCSVExportString());
    });

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation
