#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/error.h"

namespace game::camera {

/// A few values by name, each once, in the order in which they were added.
template <class T>
class NamedList {
public:
    using Entry = std::pair<std::string, T>;

    NamedList() = default;
    NamedList(std::initializer_list<Entry> entries) : entries_(entries) {
        for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
            if (std::ranges::find(entries_.begin(), entry, entry->first, &Entry::first) != entry) {
                throw engine::Error("the camera configuration names \"{}\" twice", entry->first);
            }
        }
    }

    const T* Find(std::string_view name) const {
        const auto found = std::ranges::find(entries_, name, &Entry::first);
        return found == entries_.end() ? nullptr : &found->second;
    }
    T* Find(std::string_view name) { return const_cast<T*>(std::as_const(*this).Find(name)); }

    /// Like Find, but looks at `place` first: lists copied from one list keep each name in its place.
    const T* FindNear(size_t place, std::string_view name) const {
        if (place < entries_.size() && entries_[place].first == name) return &entries_[place].second;
        return Find(name);
    }

    const T& At(std::string_view name) const { return Found(Find(name), name); }
    const T& AtNear(size_t place, std::string_view name) const { return Found(FindNear(place, name), name); }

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
    static const T& Found(const T* found, std::string_view name) {
        if (!found) throw engine::Error("the camera configuration has no \"{}\"", name);
        return *found;
    }

    std::vector<Entry> entries_;
};

}  // namespace game::camera
