#pragma once

#include "game/core/bases/scene_instance.h"
#include "game/world/metro/metro_interfaces.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace game {

class MenuPanelManager;
class Metro;
class MetroManager;
class Player;

/// The panel on which a rider chooses where to go: the game waits meanwhile, and the chosen station's mark pulses.
class MetroPanel : public Component, public SceneInstance<MetroPanel>, public IMetroPanel {
public:
    /// The chosen mark's pulse.
    struct AnimationSetup {
        float Scale = 2;
        Color StartColor;
        Color EndColor;
        float timePerFrame = 2;  ///< seconds of one pulse

        static void Describe(Description<AnimationSetup>& type);
    };

    float MetroMapMarkDefaultScale = 1;  ///< of the marks while the panel is shut
    float MetroMapMarkScale = 1;         ///< while it is open
    Color m_DefaultColor = Color::White();
    Ref<engine::Animator> MetroPaneleAnimator;
    Ref<game::MenuPanelManager> MenuManager;
    AnimationSetup AnimationSettings;
    Ref<engine::Label> currentStateCheckingMapTxt;  ///< the map-point button's caption

    /// Not for a dead player.
    void Open() override;
    void CheckSelected() override;
    /// The map-point button: sets a point near the middle of the map, or hides the one set.
    void OnClickSetAPoint();

    static void Describe(Description<MetroPanel>& type);

private:
    static constexpr float kColourRate = 8;  ///< shares of the way a second
    static constexpr float kScaleRate = 2;
    static constexpr Vec3 kMapPointOffset{0.14f, 0, 14.83f};  ///< metres from the map's middle

    void OnCreate() override { Register(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    Ref<MetroManager> Manager();
    void SetAllMarks(float scale, const Color* color);
    void Pulse();

    Ref<MetroManager> manager;
    Ref<Metro> animatedMetro;
    float timer = 0;             ///< seconds into the pulse
    bool isCheckingMap = false;  ///< a map point is set
    Ref<game::Player> player;
};

}  // namespace game
