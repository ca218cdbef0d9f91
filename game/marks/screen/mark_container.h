#pragma once

#include "game/marks/screen/mark_lists.h"

namespace engine {
class FadeGroup;
class Image;
class ParticleEmitter;
}  // namespace engine

namespace game {

/// The icon of a screen mark.
class UIMarkViewBase : public Component {
public:
    Ref<engine::Image> m_Image;
    Ref<engine::FadeGroup> m_CanvasGroup;

    void Hide(bool hide);
    void SetIconColor(Color color);
    void SetIconSprite(Ref<engine::Sprite> sprite);

    static void Describe(Description<UIMarkViewBase>& type);
};

/// A search arrow, which stands in the world.
class SearchArrowVehicleBase : public Component {
public:
    Ref<Object> arrow;
    Ref<engine::ParticleEmitter> particle;

    void SetIconColor(Color color);
    void Activative(bool shown) { arrow->SetActive(shown); }

    static void Describe(Description<SearchArrowVehicleBase>& type);
};

/// A screen mark and what it points at.
struct MarkContainer {
    static constexpr float kMinDistanceView = 3;

    Ref<UIMarkViewBase> mark;
    Ref<Object> Target;
    float MinDistanceView = kMinDistanceView;  ///< metres within which it hides; 0 never
    Vec3 offset;                               ///< metres from the target

    MarkContainer() = default;
    MarkContainer(UIMarkViewBase& view, Ref<Object> target, const MarkDetails& details);
    void FreeResources();

    static void Describe(Description<MarkContainer>& type);
};

/// A search arrow and what it points at.
struct ArrowContainer {
    Ref<SearchArrowVehicleBase> arrow;
    Ref<Object> Target;

    ArrowContainer(SearchArrowVehicleBase& view, Ref<Object> target, const ArrowDetails& details);
    void FreeResources();
};

}  // namespace game
