#pragma once

#include <taxation/platform/Identifiers.h>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace Dovu::DataAccess::TaxationData {

/// The value of one column as the store holds it.
using ColumnValue = std::variant<std::int64_t, double, std::string>;

/// The name of a stored column. A client reference or an account takes two, told apart by a suffix.
struct ColumnName {
    const char* name;
    const char* suffix = "";

    std::string Text() const { return std::string(name) + suffix; }
};

/// Walks the members of a record as the store sees them. A visitor may read or change each value.
///
/// The call operators are the list of the types that a column can have.
class ColumnVisitor {
public:
    virtual void Integer(ColumnName name, std::int64_t& value) = 0;
    virtual void Real(ColumnName name, double& value) = 0;
    virtual void Text(ColumnName name, std::string& value) = 0;
    virtual void Bytes(ColumnName name, std::string& value) = 0;

    void operator()(const char* name, double& value) { Real({name}, value); }
    void operator()(const char* name, std::string& value) { Text({name}, value); }

    /// A flag character is stored as a text of that one character, or of none for code 0.
    template <std::integral T>
    void operator()(const char* name, T& value) {
        if constexpr (std::same_as<T, char> || std::same_as<T, unsigned char>) {
            std::string text(value == 0 ? 0 : 1, static_cast<char>(value));
            Text({name}, text);
            value = static_cast<T>(text[0]);
        } else {
            value = VisitNumber({name}, value);
        }
    }

    void operator()(const char* name, KOMA_INT_REF& client) {
        const int recordType = VisitNumber({name, "_type"}, client.RecordType());
        client = {recordType, VisitNumber({name, "_id"}, client.InternalId())};
    }

    void operator()(const char* name, DOVU_ACCOUNT& account) {
        account.code = VisitNumber({name, "_code"}, account.code);
        account.subAccount = VisitNumber({name, "_sub"}, account.subAccount);
    }

    void operator()(const char* name, std::vector<unsigned char>& list) {
        std::string bytes(list.begin(), list.end());
        Bytes({name}, bytes);
        list.assign(bytes.begin(), bytes.end());
    }

    void operator()(const char* name, KOMA_AUDIT& stamp) {
        std::vector<unsigned char> bytes(stamp.bytes.begin(), stamp.bytes.end());
        (*this)(name, bytes);
        bytes.resize(stamp.bytes.size());
        std::ranges::copy(bytes, stamp.bytes.begin());
    }

protected:
    ~ColumnVisitor() = default;

private:
    template <std::integral T>
    T VisitNumber(ColumnName name, T value) {
        auto wide = static_cast<std::int64_t>(value);
        Integer(name, wide);
        return static_cast<T>(wide);
    }
};

}  // namespace Dovu::DataAccess::TaxationData
