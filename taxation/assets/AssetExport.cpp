/*
 * Writes a header line and then a line for each asset. The list from AssetCsvColumns drives both
 * loops, so headers and cells stay in the same order. For each cell, CellOf picks the asset's
 * field for that column and turns it into text, with dates and accounts going through overloads of
 * their own.
 */
#include <taxation/assets/AssetCollection.h>
#include <taxation/assets/detail/AssetCsv.h>
#include <taxation/platform/NumberText.h>

// The register as comma-separated text. AssetImportExport.cpp reads it back.

namespace Dovu::BusinessRules::Taxation {
namespace {

std::string CellOf(const qdt_DATE_VALUE& date) {
    return date.string_value().str();
}

// Code 1200 with sub-account 3 becomes 1200\3, which the import splits at the backslash.
std::string CellOf(const DOVU_ACCOUNT& account) {
    return std::to_string(account.code) + '\\' + std::to_string(account.subAccount);
}

std::string CellOf(const CAsset& asset, AssetColumn column) {
    using enum AssetColumn;
    // clang-format off
    switch (column) {
        case Group:               return std::to_string(asset.GetGroup());
        // The two descriptions share one cell, and the import puts the whole of it in the first.
        case Description:         return QuotedCell(asset.GetDesc1() + ' ' + asset.GetDesc2());
        case Price:               return ExactText(asset.GetPrice());
        case NetBookValue:        return ExactText(asset.GetNet_book_value());
        case PurchaseDate:        return CellOf(asset.GetPurchase_date());
        case DepreciationStart:   return CellOf(asset.GetDate_start());
        case Supplier:            return QuotedCell(asset.GetSupplier());
        case InsuranceValue:      return ExactText(asset.GetIns_value());
        case InsuranceCompany:    return QuotedCell(asset.GetInsurance_co());
        case ResidualValue:       return ExactText(asset.GetResidual_value());
        case DepreciationAccount: return CellOf(asset.GetPl_ac());
        case Policy:              return std::to_string(asset.GetPolicy_index());
        case DisposalDate:        return CellOf(asset.GetDisposal_date());
        case DepreciationEnd:     return CellOf(asset.GetDate_end());
        case Proceeds:            return ExactText(asset.GetDisposal_value());
        case Purchaser:           return QuotedCell(asset.GetPurchaser());
        case DisposalAccount:     return CellOf(asset.GetLoss_on_disp());
    }
    // clang-format on
    return "";
}

}  // namespace

std::string CAssetCollection::GetCSVExportString() const {
    std::string text;
    // The text is empty only before the first header, so no comma precedes that one.
    for (const AssetCsvColumn& column : AssetCsvColumns())
        text.append(text.empty() ? "" : ",").append(column.writtenHeader);
    text += '\n';
    for (const auto& asset : m_assets) {
        // The last cell gets a separator too. The import ignores what follows it, as it finds
        // cells by the places of the headers.
        for (const AssetCsvColumn& column : AssetCsvColumns()) text.append(CellOf(*asset, column.id)).append(", ");
        text += '\n';
    }
    return text;
}

}  // namespace Dovu::BusinessRules::Taxation
