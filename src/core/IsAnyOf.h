#pragma once

#include <algorithm>
#include <initializer_list>

namespace core {

/// For the per-song exceptions: `IsAnyOf(id, {1169, 1170})`.
template <class T>
bool IsAnyOf(T value, std::initializer_list<T> values) {
    return std::ranges::find(values, value) != values.end();
}

}  // namespace core
