#include <taxation/assets/AssetImportExport.h>

#include <tests/fuzz/ParserProperties.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <tuple>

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

/// All that is exported, but for the description.
auto ValuesOf(const CAsset& asset) {
    return std::tuple(asset.GetGroup(), asset.GetPolicy_index(), AmountsOf(asset), asset.GetPurchase_date(),
                      asset.GetDate_start(), asset.GetDisposal_date(), asset.GetDate_end(), asset.GetSupplier(),
                      asset.GetInsurance_co(), asset.GetPurchaser(), asset.GetPl_ac(), asset.GetLoss_on_disp());
}

void CheckRoundTrip(const CAssetCollection& assets) {
    const auto importer = CAssetImportExport::Create();
    const auto imported = importer->GetAssetCollectionFromCSV(kClient, 0, 0, assets.GetCSVExportString());
    Require(importer->GetErrorString().empty() && importer->GetInvalidHeadersString().empty(),
            "an export is imported without complaint");

    const auto cameBack = [](const auto& written, const auto& read) {
        return read->GetDesc1() == written->GetDesc1() + ' ' + written->GetDesc2() &&
               ValuesOf(*read) == ValuesOf(*written);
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
