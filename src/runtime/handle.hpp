// Weak handle to a display object: empty once the object has been destroyed.
#pragma once

#include <memory>
#include <type_traits>

namespace rt {

template <class T>
class Handle {
  public:
    Handle() = default;
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const std::shared_ptr<U>& object)
        : object_(object), raw_(object.get()) {}  // NOLINT: implicit by design

    // The object while it lives and has not been destroyed by leaving the display list.
    std::shared_ptr<T> lock() const {
        auto strong = object_.lock();
        if (strong && strong->destroyed()) return nullptr;
        return strong;
    }
    // The same without taking a reference: for a look within one call, while nothing can free
    // the object.
    T* get() const { return object_.expired() || raw_->destroyed() ? nullptr : raw_; }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& other) const {
        return !object_.owner_before(other.object_) && !other.object_.owner_before(object_);
    }
    void reset() {
        object_.reset();
        raw_ = nullptr;
    }

  private:
    std::weak_ptr<T> object_;
    T* raw_ = nullptr;
};

}  // namespace rt
