#pragma once

#include <taxation/assets/AssetCollection.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Dovu::BusinessRules::Taxation {

/// Finds a register's assets by group and number without a walk for each. Hosts renumber assets
/// without the register knowing, so an index must not outlive the call that builds it.
///
/// The totals ask for the assets of records that are in order of group and number, and a register is
/// read in that order too. So the index is the register's keys in one array, in key order, and each
/// search goes on from where the one before it ended: a total reads both in order, as the memory lies,
/// and allocates once rather than once for each asset.
class AssetIndex {
public:
    AssetIndex() = default;

    explicit AssetIndex(const CAssetCollection& assets) {
        m_entries.reserve(static_cast<std::size_t>(assets.GetNumberOfAssets()));
        for (const auto& asset : assets) m_entries.push_back({KeyOf(*asset), asset.get()});
        // Stable, so that of several assets with one key the first in the register's order is found.
        if (!std::ranges::is_sorted(m_entries, {}, &Entry::key)) std::ranges::stable_sort(m_entries, {}, &Entry::key);
    }

    /// The first such asset in the register's order; null when there is none.
    const CAsset* Find(const AssetKey& key) const {
        const std::size_t count = m_entries.size();
        std::size_t low = 0, high = m_next;
        // Every entry before the last search's place comes before this key: gallop forward from there.
        if (high == 0 || m_entries[high - 1].key < key) {
            low = high;
            for (std::size_t step = 1; high < count && m_entries[high].key < key; step *= 2) {
                low = high + 1;
                high = low + step;
            }
            high = std::min(high, count);
        }
        const auto first = m_entries.begin();
        const auto found = std::ranges::lower_bound(first + static_cast<std::ptrdiff_t>(low),
                                                    first + static_cast<std::ptrdiff_t>(high), key, {}, &Entry::key);
        m_next = static_cast<std::size_t>(found - first);
        return m_next < count && m_entries[m_next].key == key ? m_entries[m_next].asset : nullptr;
    }

private:
    struct Entry {
        AssetKey key;
        const CAsset* asset;
    };

    std::vector<Entry> m_entries;    // in order of key
    mutable std::size_t m_next = 0;  // where the last search ended
};

}  // namespace Dovu::BusinessRules::Taxation
