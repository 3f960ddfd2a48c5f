#pragma once

#include <taxation/platform/Record.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace Dovu::Platform::Detail {

using namespace DataAccess::TaxationData;

/// A visitor over one generic function of (name, value), for work that treats texts and bytes alike.
template <class Function>
class EachColumn final : public ColumnVisitor {
public:
    explicit EachColumn(Function function) : m_function(std::move(function)) {}

    void Integer(ColumnName name, std::int64_t& value) override { m_function(name, value); }
    void Real(ColumnName name, double& value) override { m_function(name, value); }
    void Text(ColumnName name, std::string& value) override { m_function(name, value); }
    void Bytes(ColumnName name, std::string& value) override { m_function(name, value); }

private:
    Function m_function;
};

/// Which of a record's columns outside its key are marked, by their place among them. A save marks the ones
/// that it writes, and keeps a statement for each set that it has written, so a set compares and hashes a
/// word of columns at a time.
class ColumnSet {
public:
    ColumnSet() = default;
    /// Of `size` columns, those whose bits are set in `words`, a word for each 64 columns, lowest bit first.
    /// No bit is set beyond the last column.
    ColumnSet(std::vector<std::uint64_t> words, std::size_t size) : m_words(std::move(words)), m_size(size) {}

    /// Every one of this many columns.
    static ColumnSet All(std::size_t columns);

    static constexpr std::size_t kWordColumns = 64;

    bool operator[](std::size_t column) const {
        return (m_words[column / kWordColumns] >> (column % kWordColumns)) & 1;
    }
    bool Any() const;

    friend bool operator==(const ColumnSet&, const ColumnSet&) = default;

    struct Hash {
        std::size_t operator()(const ColumnSet& set) const noexcept;
    };

private:
    std::vector<std::uint64_t> m_words;
    std::size_t m_size = 0;
};

RecordKey KeyOf(CDOVUBaseDAO& record);
void EmptyKey(CDOVUBaseDAO& record);
void EmptyColumns(CDOVUBaseDAO& record);

/// Whether every column outside the key is 0, false, blank or without text.
bool HoldsNothing(CDOVUBaseDAO& record);

/// Gives `to`, a record of the class of `from`, the key of `from` and those of its other columns that `columns`
/// marks; the rest of `to` stays as it is.
void CopyColumns(CDOVUBaseDAO& from, CDOVUBaseDAO& to, const ColumnSet& columns);

/// Calls `function` with the value of the named column, in the key or outside it. False when the
/// record has no such column.
template <class Function>
bool WithColumn(CDOVUBaseDAO& record, std::string_view column, Function function) {
    bool found = false;
    EachColumn visitor([&](ColumnName name, auto& value) {
        const std::string_view stem = name.name;
        if (!column.starts_with(stem) || column.substr(stem.size()) != name.suffix) return;
        found = true;
        function(value);
    });
    record.VisitKey(visitor);
    if (!found) record.VisitColumns(visitor);
    return found;
}

}  // namespace Dovu::Platform::Detail
