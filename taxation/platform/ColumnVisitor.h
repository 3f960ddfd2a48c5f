#pragma once

#include <taxation/platform/Identifiers.h>

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Dovu::DataAccess::TaxationData {

/// The value of one column as the store holds it.
using ColumnValue = std::variant<std::int64_t, double, std::string>;

/// What a stored number stands for, where the store holds it to a rule.
enum class ColumnKind : std::uint8_t {
    Other,
    Money,         ///< Pounds: finite, and below 2^53 pennies either way, where a double still holds every penny.
    DayNumber,     ///< A day of the calendar, or 0 for none.
    Rate,          ///< A rate, a fraction or a factor: finite.
    Percentage,    ///< A rate of tax in per cent, from 0 to 100.
    ExchangeRate,  ///< Units of a currency to the pound: 0 where none is entered, else within its bounds.
};

/// The name of a stored column. A client reference or an account takes two, told apart by a suffix.
struct ColumnName {
    const char* name;
    const char* suffix = "";
    ColumnKind kind = ColumnKind::Other;

    std::string Text() const { return std::string(name) + suffix; }
};

/// Column types of the column lists that say what a number stands for. A `double` column is money unless it
/// is a `Rate`, a `Percentage`, a `ConversionRate` or a `Measure`; a whole number is a day only as a `DayNumber`.
struct DayNumber {
    using Stored = long;
    static constexpr ColumnKind kKind = ColumnKind::DayNumber;
};
/// A rate, a fraction or a factor, other than those below.
struct Rate {
    using Stored = double;
    static constexpr ColumnKind kKind = ColumnKind::Rate;
};
/// A rate of tax in per cent: 19 is 19%.
struct Percentage {
    using Stored = double;
    static constexpr ColumnKind kKind = ColumnKind::Percentage;
};
/// An exchange rate, in units of the currency to the pound.
struct ConversionRate {
    using Stored = double;
    static constexpr ColumnKind kKind = ColumnKind::ExchangeRate;
};
/// A quantity other than money, such as grams of CO2 a kilometre; the largest double often means "none".
struct Measure {
    using Stored = double;
    static constexpr ColumnKind kKind = ColumnKind::Other;
};

/// The type of a column's accessors, and what it stands for.
template <class Type>
struct ColumnTraits {
    using Stored = Type;
    static constexpr ColumnKind kKind = std::same_as<Type, double> ? ColumnKind::Money : ColumnKind::Other;
};
template <class Type>
requires requires {
    typename Type::Stored;
    Type::kKind;
}
struct ColumnTraits<Type> {
    using Stored = typename Type::Stored;
    static constexpr ColumnKind kKind = Type::kKind;
};

// The type of the accessors and the member of a column, or of a field that a list of columns gives.
#define DOVU_DETAIL_STORED(Type) ::Dovu::DataAccess::TaxationData::ColumnTraits<Type>::Stored

/// Walks the members of a record as the store sees them. A visitor may read or change each value.
///
/// The call operators are the list of the types that a column can have.
class ColumnVisitor {
public:
    virtual void Integer(ColumnName name, std::int64_t& value) = 0;
    virtual void Real(ColumnName name, double& value) = 0;
    virtual void Text(ColumnName name, std::string& value) = 0;
    virtual void Bytes(ColumnName name, std::string& value) = 0;

    // A column of a list is visited with its kind; the kind matters only to a number.
    void operator()(const char* name, double& value, ColumnKind kind = ColumnKind::Money) {
        Real({name, "", kind}, value);
    }
    void operator()(const char* name, std::string& value, ColumnKind = {}) { Text({name}, value); }

    /// A flag character is stored as a text of that one character, or of none for code 0.
    template <std::integral T>
    void operator()(const char* name, T& value, ColumnKind kind = {}) {
        if constexpr (std::same_as<T, char> || std::same_as<T, unsigned char>) {
            std::string text(value == 0 ? 0 : 1, static_cast<char>(value));
            Text({name}, text);
            value = static_cast<T>(text[0]);
        } else {
            value = VisitNumber({name, "", kind}, value);
        }
    }

    /// A client reference, an account or bytes: its kind is always `Other`.
    template <class Compound>
    void operator()(const char* name, Compound& value, ColumnKind) {
        (*this)(name, value);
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

    /// A visitor that gave a column a whole number that its member cannot hold, as `long` of 32 bits cannot hold
    /// every stored number, learns so here; the member is left with a part of it.
    virtual void Unheld(ColumnName, std::int64_t) {}

private:
    template <std::integral T>
    T VisitNumber(ColumnName name, T value) {
        auto wide = static_cast<std::int64_t>(value);
        Integer(name, wide);
        if constexpr (!std::same_as<T, bool>) {
            if (!std::in_range<T>(wide)) Unheld(name, wide);
        }
        return static_cast<T>(wide);
    }
};

}  // namespace Dovu::DataAccess::TaxationData
