#include <taxation/core/detail/BrokerCache.h>
#include <taxation/platform/detail/Store.h>

namespace Dovu::BusinessRules::Taxation {

// An object read from one practice's data must never be saved into another's.
BrokerCache::BrokerCache() {
    Detail::Store::Instance().OnDirectoryChange([this] { m_caches = {}; });
}

BrokerCache& BrokerCache::GetInstance() {
    static BrokerCache instance;
    return instance;
}

void BrokerCache::Refresh(std::size_t cacheNumber, const Subject& subject) {
    if (m_caches[cacheNumber]) m_caches[cacheNumber]->Refresh(subject);
}

void BrokerCache::Empty(std::size_t cacheNumber) {
    m_caches[cacheNumber].reset();
}

}  // namespace Dovu::BusinessRules::Taxation
