#pragma once

#include <taxation/platform/Export.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>

namespace Dovu::Platform {

/// A shared-ownership handle: a heap block of {object, count}, and the object's address beside it, so
/// that reaching the object is one load rather than two. A walk over a collection's handles would
/// otherwise wait on each block before it could ask for the object.
///
/// The count is atomic because .NET gives shares back on its finalizer thread. For the same reason
/// no destructor of a shared object may touch the broker or the store.
template <class T>
class counted_ptr {
public:
    counted_ptr() noexcept = default;

    /// Takes ownership of `object`; a null pointer gives an empty handle.
    explicit counted_ptr(T* object) {
        std::unique_ptr<T> owner(object);
        if (!owner) return;
        m_block = new Block{std::move(owner)};
        m_object = object;
    }

    counted_ptr(const counted_ptr& other) noexcept : m_block(other.m_block), m_object(other.m_object) {
        if (m_block) m_block->count.fetch_add(1, std::memory_order_relaxed);
    }

    counted_ptr(counted_ptr&& other) noexcept
        : m_block(std::exchange(other.m_block, nullptr)), m_object(std::exchange(other.m_object, nullptr)) {}

    counted_ptr& operator=(counted_ptr other) noexcept {
        std::swap(m_block, other.m_block);
        std::swap(m_object, other.m_object);
        return *this;
    }

    ~counted_ptr() { release(); }

    /// Gives this share back and leaves the handle empty. The last share deletes the object.
    void release() noexcept {
        m_object = nullptr;
        Block* block = std::exchange(m_block, nullptr);
        if (block && block->count.fetch_sub(1, std::memory_order_acq_rel) == 1) delete block;
    }

    T* get() const noexcept { return m_object; }
    T* operator->() const noexcept { return get(); }
    T& operator*() const noexcept { return *get(); }
    explicit operator bool() const noexcept { return m_block != nullptr; }

    /// True when both handles share one object, or both are empty.
    friend bool operator==(const counted_ptr&, const counted_ptr&) = default;

private:
    struct Block {
        std::unique_ptr<T> object;
        std::atomic<std::int32_t> count{1};
    };

    Block* m_block = nullptr;
    T* m_object = nullptr;  // the block's object, or null with it
};

/// The handle at `index` of a vector of handles; an empty handle when the index is out of range.
template <class Handles, class Index>
typename Handles::value_type HandleAt(const Handles& handles, Index index) {
    if (std::cmp_less(index, 0) || std::cmp_greater_equal(index, handles.size())) return {};
    return handles[static_cast<std::size_t>(index)];
}

/// The first of the handles for which `property` gives this value; an empty handle when there is none.
template <class Handles>
typename Handles::value_type FindHandle(const Handles& handles, const auto& value, const auto& property) {
    return HandleAt(handles, std::ranges::find(handles, value, property) - handles.begin());
}

}  // namespace Dovu::Platform
