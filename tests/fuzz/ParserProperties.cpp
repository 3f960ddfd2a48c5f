#include <taxation/assets/AssetImportExport.h>

#include <tests/fuzz/ParserProperties.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <vector>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr KOMA_INT_REF kClient(ClientKind::Business, 1);

void Require(bool holds, const char* property) {
    if (!holds) throw std::logic_error(std::string("not so: ") + property);
}

auto AmountsOf(const CAsset& asset) {
    return std::array{asset.GetPrice(), asset.GetNet_book_value(), asset.GetIns_value(), asset.GetResidual_value(),
                      asset.GetDisposal_value()};
}

/// All that is exported but the texts.
auto ValuesOf(const CAsset& asset) {
    return std::tuple(asset.GetGroup(), asset.GetPolicy_index(), AmountsOf(asset), asset.GetPurchase_date(),
                      asset.GetDate_start(), asset.GetDisposal_date(), asset.GetDate_end(), asset.GetPl_ac(),
                      asset.GetLoss_on_disp());
}

auto TextsOf(const CAsset& asset) {
    return std::array{asset.GetDesc1(), asset.GetSupplier(), asset.GetInsurance_co(), asset.GetPurchaser()};
}

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Whether the text has a byte beyond ASCII, and every such byte is part of a well-formed UTF-8 character: no
/// overlong form, surrogate or code point past U+10FFFF.
bool ReadsAsUtf8(std::string_view text) {
    bool beyondAscii = false;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80   ? 1
                                   : lead < 0xC2 ? 0
                                   : lead < 0xE0 ? 2
                                   : lead < 0xF0 ? 3
                                   : lead < 0xF5 ? 4
                                                 : 0;
        if (length == 0 || at + length > text.size()) return false;
        if (!std::all_of(text.begin() + at + 1, text.begin() + at + length, IsContinuation)) return false;
        const auto second = static_cast<unsigned char>(length > 1 ? text[at + 1] : 0x80);
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) || (lead == 0xF0 && second < 0x90) ||
            (lead == 0xF4 && second >= 0x90)) {
            return false;
        }
        beyondAscii = beyondAscii || length > 1;
        at += length;
    }
    return beyondAscii;
}

/// Each UTF-8 character becomes one byte: an ASCII one itself, any other a byte beyond ASCII or a question mark.
bool CameBackAsUtf8(std::string_view written, std::string_view read) {
    constexpr int kBeyondAscii = -1;
    std::vector<int> expected;
    for (const char byte : written) {
        if (!IsContinuation(byte)) expected.push_back(static_cast<unsigned char>(byte) < 0x80 ? byte : kBeyondAscii);
    }
    return std::ranges::equal(expected, read, [](int character, char byte) {
        return character == kBeyondAscii ? static_cast<unsigned char>(byte) >= 0x80 || byte == '?' : character == byte;
    });
}

// An export whose every byte beyond ASCII pairs up as UTF-8 is read as UTF-8, as the import's rule has it: its
// texts come back as that UTF-8 means them. Any other comes back as it was.
void CheckRoundTrip(const CAssetCollection& assets) {
    const std::string exported = assets.GetCSVExportString();
    const auto importer = CAssetImportExport::Create();
    const auto imported = importer->GetAssetCollectionFromCSV(kClient, 0, 0, exported);
    Require(importer->GetErrorString().empty() && importer->GetInvalidHeadersString().empty(),
            "an export is imported without complaint");

    const bool asUtf8 = ReadsAsUtf8(exported);
    const auto cameBack = [asUtf8](const auto& written, const auto& read) {
        auto texts = TextsOf(*written);
        texts[0] += ' ' + written->GetDesc2();
        return ValuesOf(*read) == ValuesOf(*written) &&
               std::ranges::equal(texts, TextsOf(*read), [asUtf8](const std::string& sent, const std::string& got) {
                   return asUtf8 ? CameBackAsUtf8(sent, got) : sent == got;
               });
    };
    Require(std::ranges::equal(assets, *imported, cameBack), "every exported value comes back");
}

void CheckAsFile(const std::string& input) {
    const auto assets = CAssetImportExport::Create()->GetAssetCollectionFromCSV(kClient, 0, 0, input);
    Require(assets->GetNumberOfAssets() <= std::ranges::count(input, '\n'), "a line gives at most one asset");

    std::map<long, long> lastOfGroup;
    for (const auto& asset : *assets) {
        Require(asset->GetAssetNo() == ++lastOfGroup[asset->GetGroup()], "a group's assets are numbered in turn");
        for (const double amount : AmountsOf(*asset)) Require(std::isfinite(amount), "amounts are finite");
    }
    CheckRoundTrip(*assets);
}

template <class Number>
Number LeadingBytesAs(const std::string& input) {
    Number number{};
    std::memcpy(&number, input.data(), std::min(input.size(), sizeof number));
    return number;
}

/// Reaches the texts and amounts that a host can set and that no import would give.
void CheckAsValues(const std::string& input) {
    const auto asset = CAsset::Create(CompanyType::LimitedCompany, kClient);
    asset->SetDesc1(input.substr(0, input.size() / 2));
    asset->SetDesc2(input.substr(input.size() / 2));
    asset->SetSupplier(input);
    asset->SetPurchaser({input.rbegin(), input.rend()});
    asset->SetGroup(LeadingBytesAs<std::int32_t>(input));
    asset->SetPurchase_date(qdt_DATE_VALUE(long{LeadingBytesAs<std::uint16_t>(input)}));
    if (const auto price = LeadingBytesAs<double>(input); std::isfinite(price)) asset->SetPrice(price);

    // Twice, so that a text which runs on into the next line shows.
    const auto assets = CAssetCollection::Create(kClient, 0, 0);
    assets->Add(asset);
    assets->Add(asset);
    CheckRoundTrip(*assets);
}

void CheckAsDate(const std::string& input) {
    long dayNumber = -1;
    const bool valid = qd_datefromascii(input.c_str(), &dayNumber) == 1;
    const qdt_DATE_VALUE date(dayNumber);
    Require(valid ? date.year() >= kFirstCalendarYear : date.is_empty(), "a date is in the calendar, or is refused");
    Require(qdt_DATE_VALUE(date.string_value()) == date, "a date's text reads as that date");
}

void CheckAsAccount(const std::string& input) {
    DOVU_ACCOUNT account{-1, -1}, again;
    CAssetImportExport::String2Account(input, &account);
    CAssetImportExport::String2Account(std::to_string(account.code) + '/' + std::to_string(account.subAccount), &again);
    Require(again == account, "an account's text reads as that account");
}

}  // namespace

void CheckParserProperties(const std::string& input) {
    CheckAsFile(input);
    CheckAsValues(input);
    CheckAsDate(input);
    CheckAsAccount(input);
}

}  // namespace Dovu::BusinessRules::Taxation
