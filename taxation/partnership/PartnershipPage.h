#pragma once

#include <taxation/core/DataKeys.h>
#include <taxation/core/StoredPage.h>
#include <taxation/platform/records/Partnerships.h>

namespace Dovu::BusinessRules::Taxation {

/// Points a partnership record, or a query for such records, at a period of account.
void AddressPartnershipPeriod(auto& recordOrQuery, const CPeriodDataKey& period) {
    recordOrQuery.SetBusinessNumber(period.GetClient().InternalId());
    recordOrQuery.SetPeriod(period.GetPeriodRecNo());
}

/// A page of the partnership return that is one stored record of one period of account. Amounts are in
/// pounds; they and the texts are kept exactly as they are set.
template <class Page, class Record>
class CPartnershipPage : public CStoredPage<Page, Record>, protected CPeriodDataKey {
public:
    static counted_ptr<Page> Create(const KOMA_INT_REF& client, long periodRecNo) {
        return counted_ptr(new Page(client, periodRecNo));
    }

    using CPeriodDataKey::GetClient;
    using CPeriodDataKey::GetPeriodRecNo;

protected:
    CPartnershipPage(const KOMA_INT_REF& client, long periodRecNo) : CPeriodDataKey(client, periodRecNo) {}

    void Address(Record& record) const override { AddressPartnershipPeriod(record, *this); }
};

/// A page that is one record of an entry in a numbered list.
template <class Page, class Record>
class CNumberedPage : public CPartnershipPage<Page, Record> {
public:
    /// A new entry. It reads nothing of what is stored under its number, and counts as read, so it holds only what
    /// the host enters; where another writer has stored that number by the time it is saved, the save is refused.
    /// Its list reads the entries that are stored.
    static counted_ptr<Page> Create(const KOMA_INT_REF& client, long periodRecNo, long sequenceNo) {
        const counted_ptr page(new Page(client, periodRecNo, sequenceNo));
        page->SetPopulated(true);
        return page;
    }

    using CStoredPage<Page, Record>::Clone;
    using CStoredPage<Page, Record>::Copy;

    long GetSequenceNo() const { return m_sequenceNo; }

    /// Removes the stored record of the entry that was read, and nothing where it was never stored or another entry
    /// has since taken its number; the page keeps its values.
    bool Delete() {
        return this->EnsureRemoved([this] {
            Record record;
            Address(record);
            return record.DeleteLine([&] { return LineName(record); });
        });
    }

protected:
    CNumberedPage(const KOMA_INT_REF& client, long periodRecNo, long sequenceNo)
        : CPartnershipPage<Page, Record>(client, periodRecNo), m_sequenceNo(sequenceNo) {}

    void Address(Record& record) const override {
        AddressPartnershipPeriod(record, *this);
        record.SetPrimaryPartner(m_sequenceNo);
    }

    /// A new entry never replaces one that another writer gave the same number.
    bool Write(Record& record) override {
        return record.UpdateLine([&] { return LineName(record); });
    }

private:
    std::string LineName(const Record& record) const {
        return "entry " + std::to_string(m_sequenceNo) + " of " + std::string(record.Class().className) +
               " of period " + std::to_string(this->GetPeriodRecNo()) + " of client " + ClientText(this->GetClient());
    }

    long m_sequenceNo;
};

}  // namespace Dovu::BusinessRules::Taxation
