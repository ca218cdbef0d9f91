#pragma once

#include <memory>

#include "engine/math/geometry.h"
#include "game/core/bases/scene_instance.h"
#include "game/marks/screen/mark_container.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

/// Keeps HUD marks over their targets, or at the edge of the view in their direction, and hands out search arrows.
class UIMarkManager : public Component, public SceneInstance<UIMarkManager> {
public:
    /// The quest's mark, which the quest system points and switches.
    MarkContainer m_StaticMark;
    Ref<engine::Camera> m_Camera;
    engine::Rect m_RectView{0.1f, 0.1f, 0.8f, 0.8f};  ///< the part of the viewport that marks stay in
    /// No mark shows while this is switched on.
    Ref<Object> m_DialogWindow;

    Ref<MarkListBase> m_MarksData;
    Ref<Object> m_MarkParent;
    Ref<UIMarkViewBase> m_UIMarkSimplePrefab;
    Ref<ArrowListBase> m_ArrowData;
    Ref<Object> m_ArrowParent;
    Ref<SearchArrowVehicleBase> m_ArrowPrefab;

    static bool InstanceExist() { return static_cast<bool>(instance); }
    bool IsCanViewMark() const { return !(m_DialogWindow && m_DialogWindow->IsSwitchedOn()); }

    std::shared_ptr<MarkContainer> AddDinamicMark(Ref<Object> target, std::string_view markType);
    void RemoveDinamicMarks(const std::shared_ptr<MarkContainer>& mark);
    Ref<Object> TargetStaticMark() const { return m_StaticMark.Target; }
    void SetTargetStaticMark(Ref<Object> target) { m_StaticMark.Target = target; }
    /// Shows or hides the quest mark's object.
    void ActivateStaticMark(bool shown);
    std::shared_ptr<ArrowContainer> AddArrow(Ref<Object> target, std::string_view markType);
    void RemoveArrow(const std::shared_ptr<ArrowContainer>& arrow);

    /// From the player to the mark's target; 0 without a target.
    float GetDistance(const MarkContainer& mark) const;

    static void Describe(Description<UIMarkManager>& type);

private:
    void OnCreate() override { Register(); }
    void OnFrame() override;

    void ShowStaticMark();
    /// Over its target, or at the edge of the view towards it.
    void Place(const MarkContainer& mark);
    bool ShouldShow(const MarkContainer& mark) const;
    Vec2 ViewportPositionOf(const MarkContainer& mark) const;
    /// Where a line from the middle of the view in that direction leaves `m_RectView`.
    Vec2 EdgeTowards(Vec2 direction) const;

    std::vector<std::shared_ptr<MarkContainer>> m_DinamicMarks;
    std::vector<std::shared_ptr<ArrowContainer>> m_ArrowContainers;
};

}  // namespace game
