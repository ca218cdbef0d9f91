#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class FadeGroup;
class SoundClip;
}  // namespace engine

namespace game {

/// The menu's privacy confirmation, shown without music once the device has been measured, until it is confirmed.
class PrivacyViewController : public Component {
public:
    /// The profile's flag, set once the player has confirmed.
    static constexpr char kConfirmedKey[] = "PPConfirmed";

    /// When empty, the settings file gives it.
    std::string m_Link;
    /// The policy's own page, shown when no address is given.
    Ref<Object> m_PolicyPage;
    Ref<engine::FadeGroup> m_CanvasGroup;
    Ref<engine::SoundClip> m_AcceptSound;

    void ShowPanel(bool show);
    void Confirm();
    void OpenLink();
    void MuteMusic();
    void UnmuteMusic();

    static void Describe(Description<PrivacyViewController>& type);

private:
    void OnCreate() override { ShowPanel(false); }
    void OnStart() override;
    void OnDestroy() override;

    Routine BehaviorOnAccept();
};

}  // namespace game
