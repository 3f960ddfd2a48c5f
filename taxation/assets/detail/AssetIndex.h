#pragma once

#include <taxation/assets/AssetCollection.h>

#include <cstddef>
#include <unordered_map>

namespace Dovu::BusinessRules::Taxation {

/// Finds a register's assets by group and number without a walk for each. Hosts renumber assets
/// without the register knowing, so an index must not outlive the call that builds it.
class AssetIndex {
public:
    AssetIndex() = default;

    explicit AssetIndex(const CAssetCollection& assets) {
        m_assets.reserve(static_cast<std::size_t>(assets.GetNumberOfAssets()));
        for (const auto& asset : assets) m_assets.try_emplace(KeyOf(*asset), asset.get());
    }

    /// The first such asset in the register's order; null when there is none.
    const CAsset* Find(const AssetKey& key) const {
        const auto found = m_assets.find(key);
        return found == m_assets.end() ? nullptr : found->second;
    }

private:
    struct Hash {
        std::size_t operator()(const AssetKey& key) const noexcept {
            constexpr std::size_t kGroupSpacing = 1'000'003;
            return static_cast<std::size_t>(key.first) * kGroupSpacing + static_cast<std::size_t>(key.second);
        }
    };

    std::unordered_map<AssetKey, const CAsset*, Hash> m_assets;
};

}  // namespace Dovu::BusinessRules::Taxation
