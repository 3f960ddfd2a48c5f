#include <taxation/platform/detail/Columns.h>

namespace Dovu::Platform::Detail {
namespace {

constexpr auto kEmpty = [](ColumnName, auto& value) { value = {}; };

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(std::string_view(" \0", 2)) == std::string::npos;
}

bool IsBlank(auto number) {
    return number == 0;
}

}  // namespace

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

}  // namespace Dovu::Platform::Detail
