#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/core/Fields.h>
#include <taxation/platform/Transaction.h>

namespace Dovu::BusinessRules::Taxation {

/// A page that is one stored `Record`. `Page` derives from this and lists its values as `Fields`.
///
/// A page that has never been stored reads as cleared and stays unpopulated, so the next
/// `EnsurePopulated`, as by a broker getter, clears and reads it again.
template <class Page, class Record>
class CStoredPage : public CBusinessObjectBase {
public:
    /// Leaves `IsPopulated` as it is.
    void Clear() override { FieldAccess::Clear(Self()); }

    bool Populate() override {
        Record record;
        Address(record);
        if (!record.Read()) return false;
        Load(record);
        return true;
    }

    /// Writes what changed since the page was read or saved, unless a page that a derived column depends
    /// on cannot be read.
    bool Persist() override {
        return Save([this] {
            Record record;
            Address(record);
            Store(record);
            return Write(record);
        });
    }

protected:
    /// Sets the record's key.
    virtual void Address(Record& record) const = 0;

    /// A page with a column that is derived or converted adds it to these.
    virtual void Load(const Record& record) { FieldAccess::Load(Self(), record); }
    virtual void Store(Record& record) const { FieldAccess::Store(Self(), record); }

    /// A page that is a line that the library numbers writes it as such.
    virtual bool Write(Record& record) { return record.Update(); }

    /// For a page whose `Clear` has the next `EnsurePopulated` read it again.
    void ClearAndMarkUnread() {
        FieldAccess::Clear(Self());
        SetPopulated(false);
    }

    // A page that offers these two makes them public.

    /// An independent page with the same key and values, which does not count as populated.
    counted_ptr<Page> Clone() const {
        const counted_ptr clone(new Page(Self()));
        clone->SetPopulated(false);
        return clone;
    }

    /// Takes the other page's values and keeps this page's key.
    void Copy(const counted_ptr<Page>& other) {
        if (other) FieldAccess::Copy(Self(), *other);
    }

    Page& Self() { return static_cast<Page&>(*this); }
    const Page& Self() const { return static_cast<const Page&>(*this); }
};

}  // namespace Dovu::BusinessRules::Taxation
