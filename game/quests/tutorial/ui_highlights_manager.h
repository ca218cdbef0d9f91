#pragma once

#include <vector>

#include "game/core/bases/scene_instance.h"
#include "game/quests/tutorial/object_hight_light_type.h"

namespace game {

namespace Ulq {
class TutorialHighlight;
}

/// Darkens the HUD for the tutorial and lights up the one control that the player is to use.
class UIHighlightsManager : public Component, public SceneInstance<UIHighlightsManager> {
public:
    static constexpr char FadeOutState[] = "FadeOut_Highlight";

    Ref<Object> fadeOutImage;  ///< the darkening, with an animator
    /// In the order of ObjectHightLight_Type.
    std::vector<Ref<Ulq::TutorialHighlight>> tutorialHighlights;

    static bool InstanceExist() { return static_cast<bool>(instance); }

    void ActivateTutorialHighlights(bool active, int index);
    void ActivateTutorialHighlights(bool active, ObjectHightLight_Type type) {
        ActivateTutorialHighlights(active, static_cast<int>(type));
    }
    void DeActivateHighlights();
    /// Takes the darkening away too, as when the tutorial is skipped.
    void ResetStateAllTutorialHighlight();

    static void Describe(Description<UIHighlightsManager>& type);

private:
    void OnCreate() override { Register(); }
    void OnDestroy() override;
};

}  // namespace game
