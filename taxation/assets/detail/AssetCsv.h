#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Dovu::BusinessRules::Taxation {

/// In the order in which they are written.
enum class AssetColumn {
    Group,
    Description,
    Price,
    NetBookValue,
    PurchaseDate,
    DepreciationStart,
    Supplier,
    InsuranceValue,
    InsuranceCompany,
    ResidualValue,
    DepreciationAccount,
    Policy,
    DisposalDate,
    DepreciationEnd,
    Proceeds,
    Purchaser,
    DisposalAccount,
};

struct AssetCsvColumn {
    AssetColumn id;
    std::string_view writtenHeader;
    /// The headers that the import accepts, best first. Its messages use the first.
    std::vector<std::string_view> aliases;
};

/// In the order of `AssetColumn`.
const std::vector<AssetCsvColumn>& AssetCsvColumns();

/// Takes a text apart, line by line. Lines end with LF or CR LF, and those of white space only are skipped.
///
/// A cell is quoted when its first character other than a space is a double quote. Inside it, two quotes
/// stand for one. A single quote closes it when only spaces lie before the next comma or the line's end,
/// and is literal anywhere else. It runs over a line break only if its first single quote closes it, so
/// that one stray quote cannot swallow the lines that follow.
class CsvScanner {
public:
    struct Line {
        /// As they stand in the text, with their quotes and spaces.
        std::vector<std::string> cells;
        /// Whether the last cell is a quoted one that the line's end cut off.
        bool unclosed = false;
    };

    /// The text must outlive the scanner.
    explicit CsvScanner(std::string_view text) : m_rest(text) { SkipBlankLines(); }

    bool AtEnd() const { return m_rest.empty(); }

    /// The next line, with no regard to quotes.
    std::string_view NextPlainLine();
    Line NextLine();

private:
    void SkipBlankLines();

    std::string_view m_rest;
};

/// A text as a quoted cell.
std::string QuotedCell(const std::string& text);

/// Without the white space at either end.
std::string Trimmed(const std::string& text);

/// The text of a cell: trimmed, and then without its quotes if it has them. Spaces inside them stay.
std::string StripQuotes(const std::string& cell);

}  // namespace Dovu::BusinessRules::Taxation
