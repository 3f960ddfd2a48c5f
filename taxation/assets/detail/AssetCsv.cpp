/*
 * Splits asset CSV text into lines and cells, and holds the table of column headers. The scanner
 * keeps a view of the text still to be read and shortens it from the front. Both ways of reading a
 * line finish by skipping to the next line with content, so `AtEnd` is true as soon as only white
 * space is left. Cells come out raw: `StripQuotes` turns one into its text, and `QuotedCell` goes
 * the other way.
 */
#include <taxation/assets/detail/AssetCsv.h>

#include <boost/algorithm/string.hpp>

#include <algorithm>
#include <optional>

namespace Dovu::BusinessRules::Taxation {
namespace {

constexpr char kQuote = '"';
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr std::size_t kNone = std::string_view::npos;

// A carriage return ends a line only before a line feed or as the last character of the text.
// Anywhere else it is part of the cell.
bool IsAtLineEnd(std::string_view text) {
    return text.empty() || text == "\r" || text.starts_with('\n') || text.starts_with("\r\n");
}

// For text of spaces alone the search finds nothing, and the minimum turns that into the full
// length, so the result is always a valid offset. Tabs do not count, so a tab before a quote makes
// the cell a plain one.
std::size_t LeadingSpaces(std::string_view text) {
    return std::min(text.find_first_not_of(' '), text.size());
}

/// The length up to the line's end or, before that, the first of `stops`.
std::size_t LengthInLine(std::string_view text, std::string_view stops = "") {
    // The line end is tested before the character is read, and empty text counts as a line end, so
    // the index stays inside the text.
    std::size_t length = 0;
    while (!IsAtLineEnd(text.substr(length)) && stops.find(text[length]) == kNone) ++length;
    return length;
}

bool IsFirstCharQuotes(std::string_view cell) {
    return cell.substr(LeadingSpaces(cell)).starts_with(kQuote);
}

/// The length of the quoted cell that the text starts with; nothing when it is never closed.
std::optional<std::size_t> QuotedLength(std::string_view text) {
    // The scan gives up once it has passed both a line break and a literal quote, in whichever
    // order they came.
    bool passedLineBreak = false, passedLiteralQuote = false;
    // Starts just after the opening quote, which the caller must have checked is there. For
    // `"a""b",c` the pair in the middle is passed over, the quote before the comma closes the
    // cell, and the length is 6.
    for (std::size_t i = LeadingSpaces(text) + 1; i < text.size() && !(passedLineBreak && passedLiteralQuote); ++i) {
        passedLineBreak |= text[i] == '\n';
        if (text[i] != kQuote) continue;
        if (text.substr(i + 1).starts_with(kQuote)) {
            // Steps over the second quote of the pair, which would otherwise be tested as a
            // closing one.
            ++i;
            continue;
        }
        // Spaces after the closing quote belong to the cell, so `"a" ,b` gives 4.
        const std::size_t end = i + 1 + LeadingSpaces(text.substr(i + 1));
        // The line-end test also covers the end of the text, so it must come before `text[end]` is
        // read.
        if (IsAtLineEnd(text.substr(end)) || text[end] == ',') return end;
        passedLiteralQuote = true;
    }
    return std::nullopt;
}

}  // namespace

const std::vector<AssetCsvColumn>& AssetCsvColumns() {
    using enum AssetColumn;
    // Built on the first call and kept, so the reference that callers get stays valid.
    static const std::vector<AssetCsvColumn> columns = {
        {Group, "Asset Group", {"Asset Group", "Group"}},
        {Description, "Asset Description", {"Asset Description", "Description", "Description of asset"}},
        {Price, "Purchase Price", {"Purchase Price", "Price"}},
        {NetBookValue, "Initial Net Book Value", {"Initial Net Book Value", "Initial NBV"}},
        {PurchaseDate, "Date of Purchase", {"Date of Purchase", "Purchase date"}},
        {DepreciationStart, "Depreciation Start Date", {"Depreciation Start Date", "Depreciation Start"}},
        {Supplier, "Supplier", {"Supplier", "Supplier of asset"}},
        {InsuranceValue, "Insurance Value", {"Insurance Value", "Ins Value"}},
        {InsuranceCompany, "Insurance Company", {"Insurance Company", "Ins Company"}},
        {ResidualValue, "Residual Value", {"Residual Value", "Res Value"}},
        {DepreciationAccount, "P/L Depreciation A/C", {"P/L Depreciation A/C", "P/L Depreciation Account"}},
        {Policy,
         "Depreciation Policy No.",
         {"Depreciation Policy No.", "Depreciation Policy No", "Depreciation Policy Number", "Depreciation Policy"}},
        {DisposalDate, "Date of Disposal", {"Date of Disposal", "Disposal Date"}},
        {DepreciationEnd, "Depreciation End Date", {"Depreciation end date", "Depreciation end"}},
        {Proceeds, "Proceeds of Disposals", {"Proceeds of disposals", "Disposal proceeds"}},
        {Purchaser, "Purchaser", {"Purchaser", "Purchaser of asset"}},
        {DisposalAccount,
         "Profit/Loss on Disposal A/C",
         {"Profit/Loss on Disposal A/C", "Profit/Loss on Disposal Account"}},
    };
    return columns;
}

void CsvScanner::SkipBlankLines() {
    const std::size_t content = m_rest.find_first_not_of(kWhiteSpace);
    if (content == kNone) {
        m_rest = {};
    } else if (const std::size_t lineBreak = m_rest.rfind('\n', content); lineBreak != kNone) {
        // Cuts after the last line break before the content, which also removes the break of the
        // line just read. The spaces that indent the next line stay, since they belong to its
        // first cell.
        m_rest.remove_prefix(lineBreak + 1);
    }
}

std::string_view CsvScanner::NextPlainLine() {
    // The view points into the caller's text, so moving `m_rest` on does not disturb it.
    const std::string_view line = m_rest.substr(0, LengthInLine(m_rest));
    m_rest.remove_prefix(line.size());
    SkipBlankLines();
    return line;
}

// Check `AtEnd` first: with no text left, this still returns a line, with one empty cell.
CsvScanner::Line CsvScanner::NextLine() {
    Line line;
    for (;;) {
        const auto closed = IsFirstCharQuotes(m_rest) ? QuotedLength(m_rest) : LengthInLine(m_rest, ",");
        // A quoted cell that never closes takes the rest of its line, commas included, and so is
        // the last cell: `"a,b` comes out whole.
        const std::size_t length = closed ? *closed : LengthInLine(m_rest);
        line.unclosed = !closed;
        line.cells.emplace_back(m_rest.substr(0, length));
        m_rest.remove_prefix(length);
        // A comma always leads to another cell, so `a,` gives two, the second one empty.
        if (!m_rest.starts_with(',')) break;
        m_rest.remove_prefix(1);
    }
    SkipBlankLines();
    return line;
}

std::string QuotedCell(const std::string& text) {
    // Quotes are doubled before the outer ones go on, so `5" pipe` becomes `"5"" pipe"`.
    return kQuote + boost::replace_all_copy(text, "\"", "\"\"") + kQuote;
}

std::string Trimmed(const std::string& text) {
    return boost::trim_copy_if(text, [](char c) { return kWhiteSpace.find(c) != kNone; });
}

std::string StripQuotes(const std::string& cell) {
    const std::string text = Trimmed(cell);
    // The size test keeps `front` and `back` off empty text, and stops a lone quote from passing
    // as both the opening and the closing one.
    if (text.size() < 2 || text.front() != kQuote || text.back() != kQuote) return text;
    return boost::replace_all_copy(text.substr(1, text.size() - 2), "\"\"", "\"");
}

}  // namespace Dovu::BusinessRules::Taxation
