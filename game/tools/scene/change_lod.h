#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class LodGroup;
}  // namespace engine

namespace game {

/// Gathers the level-of-detail groups of the people's templates, for a designer to tune them together.
class ChangeLOD : public Component {
public:
    static constexpr std::string_view kPeopleFolder = "Prefab/HumanNPC";

    std::vector<Ref<Object>> listNPC;
    std::vector<Ref<engine::LodGroup>> lodGroups;
    engine::Vec4 ratingLod;  ///< never read

    /// The templates become those of the people's folder.
    void LoadPrefab();
    /// Adds the groups on the grandchildren of each template, and on no other of its objects.
    void LoadLOD();
    /// Does nothing.
    void ChangeRateLOD() {}

    static void Describe(Description<ChangeLOD>& type);
};

}  // namespace game
