// Ownership of what a C library hands out.
#pragma once

#include <memory>
#include <type_traits>

namespace zentaqo {

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        if constexpr (std::is_invocable_v<decltype(release), T**> &&
                      !std::is_invocable_v<decltype(release), T*>) {
            release(&object);  // FFmpeg takes the pointer's address
        } else {
            release(object);
        }
    }
};

/// A `T` that is given back through the function `release`.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace zentaqo
