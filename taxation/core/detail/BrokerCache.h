#pragma once

#include <taxation/core/BusinessObjectBase.h>
#include <taxation/core/detail/BrokerAlias.h>
#include <taxation/core/detail/Caches.h>

#include <array>
#include <concepts>
#include <map>
#include <memory>
#include <type_traits>

// What each area builds its broker getters from.

namespace Dovu::BusinessRules::Taxation {

/// The process's cached objects. A cache comes into being at its first use.
class BrokerCache {
public:
    /// The client, text and number of an event.
    using Subject = CClientTextNumberCacheKey;

    static BrokerCache& GetInstance();

    template <class Key, class Object>
    std::map<Key, counted_ptr<Object>>& Entries(CacheId<Key, Object> id) {
        std::unique_ptr<AnyCache>& cache = m_caches[id.number];
        if (!cache) cache = std::make_unique<Cache<Key, Object>>();
        return static_cast<Cache<Key, Object>&>(*cache).entries;
    }

    /// Clears and reads again the subject's entry, if there is one.
    void Refresh(std::size_t cacheNumber, const Subject& subject);

    /// Drops every entry, for all clients.
    void Empty(std::size_t cacheNumber);

private:
    struct AnyCache {
        virtual ~AnyCache() = default;
        virtual void Refresh(const Subject& subject) = 0;
    };

    template <class Key, class Object>
    struct Cache final : AnyCache {
        void Refresh([[maybe_unused]] const Subject& subject) override {
            if constexpr (!std::derived_from<Object, CBusinessObjectBase>) {
                return;  // Such objects are only ever dropped.
            } else if constexpr (std::same_as<Key, Subject>) {
                RefreshEntry(subject);
            } else if constexpr (std::same_as<Key, KOMA_INT_REF>) {
                RefreshEntry(std::get<KOMA_INT_REF>(subject));
            }
        }

        void RefreshEntry(const Key& key) {
            const auto entry = entries.find(key);
            if (entry == entries.end()) return;
            const counted_ptr<Object> object = entry->second;
            object->EnsurePopulated(true);
        }

        std::map<Key, counted_ptr<Object>> entries;
    };

    BrokerCache();

    std::array<std::unique_ptr<AnyCache>, kHighestCacheNumber + 1> m_caches;
};

/// What `EVENT_ASSETS_CHANGED` does but read the client's register again, which learns of the library's own saves
/// of its assets by itself.
void AnnounceAssetsStored(const KOMA_INT_REF& client);

/// The cache's object for the key; an empty handle when there is none.
template <class Key, class Object>
counted_ptr<Object> FindCached(CacheId<Key, Object> cache, const std::type_identity_t<Key>& key) {
    const auto& entries = BrokerCache::GetInstance().Entries(cache);
    const auto entry = entries.find(key);
    return entry == entries.end() ? counted_ptr<Object>() : entry->second;
}

/// Makes `object` the cache's object for the key, in place of any other.
template <class Key, class Object>
counted_ptr<Object> PutCached(CacheId<Key, Object> cache, const std::type_identity_t<Key>& key,
                              counted_ptr<Object> object) {
    BrokerCache::GetInstance().Entries(cache).insert_or_assign(key, object);
    return object;
}

/// The cache's object for the key. On a miss `make` creates it, as a handle or as a pointer to own.
template <class Key, class Object, std::invocable Make>
counted_ptr<Object> Cached(CacheId<Key, Object> cache, const std::type_identity_t<Key>& key, const Make& make) {
    if (counted_ptr<Object> found = FindCached(cache, key)) return found;
    return PutCached(cache, key, counted_ptr<Object>(make()));
}

/// The same for the usual case, where the parts of the key are the arguments of `Object::Create`.
template <class Key, class Object, class... Parts>
counted_ptr<Object> CachedBy(CacheId<Key, Object> cache, const Parts&... parts) {
    return Cached(cache, Key(parts...), [&] { return Object::Create(parts...); });
}

}  // namespace Dovu::BusinessRules::Taxation
