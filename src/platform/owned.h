// Ownership of what a C library hands out.
#pragma once

#include <memory>

namespace zentaqo {

template <auto release>
struct Releaser {
    void operator()(auto* object) const {
        if constexpr (requires { release(object); }) {
            release(object);
        } else {
            release(&object);  // FFmpeg takes the pointer's address
        }
    }
};

/// A `T` that is given back through the function `release`.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

}  // namespace zentaqo
