/*
 * Fills the pop-up with the achievement's picture, name and pay, then shows it and pauses the
 * game. Show and Close form a pair: Show activates the panel and pauses, Close hides it and
 * resumes. The icon, the name and the pay lines may be left unset, but both methods need
 * m_ViewPanel.
 */
#include "game/quests/achievements/achievment_complete_view_controller.h"

#include "engine/reflect/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/globals/gameplay_utils.h"
#include "game/core/globals/point_sound_manager.h"
#include "game/core/tools/strings_utility.h"
#include "game/player/player.h"
#include "game/player/player_manager.h"
#include "game/quests/rewards/universal_reward.h"

namespace game {
namespace {

// An amount of zero or less hides the line's whole object; its text is still written but is not
// seen. A line that is not set is ignored.
void ShowLine(const Ref<engine::Label>& line, int amount) {
    if (!line) return;
    line->Host().SetActive(amount > 0);
    line->Text = "+" + StringsUtility::FormatNumber(amount);
}

}  // namespace

ENGINE_TYPE(AchievmentCompleteViewController);

void AchievmentCompleteViewController::Describe(Description<AchievmentCompleteViewController>& type) {
    type.Field("m_ViewPanel", &AchievmentCompleteViewController::m_ViewPanel)
        .Field("m_Icon", &AchievmentCompleteViewController::m_Icon)
        .Field("m_Name", &AchievmentCompleteViewController::m_Name)
        .Field("m_MoneyLine", &AchievmentCompleteViewController::m_MoneyLine)
        .Field("m_GemLine", &AchievmentCompleteViewController::m_GemLine)
        .Field("m_ExpLine", &AchievmentCompleteViewController::m_ExpLine)
        .Method("Close", &AchievmentCompleteViewController::Close);
}

void AchievmentCompleteViewController::Show(Ref<engine::Sprite> picture, const std::string& name,
                                            const UniversalReward& rewards) {
    if (m_Icon) {
        m_Icon->Sprite = picture;
        m_Icon->Host().SetActive(static_cast<bool>(picture));
    }
    if (m_Name) m_Name->Text = name;
    // MoneyReward holds one amount and RewardInGems tells its currency, so at most one of these
    // two lines shows. With MoneyReward 500 and RewardInGems set, the money line gets 0 and hides,
    // while the gem line gets 500.
    ShowLine(m_MoneyLine, rewards.RewardInGems ? 0 : rewards.MoneyReward);
    ShowLine(m_GemLine, rewards.RewardInGems ? rewards.MoneyReward : 0);
    ShowLine(m_ExpLine, rewards.ExperienceReward);
    m_ViewPanel->SetActive(true);
    GameplayUtils::PauseGame();

    const Ref<PlayerManager> players = PlayerManager::instance;
    const Ref<PointSoundManager> sounds = PointSoundManager::instance;
    // The sound is played where the player stands, so it needs both managers and a player. If one
    // is missing the pop-up still opens, silently.
    if (players && players->Player && sounds) {
        sounds->PlaySoundAtPoint(players->Player->Host().Position(), TypeOfSound::GetAchievment);
    }
}

void AchievmentCompleteViewController::Close() {
    m_ViewPanel->SetActive(false);
    GameplayUtils::ResumeGame();
}

// A panel that is not set counts as not shown, so this can be asked where Show and Close could not
// be called.
bool AchievmentCompleteViewController::IsShown() const {
    return m_ViewPanel && m_ViewPanel->IsActive();
}

}  // namespace game
