#pragma once

#include "game/prelude.h"

namespace game {

/// Marks the rectangle of the world that the map covers, which developers can outline.
class WorldSpaceForMiniMap : public Component {
public:
    engine::Color GizmoColor{1, 1, 1, 0.75f};

    /// Outlines the rectangle for the next frame, 2 metres high.
    void DrawGizmo();

    static void Describe(Description<WorldSpaceForMiniMap>& type);
};

}  // namespace game
