#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class Label;
}

namespace game {

/// Steps through a list of cameras, of which one is active, and shows that one's name in the player's language.
class CameraSwitch : public Component {
public:
    std::vector<Ref<Object>> objects;
    Ref<engine::Label> text;

    void NextCamera();

    static void Describe(Description<CameraSwitch>& type);

private:
    void OnEnable() override { ShowName(); }

    void ShowName();

    size_t currentActiveObject_ = 0;
};

}  // namespace game
