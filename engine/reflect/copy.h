#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/reflect/description.h"

namespace engine {

/// Copies described values deeply. A record that the source reaches twice is one record in the copy too.
class Copier {
public:
    /// References to `original` will point at `copy`. All others are shared.
    void Redirect(const Tracked& original, Tracked& copy) { redirects_[&original] = &copy; }

    void Copy(const Shape& shape, const void* from, void* to);
    void CopyFields(const TypeInfo& type, const void* from, void* to);

private:
    void CopyPointer(const PointerShape& shape, const void* from, void* to);

    std::map<const Tracked*, Tracked*> redirects_;
    std::map<const void*, std::shared_ptr<void>> records_;
};

template <class T>
T DeepCopy(const T& value) {
    T copy{};
    Copier().Copy(ShapeOf<T>(), &value, &copy);
    return copy;
}

/// Visits the target of every Ref in a record's described fields, at any depth.
void ForEachReference(const TypeInfo& type, const void* record, const std::function<void(Tracked&)>& visit);

}  // namespace engine
