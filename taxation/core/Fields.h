#pragma once

#include <taxation/platform/ColumnVisitor.h>
#include <taxation/platform/Date.h>

#include <concepts>
#include <utility>

// Field lists. A business object names each of its values once, in a macro with one of these rows
// for each:
//
//     FIELD(type, Name)                          GetName and SetName; stored in the column Name
//     FIELD(type, Name, Column)                  the same; stored in the column Column
//     FIELD(type, Name, Column, Getter, Setter)  accessors with names of their own
//
// DOVU_FIELDS(Fields, LIST) in the class body gives the public accessors, a private member m_Name for
// each row, and four private functions named after the first argument:
//
//     LoadFields(record)    takes every column of the list from a record class
//     StoreFields(record)   sets those columns, and no others
//     CopyFields(other)     takes the values of another object
//     ClearFields()         0, false, no text, the empty date; ClearFields(' ') blanks the chars
//
// A page that is spread over several records has a list for each. Values that are not stored go in a
// list that is never loaded, and a derived column is set by hand after the list's. A record's column
// list serves as a field list where the names are the same.

namespace Dovu::BusinessRules::Taxation {

template <class T>
concept FlagCharacter = std::same_as<T, char> || std::same_as<T, unsigned char>;

template <class T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool> && !FlagCharacter<T>;

/// Takes a value between a field and its column. Their types must agree, except that a date is stored
/// as its day number, and that whole numbers, like flag characters, may differ in width or sign.
template <class To, class From>
To ConvertField(From value) {
    if constexpr (std::same_as<To, From>) {
        return value;
    } else if constexpr (std::same_as<From, qdt_DATE_VALUE> && std::same_as<To, long>) {
        return value.day_number();
    } else {
        static_assert((std::same_as<To, qdt_DATE_VALUE> && std::same_as<From, long>) ||
                          (WholeNumber<To> && WholeNumber<From>) || (FlagCharacter<To> && FlagCharacter<From>),
                      "a field and its column must have the same type");
        return static_cast<To>(value);
    }
}

template <class T>
void ClearField(T& field, [[maybe_unused]] char flag) {
    if constexpr (FlagCharacter<T>) {
        field = static_cast<T>(flag);
    } else {
        field = T{};
    }
}

/// Lets the page templates reach the list `Fields` of the class that derives from them.
struct FieldAccess {
    static void Load(auto& page, const auto& record) { page.LoadFields(record); }
    static void Store(const auto& page, auto& record) { page.StoreFields(record); }
    static void Copy(auto& page, const auto& other) { page.CopyFields(other); }
    static void Clear(auto& page) { page.ClearFields(); }
};

}  // namespace Dovu::BusinessRules::Taxation

/// Leaves the class body private.
#define DOVU_FIELDS(Group, LIST) \
public:                          \
    LIST(DOVU_DETAIL_SETTER)     \
    DOVU_READ_ONLY_FIELDS(Group, LIST)

/// The same without the setters.
#define DOVU_READ_ONLY_FIELDS(Group, LIST) \
public:                                    \
    LIST(DOVU_DETAIL_GETTER)               \
    DOVU_PRIVATE_FIELDS(Group, LIST)

/// The setters, for a class with read-only fields to use itself.
#define DOVU_PRIVATE_SETTERS(LIST) \
private:                           \
    LIST(DOVU_DETAIL_SETTER)

/// The fields without any accessors.
#define DOVU_PRIVATE_FIELDS(Group, LIST)                        \
private:                                                        \
    friend struct ::Dovu::BusinessRules::Taxation::FieldAccess; \
    void Load##Group(const auto& record) {                      \
        LIST(DOVU_DETAIL_LOAD)                                  \
    }                                                           \
    void Store##Group(auto& record) const {                     \
        LIST(DOVU_DETAIL_STORE)                                 \
    }                                                           \
    void Copy##Group(const auto& other) {                       \
        LIST(DOVU_DETAIL_COPY)                                  \
    }                                                           \
    void Clear##Group(char flag = '\0'){LIST(DOVU_DETAIL_CLEAR)} LIST(DOVU_DETAIL_MEMBER)

/// Fills in what a row leaves out, and calls `USE(type, Name, Column, Getter, Setter)`.
#define DOVU_FIELD_ROW(USE, ...) \
    DOVU_DETAIL_PICK(__VA_ARGS__, DOVU_DETAIL_ROW5, , DOVU_DETAIL_ROW3, DOVU_DETAIL_ROW2, )(USE, __VA_ARGS__)
#define DOVU_DETAIL_PICK(a, b, c, d, e, CHOSEN, ...) CHOSEN
#define DOVU_DETAIL_ROW2(USE, Type, Name) DOVU_DETAIL_ROW3(USE, Type, Name, Name)
#define DOVU_DETAIL_ROW3(USE, Type, Name, Column) USE(Type, Name, Column, Get##Name, Set##Name)
#define DOVU_DETAIL_ROW5(USE, ...) USE(__VA_ARGS__)

#define DOVU_DETAIL_MEMBER(Type, Name, ...) DOVU_DETAIL_STORED(Type) m_##Name{};
#define DOVU_DETAIL_COPY(Type, Name, ...) m_##Name = other.m_##Name;
#define DOVU_DETAIL_CLEAR(Type, Name, ...) ClearField(m_##Name, flag);

#define DOVU_DETAIL_GETTER(...) DOVU_FIELD_ROW(DOVU_DETAIL_GETTER_OF, __VA_ARGS__)
#define DOVU_DETAIL_GETTER_OF(Type, Name, Column, Getter, Setter) \
    DOVU_DETAIL_STORED(Type) Getter() const {                     \
        return m_##Name;                                          \
    }

#define DOVU_DETAIL_SETTER(...) DOVU_FIELD_ROW(DOVU_DETAIL_SETTER_OF, __VA_ARGS__)
#define DOVU_DETAIL_SETTER_OF(Type, Name, Column, Getter, Setter) \
    void Setter(DOVU_DETAIL_STORED(Type) value) {                 \
        m_##Name = std::move(value);                              \
    }

#define DOVU_DETAIL_LOAD(...) DOVU_FIELD_ROW(DOVU_DETAIL_LOAD_OF, __VA_ARGS__)
#define DOVU_DETAIL_LOAD_OF(Type, Name, Column, Getter, Setter) \
    m_##Name = ConvertField<DOVU_DETAIL_STORED(Type)>(record.Get##Column());

#define DOVU_DETAIL_STORE(...) DOVU_FIELD_ROW(DOVU_DETAIL_STORE_OF, __VA_ARGS__)
#define DOVU_DETAIL_STORE_OF(Type, Name, Column, Getter, Setter) \
    record.Set##Column(ConvertField<decltype(record.Get##Column())>(m_##Name));
