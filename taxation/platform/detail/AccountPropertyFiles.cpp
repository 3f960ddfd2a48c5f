/*
 * Reads and writes the property word of one account at the level asked for. `Address` picks the
 * file and puts the entry's key in its buffer; `Find` and `Put` go through it first, since their
 * file operations act on that key.
 */
#include <taxation/platform/detail/AccountPropertyFiles.h>

#include <array>

namespace Dovu::Platform::Detail {
namespace {

// The kinds of entry, with which every key starts.
constexpr std::int32_t kOfClient = 1;
constexpr std::int32_t kChartAccount = 2;
constexpr std::int32_t kChartSubAccount = 3;
constexpr std::int32_t kAllClientsAccount = 6;
constexpr std::int32_t kAllClientsSubAccount = 7;

// Fills the client's place in the key of an all-clients entry, because keys in the client file
// have that place whatever their kind.
constexpr std::int32_t kNoClient = 0;

constexpr std::int32_t kChartFileWord = 1034;
constexpr std::int32_t kClientFileWord = 505;

// The entry points at `word` itself, so the variable must outlive the file call that uses the
// array.
std::array<FieldEntry, 2> WordField(PropertyLevel level, std::int32_t& word) {
    const std::int32_t id = level == PropertyLevel::Chart ? kChartFileWord : kClientFileWord;
    return {FieldEntry{id, sizeof word, kNumberField, &word}, kEndOfFields};
}

}  // namespace

AccountPropertyFiles::AccountPropertyFiles(const std::string& chart, const KOMA_INT_REF& client,
                                           const DOVU_ACCOUNT& account, const char* source,
                                           RecordFile::IfMissing ifNoChartFile)
    : m_client(static_cast<std::int32_t>(client.InternalId())),
      m_account(account),
      m_chartFile({.name = "voka" + chart + ".nql", .recordLength = 1036, .keyLength = 12}, source, ifNoChartFile),
      m_clientFile({.name = "voks" + chart + ".nql", .recordLength = 1040, .keyLength = 16}, source,
                   RecordFile::IfMissing::Create) {}

std::optional<long> AccountPropertyFiles::Find(PropertyLevel level) {
    RecordFile& file = Address(level);
    // A missing entry gives no value, which keeps it apart from an entry whose word is 0.
    if (!file.Do(FileOperation::GetEqual)) return std::nullopt;
    std::int32_t word = 0;
    get_fac2(file.Handle(), WordField(level, word).data());
    return word;
}

bool AccountPropertyFiles::Put(PropertyLevel level, long word) {
    // The field is 32 bits wide, so the word is narrowed into a local that the field entry can
    // point at.
    auto stored = static_cast<std::int32_t>(word);
    return Address(level).Put(WordField(level, stored).data());
}

RecordFile& AccountPropertyFiles::Address(PropertyLevel level) {
    const bool isSubAccount = m_account.subAccount != 0;
    if (level == PropertyLevel::Chart) {
        m_chartFile.SetKey(isSubAccount ? kChartSubAccount : kChartAccount, m_account);
        return m_chartFile;
    }
    if (level == PropertyLevel::AllClients) {
        m_clientFile.SetKey(isSubAccount ? kAllClientsSubAccount : kAllClientsAccount, kNoClient, m_account);
    } else {
        // One kind serves accounts and sub-accounts here, unlike at the other two levels; the
        // account in the key separates them.
        m_clientFile.SetKey(kOfClient, m_client, m_account);
    }
    return m_clientFile;
}

}  // namespace Dovu::Platform::Detail
