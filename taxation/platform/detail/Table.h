#pragma once

#include <taxation/platform/detail/Columns.h>
#include <taxation/platform/detail/Sqlite.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Dovu::Platform::Detail {

/// Every record class of the process.
std::vector<const RecordClass*>& RecordClasses();

/// A key as the reports show it: (1, 2, "A").
std::string KeyText(const RecordKey& key);

/// The record classes of one family.
std::vector<const RecordClass*> ClassesOf(std::string_view family);

enum class Comparison { Equal, AtOrAfter, After };

/// Which records of a family are wanted. For `Equal`, key columns without a filter may hold anything.
/// Otherwise the filters spell the start of a key, with the empty value for any that they skip.
struct Search {
    Comparison comparison = Comparison::Equal;
    std::map<std::string, ColumnValue> filters;
    int limit = UNLIMITED_RESULTS;
};

using Records = std::vector<counted_ptr<CDOVUBaseDAO>>;

/// The matching records of all classes of a family, in key order.
Records FindInFamily(std::string_view family, const Search& search);

/// The SQL side of one record class. All of its SQL comes from the class's column lists, and every
/// value is bound.
class Table {
public:
    Table(Connection& connection, const RecordClass& recordClass);

    /// The statements that would add what the database lacks of this table; empty when it lacks nothing.
    std::string MissingSchema();
    /// Likewise of the indexes that this table's writes use, which may lie on other tables: run once every
    /// table is there.
    std::string MissingIndexes();

    /// Fills the columns outside the key and gives the identity of the stored line; none when there is no
    /// such record. A stored value that no record may hold, such as an infinite amount that another program
    /// stored, is a storage fault.
    std::optional<LineIdentity> Read(const RecordKey& key, CDOVUBaseDAO& record);
    bool Contains(const RecordKey& key) { return LineAt(key).has_value(); }
    /// The identity of the line stored under the key; none when there is no such record.
    std::optional<LineIdentity> LineAt(const RecordKey& key);
    /// Writes the record new, or over a stored one: all of its columns, or of those outside the key only the
    /// ones that `changed` marks. A new record takes the identity `line`; a stored one keeps its own. An
    /// amount that is not finite or of 2^53 pennies or more, and a day that is no date, are refused, as a storage
    /// fault.
    void Write(CDOVUBaseDAO& record, const ColumnSet* changed = nullptr, LineIdentity line = kUnnumberedLine);
    /// Whether the records belong to the line of a record of another class.
    bool HasHead() const { return !m_headPlaces.empty(); }
    /// The identity of the line that the record belongs to, as its head is stored now; none when there is no head.
    std::optional<LineIdentity> HeadLine(CDOVUBaseDAO& record);
    /// Writes the columns that `changed` marks, at least one, into the stored record of the line `line` (of
    /// whatever line, when it is `kAnyLine`); false when there is none.
    bool UpdateColumns(CDOVUBaseDAO& record, const ColumnSet& changed, LineIdentity line);
    /// Removes the record of the line `line` stored under the key (whatever line, when it is `kAnyLine`). Throws
    /// where the store left that record.
    void Delete(const RecordKey& key, LineIdentity line = kAnyLine);
    /// Gives the record stored under the key without an identity the identity `line`.
    void Identify(const RecordKey& key, LineIdentity line);

    /// Appends the matching records in key order.
    void Find(const Search& search, Records& found);

    struct Column {
        std::string name;
        const char* definition;
    };

private:
    bool CannotMatch(const Search& search) const;
    /// Which key columns the search compares, with their values in `values`.
    std::vector<bool> Compared(const Search& search, RecordKey& values) const;
    std::string FindSql(Comparison comparison, const std::vector<bool>& compared) const;
    std::string WhereKey() const;
    std::string WriteSql(const ColumnSet& changed) const;
    /// Refuses, as a storage fault, a value that no record may hold in a column that is written: of those outside
    /// the key all, or the ones marked; and those of the key `withKey`.
    void RefuseToWrite(CDOVUBaseDAO& record, const ColumnSet* written, bool withKey) const;
    /// Whether a write of the columns `changed` marks (all, when null) changes a stored row.
    bool WritesOverStored(const ColumnSet* changed) const;
    /// Fails the save of a record whose write the store skipped, as another program's trigger can have it do.
    [[noreturn]] void RefuseUnwritten(CDOVUBaseDAO& record) const;
    [[noreturn]] void RefuseDuplicate(const RecordKey& key) const;
    /// `fault` names a column and what it holds; empty when the row may be read.
    void RefuseToRead(const std::string& fault, const RecordKey& key) const;

    Connection& m_connection;
    const RecordClass& m_class;
    std::string m_name;
    std::vector<Column> m_key;
    std::vector<Column> m_columns;
    RecordKey m_emptyKey;
    const char* m_fixedTypeColumn = nullptr;
    std::size_t m_fixedTypeKeyColumn = 0;
    std::string m_select;
    // Of a record whose line is that of a record of another class: where, among the key and the columns, the
    // values lie that find the head, and the SQL that finds the head's identity from those places.
    std::vector<std::size_t> m_headPlaces;
    std::string m_headLine;
    std::string m_headLineOfWrite;
    // The indexes that the lookup of the head needs: each its name and what it indexes.
    std::vector<std::pair<std::string, std::string>> m_indexes;
    sqlite3_stmt* m_read = nullptr;
    sqlite3_stmt* m_write = nullptr;
    // By the columns that they write. Hashed: a save looks one up for each record that it writes.
    std::unordered_map<ColumnSet, sqlite3_stmt*, ColumnSet::Hash> m_partialWrites;
    std::unordered_map<ColumnSet, sqlite3_stmt*, ColumnSet::Hash> m_columnUpdates;
    std::unordered_map<ColumnSet, sqlite3_stmt*, ColumnSet::Hash> m_lineUpdates;
    // By the comparison and the key columns that it compares.
    std::map<std::pair<Comparison, std::vector<bool>>, sqlite3_stmt*> m_finds;
};

}  // namespace Dovu::Platform::Detail
