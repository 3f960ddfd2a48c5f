/*
 * Collects, empties, tests and copies the values of a record through `EachColumn` visitors,
 * without knowing its class. `CopyColumns` matches values and marks by place, not by name, so it
 * relies on a record class visiting its columns in a fixed order.
 */
#include <taxation/platform/detail/Columns.h>

#include <algorithm>
#include <functional>
#include <type_traits>
#include <variant>
#include <vector>

namespace Dovu::Platform::Detail {
namespace {

constexpr auto kEmpty = [](ColumnName, auto& value) { value = {}; };

bool IsBlank(const std::string& text) {
    // The length of 2 keeps the zero byte in the set, where a plain C string would end. Empty text
    // is blank too.
    return text.find_first_not_of(std::string_view(" \0", 2)) == std::string::npos;
}

bool IsBlank(auto number) {
    return number == 0;
}

}  // namespace

ColumnSet ColumnSet::All(std::size_t columns) {
    std::vector<std::uint64_t> words(columns / kWordColumns, ~std::uint64_t{0});
    // 70 columns give one full word and a second of (1 << 6) - 1 = 63, its lowest six bits. A
    // multiple of 64 needs no second part.
    if (const std::size_t rest = columns % kWordColumns; rest > 0) words.push_back((std::uint64_t{1} << rest) - 1);
    return {std::move(words), columns};
}

bool ColumnSet::Any() const {
    return std::ranges::any_of(m_words, [](std::uint64_t word) { return word != 0; });
}

std::size_t ColumnSet::Hash::operator()(const ColumnSet& set) const noexcept {
    std::size_t hash = set.m_size;
    for (const std::uint64_t word : set.m_words) hash = hash * 1099511628211u ^ std::hash<std::uint64_t>()(word);
    return hash;
}

RecordKey KeyOf(CDOVUBaseDAO& record) {
    constexpr std::size_t kUsualKeySize = 8;
    RecordKey key;
    key.reserve(kUsualKeySize);
    EachColumn collect([&key](ColumnName, const auto& value) { key.emplace_back(value); });
    record.VisitKey(collect);
    return key;
}

void EmptyKey(CDOVUBaseDAO& record) {
    EachColumn empty(kEmpty);
    record.VisitKey(empty);
}

void EmptyColumns(CDOVUBaseDAO& record) {
    EachColumn empty(kEmpty);
    record.VisitColumns(empty);
}

bool HoldsNothing(CDOVUBaseDAO& record) {
    bool blank = true;
    EachColumn check([&blank](ColumnName, const auto& value) { blank = blank && IsBlank(value); });
    record.VisitColumns(check);
    return blank;
}

void CopyColumns(CDOVUBaseDAO& from, CDOVUBaseDAO& to, const ColumnSet& columns) {
    std::vector<ColumnValue> values;
    EachColumn collect([&values](ColumnName, const auto& value) { values.emplace_back(value); });
    from.VisitKey(collect);
    from.VisitColumns(collect);
    std::size_t at = 0;
    // `std::get` throws if the types at one place differ, so both records must be of the same
    // class.
    EachColumn key([&](ColumnName, auto& value) { value = std::get<std::decay_t<decltype(value)>>(values[at++]); });
    to.VisitKey(key);
    std::size_t column = 0;
    EachColumn marked([&](ColumnName, auto& value) {
        if (columns[column++]) value = std::get<std::decay_t<decltype(value)>>(values[at]);
        // Advances for unmarked columns too, or later ones would get a neighbour's value. With two
        // key columns and only column 1 marked, `values[3]` is copied.
        ++at;
    });
    to.VisitColumns(marked);
}

}  // namespace Dovu::Platform::Detail
