// A reference to a node that may be removed while it is remembered.
#pragma once

#include <memory>

namespace zentaqo {

/// Reads as null from the moment its node, or an ancestor of it, is removed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& target) : node(&target), alive(target.lifeSign()) {}
    Handle(T* target) : Handle(target ? Handle(*target) : Handle()) {}

    T* get() const { return alive.expired() ? nullptr : node; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    T* node = nullptr;
    std::weak_ptr<const void> alive;
};

}  // namespace zentaqo
