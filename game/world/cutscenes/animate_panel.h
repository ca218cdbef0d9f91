#pragma once

#include "game/world/cutscenes/cutscene.h"

namespace engine {
class Image;
}

namespace game {

/// Tints the cut-scene panel's image from one colour toward another, and ends itself after a while.
class AnimatePanel : public Cutscene {
public:
    Color StartColor;
    Color EndColor;
    Color CurrentColor;
    float TimeOut = 0;  ///< seconds
    float Speed = 1;
    float timer = 0;  ///< seconds
    Ref<engine::Image> img;

    void StartScene() override;
    void EndScene(bool isCheck) override;

    static void Describe(Description<AnimatePanel>& type);

private:
    void OnFrame() override;
};

}  // namespace game
