/*
 * Fades the cut-scene panel's image toward EndColor with a blend that strengthens as the scene
 * goes on. StartScene looks up the image and resets the timer and colour, so the scene can be
 * played again; OnFrame advances them and ends the scene after TimeOut.
 */
#include "game/world/cutscenes/animate_panel.h"

#include "engine/animation/animator.h"
#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "game/world/cutscenes/cutscene_panel.h"

namespace game {

ENGINE_TYPE(AnimatePanel);

void AnimatePanel::Describe(Description<AnimatePanel>& type) {
    type.Extends<Cutscene>()
        .Field("StartColor", &AnimatePanel::StartColor)
        .Field("EndColor", &AnimatePanel::EndColor)
        .Field("TimeOut", &AnimatePanel::TimeOut)
        .Field("Speed", &AnimatePanel::Speed);
}

void AnimatePanel::StartScene() {
    Cutscene::StartScene();
    img = CutscenePanel::Instance()->CutsceneAnimator->Host().Find<engine::Image>();
    timer = 0;
    CurrentColor = StartColor;
}

void AnimatePanel::OnFrame() {
    if (!IsPlaying) return;
    // Ending here still finishes the step, so the image keeps the colour that it reached.
    if (timer > TimeOut) EndScene(true);
    const float deltaTime = Time::Delta();
    timer += deltaTime;
    // At Speed 1 and frames of 0.02 s, the share is 0.02 after one second and 0.04 after two. The
    // clamp keeps a long frame from overshooting EndColor.
    const float share = std::clamp(deltaTime * timer * Speed, 0.0f, 1.0f);
    CurrentColor = engine::Lerp(CurrentColor, EndColor, share);
    // The colour advances even when the panel has no image.
    if (img) img->Color = CurrentColor;
}

void AnimatePanel::EndScene(bool isCheck) {
    // Runs before the base ending, and whether or not the scene is playing.
    if (img) img->Color = Color::Clear();
    Cutscene::EndScene(isCheck);
}

}  // namespace game
