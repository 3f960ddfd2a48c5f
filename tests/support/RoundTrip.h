#pragma once

#include <taxation/core/Fields.h>

#include <tests/support/Fixture.h>

#include <bit>
#include <concepts>
#include <string>

// One round trip for every stored page:
//
//     ExpectRoundTrip([&] { return CSomePage::Create(client, period, CTAP_FIRST); }, EACH_FIELD(SOME_PAGE_FIELDS));

/// A function of (object, visit) that calls visit(name, get, set) for each row of the field lists, over
/// the object's public accessors. The second form takes several lists: `FIRST(TEST_FIELD) SECOND(TEST_FIELD)`.
#define EACH_FIELD(LIST) EACH_FIELD_OF(LIST(TEST_FIELD))
#define EACH_FIELD_OF(...) [](auto& object, const auto& visit) { __VA_ARGS__ }
#define TEST_FIELD(...) DOVU_FIELD_ROW(TEST_FIELD_OF, __VA_ARGS__)
#define TEST_FIELD_OF(Type, Name, Column, Getter, Setter) \
    visit(#Name, object.Getter(), [&object](auto value) { object.Setter(value); });

namespace Dovu::BusinessRules::Taxation {

/// The value of the field in place `n`, counted from 1. Bools can differ only over several passes, in
/// which they spell out `n` in binary.
template <class T>
T DistinctValue(unsigned n, unsigned pass) {
    if constexpr (std::same_as<T, bool>) {
        return ((n >> pass) & 1) != 0;
    } else if constexpr (FlagCharacter<T>) {
        return static_cast<T>('!' + n % 200);
    } else if constexpr (std::same_as<T, double>) {
        // Pennies, and small enough for a rate in per cent.
        return n + pass / 100.0 + 0.37;
    } else if constexpr (std::same_as<T, std::string>) {
        return "\xA3 'text' \"" + std::to_string(n) + '"';
    } else if constexpr (std::same_as<T, qdt_DATE_VALUE>) {
        return Date(1, 1, 2020) + static_cast<long>(n);
    } else if constexpr (std::same_as<T, KOMA_INT_REF>) {
        return {ClientKind::Person, static_cast<long>(n)};
    } else if constexpr (std::same_as<T, DOVU_ACCOUNT>) {
        return {static_cast<int>(n), static_cast<int>(n) + 1000};
    } else {
        return static_cast<T>(100 + n);
    }
}

/// Gives each field of `object` a value of its own, and returns how many fields there are.
unsigned FillDistinct(auto& object, const auto& eachField, unsigned pass = 0) {
    unsigned n = 0;
    eachField(object, [&]<class T>(const char*, const T&, const auto& set) { set(DistinctValue<T>(++n, pass)); });
    return n;
}

template <class T>
void ExpectField(const char* name, const T& actual, const T& expected) {
    EXPECT_EQ(actual, expected) << name;
}

void ExpectDistinct(auto& object, const auto& eachField, unsigned pass = 0) {
    unsigned n = 0;
    eachField(object, [&]<class T>(const char* name, const T& value, const auto&) {
        ExpectField(name, value, DistinctValue<T>(++n, pass));
    });
}

/// Stores a page from `create` with a distinct value in each field, and expects a second page from
/// `create` to read them all back.
void ExpectRoundTrip(const auto& create, const auto& eachField) {
    unsigned passes = 1;
    for (unsigned pass = 0; pass < passes; ++pass) {
        const counted_ptr written(create());
        passes = static_cast<unsigned>(std::bit_width(FillDistinct(*written, eachField, pass)));
        ASSERT_TRUE(written->EnsurePersisted());

        const counted_ptr read(create());
        ASSERT_TRUE(read->EnsurePopulated(true));
        ExpectDistinct(*read, eachField, pass);
    }
}

}  // namespace Dovu::BusinessRules::Taxation
