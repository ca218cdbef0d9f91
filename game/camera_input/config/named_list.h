#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/error.h"

namespace game::camera {

/// A few values by name, in the order in which they were added.
template <class T>
class NamedList {
public:
    using Entry = std::pair<std::string, T>;

    NamedList() = default;
    NamedList(std::initializer_list<Entry> entries) : entries_(entries) {}

    const T* Find(std::string_view name) const {
        const auto found = std::ranges::find(entries_, name, &Entry::first);
        return found == entries_.end() ? nullptr : &found->second;
    }
    T* Find(std::string_view name) { return const_cast<T*>(std::as_const(*this).Find(name)); }

    const T& At(std::string_view name) const {
        const T* found = Find(name);
        if (!found) throw engine::Error("the camera configuration has no \"{}\"", name);
        return *found;
    }

    /// Adds the name at the end when it is new.
    T& operator[](std::string_view name) {
        T* found = Find(name);
        return found ? *found : entries_.emplace_back(name, T()).second;
    }

    /// A copy in which some values are replaced or added.
    [[nodiscard]] NamedList With(const NamedList& changes) const {
        NamedList changed = *this;
        for (const auto& [name, value] : changes) changed[name] = value;
        return changed;
    }

    void Remove(std::string_view name) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.first == name; });
    }

    size_t size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

    bool operator==(const NamedList&) const = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace game::camera
