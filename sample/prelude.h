// What every part of the sample starts from. The sample exists to put engine and game types together, so it uses
// both namespaces freely.
#pragma once

#include <string>

#include "engine/content/resources.h"
#include "game/prelude.h"

namespace sample {

using namespace engine;
using namespace game;

/// The asset of that path. The first call makes it, and `fill(T&)` sets it up.
template <class T, class Fill>
T& SharedAsset(const std::string& path, Fill fill) {
    if (const Ref<T> known = Resources::Known(path).As<T>()) return *known;
    T& asset = Asset::Create<T>();
    Resources::Publish(path, asset);
    fill(asset);
    return asset;
}

/// The template of that path, named after its last part. The first call makes it, and `fill(Object&)` sets it up.
template <class Fill>
Object& SharedTemplate(const std::string& path, Fill fill) {
    if (const Ref<Object> known = Resources::Known(path).As<Object>()) return *known;
    Object& root = Object::Create(path.substr(path.rfind('/') + 1));
    Resources::Publish(path, root);
    fill(root);
    return root;
}

/// Puts a copy of a template under a parent, keeping the template's name.
Object& Place(const Object& original, Object& parent, Vec3 localPosition = {}, float yawDegrees = 0);

/// The bytes of a hand-written file in sample/resources. Throws when there is none.
std::string HandWritten(const std::string& name);

}  // namespace sample
