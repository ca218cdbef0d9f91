#pragma once

#include <map>
#include <string_view>

#include "game/prelude.h"

namespace engine {
class AnimationClip;
class Animator;
class StateMachine;
}  // namespace engine

namespace game {

/// Plays a boss's walk, its death and one action clip at a time, whose events tell when the action lands and ends.
///
/// Every action plays in the machine's "Action" state, whose placeholder clip "DummyAction" is swapped for the
/// action's own in a copy of the machine.
class BossAnimationController : public Component {
public:
    static constexpr std::string_view ActionAnimationClipName = "DummyAction";
    static constexpr std::string_view ActionStateName = "Action";
    static constexpr std::string_view LocomotionStateName = "Locomotion";

    Ref<engine::Animator> m_MainAnimator;

    bool m_Action = false;  ///< an action was asked for and has not ended
    bool m_Die = false;
    float m_Speed = 0;
    engine::Action ActionDelegate;

    /// Whether the base layer plays anything at all.
    bool AnimatorIsPlaying() const;
    /// Whether the base layer's current state has that name and has not played through.
    bool AnimatorIsPlaying(std::string_view name) const;
    bool ActionIsPlaying() const { return AnimatorIsPlaying(ActionStateName); }
    /// False while an action plays, is asked for, or has yet to land.
    bool CanPlayAction() const;
    void PlayAction(Ref<engine::AnimationClip> clip, engine::Action callback);
    void SetDie(bool die) { m_Die = die; }

    // Called by the action clips.
    void StartAction() {}
    void Action();
    void EndAction() { m_Action = false; }

    static void Describe(Description<BossAnimationController>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
    /// The copy of the machine that plays this clip as its action, made the first time that it is asked for.
    Ref<engine::StateMachine> OverrideFor(Ref<engine::AnimationClip> clip);

    Ref<engine::StateMachine> original_;
    std::map<Ref<engine::AnimationClip>, Ref<engine::StateMachine>> overrides_;
};

}  // namespace game
