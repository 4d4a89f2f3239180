// Zero-filled allocation with the " out of core for <array>" failure.
#pragma once

#include "model/error.hpp"

#include <new>
#include <stdexcept>
#include <vector>

namespace adapt {

// Sets v to n zeros, failing with " out of core for <name>".
template <class T> void zeroed(std::vector<T>& v, long long n, const char* name) {
    try {
        v.assign(static_cast<std::size_t>(n), T{});
    } catch (const std::bad_alloc&) {
        model::fail(" out of core for %s", name);
    } catch (const std::length_error&) {
        model::fail(" out of core for %s", name);
    }
}

// Gives the memory of an array back once its step is done.
template <class T> void release(std::vector<T>& v) {
    std::vector<T>().swap(v);
}

} // namespace adapt
