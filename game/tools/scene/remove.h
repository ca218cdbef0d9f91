#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

/// Strips its object of every component but itself and the layout rectangle, and then goes itself.
class Remove : public Component {
public:
    std::vector<Ref<Component>> rotations;

    /// Lists every component of the hierarchy.
    void SetPositions();
    void RemoveComponet();

    static void Describe(Description<Remove>& type);
};

/// Destroys every object of its hierarchy with a name.
class DeleteObject : public Component {
public:
    std::string ID;

    void deleteObject();

    static void Describe(Description<DeleteObject>& type);
};

}  // namespace game
