#include <taxation/platform/Amounts.h>
#include <taxation/platform/Date.h>
#include <taxation/platform/NumberText.h>
#include <taxation/platform/detail/Store.h>
#include <taxation/platform/detail/Table.h>
#include <taxation/platform/records/BusinessRecords.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <span>

namespace Dovu::Platform::Detail {
namespace {

using Column = Table::Column;

class ColumnLister final : public ColumnVisitor {
public:
    explicit ColumnLister(std::vector<Column>& columns) : m_columns(columns) {}

    // SQLite binds a NaN as NULL, so NOT NULL also keeps an amount that is no number from being
    // stored and read back as 0.
    void Integer(ColumnName name, std::int64_t&) override { Add(name, "INTEGER NOT NULL DEFAULT 0"); }
    void Real(ColumnName name, double&) override { Add(name, "REAL NOT NULL DEFAULT 0"); }
    void Text(ColumnName name, std::string&) override { Add(name, "TEXT NOT NULL DEFAULT ''"); }
    void Bytes(ColumnName name, std::string&) override { Add(name, "BLOB NOT NULL DEFAULT x''"); }

private:
    void Add(ColumnName name, const char* definition) { m_columns.push_back({name.Text(), definition}); }

    std::vector<Column>& m_columns;
};

/// Checks nothing.
struct Unchecked {
    void operator()(ColumnName, const auto&) const {}
};

/// Binds each column, or only those that `only` marks, each after `check` has had it.
template <class Check = Unchecked>
class Binder final : public ColumnVisitor {
public:
    explicit Binder(Statement& statement, const ColumnSet* only = nullptr, Check check = {})
        : m_statement(statement), m_only(only), m_check(check) {}

    void Integer(ColumnName name, std::int64_t& value) override {
        if (Wanted(name, value)) m_statement.BindInteger(value);
    }
    void Real(ColumnName name, double& value) override {
        if (Wanted(name, value)) m_statement.BindReal(value);
    }
    void Text(ColumnName name, std::string& value) override {
        if (Wanted(name, value)) m_statement.BindText(value);
    }
    void Bytes(ColumnName name, std::string& value) override {
        if (Wanted(name, value)) m_statement.BindBytes(value);
    }

private:
    bool Wanted(ColumnName name, const auto& value) {
        if (m_only && !(*m_only)[m_column++]) return false;
        m_check(name, value);
        return true;
    }

    Statement& m_statement;
    const ColumnSet* m_only;
    Check m_check;
    std::size_t m_column = 0;
};

// Whether a record may hold the value in a column of that kind: money finite and below 2^53 pennies, where a
// double still holds every penny, a rate finite and within the bounds of what it means, and a day a date of the
// calendar or none. Each is false also for NaN.
bool MayHold(ColumnKind kind, double value) {
    switch (kind) {
        case ColumnKind::Money:
            return std::abs(value) < kMoneyBound;
        case ColumnKind::Rate:
            return std::isfinite(value);
        case ColumnKind::Percentage:
            return value >= 0 && value <= 100;
        case ColumnKind::ExchangeRate:
            return value == 0 || (value >= kLeastExchangeRate && value <= kGreatestExchangeRate);
        default:
            return true;
    }
}

bool MayHold(ColumnKind kind, std::int64_t value) {
    return kind != ColumnKind::DayNumber || value == 0 || IsCalendarDay(static_cast<long>(value));
}

bool MayHold(ColumnKind, const std::string&) {
    return true;
}

// Why no record may hold a value of which `MayHold` is false. Read as "... is <fault>".
std::string FaultOf(ColumnKind kind, double value) {
    if (!std::isfinite(value)) return kind == ColumnKind::Money ? "not a finite amount" : "not a finite rate";
    const std::string shown = GeneralText(value, 6);
    switch (kind) {
        case ColumnKind::Percentage:
            return shown + ", not a percentage from 0 to 100";
        case ColumnKind::ExchangeRate:
            return shown + ", not an exchange rate from " + GeneralText(kLeastExchangeRate, 6) + " to " +
                   GeneralText(kGreatestExchangeRate, 6) + ", nor 0 for none";
        default:
            // Whole, so that the report shows the figure that was entered, up to 21 digits; past them with an
            // exponent.
            return (std::abs(value) < 1e21 ? ExactText(value) : ShortestText(value)) +
                   ", past the largest amount held to the penny";
    }
}

std::string FaultOf(ColumnKind, std::int64_t day) {
    return "day " + std::to_string(day) + ", which is no date of the calendar";
}

std::string FaultOf(ColumnKind, const std::string&) {
    return {};
}

bool IsWholeNumber(double value) {
    return value >= -0x1p63 && value < 0x1p63 && std::trunc(value) == value;
}

const char* Describe(Statement::Held held) {
    switch (held) {
        case Statement::Held::Integer:
            return "a whole number";
        case Statement::Held::Real:
            return "a real number";
        case Statement::Held::Text:
            return "text";
        case Statement::Held::Bytes:
            return "a blob";
        default:
            return "NULL";
    }
}

/// Reads the columns of a row, and notes the first value that no record may hold: one of a kind that its column
/// cannot hold, as a table that another program made may have it, or outside the bounds of what it stands for.
class RowReader final : public ColumnVisitor {
public:
    explicit RowReader(const Statement& row) : m_row(row) {}

    // A day is read as stored. Where one outside the calendar would carry the arithmetic astray, as a period's
    // end would, the reader of that column refuses it.
    // A column that another program declared REAL holds 4000 as 4000.0, which is still the number; a fraction, or a
    // real past 64 bits, is none.
    void Integer(ColumnName name, std::int64_t& value) override {
        const Held held = m_row.Kind(m_column);
        if (held == Held::Integer) {
            value = m_row.Integer(m_column);
        } else if (held == Held::Real && IsWholeNumber(m_row.Real(m_column))) {
            value = static_cast<std::int64_t>(m_row.Real(m_column));
        } else {
            Holds(name, "a whole number", Held::Integer);
        }
        ++m_column;
    }
    void Real(ColumnName name, double& value) override {
        if (Holds(name, "a number", Held::Real, Held::Integer)) {
            value = m_row.Real(m_column);
            if (!MayHold(name.kind, value)) Note(name, "is " + FaultOf(name.kind, value));
        }
        ++m_column;
    }
    void Text(ColumnName name, std::string& value) override {
        if (Holds(name, "text", Held::Text, Held::Bytes)) value = m_row.Bytes(m_column);
        ++m_column;
    }
    void Bytes(ColumnName name, std::string& value) override { Text(name, value); }

    /// "Price is not a finite amount"; empty when every value read may be held.
    const std::string& Fault() const { return m_fault; }

protected:
    void Unheld(ColumnName name, std::int64_t value) override {
        Note(name, "is " + (name.kind == ColumnKind::DayNumber
                                ? FaultOf(name.kind, value)
                                : std::to_string(value) + ", more than the library holds of it here"));
    }

private:
    using Held = Statement::Held;

    /// Whether the column holds a value of one of the kinds; `column` says what it holds, as "a number".
    template <std::same_as<Held>... Kinds>
    bool Holds(ColumnName name, const char* column, Kinds... kinds) {
        const Held held = m_row.Kind(m_column);
        if (((held == kinds) || ...)) return true;
        Note(name, std::string("holds ") + Describe(held) + ", not " + column);
        return false;
    }

    void Note(ColumnName name, const std::string& fault) {
        if (m_fault.empty()) m_fault = name.Text() + ' ' + fault;
    }

    const Statement& m_row;
    int m_column = 0;
    std::string m_fault;
};

// Key columns are whole numbers or texts.
void BindKey(Statement& statement, const RecordKey& key) {
    for (const ColumnValue& value : key) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            statement.BindText(*text);
        } else {
            statement.BindInteger(std::get<std::int64_t>(value));
        }
    }
}

std::string Quoted(const std::string& name) {
    return '"' + name + '"';
}

// Beside a record's own columns: the identity of the line that it belongs to, which programs that know
// nothing of it may ignore. Its default is the identity of a record that was never stored as a new line.
const Column kLineColumn{"LineIdentity", "INTEGER NOT NULL DEFAULT 0"};

std::string NameOf(const Column& column) {
    return Quoted(column.name);
}

std::string DefinitionOf(const Column& column) {
    return NameOf(column) + ' ' + column.definition;
}

std::string Parameter(const Column&) {
    return "?";
}

std::string Join(std::span<const Column> columns, std::string (*text)(const Column&)) {
    std::string list;
    for (const Column& column : columns) list += (list.empty() ? "" : ", ") + text(column);
    return list;
}

std::vector<Column> Concatenated(std::vector<Column> first, const std::vector<Column>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::string Compare(std::span<const Column> columns, const char* comparison) {
    return '(' + Join(columns, NameOf) + ") " + comparison + " (" + Join(columns, Parameter) + ')';
}

// CCorporations_ExchangeRateDAO is stored in Corporations_ExchangeRate.
std::string TableName(std::string_view className) {
    if (className.starts_with('C')) className.remove_prefix(1);
    if (className.ends_with("DAO")) className.remove_suffix(3);
    return std::string(className);
}

void SortByKey(Records& records) {
    std::multimap<RecordKey, counted_ptr<CDOVUBaseDAO>> byKey;
    for (auto& record : records) {
        RecordKey key = KeyOf(*record);
        byKey.emplace(std::move(key), std::move(record));
    }
    records.clear();
    for (auto& [key, record] : byKey) records.push_back(std::move(record));
}

}  // namespace

// (1, 2, "A")
std::string KeyText(const RecordKey& key) {
    std::string text;
    for (const ColumnValue& value : key) {
        text += text.empty() ? "(" : ", ";
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            text += std::to_string(*number);
        } else if (const auto* word = std::get_if<std::string>(&value)) {
            text += '"' + *word + '"';
        }
    }
    return text + ')';
}

std::vector<const RecordClass*>& RecordClasses() {
    static std::vector<const RecordClass*> classes;
    return classes;
}

std::vector<const RecordClass*> ClassesOf(std::string_view family) {
    // All classes register while the library loads, before anything can ask.
    static const auto families = [] {
        std::map<std::string_view, std::vector<const RecordClass*>> byFamily;
        for (const RecordClass* recordClass : RecordClasses()) {
            byFamily[std::unique_ptr<CDOVUBaseDAO>(recordClass->make())->Family()].push_back(recordClass);
        }
        return byFamily;
    }();
    const auto found = families.find(family);
    return found == families.end() ? std::vector<const RecordClass*>() : found->second;
}

Records FindInFamily(std::string_view family, const Search& search) {
    const ReadScope snapshot;
    Records found;
    int tablesWithMatches = 0;
    for (const RecordClass* recordClass : ClassesOf(family)) {
        const std::size_t before = found.size();
        Store::Instance().Use(*recordClass).Find(search, found);
        if (found.size() > before) ++tablesWithMatches;
    }
    if (tablesWithMatches > 1) SortByKey(found);
    if (search.limit >= 0 && std::cmp_greater(found.size(), search.limit)) {
        found.resize(static_cast<std::size_t>(search.limit));
    }
    return found;
}

Table::Table(Connection& connection, const RecordClass& recordClass)
    : m_connection(connection), m_class(recordClass), m_name(TableName(recordClass.className)) {
    const std::unique_ptr<CDOVUBaseDAO> record(recordClass.make());
    ColumnLister key(m_key), columns(m_columns);
    record->VisitKey(key);
    record->VisitColumns(columns);
    m_emptyKey = KeyOf(*record);
    m_fixedTypeColumn = record->FixedTypeColumn();
    if (m_fixedTypeColumn) {
        m_fixedTypeKeyColumn =
            static_cast<std::size_t>(std::ranges::find(m_key, m_fixedTypeColumn, &Column::name) - m_key.begin());
    }
    m_select = "SELECT " + Join(Concatenated(Concatenated(m_key, m_columns), {kLineColumn}), NameOf) + " FROM " +
               Quoted(m_name);

    const CDOVUBaseDAO::LineHead head = record->HeadOfLine();
    if (head.head) {
        const std::vector<Column> all = Concatenated(m_key, m_columns);
        const std::string headTable = Quoted(TableName(head.head->className));
        std::string alone, ofWrite, indexed;
        for (const auto& [headColumn, ownColumn] : head.columns) {
            const std::size_t place =
                static_cast<std::size_t>(std::ranges::find(all, ownColumn, &Column::name) - all.begin());
            m_headPlaces.push_back(place);
            const std::string column = Quoted(headColumn);
            alone += (alone.empty() ? "" : " AND ") + column + " = ?";
            ofWrite += (ofWrite.empty() ? "" : " AND ") + column + " = ?" + std::to_string(place + 1);
            indexed += (indexed.empty() ? "" : ", ") + column;
        }
        m_indexes.push_back({TableName(head.head->className) + "_Lines", headTable + " (" + indexed + ")"});
        if (const auto [headColumn, periodColumn] = head.clientOfPeriod; headColumn) {
            // A period's record number is unique across clients, and found by an index of its own.
            const std::string periods = Quoted(TableName(CAccountPeriodDAO().Class().className));
            const std::size_t place =
                static_cast<std::size_t>(std::ranges::find(all, periodColumn, &Column::name) - all.begin());
            m_headPlaces.push_back(place);
            const std::string client =
                " AND " + Quoted(headColumn) + " = (SELECT \"Client\" FROM " + periods + " WHERE \"Period_recno\" = ?";
            alone += client + ")";
            ofWrite += client + std::to_string(place + 1) + ")";
            m_indexes.push_back({"AccountPeriod_Numbers", periods + " (\"Period_recno\")"});
        }
        const std::string select = "SELECT " + NameOf(kLineColumn) + " FROM " + headTable + " WHERE ";
        m_headLine = select + alone;
        m_headLineOfWrite = select + ofWrite;
    }
}

std::string Table::MissingSchema() {
    std::set<std::string, std::less<>> present;
    Statement columns = m_connection.Run("SELECT name FROM pragma_table_info(?)");
    columns.BindText(m_name);
    while (columns.Step()) present.emplace(columns.Bytes(0));

    std::string sql;
    if (present.empty()) {
        sql = "CREATE TABLE " + Quoted(m_name) + " (" +
              Join(Concatenated(Concatenated(m_key, m_columns), {kLineColumn}), DefinitionOf) + ", PRIMARY KEY (" +
              Join(m_key, NameOf) + ")) STRICT, WITHOUT ROWID;";
    }
    for (const Column& column : Concatenated(m_columns, {kLineColumn})) {
        if (present.empty() || present.contains(column.name)) continue;
        sql += "ALTER TABLE " + Quoted(m_name) + " ADD COLUMN " + DefinitionOf(column) + ';';
    }
    return sql;
}

std::string Table::MissingIndexes() {
    std::string sql;
    for (const auto& [name, on] : m_indexes) {
        Statement index = m_connection.Run("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?");
        index.BindText(name);
        if (!index.Step()) sql += "CREATE INDEX IF NOT EXISTS " + Quoted(name) + " ON " + on + ';';
    }
    return sql;
}

std::optional<LineIdentity> Table::Read(const RecordKey& key, CDOVUBaseDAO& record) {
    if (!m_read) {
        m_read = m_connection.Prepare("SELECT " + Join(Concatenated(m_columns, {kLineColumn}), NameOf) + " FROM " +
                                      Quoted(m_name) + WhereKey());
    }
    Statement row = m_connection.Run(m_read);
    BindKey(row, key);
    if (!row.Step()) return std::nullopt;
    RowReader reader(row);
    record.VisitColumns(reader);
    RefuseToRead(reader.Fault(), key);
    const LineIdentity line = row.Integer(static_cast<int>(m_columns.size()));
    if (row.Step()) RefuseDuplicate(key);
    return line;
}

std::optional<LineIdentity> Table::LineAt(const RecordKey& key) {
    Statement row = m_connection.Run("SELECT " + NameOf(kLineColumn) + " FROM " + Quoted(m_name) + WhereKey());
    BindKey(row, key);
    if (!row.Step()) return std::nullopt;
    return row.Integer(0);
}

std::optional<LineIdentity> Table::HeadLine(CDOVUBaseDAO& record) {
    std::vector<ColumnValue> values;
    EachColumn collect([&values](ColumnName, const auto& value) { values.emplace_back(value); });
    record.VisitKey(collect);
    record.VisitColumns(collect);
    Statement row = m_connection.Run(m_headLine);
    for (const std::size_t place : m_headPlaces) {
        std::visit(
            [&row]<class Value>(const Value& value) {
                if constexpr (std::is_same_v<Value, std::string>) {
                    row.BindText(value);
                } else if constexpr (std::is_same_v<Value, double>) {
                    row.BindReal(value);
                } else {
                    row.BindInteger(value);
                }
            },
            values[place]);
    }
    if (!row.Step()) return std::nullopt;
    return row.Integer(0);
}

void Table::Write(CDOVUBaseDAO& record, const ColumnSet* changed, LineIdentity line) {
    RefuseToWrite(record, changed, true);
    sqlite3_stmt*& prepared = changed ? m_partialWrites[*changed] : m_write;
    if (!prepared) prepared = m_connection.Prepare(WriteSql(changed ? *changed : ColumnSet::All(m_columns.size())));
    Statement write = m_connection.Run(prepared);
    Binder binder(write);
    record.VisitKey(binder);
    record.VisitColumns(binder);
    write.BindInteger(line);
    write.Step();
    // A record with nothing to write over a stored one changes no row, and need not.
    if (m_connection.Changes() == 0 && (WritesOverStored(changed) || !Contains(KeyOf(record)))) RefuseUnwritten(record);
}

bool Table::UpdateColumns(CDOVUBaseDAO& record, const ColumnSet& changed, LineIdentity line) {
    const bool ofLine = line != kAnyLine;
    sqlite3_stmt*& prepared = (ofLine ? m_lineUpdates : m_columnUpdates)[changed];
    if (!prepared) {
        std::vector<Column> assigned;
        for (std::size_t i = 0; i < m_columns.size(); ++i) {
            if (changed[i]) assigned.push_back(m_columns[i]);
        }
        const auto assignment = [](const Column& column) { return NameOf(column) + " = ?"; };
        prepared = m_connection.Prepare("UPDATE " + Quoted(m_name) + " SET " + Join(assigned, assignment) + WhereKey() +
                                        (ofLine ? " AND " + NameOf(kLineColumn) + " = ?" : ""));
    }
    {
        Statement update = m_connection.Run(prepared);
        // The columns written are checked as they are bound, before anything is written.
        const auto check = [&](ColumnName name, const auto& value) {
            if (!MayHold(name.kind, value)) RefuseToWrite(record, &changed, false);
        };
        Binder columns(update, &changed, check);
        Binder key(update);
        record.VisitColumns(columns);
        record.VisitKey(key);
        if (ofLine) update.BindInteger(line);
        update.Step();
    }
    if (m_connection.Changes() > 0) return true;
    const std::optional<LineIdentity> held = LineAt(KeyOf(record));
    if (held && (!ofLine || *held == line)) RefuseUnwritten(record);
    return false;
}

void Table::Delete(const RecordKey& key, LineIdentity line) {
    const bool ofLine = line != kAnyLine;
    Statement remove = m_connection.Run("DELETE FROM " + Quoted(m_name) + WhereKey() +
                                        (ofLine ? " AND " + NameOf(kLineColumn) + " = ?" : ""));
    BindKey(remove, key);
    if (ofLine) remove.BindInteger(line);
    remove.Step();
    if (m_connection.Changes() > 0) return;
    // Nothing to remove is no fault. A row that is still there, as another program's trigger can leave it, is: the
    // save would say it removed the record, and a move would leave it at both keys.
    const std::optional<LineIdentity> held = LineAt(key);
    if (held && (!ofLine || *held == line)) {
        ThrowFault(m_name + " record " + KeyText(key) + " is not removed: the store removed no row of it");
    }
}

void Table::Identify(const RecordKey& key, LineIdentity line) {
    Statement identify = m_connection.Run("UPDATE " + Quoted(m_name) + " SET " + NameOf(kLineColumn) + " = ?" +
                                          WhereKey() + " AND " + NameOf(kLineColumn) + " = 0");
    identify.BindInteger(line);
    BindKey(identify, key);
    identify.Step();
}

void Table::Find(const Search& search, Records& found) {
    if (CannotMatch(search)) return;

    RecordKey values;
    auto& [shape, prepared] = *m_finds.try_emplace({search.comparison, Compared(search, values)}).first;
    if (!prepared) prepared = m_connection.Prepare(FindSql(shape.first, shape.second));
    Statement rows = m_connection.Run(prepared);
    BindKey(rows, values);
    RecordKey previous;
    for (int count = 0; count != search.limit && rows.Step(); ++count) {
        counted_ptr<CDOVUBaseDAO> record(m_class.make());
        RowReader reader(rows);
        record->VisitKey(reader);
        record->VisitColumns(reader);
        RecordKey key = KeyOf(*record);
        RefuseToRead(reader.Fault(), key);
        // Rows come in key order, so a key that two hold comes twice in a row.
        if (count > 0 && key == previous) RefuseDuplicate(key);
        previous = std::move(key);
        record->MarkAsFound(rows.Integer(static_cast<int>(m_key.size() + m_columns.size())));
        found.push_back(std::move(record));
    }
}

bool Table::CannotMatch(const Search& search) const {
    if (search.comparison != Comparison::Equal || !m_fixedTypeColumn) return false;
    const auto wanted = search.filters.find(m_fixedTypeColumn);
    return wanted != search.filters.end() && wanted->second != m_emptyKey[m_fixedTypeKeyColumn];
}

std::vector<bool> Table::Compared(const Search& search, RecordKey& values) const {
    const bool equal = search.comparison == Comparison::Equal;
    std::vector<bool> compared(m_key.size());
    std::size_t filtersLeft = search.filters.size();
    for (std::size_t i = 0; i < m_key.size() && filtersLeft > 0; ++i) {
        if (const auto filter = search.filters.find(m_key[i].name); filter != search.filters.end()) {
            values.push_back(filter->second);
            --filtersLeft;
        } else if (equal) {
            continue;
        } else {
            values.push_back(
                std::visit([](const auto& v) -> ColumnValue { return std::decay_t<decltype(v)>{}; }, m_emptyKey[i]));
        }
        compared[i] = true;
    }
    return compared;
}

std::string Table::FindSql(Comparison comparison, const std::vector<bool>& compared) const {
    std::vector<Column> columns;
    for (std::size_t i = 0; i < m_key.size(); ++i) {
        if (compared[i]) columns.push_back(m_key[i]);
    }
    const char* const operation = comparison == Comparison::Equal ? "=" : comparison == Comparison::After ? ">" : ">=";
    return m_select + (columns.empty() ? "" : " WHERE " + Compare(columns, operation)) + " ORDER BY " +
           Join(m_key, NameOf);
}

std::string Table::WhereKey() const {
    return " WHERE " + Compare(m_key, "=");
}

// An upsert rather than a replace, so that the columns that are not written, and those added by a newer
// version, keep their values.
std::string Table::WriteSql(const ColumnSet& changed) const {
    const std::vector<Column> all = Concatenated(Concatenated(m_key, m_columns), {kLineColumn});
    std::vector<Column> assigned;
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (changed[i]) assigned.push_back(m_columns[i]);
    }
    const auto assignment = [](const Column& column) { return NameOf(column) + " = excluded." + NameOf(column); };
    // A new record of a line whose head is stored takes the head's identity, unless it is given one.
    const std::string values = Join(Concatenated(m_key, m_columns), Parameter) + ", " +
                               (HasHead() ? "COALESCE(NULLIF(?, 0), (" + m_headLineOfWrite + "), 0)" : "?");
    return "INSERT INTO " + Quoted(m_name) + " (" + Join(all, NameOf) + ") VALUES (" + values + ") ON CONFLICT DO " +
           (assigned.empty() ? "NOTHING" : "UPDATE SET " + Join(assigned, assignment));
}

// No return holds an amount without end, nor one that is no number, nor one of 2^53 pennies or more, past which
// a double no longer holds every penny; SQLite would store the first and turn the second into NULL. An amount
// below the bound is stored as it is, 12.345 included. Nor is any day stored that is no date.
// Only the columns written are checked. The others are as they were read: an amount that no record holds failed
// the read, and a save leaves a day that another program stored to it.
// An amount that a page works from a rate, as a credit from its rate, is past the bound when the rate is past its
// own; so a rate or a day is refused before any amount, and the report names the value that was entered.
void Table::RefuseToWrite(CDOVUBaseDAO& record, const ColumnSet* written, bool withKey) const {
    const auto fault = [&](ColumnName name, const auto& value) {
        return m_name + '.' + name.Text() + " of the record " + KeyText(KeyOf(record)) + " is " +
               FaultOf(name.kind, value) + ", so the record is not stored";
    };
    if (withKey) {
        EachColumn key([&](ColumnName name, const auto& value) {
            if (!MayHold(name.kind, value)) ThrowFault(fault(name, value));
        });
        record.VisitKey(key);
    }
    std::size_t column = 0;
    std::string amountFault;
    EachColumn check([&](ColumnName name, const auto& value) {
        if ((written && !(*written)[column++]) || MayHold(name.kind, value)) return;
        if (name.kind != ColumnKind::Money) ThrowFault(fault(name, value));
        if (amountFault.empty()) amountFault = fault(name, value);
    });
    record.VisitColumns(check);
    if (!amountFault.empty()) ThrowFault(amountFault);
}

bool Table::WritesOverStored(const ColumnSet* changed) const {
    return changed ? changed->Any() : !m_columns.empty();
}

// A table that another program made need not have the key as its primary key. One record read as two lines
// would count twice in every total.
void Table::RefuseDuplicate(const RecordKey& key) const {
    ThrowFault(m_name + " holds the record " + KeyText(key) + " more than once, so it is not read");
}

// Another program's trigger may have the store skip the row, which is then not what the save says it stored.
void Table::RefuseUnwritten(CDOVUBaseDAO& record) const {
    ThrowFault(m_name + " record " + KeyText(KeyOf(record)) + " is not stored: the store wrote no row for it");
}

// What no record may hold was stored by another program: no figure is worked from it.
void Table::RefuseToRead(const std::string& fault, const RecordKey& key) const {
    if (fault.empty()) return;
    ThrowFault(m_name + '.' + fault + " in the stored record " + KeyText(key) + ", so the record is not read");
}

}  // namespace Dovu::Platform::Detail
