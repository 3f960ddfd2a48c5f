#pragma once

#include <taxation/platform/CountedPtr.h>
#include <taxation/platform/Transaction.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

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
        m_free->reset();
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
        if (!item) return;
        if (*m_free) m_free->value().Take(SequenceOf(item));
        m_items.push_back(std::move(item));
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
        m_free->reset();
    }

    /// The lowest number from 1 that no line holds, current or removed. A line counts with the number that it had
    /// when it joined the collection.
    long GetNewSequenceNo() const {
        if (!*m_free) *m_free = FreeNumbers(m_items, *m_removed);
        return m_free->value().Lowest();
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

    /// The numbers that the lines hold, found once and kept as lines join, so that adding a line costs the same
    /// however many there are.
    class FreeNumbers {
    public:
        FreeNumbers(const Container& items, const Container& removed) {
            std::vector<long> taken;
            taken.reserve(items.size() + removed.size());
            for (const Container* lines : {&items, &removed}) {
                for (const Handle& item : *lines) taken.push_back(SequenceOf(item));
            }
            std::ranges::sort(taken);
            for (const long number : taken) Take(number);
        }

        long Lowest() const { return m_lowest; }

        void Take(long number) {
            if (number != m_lowest) {
                if (number > m_lowest) m_above.insert(number);
                return;
            }
            for (++m_lowest; !m_above.empty() && *m_above.begin() == m_lowest; ++m_lowest) {
                m_above.erase(m_above.begin());
            }
        }

    private:
        long m_lowest = 1;
        std::set<long> m_above;  ///< the numbers held above the lowest free one
    };

    // An enclosing save may yet be undone, and the retry must then delete these lines again. Their numbers are
    // free once they are deleted.
    void ForgetRemovedOnCommit() {
        AfterCommit([removed = m_removed, deleted = *m_removed, free = m_free] {
            for (const Handle& item : deleted) std::erase(*removed, item);
            free->reset();
        });
    }

    Container m_items;
    /// Shared only with a pending commit, which may come after the collection has gone.
    std::shared_ptr<Container> m_removed = std::make_shared<Container>();
    /// Empty until a number is asked for, and whenever a line's number may have become free. Shared as the
    /// removed lines are.
    std::shared_ptr<std::optional<FreeNumbers>> m_free = std::make_shared<std::optional<FreeNumbers>>();
};

}  // namespace Dovu::BusinessRules::Taxation
