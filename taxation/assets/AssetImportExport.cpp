/*
 * Reads assets from comma-separated text, and leaves the writing to the collection.
 * GetAssetCollectionFromCSV converts the text, fetches the stored assets and has ReadHeader fill
 * m_places, through which the cell readers find their cells, so the header must come before any
 * other line. Each line is then checked for an unclosed quote and read into a new asset, and the
 * assets are numbered at the end. An amount or a date that cannot be read does not stop the
 * import: it is logged in m_errors and counts as zero or as no date.
 */
#include <taxation/assets/AssetImportExport.h>
#include <taxation/assets/detail/AssetCsv.h>
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/platform/BusinessInformation.h>
#include <taxation/platform/detail/Windows1252.h>

#include <boost/algorithm/string.hpp>
#include <boost/tokenizer.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <locale>
#include <map>
#include <optional>
#include <set>

namespace Dovu::BusinessRules::Taxation {
namespace {

using enum AssetColumn;

constexpr long kNoColumn = -1;
constexpr std::int32_t kDefaultPolicy = 1;
constexpr AssetColumn kTextColumns[] = {Description, Supplier, InsuranceCompany, Purchaser};

/// The question mark is what a currency sign becomes in a text that was saved without it.
constexpr std::string_view kIgnoredInAmounts = "?$\xA3,\" ";
constexpr std::string_view kDateSeparators = ".-_,";

// A column's value is its index in both AssetCsvColumns and m_places, so the enumeration and that
// list must keep the same order.
std::size_t IndexOf(AssetColumn column) {
    return static_cast<std::size_t>(column);
}

std::string_view NameOf(AssetColumn column) {
    return AssetCsvColumns()[IndexOf(column)].aliases.front();
}

auto IsAnyOf(std::string_view characters) {
    return [characters](char c) { return characters.find(c) != std::string_view::npos; };
}

std::vector<std::string> SplitIntoVector(std::string_view text, const char* separators) {
    using Separator = boost::char_separator<char>;
    // Empty cells are kept because a cell's place links it to its header. Without them, Price in
    // Group,,Price would move from place 2 to place 1.
    const boost::tokenizer<Separator, std::string_view::const_iterator> cells(
        text, Separator(separators, "", boost::keep_empty_tokens));
    return {cells.begin(), cells.end()};
}

std::vector<std::string_view> BuildExpectedHeaders() {
    std::vector<std::string_view> headers;
    for (const AssetCsvColumn& column : AssetCsvColumns())
        headers.insert(headers.end(), column.aliases.begin(), column.aliases.end());
    return headers;
}

/// The number that the text starts with; nothing when there is none, or it is out of range.
template <class Number>
std::optional<Number> LeadingNumber(const std::string& cell) {
    const std::string text = Trimmed(cell);
    // from_chars takes no leading plus, so it is skipped here. In +-5 it stays, so that the text
    // fails instead of passing for -5.
    const bool plus = text.starts_with('+') && !text.starts_with("+-");
    Number number{};
    // Whatever follows the number is ignored, so 1200\3 gives 1200; String2Account relies on this.
    if (std::from_chars(text.data() + (plus ? 1 : 0), text.data() + text.size(), number).ec != std::errc())
        return std::nullopt;
    return number;
}

// Falls back without logging: an unreadable group becomes 0 and an unreadable policy 1.
std::int32_t ConvertStringToNumber(const std::string& text, std::int32_t otherwise) {
    return LeadingNumber<std::int32_t>(text).value_or(otherwise);
}

bool IsDateValid(const std::string& text) {
    return !qdt_DATE_VALUE(cQSW_STRING(text)).is_empty();
}

counted_ptr<CAsset> NewImportedAsset(int companyType, const KOMA_INT_REF& client) {
    const auto asset = CAsset::Create(companyType, client);
    // None of the columns that ReadAsset reads sets these flags, so each gets a definite value
    // here.
    for (const auto setFlag :
         {&CAsset::SetPooled_flag, &CAsset::SetPool_type, &CAsset::SetCAexclude_flag, &CAsset::SetNoFYAFlag,
          &CAsset::SetFYA100Flag, &CAsset::SetEnvironFriendFlag, &CAsset::SetDo_Not_Apply_AIA}) {
        (*asset.*setFlag)(' ');
    }
    asset->SetAssetWasImportedFromCSV(true);
    return asset;
}

/// Spreadsheets write UTF-8, often behind a byte-order mark. Other text is Windows-1252 already, as the
/// register's export and the managed layer give it: a pound sign alone is no UTF-8.
std::string AsWindows1252(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const bool marked = text.starts_with(kByteOrderMark);
    if (marked) text.remove_prefix(kByteOrderMark.size());
    bool wellFormed = false;
    std::string converted = Platform::Detail::Windows1252FromUtf8(text, &wellFormed);
    // A marked text is converted even when malformed, an unmarked one only when all of it is well
    // formed.
    return marked || wellFormed ? converted : std::string(text);
}

void NumberOnFrom(const CAssetCollection& stored, const CAssetCollection& imported) {
    std::map<long, long> nextOfGroup;
    for (const auto& asset : imported) {
        // The stored assets are asked only at the first asset of a group; asked again, they would
        // give the same number, as the new assets are not among them. If 8 is the next free
        // number, three imported assets of that group get 8, 9 and 10.
        const auto [next, isFirst] = nextOfGroup.try_emplace(asset->GetGroup());
        if (isFirst) next->second = stored.GetNextFreeAssetNumber(asset->GetGroup());
        asset->SetAssetNo(next->second++);
    }
}

}  // namespace

counted_ptr<CAssetImportExport> CAssetImportExport::Create() {
    return counted_ptr(new CAssetImportExport);
}

std::string CAssetImportExport::GetCSVExportString(counted_ptr<CAssetCollection> assets) const {
    return assets ? assets->GetCSVExportString() : "";
}

counted_ptr<CAssetCollection> CAssetImportExport::GetAssetCollectionFromCSV(const KOMA_INT_REF& client,
                                                                            long periodStart, long periodEnd,
                                                                            const std::string& text) {
    const auto imported = CAssetCollection::Create(client, periodStart, periodEnd);
    const std::string windows1252 = AsWindows1252(text);
    CsvScanner scanner(windows1252);
    const std::string_view header = scanner.NextPlainLine();
    // With nothing below the header, the empty collection goes back without an error and without a
    // read of the stored assets.
    if (scanner.AtEnd()) return imported;

    int companyType = 0;
    counted_ptr<CAssetCollection> stored;
    const bool read = GuardedRead([&] {
        companyType = BusinessInformationOf(client).companyType;
        stored = Broker::GetAssetCollection(client, periodStart, periodEnd, false);
        return true;
    });
    // Numbered without the stored assets, the new ones would overwrite them.
    if (!read) {
        m_errors += "Error: The stored assets could not be read, so nothing was imported.\r\n";
        imported->MarkReadFaulted();  // Saved, it would pass for an import that was stored.
        return imported;
    }

    ReadHeader(header);
    // Such as a file in UTF-16, or no text at all: its lines would become blank assets.
    if (std::ranges::all_of(m_places, [](long place) { return place == kNoColumn; })) {
        m_errors += "Error: The first line names no column, so nothing was imported.\r\n";
        return imported;
    }
    // The line numbers in the errors start below the header, whose next line is 1.
    for (long line = 1; !scanner.AtEnd(); ++line) {
        auto [cells, unclosed] = scanner.NextLine();
        const auto asset = NewImportedAsset(companyType, client);
        ReadAsset(ValidateAssetDetails(std::move(cells), unclosed, line), line, *asset);
        imported->Add(asset);
    }
    NumberOnFrom(*stored, *imported);
    return imported;
}

void CAssetImportExport::ReadHeader(std::string_view line) {
    m_headers = SplitIntoVector(line, ",");
    CheckHeaders(BuildExpectedHeaders());
    m_places.clear();
    for (const AssetCsvColumn& column : AssetCsvColumns()) m_places.push_back(GetColumn(column.aliases));
}

void CAssetImportExport::CheckHeaders(const std::vector<std::string_view>& expected) {
    std::set<long> recognised;
    // An absent header adds -1, which matches no place. GetColumn finds only the first match, so
    // the second Price in Price,Price is reported as invalid.
    for (const std::string_view header : expected) recognised.insert(GetColumn(header));
    for (long place = 0; const std::string& header : m_headers) {
        if (!recognised.contains(place++) && !Trimmed(header).empty()) m_invalidHeaders.push_back(header);
    }
}

long CAssetImportExport::GetColumn(std::string_view header) const {
    const auto found = std::ranges::find_if(m_headers, [header](const std::string& cell) {
        // The classic locale keeps the match independent of the locale that the host has set.
        return boost::iequals(Trimmed(cell), header, std::locale::classic());
    });
    return found == m_headers.end() ? kNoColumn : static_cast<long>(found - m_headers.begin());
}

long CAssetImportExport::GetColumn(const std::vector<std::string_view>& aliases) const {
    // The order of the aliases decides, not that of the cells: an earlier alias wins even if a
    // later one stands further left.
    for (const std::string_view alias : aliases) {
        if (const long place = GetColumn(alias); place != kNoColumn) return place;
    }
    return kNoColumn;
}

CAssetImportExport::Cells CAssetImportExport::ValidateAssetDetails(Cells cells, bool unclosed, long line) {
    if (!unclosed) return cells;

    const std::size_t place = cells.size() - 1;
    const auto found = std::ranges::find(m_places, static_cast<long>(place));
    if (found == m_places.end()) {
        // No field reads this cell, so it stays as it is. A line longer than the header has no
        // name to log.
        LogError(place < m_headers.size() ? Trimmed(m_headers[place]) : "", line, cells.back());
        return cells;
    }

    // A text keeps the rest of its line. Read as an amount, the digits of the later cells would run together.
    const auto column = static_cast<AssetColumn>(found - m_places.begin());
    LogError(NameOf(column), line, cells.back());
    cells.back() = std::ranges::count(kTextColumns, column) > 0 ? cells.back() + '"' : "";
    return cells;
}

void CAssetImportExport::ReadAsset(const Cells& cells, long line, CAsset& asset) {
    const auto textOf = [&](AssetColumn column) { return StripQuotes(GetValueFromAssetDetails(cells, column)); };

    asset.SetGroup(ConvertStringToNumber(textOf(Group), 0));
    asset.SetPolicy_index(ConvertStringToNumber(textOf(Policy), kDefaultPolicy));

    asset.SetPrice(GetDouble(cells, Price, line));
    asset.SetNet_book_value(GetDouble(cells, NetBookValue, line));
    asset.SetIns_value(GetDouble(cells, InsuranceValue, line));
    asset.SetResidual_value(GetDouble(cells, ResidualValue, line));
    asset.SetDisposal_value(GetDouble(cells, Proceeds, line));

    asset.SetDesc1(textOf(Description));
    asset.SetSupplier(textOf(Supplier));
    asset.SetInsurance_co(textOf(InsuranceCompany));
    asset.SetPurchaser(textOf(Purchaser));

    asset.SetPurchase_date(GetDate(cells, PurchaseDate, line));
    asset.SetDate_start(GetDate(cells, DepreciationStart, line));
    asset.SetDisposal_date(GetDate(cells, DisposalDate, line));
    asset.SetDate_end(GetDate(cells, DepreciationEnd, line));

    String2Account(textOf(DisposalAccount), &asset.GetLoss_on_disp());
    String2Account(textOf(DepreciationAccount), &asset.GetPl_ac());
}

std::string CAssetImportExport::GetValueFromAssetDetails(const Cells& cells, AssetColumn column) const {
    // A column missing from the header and a line that stops short both read as blank, so neither
    // is an error.
    const long place = m_places[IndexOf(column)];
    return place != kNoColumn && place < std::ssize(cells) ? cells[static_cast<std::size_t>(place)] : "";
}

double CAssetImportExport::GetDouble(const Cells& cells, AssetColumn column, long line) {
    std::string text = GetValueFromAssetDetails(cells, column);
    // These characters go wherever they stand: "1,234.50" becomes 1234.50, and 12,50 becomes 1250.
    // The pound sign is matched as its single Windows-1252 byte, which is why the text is
    // converted first.
    std::erase_if(text, IsAnyOf(kIgnoredInAmounts));
    if (Trimmed(text).empty()) return 0;
    // from_chars also accepts inf and nan, so the amount must be tested for being finite.
    if (const auto amount = LeadingNumber<double>(text); amount && std::isfinite(*amount)) return *amount;
    LogError(NameOf(column), line, text);
    return 0;
}

qdt_DATE_VALUE CAssetImportExport::GetDate(const Cells& cells, AssetColumn column, long line) {
    const std::string cell = GetValueFromAssetDetails(cells, column);
    std::string text = Trimmed(StripQuotes(cell));
    // Both 6.4.2009 and 6-4-2009 become 6/4/2009; the cell is kept as written for the error.
    std::ranges::replace_if(text, IsAnyOf(kDateSeparators), '/');
    if (text.empty()) return {};
    if (IsDateValid(text)) return qdt_DATE_VALUE(cQSW_STRING(text));
    LogError(NameOf(column), line, cell);
    return {};
}

// Everything from the first hyphen on is dropped, so 1200\3-Vans gives code 1200 and sub-account
// 3. Without a separator, or with one in first place, the sub-account is 0. A blank text sets both
// parts to 0.
void CAssetImportExport::String2Account(const std::string& text, DOVU_ACCOUNT* account) {
    if (!account) return;
    const std::string numbers = text.substr(0, text.find('-'));
    const std::size_t separator = numbers.find_first_of("/\\");
    const bool hasSubAccount = separator != std::string::npos && separator > 0;
    *account = {ConvertStringToNumber(numbers, 0),
                hasSubAccount ? ConvertStringToNumber(numbers.substr(separator + 1), 0) : 0};
}

void CAssetImportExport::LogError(std::string_view header, long line, const std::string& value) {
    m_errors += "Error: " + std::string(header) + ", Line: " + std::to_string(line) + ". Value: " + value + "\r\n";
}

std::string CAssetImportExport::GetErrorString() const {
    return m_errors;
}

std::string CAssetImportExport::GetInvalidHeadersString() const {
    return boost::join(m_invalidHeaders, ", ");
}

}  // namespace Dovu::BusinessRules::Taxation
