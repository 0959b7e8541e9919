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
        : object_(object) {}  // NOLINT: implicit by design

    // The object while it lives and has not been destroyed by leaving the display list.
    std::shared_ptr<T> lock() const {
        auto strong = object_.lock();
        if (strong && strong->destroyed()) return nullptr;
        return strong;
    }
    explicit operator bool() const { return lock() != nullptr; }
    bool operator==(const Handle& other) const {
        return !object_.owner_before(other.object_) && !other.object_.owner_before(object_);
    }
    void reset() { object_.reset(); }

  private:
    std::weak_ptr<T> object_;
};

}  // namespace rt
