#pragma once

#include <vector>

#include "game/prelude.h"

namespace game {

/// Shows a few coloured spheres for some frames each, to mark the camera's points while debugging.
class DebugDraw : public Component {
public:
    static constexpr size_t kMostSpheres = 20;

    /// Made under the camera root on first use.
    static Ref<DebugDraw> Instance();

    /// With all spheres in use, it takes the one that has the least time left.
    static void Sphere(Vec3 position, float scale, Color color, int frames);
    /// Shows or hides them all.
    static void SetShown(bool shown);

    size_t SphereCount() const { return spheres_.size(); }

private:
    struct DbgObject {
        Vec3 Position;
        float Diameter;
        game::Color Color;
        int FramesLeft;
    };

    void OnFrame() override;

    std::vector<DbgObject> spheres_;
};

}  // namespace game
