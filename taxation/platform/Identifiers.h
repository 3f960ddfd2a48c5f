#pragma once

#include <taxation/platform/Export.h>

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace Dovu::Platform {

/// The largest `long` of a 32-bit host. As a date it means "no end".
inline constexpr long kLargestLong = 2147483647;

/// The record type of a client reference.
namespace ClientKind {
inline constexpr int Person = 1;
inline constexpr int Business = 2;
inline constexpr int Trust = 5;
}  // namespace ClientKind

/// The legal form of a business, which the interface passes as a plain number.
namespace CompanyType {
inline constexpr short LimitedCompany = 1;
inline constexpr short Partnership = 2;
inline constexpr short SoleTrade = 3;
inline constexpr short Other = 4;
inline constexpr short LimitedLiabilityPartnership = 7;
inline constexpr short LimitedCharity = 8;
inline constexpr short UnincorporatedCharity = 9;
}  // namespace CompanyType

/// Whether the business pays income tax, through its partners or its proprietor.
constexpr bool IsPartnershipOrSoleTrade(int companyType) {
    return companyType == CompanyType::Partnership || companyType == CompanyType::SoleTrade ||
           companyType == CompanyType::LimitedLiabilityPartnership;
}

/// Whether a business with this base is resident outside the UK.
constexpr bool IsNonResidentBase(long businessBase) {
    return businessBase >= 2 && businessBase <= 4;
}

/// The type of involvement that a company's directors have, and a firm's partners or proprietor.
inline constexpr unsigned short kDirectorOrPartner = 2;

/// The characters in the id of a chart of accounts.
inline constexpr std::size_t kChartIdLength = 4;

#pragma pack(push, 1)

/// A reference to a client, ordered by kind and then by id. An internal id of 0 is no client.
class KOMA_INT_REF {
public:
    constexpr KOMA_INT_REF() = default;
    constexpr KOMA_INT_REF(long recordType, long internalId)
        : m_recordType(static_cast<std::uint8_t>(recordType)), m_internalId(static_cast<std::int32_t>(internalId)) {
        static_assert(offsetof(KOMA_INT_REF, m_internalId) == 1);
    }

    /// One of `ClientKind`.
    constexpr int RecordType() const { return m_recordType; }
    constexpr long InternalId() const { return m_internalId; }

    constexpr bool operator==(const KOMA_INT_REF& other) const { return (*this <=> other) == 0; }
    constexpr std::strong_ordering operator<=>(const KOMA_INT_REF& other) const {
        return std::pair(RecordType(), InternalId()) <=> std::pair(other.RecordType(), other.InternalId());
    }

private:
    std::uint8_t m_recordType = 0;
    std::int32_t m_internalId = 0;
};

#pragma pack(pop)
static_assert(sizeof(KOMA_INT_REF) == 5);

/// A client as reports name it: its record type and internal id, "2/1".
inline std::string ClientText(const KOMA_INT_REF& client) {
    return std::to_string(client.RecordType()) + '/' + std::to_string(client.InternalId());
}

/// A nominal account.
struct DOVU_ACCOUNT {
    std::int32_t code = 0;
    std::int32_t subAccount = 0;

    auto operator<=>(const DOVU_ACCOUNT&) const = default;
};
static_assert(sizeof(DOVU_ACCOUNT) == 8);

/// The host's stamp of who made a record and when. The library only carries it.
struct KOMA_AUDIT {
    std::array<unsigned char, 10> bytes{};

    bool operator==(const KOMA_AUDIT&) const = default;
};
static_assert(sizeof(KOMA_AUDIT) == 10);

}  // namespace Dovu::Platform
