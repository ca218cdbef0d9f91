#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/asset.h"
#include "engine/scene/layers.h"

namespace engine {

/// Gravity and the layer matrix. The simulation reads them from `kPath` when it starts; without them all layers meet.
class PhysicsSettings : public Asset {
public:
    static constexpr std::string_view kPath = "Settings/Physics";

    /// Keeps one layer from meeting others, in contacts, triggers and wheels. It holds in both directions.
    struct Separation {
        int Layer = 0;
        LayerMask From;

        static void Describe(Description<Separation>& type);
    };

    Vec3 Gravity{0, -9.81f, 0};
    std::vector<Separation> Separations;

    void Separate(int layer, LayerMask from) { Separations.push_back({layer, from}); }
    bool Meet(int first, int second) const;

    static void Describe(Description<PhysicsSettings>& type);
};

}  // namespace engine
