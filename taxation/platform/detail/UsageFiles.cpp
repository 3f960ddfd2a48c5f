/*
 * Describes the layouts of the package and year files, and walks the package file in key order to
 * list its clients.
 */
#include <taxation/platform/detail/UsageFiles.h>

#include <cstdint>
#include <string>

namespace Dovu::Platform::Detail {

FileLayout PackageFile() {
    return {.name = "VOKPELTD.NQL", .recordLength = 8, .keyLength = 4};
}

std::optional<FileLayout> YearFile(long taxYear) {
    if (taxYear < 0) return std::nullopt;
    // Three zeros are enough to pad any year to four digits: 5 becomes 0005, and 2024 becomes
    // 0002024, cut to 2024.
    const std::string digits = "000" + std::to_string(taxYear);
    return FileLayout{
        .name = "VOYI" + digits.substr(digits.size() - 4) + ".nql", .recordLength = 1040, .keyLength = 16};
}

std::list<KOMA_INT_REF> ReadPackageClients(const char* source) {
    std::list<KOMA_INT_REF> clients;
    RecordFile file(PackageFile(), source);
    while (file.Do(FileOperation::GetGreater)) clients.emplace_back(ClientKind::Business, file.KeyAt<std::int32_t>(0));
    return clients;
}

}  // namespace Dovu::Platform::Detail
