#pragma once

#include <taxation/assets/AssetCollection.h>

#include <string>
#include <string_view>
#include <vector>

namespace Dovu::BusinessRules::Taxation {

enum class AssetColumn;

/// Builds a fixed-asset register from comma-separated text, and logs what it could not read.
///
/// The first line names the columns, in any order and letter case, each by one of several headers; a
/// column that is missing reads as empty. What `CAssetCollection::GetCSVExportString` writes comes back
/// whole, with both lines of a description in `Desc1`, unless its text reads as UTF-8 (see the import).
class DOVU_API CAssetImportExport final : public CStatelessObject {
public:
    static counted_ptr<CAssetImportExport> Create();

    /// The empty text for an empty handle.
    std::string GetCSVExportString(counted_ptr<CAssetCollection> assets) const;

    /// A new register, which is not stored, with an asset for each line that is not blank. The assets of
    /// a group are numbered on from those of the broker's register; if that cannot be read, or the first
    /// line names no column (as in a file in UTF-16), the result is empty and the log says so. A result of a
    /// register that could not be read counts as a failed read, so that its save is false.
    ///
    /// Text in UTF-8, with or without a byte-order mark, is taken into Windows-1252, where a character
    /// that it lacks becomes a question mark; any other text is taken to be Windows-1252 already. So an
    /// export whose every byte beyond ASCII pairs up as UTF-8 (0xC3 0xA9, which UTF-8 reads as an e with
    /// an acute accent) comes back as that UTF-8 means it.
    ///
    /// An amount or a date that cannot be read is logged and left empty. A quoted cell that is never
    /// closed is logged and takes the rest of its line. A group that is no number is 0, and a policy 1.
    counted_ptr<CAssetCollection> GetAssetCollectionFromCSV(const KOMA_INT_REF& client, long periodStart,
                                                            long periodEnd, const std::string& text);

    /// The log of all of this object's imports, each message ending with CR LF. A message's line number
    /// counts the assets of its import, from 1.
    std::string GetErrorString() const;

    /// The headers that named no column, in all of this object's imports.
    std::string GetInvalidHeadersString() const;

    /// Reads "code", "code/sub" or "code\sub", and ignores everything from a "-" on. A part that is no
    /// number is 0.
    static void String2Account(const std::string& text, DOVU_ACCOUNT* account);

    bool Populate() override { return false; }

private:
    using Cells = std::vector<std::string>;

    CAssetImportExport() = default;

    void ReadHeader(std::string_view line);
    void CheckHeaders(const std::vector<std::string_view>& expected);

    /// The place in a line; -1 when the text has no such column.
    long GetColumn(std::string_view header) const;
    long GetColumn(const std::vector<std::string_view>& aliases) const;

    Cells ValidateAssetDetails(Cells cells, bool unclosed, long line);
    void ReadAsset(const Cells& cells, long line, CAsset& asset);
    std::string GetValueFromAssetDetails(const Cells& cells, AssetColumn column) const;
    double GetDouble(const Cells& cells, AssetColumn column, long line);
    qdt_DATE_VALUE GetDate(const Cells& cells, AssetColumn column, long line);
    void LogError(std::string_view header, long line, const std::string& value);

    Cells m_headers;
    std::vector<long> m_places;  ///< `GetColumn` of each `AssetColumn`.
    std::vector<std::string> m_invalidHeaders;
    std::string m_errors;
};

}  // namespace Dovu::BusinessRules::Taxation
