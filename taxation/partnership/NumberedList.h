#pragma once

#include <taxation/partnership/PartnershipPage.h>
#include <taxation/platform/ErrorReport.h>
#include <taxation/platform/Transaction.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Dovu::BusinessRules::Taxation {

/// The numbered entries of one client and period, one for each stored `Record`. `List` derives from this.
///
/// To add an entry, create it with `GetNextSequenceNo`, add it and save the list. A new entry reads nothing of the
/// store, and where another writer has stored its number meanwhile, the save is false and stores nothing: read the
/// list again and enter it once more. An entry whose number
/// the list holds already is not added, and is reported: both would be stored as one record. A lookup that
/// finds nothing gives an empty handle. Removing an entry deletes it from the store at once; the result is
/// false, and the list unchanged, when there is no such entry, the delete fails, or the list was read before
/// the data directory changed. If a save that
/// encloses the removal is undone, the entry returns to the list as it does to the store.
template <class List, class Entry, class Record>
class CNumberedList : public CBusinessObjectBase, protected CPeriodDataKey {
public:
    static counted_ptr<List> Create(const KOMA_INT_REF& client, long periodRecNo) {
        return counted_ptr(new List(client, periodRecNo));
    }

    CNumberedList(const CNumberedList&) = delete;
    CNumberedList& operator=(const CNumberedList&) = delete;

    using CPeriodDataKey::GetClient;
    using CPeriodDataKey::GetPeriodRecNo;

    /// A number above that of every entry.
    long GetNextSequenceNo() const { return m_nextSequenceNo; }

    /// Also resets `IsPopulated`.
    void Clear() override {
        m_entries->clear();
        SetPopulated(false);
    }

    /// True also when there are no entries. After a storage fault the list is empty, so that saving it
    /// cannot put blanks in place of records that were not read.
    bool Populate() override {
        const ReadScope read;
        CPartnershipsDAQuery query;
        AddressPartnershipPeriod(query, *this);
        query.SetRecordType(Record::kRecordType);
        query.ExecuteQuery();

        m_entries->clear();
        for (const Record* record : query.ResultsOf<Record>()) {
            const counted_ptr<Entry> entry = Entry::Create(GetClient(), GetPeriodRecNo(), record->GetPrimaryPartner());
            entry->EnsurePopulated(true);
            m_entries->push_back(entry);
            m_nextSequenceNo = record->GetPrimaryPartner() + 1;
        }
        if (read.Faulted()) m_entries->clear();
        return !read.Faulted();
    }

    /// Stores every entry, or none.
    bool Persist() override { return SaveEach(*m_entries, &Entry::EnsurePersisted); }

protected:
    CNumberedList(const KOMA_INT_REF& client, long periodRecNo) : CPeriodDataKey(client, periodRecNo) {}

    const std::vector<counted_ptr<Entry>>& Entries() const { return *m_entries; }
    long Count() const { return static_cast<long>(m_entries->size()); }
    counted_ptr<Entry> At(long index) const { return HandleAt(*m_entries, index); }

    counted_ptr<Entry> Find(long sequenceNo) const { return FindHandle(*m_entries, sequenceNo, &Entry::GetSequenceNo); }

    void Add(counted_ptr<Entry> entry) {
        if (!entry) return;
        if (Find(entry->GetSequenceNo())) {
            RefuseNumberHeld(entry->GetSequenceNo());
            return;
        }
        m_nextSequenceNo = std::max(m_nextSequenceNo, entry->GetSequenceNo() + 1);
        m_entries->push_back(std::move(entry));
    }

    bool Remove(long sequenceNo) {
        const counted_ptr<Entry> entry = Find(sequenceNo);
        if (!entry || !entry->Delete()) return false;
        std::erase(*m_entries, entry);
        IfUndone([entries = m_entries, entry] { PutBack(*entries, entry); });
        return true;
    }

private:
    using Handles = std::vector<counted_ptr<Entry>>;

    void RefuseNumberHeld(long sequenceNo) const {
        const std::string message = "an entry numbered " + std::to_string(sequenceNo) + " of client " +
                                    std::to_string(GetClient().InternalId()) + " and period " +
                                    std::to_string(GetPeriodRecNo()) +
                                    " is not added: the list holds one with that number already";
        _exgen_error(0, message.c_str(), 0, "NumberedList", __LINE__);
    }

    /// Unless the host has since added another entry with its number.
    static void PutBack(Handles& entries, const counted_ptr<Entry>& entry) {
        const long number = entry->GetSequenceNo();
        if (FindHandle(entries, number, &Entry::GetSequenceNo)) return;
        const auto isLater = [number](const auto& other) { return other->GetSequenceNo() > number; };
        entries.insert(std::ranges::find_if(entries, isLater), entry);
    }

    long m_nextSequenceNo = 1;
    /// Shared only with a running save, which may be undone after the list has gone.
    std::shared_ptr<Handles> m_entries = std::make_shared<Handles>();
};

}  // namespace Dovu::BusinessRules::Taxation
