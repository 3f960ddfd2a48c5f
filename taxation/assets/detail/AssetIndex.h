#pragma once

#include <taxation/assets/AssetCollection.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace Dovu::BusinessRules::Taxation {

/// Finds a register's assets by group and number without a walk for each. Hosts renumber assets
/// without the register knowing, so an index must not outlive the call that builds it.
class AssetIndex {
public:
    AssetIndex() = default;

    explicit AssetIndex(const CAssetCollection& assets) {
        m_entries.reserve(static_cast<std::size_t>(assets.GetNumberOfAssets()));
        for (const auto& asset : assets) m_entries.push_back({KeyOf(*asset), asset.get()});
        if (!std::ranges::is_sorted(m_entries, {}, &Entry::key)) std::ranges::stable_sort(m_entries, {}, &Entry::key);
    }

    /// The first such asset in the register's order; null when there is none.
    const CAsset* Find(const AssetKey& key) const {
        const auto entry = std::ranges::lower_bound(m_entries, key, {}, &Entry::key);
        return entry != m_entries.end() && entry->key == key ? entry->asset : nullptr;
    }

private:
    struct Entry {
        AssetKey key;
        const CAsset* asset;
    };

    std::vector<Entry> m_entries;
};

}  // namespace Dovu::BusinessRules::Taxation
