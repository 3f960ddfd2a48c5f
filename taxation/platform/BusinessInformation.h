#pragma once

#include <taxation/platform/Identifiers.h>

#include <cstddef>
#include <cstdint>

namespace Dovu::Platform {

#pragma pack(push, 1)

/// What kind of business a client is.
struct ZUNE_BUSINFO {
    unsigned char reserved[50];
    std::int16_t companyType;  ///< One of `CompanyType`.
    std::int16_t businessBase;
    unsigned char reserved2[320];
};

#pragma pack(pop)
static_assert(sizeof(ZUNE_BUSINFO) == 374);
static_assert(offsetof(ZUNE_BUSINFO, companyType) == 50 && offsetof(ZUNE_BUSINFO, businessBase) == 52);

/// Fills `information` and returns 1; 0, with nothing changed, when the client has no business
/// record. A read that fails throws `StorageError`.
DOVU_API int zune090_get_businfo(const KOMA_INT_REF* client, ZUNE_BUSINFO* information);

/// The same as a value, which is all zeros when there is no record.
inline ZUNE_BUSINFO BusinessInformationOf(const KOMA_INT_REF& client) {
    ZUNE_BUSINFO information{};
    zune090_get_businfo(&client, &information);
    return information;
}

}  // namespace Dovu::Platform
