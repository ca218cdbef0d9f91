#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

/// The base of an asset that is a list filled by designers.
template <class T>
class BaseListScriptable : public Asset {
public:
    std::vector<T> m_Details;

    /// Throws outside the list.
    T& operator[](int index) { return engine::At(m_Details, index); }
    const T& operator[](int index) const { return engine::At(m_Details, index); }
    int Count() const { return engine::Count(m_Details); }
    void Add(T item) { m_Details.push_back(std::move(item)); }
    void Clear() { m_Details.clear(); }

    auto begin() const { return m_Details.begin(); }
    auto end() const { return m_Details.end(); }

    static void Describe(Description<BaseListScriptable>& type) {
        type.Field("m_Details", &BaseListScriptable::m_Details);
    }
};

}  // namespace game
