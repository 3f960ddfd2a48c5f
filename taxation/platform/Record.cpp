#include <taxation/platform/Record.h>
#include <taxation/platform/detail/Columns.h>
#include <taxation/platform/detail/Store.h>

#include <iterator>

namespace Dovu::DataAccess::TaxationData {
namespace {

Detail::Table& TableOf(const CDOVUBaseDAO& record) {
    return Detail::Store::Instance().Use(record.Class());
}

}  // namespace

RecordClass::RecordClass(std::string_view className, CDOVUBaseDAO* (*make)()) : className(className), make(make) {
    Detail::RecordClasses().push_back(this);
}

bool CDOVUBaseDAO::Create() {
    Detail::EmptyKey(*this);
    Detail::EmptyColumns(*this);
    FixRecordType();
    m_origin.reset();
    return true;
}

bool CDOVUBaseDAO::Read(int) {
    FixRecordType();
    m_origin.reset();
    RecordKey key = Detail::KeyOf(*this);
    if (!TableOf(*this).Read(key, *this)) {
        Detail::EmptyColumns(*this);
        return false;
    }
    m_origin = std::make_shared<RecordKey>(std::move(key));
    return true;
}

bool CDOVUBaseDAO::Update() {
    FixRecordType();
    return Save([this] {
        Detail::Table& table = TableOf(*this);
        if (m_origin && Detail::KeyOf(*this) != *m_origin) {
            if (table.Contains(Detail::KeyOf(*this))) return false;
            table.Delete(*m_origin);
            const auto from = m_origin;
            MarkAsRead();
            IfUndone([from, to = m_origin] { *to = *from; });
        }
        table.Write(*this);
        return true;
    });
}

bool CDOVUBaseDAO::Insert(std::string_view what) {
    FixRecordType();
    return Save([&] {
        Detail::Table& table = TableOf(*this);
        // The save holds the write lock, so no other process can take the key between these two.
        if (table.Contains(Detail::KeyOf(*this))) {
            throw StorageError(std::string(what.empty() ? Class().className : what) + " is already stored");
        }
        table.Write(*this);
        return true;
    });
}

bool CDOVUBaseDAO::Delete() {
    FixRecordType();
    const bool deleted = Save([this] {
        TableOf(*this).Delete(Detail::KeyOf(*this));
        return true;
    });
    if (deleted) m_origin.reset();
    return deleted;
}

void CDOVUBaseDAO::MarkAsRead() {
    m_origin = std::make_shared<RecordKey>(Detail::KeyOf(*this));
}

void CDOVUBaseDAQuery::ExecuteQuery(QueryOperator match, int, int limit) {
    m_results.clear();
    const auto comparison = match == QUERY_EQUAL ? Detail::Comparison::Equal : Detail::Comparison::AtOrAfter;
    auto found = Detail::FindInFamily(m_family, {comparison, m_filters, limit});
    m_results.assign(std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
}

}  // namespace Dovu::DataAccess::TaxationData
