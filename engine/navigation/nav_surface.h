#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/navigation/nav_map.h"
#include "engine/scene/component.h"
#include "engine/scene/live_list.h"

namespace engine {

class NavMesh;
class NavObstacle;

/// Puts a navigation mesh into the world for as long as it is enabled. Its own transform does not matter.
class NavSurface : public Component {
public:
    Ref<NavMesh> Mesh;

    /// The enabled surface on which somebody at this position stands, if any. Of several it is the one that was baked
    /// for the radius nearest to theirs.
    static Ref<NavSurface> Under(Vec3 position, float radius);

    /// The map of a live surface, with every obstacle cut where it is now.
    NavMap& Map();

    static void Describe(Description<NavSurface>& type);

private:
    struct Hole {
        NavCut Shape;
        std::optional<NavMap::CutId> Id;
    };

    void OnEnable() override;
    void OnDisable() override;
    void FollowObstacles();

    std::unique_ptr<NavMap> map_;
    std::map<Ref<NavObstacle>, Hole> holes_;
    LiveList<NavSurface>::Entry entry_;
};

}  // namespace engine
