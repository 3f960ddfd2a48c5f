#pragma once

#include <taxation/platform/Record.h>

#include <string_view>
#include <utility>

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

RecordKey KeyOf(CDOVUBaseDAO& record);
void EmptyKey(CDOVUBaseDAO& record);
void EmptyColumns(CDOVUBaseDAO& record);

/// Whether every column outside the key is 0, false, blank or without text.
bool HoldsNothing(CDOVUBaseDAO& record);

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
