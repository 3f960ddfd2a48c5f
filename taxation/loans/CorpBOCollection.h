#pragma once

#include <taxation/platform/CountedPtr.h>
#include <taxation/platform/Transaction.h>

#include <algorithm>
#include <memory>
#include <set>
#include <utility>

namespace Dovu::BusinessRules::Taxation {

/// The numbered lines of a `Collection`. A line that is removed is remembered until a save has deleted
/// its record. A copy shares no line with its source. A lookup that finds nothing gives an empty handle.
template <class Collection, class Handle, class Container>
class CCorpBOCollection {
public:
    CCorpBOCollection() = default;
    CCorpBOCollection(const CCorpBOCollection& other) { *this = other; }
    CCorpBOCollection& operator=(const CCorpBOCollection& other) {
        if (this == &other) return *this;
        CopyFrom(m_items, other.m_items);
        CopyFrom(*m_removed, *other.m_removed);
        return *this;
    }

    unsigned GetNumberOfItems() const { return static_cast<unsigned>(m_items.size()); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }

    Handle GetItem(unsigned index) const { return HandleAt(m_items, index); }

    /// The last of them, should several lines have the number.
    Handle GetItemBySequence(long sequenceNumber) const {
        const auto found = std::ranges::find(m_items.rbegin(), m_items.rend(), sequenceNumber, SequenceOf);
        return found == m_items.rend() ? Handle() : *found;
    }

    /// Does not check that the line's number is free. An empty handle is not added.
    void Add(Handle item) {
        if (item) m_items.push_back(std::move(item));
    }

    /// Removes the first line with this number, if there is one.
    void Remove(long sequenceNumber) {
        const auto found = std::ranges::find(m_items, sequenceNumber, SequenceOf);
        if (found == m_items.end()) return;
        m_removed->push_back(*found);
        m_items.erase(found);
    }

    /// Also forgets the removed lines, without deleting them.
    void Clear() {
        m_items.clear();
        m_removed->clear();
    }

    /// The lowest number from 1 that no line holds, current or removed.
    long GetNewSequenceNo() const {
        std::set<long> taken;
        for (const Handle& item : m_items) taken.insert(SequenceOf(item));
        for (const Handle& item : *m_removed) taken.insert(SequenceOf(item));
        long number = 1;
        while (taken.contains(number)) ++number;
        return number;
    }

    /// One save that deletes the removed lines and writes the others, as far as the first that fails.
    bool PersistItems() {
        return Save([this] {
            const bool deleted = SaveEach(*m_removed, [](const Handle& item) { return item->Delete(); });
            const bool written =
                std::ranges::all_of(m_items, [](const Handle& item) { return item->EnsurePersisted(); });
            if (deleted && written) ForgetRemovedOnCommit();
            return deleted && written;
        });
    }

protected:
    static void CopyFrom(Container& target, const Container& source) {
        target.clear();
        for (const Handle& item : source) target.emplace_back(new auto(*item));
    }

    /// The first line for which `property` gives this value.
    Handle FindFirst(const auto& value, const auto& property) const { return FindHandle(m_items, value, property); }

private:
    static long SequenceOf(const Handle& item) { return item->GetSequenceNumber(); }

    // An enclosing save may yet be undone, and the retry must then delete these lines again.
    void ForgetRemovedOnCommit() {
        AfterCommit([removed = m_removed, deleted = *m_removed] {
            for (const Handle& item : deleted) std::erase(*removed, item);
        });
    }

    Container m_items;
    /// Shared only with a pending commit, which may come after the collection has gone.
    std::shared_ptr<Container> m_removed = std::make_shared<Container>();
};

}  // namespace Dovu::BusinessRules::Taxation
