#pragma once

#include <string>
#include <string_view>

#include "game/prelude.h"

namespace game {

/// The root object under which the camera's helpers are made on demand.
class CameraInstance {
public:
    static constexpr std::string_view RootName = "GameCamera";

    /// Found by name, or made when the scene has none.
    static Object& GetCameraRoot();

    /// The active T under the root; failing that a new one, on a new child of that name.
    template <class T>
    static T& CreateInstance(std::string name) {
        Object& root = GetCameraRoot();
        const Ref<T> found = root.FindInChildren<T>();
        return found ? *found : root.CreateChild(std::move(name)).Add<T>();
    }
};

}  // namespace game
