#pragma once

#include <taxation/platform/ColumnVisitor.h>
#include <taxation/platform/CountedPtr.h>

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The record classes: one class and one table for each kind of stored record. Classes with the
// same key form a family, which one query class searches. records/BusinessRecords.h shows each form.

namespace Dovu::Platform {
class RecordImages;
namespace Detail {
class ColumnSet;
class Table;
}  // namespace Detail
}  // namespace Dovu::Platform

namespace Dovu::DataAccess::TaxationData {

class CDOVUBaseDAO;

/// The values of a record's key columns, in key order.
using RecordKey = std::vector<ColumnValue>;

/// A key is not an identity across writers: a line that one removes may leave its number to a new line of
/// another. So each record also holds the identity of the line that it belongs to, which a new line takes
/// when it is first stored and keeps for as long as it is stored, and a save that read one line never writes
/// into another.
using LineIdentity = std::int64_t;
/// Of a record that was never stored as a new line, such as a page: its key is its identity.
inline constexpr LineIdentity kUnnumberedLine = 0;
/// Of a record whose line is not known, as one that a host marks as read: it is written whatever line holds it.
inline constexpr LineIdentity kAnyLine = -1;

/// What the store knows of a record class. Constructing one adds its table to the schema.
struct DOVU_API RecordClass {
    RecordClass(std::string_view className, CDOVUBaseDAO* (*make)());

    std::string_view className;
    CDOVUBaseDAO* (*make)();
};

/// The base of every record class. Set the key, then `Read`, `Update` or `Delete`.
///
/// Several writers share a practice, so a record remembers what it read or last wrote, and a save writes
/// only what changed since; see `Update`. A copy remembers the same, and then goes its own way.
class DOVU_API CDOVUBaseDAO {
public:
    virtual ~CDOVUBaseDAO() = default;

    /// Empties the key and every column, and forgets where the record came from. Always true.
    bool Create();

    /// Reads the record with this key. False, with the other columns emptied, only when there is no
    /// such record: a read that fails throws `StorageError`, as does a stored amount of money that is not finite
    /// or of 2^53 pennies or more. The argument has no effect.
    bool Read(int = 0);

    /// Writes the record. Where this record, or the open `RecordImages` scope, knows what was stored under
    /// its key, only the columns that differ from that are written, and nothing when none do: what another
    /// writer stored in the others stays, and where two change one column the later save wins. A record
    /// that nobody read is written whole, new or replacing. A record that was read and has since been given
    /// another key moves to that key, unless it is taken: then nothing changes and the result is false. A
    /// write that fails, or a column written with what no record holds (an amount that is not finite or of 2^53
    /// pennies or more, a day that is no date), is reported and is false.
    bool Update();

    /// The same; the arguments have no effect.
    bool Update(bool, bool, int&) { return Update(); }

    /// Writes a record that must be new. When a record with its key is stored already, nothing is
    /// written, the report says that `what` (the class, when empty) is already stored, the running save
    /// fails as at a storage fault, and the result is false. A write that fails is reported and is false.
    bool Insert(std::string_view what = {});

    /// Writes a line that the library numbered: as `Update` once this record, or the open scope, knows
    /// it as stored; before that as `Insert`, so that a new line never replaces one that another writer
    /// gave the same number. `what` names the line (the class, when empty), and is called only when it is
    /// refused.
    ///
    /// `Update` and this never write into another line than the one that was read: where another writer has
    /// removed it and a new line holds its number, nothing is written, the report says that `what` was removed
    /// by another host, the running save fails as at a storage fault, and the result is false. Where the
    /// number is free, the record is written back whole, as the line it was.
    bool UpdateLine(const std::function<std::string()>& what);
    bool UpdateLine(std::string_view what) {
        return UpdateLine([what] { return std::string(what); });
    }

    /// Removes the record with this key; true also when there was none, and when the line that this record,
    /// or the open scope, knows under its key has gone and another holds its number.
    bool Delete();

    /// Removes a line that the library numbered: only the one that this record, or the open scope, knows as stored
    /// under its key, by its identity. Where that line has gone, or none is known, as of a line that was never
    /// stored, nothing is deleted and the result is true, so that a line that has taken its number stays.
    ///
    /// A line that another program stored without an identity is known only by what it holds. This and `UpdateLine`
    /// write or remove it only while it is stored as it was read, and `UpdateLine` then gives it an identity; where
    /// it has changed, nothing is written, the report says that `what` changed in the store since it was read, the
    /// running save fails as at a storage fault, and the result is false.
    bool DeleteLine(const std::function<std::string()>& what);
    bool DeleteLine(std::string_view what) {
        return DeleteLine([what] { return std::string(what); });
    }

    // The rest is how the store sees a record, and comes from the macros below.
    virtual const RecordClass& Class() const = 0;
    virtual std::string_view Family() const = 0;
    virtual void VisitKey(ColumnVisitor& visit) = 0;
    virtual void VisitColumns(ColumnVisitor&) {}

    /// The key column in which this class fixes its record type; null when it fixes none.
    virtual const char* FixedTypeColumn() const { return nullptr; }

    /// Of a record that belongs to the line of a record of another class, as an asset's record for a period
    /// belongs to the asset: that class, and for each of its columns that find the line, the column of this
    /// record that holds the value. Such a record takes the line's identity when it is first stored, and a save
    /// writes it back after another writer removed it only while its line is still the one it was read in.
    struct LineHead {
        const RecordClass* head = nullptr;
        std::vector<std::pair<const char*, const char*>> columns;  ///< (the head's column, this record's column)
        /// Where the head is of a client that this record names only by a period of account, as clients that
        /// share a chart share the numbers of its assets: the head's column of the client, and this record's
        /// column of the period's record number.
        std::pair<const char*, const char*> clientOfPeriod{};
    };
    virtual LineHead HeadOfLine() const { return {}; }

    /// The identity of the line that the record holds as it was read, found or last written; `kAnyLine` where that is
    /// not known. An object that keeps what it read and not the record keeps this to ask `IsLineStored` later.
    LineIdentity KnownLine() const { return HasOrigin() ? m_origin->line : kAnyLine; }

    /// Whether the line `line` holds this record's key still: false where another writer has removed it since, whether
    /// or not a new line has taken its number. Of a record that belongs to the line of another, as an asset's record
    /// for a period belongs to the asset, that line counts where the record itself has gone. True for `kAnyLine`. A
    /// read that fails throws `StorageError`.
    bool IsLineStored(LineIdentity line);

    /// Notes that the record now mirrors the stored one with its present key, as a query's results do.
    void MarkAsRead();

    /// Whether the record knows what is stored under a key: after a `Read` that found it, as a query's result, or
    /// once it has been written. Of a record that was neither read nor found, it tells whether a write wrote.
    bool KnowsStoredRecord() const { return HasOrigin(); }

    /// Takes what `other`, a record of the same class, knows of the store, so that `Update` writes what
    /// differs from it.
    void TakeOriginOf(const CDOVUBaseDAO& other);

protected:
    CDOVUBaseDAO() = default;
    CDOVUBaseDAO(const CDOVUBaseDAO& other);
    CDOVUBaseDAO& operator=(const CDOVUBaseDAO& other);
    /// A record moved from gives its origin to the new one, what a running save would put back included.
    CDOVUBaseDAO(CDOVUBaseDAO&& other) noexcept = default;
    CDOVUBaseDAO& operator=(CDOVUBaseDAO&& other) noexcept = default;

    virtual void FixRecordType() {}

private:
    friend class Platform::RecordImages;
    friend class Platform::Detail::Table;

    /// What the record held under a key when it was read, found or last written. Only one that was read or
    /// found moves when it is given another key.
    struct Origin {
        bool known = false;
        bool moves = false;
        RecordKey key;
        std::shared_ptr<const std::string> image;
        LineIdentity line = kAnyLine;
        /// Within the save that made this origin, the one before it, which that save puts back if it is undone.
        std::shared_ptr<Origin> before;
        std::uint64_t save = 0;
    };

    /// What is known of the record stored under a key.
    struct Known;
    struct Place;

    bool HasOrigin() const { return m_origin && m_origin->known; }
    bool MovesFrom(const RecordKey& key) const { return HasOrigin() && m_origin->moves && m_origin->key != key; }
    Known KnownAt(const Place& place) const;
    bool WriteChanges(Place& place, const Known& known, const std::function<std::string()>& what);
    bool WriteUnidentified(Place& place, const Known& known, const std::function<std::string()>& what);
    bool StoredAsRead(const Place& place, const Known& known, const std::function<std::string()>& what);
    void WriteOverBlank(Place& place, const Platform::Detail::ColumnSet& changed);
    bool WriteNew(Place& place, const std::function<std::string()>& what);
    bool Move(Place& to, const std::function<std::string()>& what);
    void MarkAsFound(LineIdentity line);
    void NoteWhatWasRead() const;
    void NoteWritten(Place& place, std::shared_ptr<const std::string> image, LineIdentity line);

    /// The running save holds it weakly, and puts back what it held before if the save is undone.
    std::shared_ptr<Origin> m_origin;
};

/// Runs `writes`, which save the records of one line made of several, such as a property's master, income
/// and expenses, within the running save. Where a record of it had been removed by another writer since it
/// was read, `writes` runs again with every record of the line written whole, so that the line comes back
/// whole or, where another line holds its number, not at all; so also where `writes` gives the line a record that it
/// lacked when it was read, and another writer has removed the rest of it. Of a line stored without an identity, where
/// `writes` writes a record of it, each record that it leaves as it is must still be as it was read, as `UpdateLine`
/// asks of the records that it writes; otherwise nothing of the line is written.
DOVU_API bool SaveWholeLine(const std::function<bool()>& writes);

enum QueryOperator : int {
    QUERY_EQUAL = 0,       ///< The records equal to the filters that are set.
    QUERY_FROM = 1,        ///< The records from the key of the filters on.
    QUERY_AT_OR_AFTER = 3  ///< The same.
};

inline constexpr int UNLIMITED_RESULTS = -1;

/// The base of every query class. A query covers all record classes of its family.
class DOVU_API CDOVUBaseDAQuery {
public:
    virtual ~CDOVUBaseDAQuery() = default;

    /// Finds at most `limit` records, in key order; the second argument has no effect. A query that
    /// fails throws `StorageError`.
    void ExecuteQuery(QueryOperator match = QUERY_EQUAL, int = 0, int limit = UNLIMITED_RESULTS);

    const std::list<counted_ptr<CDOVUBaseDAO>>& GetQueryResults() const { return m_results; }

    /// The results that are a `Record`, in order. They live until the query runs again or ends.
    template <class Record>
    std::vector<Record*> ResultsOf() const {
        std::vector<Record*> records;
        for (const auto& result : m_results) {
            if (auto* record = dynamic_cast<Record*>(result.get())) records.push_back(record);
        }
        return records;
    }

protected:
    explicit CDOVUBaseDAQuery(std::string_view family) : m_family(family) {}

    template <class T>
    void SetFilter(const char* column, T value) {
        FilterSetter setter(m_filters);
        setter(column, value);
    }

private:
    using Filters = std::map<std::string, ColumnValue>;

    struct FilterSetter final : ColumnVisitor {
        explicit FilterSetter(Filters& filters) : filters(filters) {}
        void Integer(ColumnName name, std::int64_t& value) override { filters[name.Text()] = value; }
        void Real(ColumnName name, double& value) override { filters[name.Text()] = value; }
        void Text(ColumnName name, std::string& value) override { filters[name.Text()] = value; }
        void Bytes(ColumnName name, std::string& value) override { filters[name.Text()] = value; }
        Filters& filters;
    };

    std::string_view m_family;
    Filters m_filters;
    std::list<counted_ptr<CDOVUBaseDAO>> m_results;
};

}  // namespace Dovu::DataAccess::TaxationData

// Each LIST below is a macro whose rows read COLUMN(type, Name). A row gives the class GetName and
// SetName, and the table a column Name. A `double` is money; a `Rate` or a `Measure` is a double that is not,
// and a `DayNumber` is a `long` that holds a day (ColumnVisitor.h).

/// In the body of a family's base class: the key columns, in key order.
#define DOVU_KEY(Base, LIST)                           \
    LIST(DOVU_DETAIL_COLUMN)                           \
public:                                                \
    static constexpr std::string_view kFamily = #Base; \
    std::string_view Family() const final {            \
        return kFamily;                                \
    }                                                  \
    void VisitKey(ColumnVisitor& visit) final {        \
        LIST(DOVU_DETAIL_VISIT)                        \
    }

/// In the body of a family's base class: names the key column that tells its record classes apart.
#define DOVU_TYPE_COLUMN(Name)                        \
protected:                                            \
    static constexpr const char* kTypeColumn = #Name; \
    void SetTypeColumn(short type) {                  \
        Set##Name(type);                              \
    }

/// In the body of a class: further columns, after those of `Base`.
#define DOVU_COLUMNS(Base, LIST)                       \
    LIST(DOVU_DETAIL_COLUMN)                           \
public:                                                \
    void VisitColumns(ColumnVisitor& visit) override { \
        Base::VisitColumns(visit);                     \
        LIST(DOVU_DETAIL_VISIT)                        \
    }

/// In the body of a class: gives it a table. A source file holds its `DOVU_DEFINE_RECORD`.
#define DOVU_TABLE() \
public:              \
    const RecordClass& Class() const override;

/// A whole record class that stands for one record type of its family, whatever type a caller sets.
#define DOVU_RECORD(Name, Base, recordType, LIST) DOVU_DETAIL_RECORD(DOVU_API, Name, Base, recordType, LIST)

/// The same, for a record class that a host defines for itself: a Windows DLL does not export it.
#define DOVU_LOCAL_RECORD(Name, Base, recordType, LIST) DOVU_DETAIL_RECORD(, Name, Base, recordType, LIST)

#define DOVU_DETAIL_RECORD(API, Name, Base, recordType, LIST)                \
    class API Name final : public Base {                                     \
        DOVU_COLUMNS(Base, LIST)                                             \
        DOVU_TABLE()                                                         \
        static constexpr short kRecordType = recordType;                     \
        Name() { SetTypeColumn(kRecordType); }                               \
        const char* FixedTypeColumn() const override { return kTypeColumn; } \
                                                                             \
    private:                                                                 \
        void FixRecordType() override { SetTypeColumn(kRecordType); }        \
    }

/// The column list of a record that is nothing but its key.
#define DOVU_NO_COLUMNS(COLUMN)

#define DOVU_DEFINE_RECORD(Name)                                                                \
    static const RecordClass k##Name##Class(#Name, []() -> CDOVUBaseDAO* { return new Name; }); \
    const RecordClass& Name::Class() const {                                                    \
        return k##Name##Class;                                                                  \
    }

/// The whole query class of the family of `Base`, with a filter for each column of its key.
#define DOVU_QUERY(Name, Base, LIST)                \
    class Name final : public CDOVUBaseDAQuery {    \
    public:                                         \
        Name() : CDOVUBaseDAQuery(Base::kFamily) {} \
        LIST(DOVU_DETAIL_FILTER)                    \
    }

#define DOVU_DETAIL_COLUMN(Type, Name)               \
public:                                              \
    DOVU_DETAIL_STORED(Type) Get##Name() const {     \
        return m_##Name;                             \
    }                                                \
    void Set##Name(DOVU_DETAIL_STORED(Type) value) { \
        m_##Name = std::move(value);                 \
    }                                                \
                                                     \
private:                                             \
    DOVU_DETAIL_STORED(Type) m_##Name{};

#define DOVU_DETAIL_VISIT(Type, Name) \
    visit(#Name, m_##Name, ::Dovu::DataAccess::TaxationData::ColumnTraits<Type>::kKind);

#define DOVU_DETAIL_FILTER(Type, Name)               \
    void Set##Name(DOVU_DETAIL_STORED(Type) value) { \
        SetFilter(#Name, std::move(value));          \
    }
