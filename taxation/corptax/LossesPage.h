#pragma once

#include <taxation/core/CorpBusinessObjectBase.h>
#include <taxation/corptax/CTAPPage.h>
#include <taxation/platform/Transaction.h>

#include <initializer_list>

namespace Dovu::BusinessRules::Taxation {

/// The base of the pages of losses. Each is spread over several records of a CTAP, some of which it shares
/// with another kind of loss. `Clear` leaves `IsPopulated` as it is.
class DOVU_API CLossesPage : public CCorpBusinessObjectBase {
public:
    /// Removes nothing.
    bool Delete() override { return false; }

protected:
    using CCorpBusinessObjectBase::CCorpBusinessObjectBase;

    /// Hands the CTAP's `Record` to `load`; false when there is none.
    template <class Record>
    bool ReadRecord(const auto& load, long sequence = 0) const {
        Record record;
        if (!Find(record, sequence)) return false;
        load(record);
        return true;
    }

    /// Writes the CTAP's `Record` with the columns that `store` sets, and keeps its others. Use it in a save.
    template <class Record>
    bool AmendRecord(const auto& store, long sequence = 0) const {
        Record record;
        Find(record, sequence);
        store(record);
        return record.Update();
    }

    /// For a page that reads as empty when one of its records is missing.
    bool ClearUnlessAllOf(std::initializer_list<bool> found) {
        if (AllSucceeded(found)) return true;
        Clear();
        return false;
    }

private:
    bool Find(CCorporationsBaseDAO& record, long sequence) const {
        AddressCTAP(record, *this);
        record.SetSequence(sequence);
        return record.Read();
    }
};

}  // namespace Dovu::BusinessRules::Taxation
