#pragma once

#include "game/prelude.h"

namespace engine {
class ScrollView;
class Widget;
}  // namespace engine

namespace game {

/// A row of panels that slides to rest on the panel nearest its middle, which grows while the others shrink.
/// It sits on the scroll view's content; its owner hands it the panels and calls Init.
class SnapScrolling : public Component {
public:
    static constexpr float kSnapSpeedLimit = 400;  ///< units a second, below which the row snaps

    int panCount = 0;
    int panOffset = 0;  ///< the gap between panels
    float snapSpeed = 0;
    float scaleOffset = 0;
    float scaleSpeed = 0;
    Ref<engine::Widget> panPrefab;  ///< its width is every panel's
    Ref<engine::ScrollView> scrollRect;

    virtual void Init();
    virtual void DeInit() { isInited = false; }
    /// Wired to the scroll view's drags: whether the player drags it.
    void Scrolling(bool scroll);
    void SetPanCount(int count) { panCount = count; }
    void SetInstPans(std::vector<Ref<Object>> pans) { instPans = std::move(pans); }
    const std::vector<Ref<Object>>& GetInstPans() const { return instPans; }
    int GetSelectedPanId() const { return selectedPanId; }

    static void Describe(Description<SnapScrolling>& type);

private:
    void OnFrame() override;
    /// Toward the target by a smooth step of the physics step's length.
    static float Approach(float from, float to, float speed);
    void ScalePanels(float x);
    void SetInertia(bool on) const;

    std::vector<Ref<Object>> instPans;
    std::vector<float> pansPos;  ///< where the content rests to show each panel
    std::vector<Vec2> pansScale;
    Ref<engine::Widget> contentRect;
    Vec2 contentVector;
    int selectedPanId = 0;
    bool isScrolling = false;
    bool isInited = false;
};

}  // namespace game
