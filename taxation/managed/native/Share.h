#pragma once

#include <taxation/core/BusinessObjectBase.h>

#include <stdexcept>
#include <utility>

namespace Dovu::BusinessRules::Taxation::ManagedWrapper {

/// What an opaque handle points to: one share of a business object of any class. The null pointer
/// stands for an empty handle.
class Share {
public:
    virtual ~Share() = default;

    virtual Share* Copy() const = 0;
    virtual CBusinessObjectBase* Get() const = 0;
};

template <class T>
class ShareOf final : public Share {
public:
    explicit ShareOf(counted_ptr<T> object) : m_object(std::move(object)) {}

    Share* Copy() const override { return new ShareOf(m_object); }
    CBusinessObjectBase* Get() const override { return m_object.get(); }
    const counted_ptr<T>& CountedPtr() const { return m_object; }

private:
    counted_ptr<T> m_object;
};

inline const Share& Held(const Share* share) {
    if (!share) throw std::invalid_argument("The handle has no native object.");
    return *share;
}

/// The shared object, as its own class or a base. Throws for an empty handle or one of another class.
template <class T>
T& Object(const Share* share) {
    return dynamic_cast<T&>(*Held(share).Get());
}

/// The shared object, to be changed. Throws also for one that a later save detached from the broker's collection:
/// the change would reach no save, and must not pass for saved.
template <class T>
T& Changed(const Share* share) {
    T& object = Object<T>(share);
    if (object.IsDetached()) {
        throw std::logic_error(
            "The object was replaced in the broker's collection by a later save, so a change to it would never be "
            "saved; take it from the collection again.");
    }
    return object;
}

}  // namespace Dovu::BusinessRules::Taxation::ManagedWrapper
