/*
 * Steps through the frames of a sequence, with the whole state of a run held in run_. Init builds
 * that state and StartMove starts the current frame's actions, which report back through
 * CheckFrame when they end themselves. StopFrame ends what still plays and either starts the next
 * frame or goes on to StopScene and the normal callback. OnFrame and the hero's death lead to
 * StopAllFrame and the forced callback instead.
 */
#include "game/world/cutscenes/cutscene_manager.h"

#include "engine/reflect/description.h"
#include "game/actors/body/hero_death.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/world/cutscenes/cutscene.h"
#include "game/world/cutscenes/cutscene_panel.h"

namespace game {

ENGINE_TYPE(CutsceneManager);

void CutsceneManager::Frame::Describe(Description<Frame>& type) {
    type.Field("Name", &Frame::Name)
        .Field("Scenes", &Frame::Scenes)
        .Field("Time", &Frame::Time)
        .Field("EndMainAction", &Frame::EndMainAction);
}

void CutsceneManager::Describe(Description<CutsceneManager>& type) {
    type.Field("Scenes", &CutsceneManager::Scenes);
}

void CutsceneManager::Init(Callback cb, Callback forcedCallback) {
    // Replacing the whole Run resets the index, the timer and the flags together, so a sequence
    // can be played again from frame 0.
    run_ = {.callback = std::move(cb), .fCallback = std::move(forcedCallback), .init = true};
    if (const auto interactions = PlayerInteractionsManager::Instance()) run_.player = interactions->Player();
    if (const auto panel = CutscenePanel::instance) panel->Open();
    StartMove();
    ListenForDeath(true);
}

const CutsceneManager::Frame* CutsceneManager::CurrentFrame() const {
    return run_.sceneIndex >= 0 && run_.sceneIndex < engine::Count(Scenes) ? &Scenes[run_.sceneIndex] : nullptr;
}

bool CutsceneManager::AnyPlaying(const Frame& frame) const {
    return std::ranges::any_of(frame.Scenes, [](const Ref<Cutscene>& scene) { return scene && scene->IsPlaying; });
}

void CutsceneManager::StartMove() {
    const Frame* frame = CurrentFrame();
    if (!frame) return;
    run_.timer = frame->Time;
    // An action that ends as it starts is checked once all of its frame have started, so that none is skipped.
    run_.starting = true;
    run_.checked = run_.mainEnded = false;
    for (const Ref<Cutscene>& action : std::vector(frame->Scenes)) {
        if (!action) continue;
        action->Init(*this);
        action->StartScene();
    }
    run_.starting = false;
    // A frame without actions is left only by its time limit, since no action asks for the check.
    if (run_.init && run_.checked && (run_.mainEnded || !AnyPlaying(*frame))) StopFrame();
}

void CutsceneManager::CheckFrame(const Cutscene& scene) {
    const Frame* frame = CurrentFrame();
    if (!run_.init || !frame) return;
    // While the frame is starting, the end is only noted. If the first of two actions is a main
    // one and ends inside its StartScene, the second is still started, and then StartMove ends the
    // frame, and the second action with it.
    if (run_.starting) {
        run_.checked = true;
        run_.mainEnded |= scene.IsMainAction && frame->EndMainAction;
        return;
    }
    if (scene.IsMainAction && frame->EndMainAction) StopFrame();
    // The frame is looked up again, since the StopFrame above may have moved to another one or
    // finished the sequence.
    if (const Frame* now = CurrentFrame(); run_.init && now && !AnyPlaying(*now)) StopFrame();
}

void CutsceneManager::StopFrame() {
    const Frame* frame = CurrentFrame();
    if (!frame) return;
    for (const Ref<Cutscene>& action : std::vector(frame->Scenes)) {
        // Ended without a check: a check from here would come back through CheckFrame and step the
        // sequence a second time.
        if (action && action->IsPlaying) action->EndScene(false);
    }
    if (++run_.sceneIndex < engine::Count(Scenes)) {
        StartMove();
        return;
    }
    // The index stays on the last frame: with three frames it goes from 2 to 3, fails the test
    // above and returns to 2.
    run_.sceneIndex = engine::Count(Scenes) - 1;
    StopScene();
}

void CutsceneManager::StopScene() {
    // Clearing init first means that a repeated call returns below and the callback runs once per
    // run.
    const bool wasRunning = std::exchange(run_.init, false);
    ListenForDeath(false);
    if (!wasRunning) return;
    if (const auto panel = CutscenePanel::instance) panel->Close();
    run_.callback();
}

void CutsceneManager::StopAllFrame() {
    if (std::exchange(run_.init, false)) {
        if (const auto panel = CutscenePanel::instance) panel->Close();
    }
    ListenForDeath(false);
    run_.fCallback();
    // Goes through all frames, not just the current one. As init is already false, an action that
    // reports its end from here on is ignored by CheckFrame.
    for (const Frame& frame : std::vector(Scenes)) {
        for (const Ref<Cutscene>& action : frame.Scenes) {
            if (action && action->IsPlaying) action->EndScene(false);
        }
    }
}

void CutsceneManager::ListenForDeath(bool on) {
    // The hero's own death event is never raised for the player; the death sequence's is.
    const auto death = HeroDeath::Instance();
    if (!death) return;
    const engine::Callback<float> listener{this, &CutsceneManager::OnPlayerDied};
    // Removing before adding keeps repeated calls from registering the listener twice.
    death->DiedEvent().Remove(listener);
    if (on) death->DiedEvent().Add(listener);
}

void CutsceneManager::OnFrame() {
    if (!run_.init) return;
    run_.timer -= Time::Delta();
    // Running out of time ends the whole sequence; it does not skip to the next frame.
    if (run_.timer <= 0) StopAllFrame();
}

}  // namespace game
