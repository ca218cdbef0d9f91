#pragma once

#include <string>

#include "game/core/bases/scene_instance.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

namespace game {

/// A tooltip that appears at a corner of a widget, on the side of the screen's middle, and hides itself after a time.
class UIDescriptor : public Component, public SceneInstance<UIDescriptor> {
public:
    Ref<Object> Container;
    Ref<engine::Label> DescriptionText;

    /// The time is real seconds.
    void ShowInfo(const engine::Widget& target, std::string description, float showedTime);
    void HideInfo();

    static void Describe(Description<UIDescriptor>& type);

private:
    void OnCreate() override { Register(); }
    void OnDisable() override { HideInfo(); }

    Routine HideAfter(float seconds);
};

}  // namespace game
