#include <benchmarks/Harness.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <memory>
#include <random>
#include <string_view>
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

/// The figures of the benchmark's assets that the bare loops keep too.
struct Figures {
    long group;
    long number;
    qdt_DATE_VALUE bought;
    double price;
    std::string description;
};

Figures FiguresOf(long number, std::mt19937& random) {
    const qdt_DATE_VALUE bought = kEnd - static_cast<long>(random() % 730);
    return {522 + number % 5, number, bought, static_cast<double>(random() % 5'000'000) / 100,
            "Machine tool, \"heavy\", number " + std::to_string(number)};
}

bool StoreAsset(const KOMA_INT_REF& client, long period, long number, std::mt19937& random) {
    const Figures figures = FiguresOf(number, random);
    const auto asset = CAsset::Create(CompanyType::LimitedCompany, client);
    asset->SetGroup(figures.group);
    asset->SetAssetNo(number);
    asset->SetDesc1(figures.description);
    asset->SetSupplier("Northern Tools Ltd");
    asset->SetPurchase_date(figures.bought);
    asset->SetPrice(figures.price);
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
    TimeAfterFirstCall(state, [&] { Require(RegisterOf(company.client, true)->IsPopulated(), "read the register"); });
}

// Both writers change every row: SQLite does not write a page that stays the same.
void ChangeAndStore(CAssetCollection& assets) {
    for (const auto& asset : assets) asset->SetPrice(asset->GetPrice() + 1);
    Require(assets.EnsurePersisted(), "store the register");
}

void Store(benchmark::State& state, const Company& company) {
    TimeAfterFirstCall(state, [&] { ChangeAndStore(*RegisterOf(company.client)); });
}

/// Changes one asset at a time, each time the next, and saves it alone.
void SaveOne(benchmark::State& state, const Company& company) {
    const auto assets = RegisterOf(company.client);
    long next = 0;
    TimeAfterFirstCall(state, [&] {
        const auto asset = assets->GetAsset(next++ % assets->GetNumberOfAssets());
        asset->SetPrice(asset->GetPrice() + 1);
        Require(asset->Persist(), "store an asset");
    });
}

void SaveUnchanged(benchmark::State& state, const Company& company) {
    const auto assets = RegisterOf(company.client);
    TimeAfterFirstCall(state, [&] { Require(assets->EnsurePersisted(), "store the register"); });
}

void Export(benchmark::State& state, const Company& company) {
    TimeAfterFirstCall(state, [&] { benchmark::DoNotOptimize(RegisterOf(company.client)->GetCSVExportString()); });
}

void ImportInto(const KOMA_INT_REF& client, const std::string& text) {
    const auto assets = Broker::GetAssetImportExport()->GetAssetCollectionFromCSV(client, 0, 0, text);
    Require(assets->GetNumberOfAssets() == RegisterOf(client)->GetNumberOfAssets(), "import the register");
}

void Import(benchmark::State& state, const Company& company) {
    const std::string text = RegisterOf(company.client)->GetCSVExportString();
    TimeAfterFirstCall(state, [&] { ImportInto(company.client, text); });
}

// A new order each time, or the processor would learn the smaller register's branches by heart.
Work Sort(const std::function<void(CAssetCollection&)>& sort) {
    return [=](benchmark::State& state, const Company& company) {
        const auto assets = RegisterOf(company.client);
        std::vector shuffled(assets->begin(), assets->end());
        std::mt19937 random;
        const auto shuffle = [&] {
            const auto unsorted = CAssetCollection::Create({}, 0, 0);
            Require(unsorted->EnsurePopulated(), "make an empty register");
            std::ranges::shuffle(shuffled, random);
            for (const auto& asset : shuffled) unsorted->Add(asset);
            return unsorted;
        };
        TimeAfterFirstCall(state, shuffle, [&](const auto& unsorted) { sort(*unsorted); });
    };
}

void TotalAIA(benchmark::State& state, const Company& company) {
    const auto records = Broker::GetAssetPeriodCollection(company.client, kChart, company.period);
    TimeAfterFirstCall(state, [&] { Require(records->GetAIA(1, kStart, kEnd) > 0, "total the AIA"); });
}

void ShortLifeAIA(benchmark::State& state, const Company& company) {
    const auto records = Broker::GetAssetPeriodCollection(company.client, kChart, company.period);
    TimeAfterFirstCall(state, [&] {
        Require(RegisterOf(company.client)->GetAIAClaimedForShortLifeAssets(records, kStart, kEnd, 1, 0) > 0,
                "total the AIA");
    });
}

// The bare loops. Their objects are plain, of the library's sizes, and each on the heap by itself, as the
// library's are, so that what the caches hold of them grows in the same way.

struct PlainMembers {
    long group = 0;
    long number = 0;
    long bought = 0;
    double amount = 0;
    bool counts = true;
    std::string description;
};

template <class Like>
struct Plain : PlainMembers {
    std::array<std::byte, sizeof(Like) - sizeof(PlainMembers)> rest{};
};

using PlainAsset = Plain<CAsset>;
using PlainRecord = Plain<CAssetPeriod>;
using PlainAssets = std::vector<std::unique_ptr<PlainAsset>>;

/// The company's assets and their records for the period, as plain objects.
struct PlainCompany {
    explicit PlainCompany(long count) {
        std::mt19937 random;
        for (long number = 1; number <= count; ++number) {
            const Figures figures = FiguresOf(number, random);
            assets.push_back(std::make_unique<PlainAsset>());
            *assets.back() = {
                {figures.group, number, figures.bought.day_number(), figures.price, true, figures.description}};
        }
        for (const auto& asset : assets) {
            records.push_back(std::make_unique<PlainRecord>());
            *records.back() = {{asset->group, asset->number, 0, asset->amount, true, {}}};
        }
    }

    PlainAssets assets;
    std::vector<std::unique_ptr<PlainRecord>> records;
};

using BareWork = std::function<void(benchmark::State&, const PlainCompany&)>;

Growth::Sized Bare(const BareWork& work) {
    return [=](long count) { return [=](benchmark::State& state) { work(state, PlainCompany(count)); }; };
}

/// The AIA of the records whose assets were bought in the period. As the library's index does, it takes the
/// assets' keys into one array in key order, built for the call, and walks it beside the records.
void BareAIA(benchmark::State& state, const PlainCompany& company) {
    struct Entry {
        AssetKey key;
        const PlainAsset* asset;
    };
    const long start = kStart.day_number(), end = kEnd.day_number();
    TimeAfterFirstCall(state, [&] {
        std::vector<Entry> index;
        index.reserve(company.assets.size());
        for (const auto& asset : company.assets) index.push_back({{asset->group, asset->number}, asset.get()});
        if (!std::ranges::is_sorted(index, {}, &Entry::key)) std::ranges::stable_sort(index, {}, &Entry::key);
        double total = 0;
        auto entry = index.begin();
        for (const auto& record : company.records) {
            const AssetKey key(record->group, record->number);
            while (entry != index.end() && entry->key < key) ++entry;
            if (entry == index.end() || entry->key != key) continue;
            const PlainAsset& asset = *entry->asset;
            if (asset.counts && asset.bought >= start && asset.bought <= end && record->amount > 0) {
                total += record->amount;
            }
        }
        Require(total > 0, "total the AIA");
    });
}

/// Sorts the assets by `keyOf` as the register does, from a new order each time.
BareWork BareSort(const auto& keyOf) {
    return [=](benchmark::State& state, const PlainCompany& company) {
        std::vector<const PlainAsset*> assets;
        for (const auto& asset : company.assets) assets.push_back(asset.get());
        std::mt19937 random;
        const auto shuffle = [&]() -> auto& {
            std::ranges::shuffle(assets, random);
            return assets;
        };
        TimeAfterFirstCall(state, shuffle, [&](auto& unsorted) {
            using Keyed = std::pair<decltype(keyOf(*unsorted.front())), const PlainAsset*>;
            std::vector<Keyed> keyed;
            keyed.reserve(unsorted.size());
            for (const PlainAsset* asset : unsorted) keyed.emplace_back(keyOf(*asset), asset);
            std::ranges::stable_sort(keyed, {}, &Keyed::first);
            std::ranges::transform(keyed, unsorted.begin(), &Keyed::second);
        });
    };
}

void AppendField(std::string& line, auto value) {
    char text[32];
    line.append(text, std::to_chars(text, text + sizeof text, value).ptr).push_back(',');
}

std::string BareCSV(const PlainAssets& assets) {
    std::string text;
    for (const auto& asset : assets) {
        for (const long figure : {asset->group, asset->number, asset->bought}) AppendField(text, figure);
        AppendField(text, asset->amount);
        text.append(asset->description).push_back('\n');
    }
    return text;
}

void BareExport(benchmark::State& state, const PlainCompany& company) {
    TimeAfterFirstCall(state, [&] { benchmark::DoNotOptimize(BareCSV(company.assets)); });
}

/// An asset as the import takes it from a line of the export: each cell as the type that it holds, in an object of
/// an asset's size. What lies past the cells is never written, by the import or by this.
struct PlainImported {
    /// The next free place in each of the arrays.
    int placed[4] = {};
    std::array<double, 8> numbers;  // the group, amounts and the policy
    std::array<long, 4> days;
    std::array<std::pair<long, long>, 2> accounts;
    std::array<std::string, 4> texts;  // the description, supplier, insurer and purchaser

    template <class Value, std::size_t size>
    Value& Next(std::array<Value, size>& values, int kind) {
        return values[static_cast<std::size_t>(placed[kind]++) % size];
    }
};

struct PlainImportedAsset : PlainImported {
    std::array<std::byte, sizeof(CAsset) - sizeof(PlainImported)> rest;
};

long DayOf(std::string_view cell) {
    int day = 0, month = 0, year = 0;
    const char* at = cell.data();
    const char* const end = at + cell.size();
    at = std::from_chars(at, end, day).ptr + 1;
    at = std::from_chars(std::min(at, end), end, month).ptr + 1;
    std::from_chars(std::min(at, end), end, year);
    return year * 372L + month * 31L + day;
}

/// The cells of one line of the export, to its end; a quoted cell without its quotes, its doubled quotes as they are.
std::vector<std::string_view> CellsOf(std::string_view& text) {
    std::vector<std::string_view> cells;
    while (!text.empty() && text.front() != '\n') {
        while (text.front() == ' ') text.remove_prefix(1);
        std::size_t end = 0;
        if (text.front() == '"') {
            for (end = 1; end < text.size() && !(text[end] == '"' && (end + 1 == text.size() || text[end + 1] != '"'));
                 end += text[end] == '"' ? 2 : 1) {
            }
            cells.push_back(text.substr(1, end - 1));
            end = text.find_first_of(",\n", end);
        } else {
            end = text.find_first_of(",\n");
            cells.push_back(text.substr(0, end));
        }
        text.remove_prefix(std::min(text.size(), end + (text[end] == ',' ? 1 : 0)));
    }
    if (!text.empty()) text.remove_prefix(1);
    return cells;
}

/// Reads the library's own export of the register, each line into a new plain asset.
Growth::Sized BareImport() {
    return [](long count) {
        return [=](benchmark::State& state) {
            std::string text;
            {
                const ScratchStore store;
                text = RegisterOf(Company(count).client)->GetCSVExportString();
            }
            TimeAfterFirstCall(state, [&] {
                std::vector<std::unique_ptr<PlainImportedAsset>> assets;
                std::string_view lines = text;
                CellsOf(lines);  // the header
                while (!lines.empty()) {
                    auto& asset = *assets.emplace_back(new PlainImportedAsset);
                    for (const std::string_view cell : CellsOf(lines)) {
                        if (cell.find('/') != std::string_view::npos) {
                            asset.Next(asset.days, 0) = DayOf(cell);
                        } else if (const auto slash = cell.find('\\'); slash != std::string_view::npos) {
                            auto& [code, sub] = asset.Next(asset.accounts, 1);
                            std::from_chars(cell.data(), cell.data() + slash, code);
                            std::from_chars(cell.data() + slash + 1, cell.data() + cell.size(), sub);
                        } else if (double number = 0;
                                   !cell.empty() &&
                                   std::from_chars(cell.data(), cell.data() + cell.size(), number).ec == std::errc()) {
                            asset.Next(asset.numbers, 2) = number;
                        } else {
                            asset.Next(asset.texts, 3) = cell;
                        }
                    }
                }
                Require(std::ssize(assets) == count, "import the assets");
            });
        };
    };
}

const std::string kBareUpdate =
    "UPDATE FixedAsset_asset SET Price = Price + 1 WHERE Bus_recno = 1 AND Record_type = 2 AND ChartName = 'BNCH' AND "
    "\"Group\" = ? AND Asset_recno = ?";

/// Writes each row of the register's table by its key in one transaction if `write` is set, and then reads every
/// row if `read` is. With `keep`, each row's key, date and price go into a new plain asset.
Measurement BareRows(long count, bool write, bool read, bool keep) {
    return [=](benchmark::State& state) {
        const ScratchStore store;
        const Company company(count);
        const auto assets = RegisterOf(company.client);
        const BareDatabase database(store);
        const auto select = database.Prepare("SELECT * FROM FixedAsset_asset");
        const auto update = database.Prepare(kBareUpdate);
        PlainAssets kept;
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
        const auto column = [&](const char* name) {
            for (int column = 0; column < sqlite3_column_count(select.get()); ++column) {
                if (std::string_view(sqlite3_column_name(select.get(), column)) == name) return column;
            }
            Require(false, "find a column");
            return 0;
        };
        const int group = column("Group"), number = column("Asset_recno"), bought = column("Purchase_date"),
                  price = column("Price");
        const auto keepRow = [&](sqlite3_stmt* row) {
            PlainAsset& asset = *kept.emplace_back(std::make_unique<PlainAsset>());
            asset.group = sqlite3_column_int(row, group);
            asset.number = sqlite3_column_int(row, number);
            asset.bought = sqlite3_column_int(row, bought);
            asset.amount = sqlite3_column_double(row, price);
        };
        TimeAfterFirstCall(state, [&] {
            if (write) writeAll();
            if (!read) return;
            kept.clear();
            BareDatabase::ReadAll(select, keep ? keepRow : std::function<void(sqlite3_stmt*)>());
        });
        Require(!read || !keep || std::ssize(kept) == count, "read the rows");
    };
}

/// Writes one row at a time by its key, each time the next, and commits each.
Measurement BareSaveOne(long count) {
    return [=](benchmark::State& state) {
        const ScratchStore store;
        const Company company(count);
        const auto assets = RegisterOf(company.client);
        const BareDatabase database(store);
        const auto update = database.Prepare(kBareUpdate);
        long next = 0;
        TimeAfterFirstCall(state, [&] {
            const auto asset = assets->GetAsset(next++ % count);
            database.Execute("BEGIN IMMEDIATE");
            sqlite3_bind_int64(update.get(), 1, asset->GetGroup());
            sqlite3_bind_int64(update.get(), 2, asset->GetAssetNo());
            Require(sqlite3_step(update.get()) == SQLITE_DONE, "write a row");
            sqlite3_reset(update.get());
            database.Execute("COMMIT");
        });
    };
}

Growth::Sized Library(const Work& work) {
    return [=](long count) { return With(count, work); };
}

// A register's store writes its rows and reads none back: the broker's register learns of what the save wrote.
Growth::Sized BareRows(bool write) {
    return [=](long count) { return BareRows(count, write, !write, true); };
}

/// The register's growth may be at most this much more than that of a bare loop.
constexpr double kGrowthOverBare = 1.25;

const Ratio kRatios[] = {
    {"Assets: read 10,000 / bare select", 5, With(kAssets, Read), BareRows(kAssets, false, true, false)},
    {"Assets: store 10,000 / bare writes", 5, With(kAssets, Store), BareRows(kAssets, true, false, false)},
    {"Assets: save one of 10,000 / bare update and commit", 3, With(kAssets, SaveOne), BareSaveOne(kAssets)},
    // The same work in a register a tenth of the size, with a fourth more for the processor's caches.
    {"Assets: save one of 10,000 / one of 1,000", kGrowthOverBare, With(kAssets, SaveOne), With(1'000, SaveOne)},
    {"Assets: save 10,000 unchanged / read 10,000", 0.5, With(kAssets, SaveUnchanged), With(kAssets, Read)},
};

const Growth kGrowths[] = {
    {"Assets: read", kGrowthOverBare, Library(Read), BareRows(false)},
    {"Assets: store", kGrowthOverBare, Library(Store), BareRows(true)},
    {"Assets: export", kGrowthOverBare, Library(Export), Bare(BareExport)},
    {"Assets: import", kGrowthOverBare, Library(Import), BareImport()},
    {"Assets: sort by group", kGrowthOverBare, Library(Sort(&CAssetCollection::SortByGroupNumber)),
     Bare(BareSort([](const PlainAsset& asset) { return AssetKey(asset.group, asset.number); }))},
    {"Assets: sort by date", kGrowthOverBare, Library(Sort(&CAssetCollection::SortByDateOfPurchase)),
     Bare(BareSort(
         [](const PlainAsset& asset) { return std::pair(asset.bought, AssetKey(asset.group, asset.number)); }))},
    {"Assets: sort by group and date", kGrowthOverBare,
     Library(Sort([](auto& assets) { assets.SortByGroupNumberByDateOfPurchase(true); })),
     Bare(BareSort([](const PlainAsset& asset) {
         return std::array{asset.group, -asset.bought, asset.number};
     }))},
    {"Assets: sort cars last", kGrowthOverBare, Library(Sort(&CAssetCollection::SortByCarsAndNonCarsByPurchaseDate)),
     Bare(BareSort([](const PlainAsset& asset) { return std::pair(asset.group == kCarsGroup, asset.bought); }))},
    {"Assets: AIA of the asset periods", kGrowthOverBare, Library(TotalAIA), Bare(BareAIA)},
    {"Assets: AIA of short-life assets", kGrowthOverBare, Library(ShortLifeAIA), Bare(BareAIA)},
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
