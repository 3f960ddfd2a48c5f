#pragma once

#include <taxation/managed/native/Share.h>
#include <taxation/platform/CTAPNo.h>
#include <taxation/platform/Date.h>
#include <taxation/platform/Identifiers.h>

#include <concepts>
#include <cstdint>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>

// The C entry points under the managed assembly, which declares them in interop/NativeMethods.cs. They
// are private to the two, which are built and shipped together.
//
// No exception leaves an entry point. One that fails gives 0 or null, and `dovu_GetFault` then has the
// text. One that has no result of its own gives true. The caller releases each `Share*` that it is given.

namespace Dovu::BusinessRules::Taxation::ManagedWrapper {

// What crosses, besides these, is `double`, `bool`, integers of a fixed width, and structures by pointer.

/// Windows-1252 up to a zero. As a result, it lasts until the thread is given its next text.
using Text = const char*;

enum class Day : std::int32_t {};

/// A `KOMA_INT_REF` without its packing, which calling conventions treat differently.
struct Client {
    std::int32_t recordType;
    std::int32_t internalId;
};

static_assert(sizeof(bool) == 1 && sizeof(Client) == 8);

template <class T>
concept CrossesAsItIs =
    std::is_arithmetic_v<T> || std::same_as<T, CTAPNo> || std::same_as<T, DOVU_ACCOUNT> || std::same_as<T, Share*>;

template <CrossesAsItIs T>
T ToManaged(T value) {
    return value;
}

/// A whole number crosses as it is, or not at all: one past 32 bits is a fault, never another number.
std::int32_t ToManaged(long value);

template <class T>
Share* ToManaged(counted_ptr<T> object) {
    return object ? new ShareOf<T>(std::move(object)) : nullptr;
}

Text ToManaged(std::string text);

inline Text ToManaged(std::optional<std::string> text) {
    return text ? ToManaged(std::move(*text)) : nullptr;
}

/// A date crosses as its day, or 0 for none. A stored day that is no date of the calendar is a fault: as any other
/// day it would pass for a date, and as 0 for none.
Day ToManaged(const qdt_DATE_VALUE& date);

inline Client ToManaged(const KOMA_INT_REF& client) {
    return {client.RecordType(), ToManaged(client.InternalId())};
}

template <CrossesAsItIs T>
T ToNative(T value) {
    return value;
}

inline std::string ToNative(Text text) {
    return text ? text : "";
}

inline qdt_DATE_VALUE ToNative(Day day) {
    return qdt_DATE_VALUE(static_cast<std::int32_t>(day));
}

inline KOMA_INT_REF ToNative(Client client) {
    return {client.recordType, client.internalId};
}

/// Keeps the text for this thread's `dovu_GetFault`; null says that there is no fault.
void SetFault(const char* text) noexcept;

/// Held by a thread while it is inside an entry point, so that the calls of several threads take their turns:
/// the broker, its caches and the store's connection serve one call at a time. A thread may hold it again, as a
/// handler of reports that calls the library does.
std::recursive_mutex& EntryLock() noexcept;

/// Runs the body of an entry point, and converts its result.
template <class Body>
auto Guarded(const Body& body) noexcept {
    if constexpr (std::is_void_v<decltype(body())>) {
        return Guarded([&] {
            body();
            return true;
        });
    } else {
        try {
            const std::scoped_lock oneCallAtATime(EntryLock());
            SetFault(nullptr);
            return ToManaged(body());
        } catch (const std::exception& fault) {
            SetFault(fault.what());
        } catch (...) {
            SetFault("An unknown native exception was thrown.");
        }
        return decltype(ToManaged(body())){};
    }
}

}  // namespace Dovu::BusinessRules::Taxation::ManagedWrapper

#if defined(_WIN32)
#define DOVU_CDECL __cdecl
#else
#define DOVU_CDECL
#endif

/// Opens the definition of `dovu_Name`, with the parameters that follow the name.
#define DOVU_ENTRY(Result, Name, ...) extern "C" DOVU_API Result DOVU_CDECL dovu_##Name(__VA_ARGS__) noexcept

// Each of these defines `dovu_Class_Member`, which only calls that member. `Type` is the type that crosses.

#define DOVU_GETTER(Class, Type, Member)                              \
    DOVU_ENTRY(Type, Class##_##Member, const Share* self) {           \
        return Guarded([&] { return Object<Class>(self).Member(); }); \
    }

#define DOVU_STRUCT_GETTER(Class, Type, Member)                                     \
    DOVU_ENTRY(bool, Class##_##Member, const Share* self, Type* result) {           \
        return Guarded([&] { *result = ToManaged(Object<Class>(self).Member()); }); \
    }

#define DOVU_SETTER(Class, Type, Member)                                       \
    DOVU_ENTRY(bool, Class##_##Member, const Share* self, Type value) {        \
        return Guarded([&] { Changed<Class>(self).Member(ToNative(value)); }); \
    }

// These define both `dovu_Class_GetName` and `dovu_Class_SetName`.

#define DOVU_PROPERTY(Class, Type, Name) \
    DOVU_GETTER(Class, Type, Get##Name)  \
    DOVU_SETTER(Class, Type, Set##Name)

#define DOVU_STRUCT_PROPERTY(Class, Type, Name) \
    DOVU_STRUCT_GETTER(Class, Type, Get##Name)  \
    DOVU_SETTER(Class, const Type*, Set##Name)
