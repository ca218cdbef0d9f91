#pragma once

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/base/error.h"

namespace engine {

template <class List, class Index>
bool IsValidIndex(const List& list, Index index) {
    return std::cmp_greater_equal(index, 0) && std::cmp_less(index, std::size(list));
}

/// Indexes with any integer type, and throws when the index is outside the list.
template <class List, class Index>
decltype(auto) At(List&& list, Index index) {
    if (!IsValidIndex(list, index)) throw Error("index {} is outside a list of {}", index, std::size(list));
    return list[static_cast<size_t>(index)];
}

template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// Appends the value unless the list has it, and tells whether it did.
template <class List>
bool AddUnique(List& list, const typename List::value_type& value) {
    if (Contains(list, value)) return false;
    list.push_back(value);
    return true;
}

}  // namespace engine
