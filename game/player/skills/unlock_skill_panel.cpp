/*
 * Carries the offer of one skill from its opening to the grant. SetData stores the type, the
 * button asks for a video, and the callback handed to the ads manager runs Grant on the stored
 * type. UnlockSlamSkill reaches the same Grant directly. SkillStatus is a separate component that
 * switches the player manager's skill object off and on.
 */
#include "game/player/skills/unlock_skill_panel.h"

#include <cctype>

#include "engine/reflect/description.h"
#include "engine/reflect/enum.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/shell/constants.h"
#include "game/economy/shop/shop_manager.h"
#include "game/events/game_screen.h"
#include "game/events/reward_panel.h"
#include "game/player/player_manager.h"
#include "game/player/skills/skill_controller.h"
#include "game/services/ads/ads_manager.h"

namespace game {
namespace {

// Ground slam is spelled out because upper-casing its enumerator would give GROUNDSLAM, without
// the space. KameJoko simply becomes KAMEJOKO.
std::string TitleOf(SkillType type) {
    if (type == SkillType::GroundSlam) return "GROUND SLAM";
    std::string title(engine::EnumName(type));
    // toupper is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the cast.
    for (char& letter : title) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return title;
}

}  // namespace

ENGINE_TYPE(UnlockSkillPanel);
ENGINE_TYPE(SkillStatus);

void UnlockSkillPanel::Describe(Description<UnlockSkillPanel>& type) {
    type.Field("titleSkill", &UnlockSkillPanel::titleSkill)
        .Field("reviewSkill", &UnlockSkillPanel::reviewSkill)
        .Field("unlockSkillBtn", &UnlockSkillPanel::unlockSkillBtn)
        .Field("gameItemSkill", &UnlockSkillPanel::gameItemSkill)
        .Field("skillController", &UnlockSkillPanel::skillController)
        .Field("rewardPanel", &UnlockSkillPanel::rewardPanel)
        .Method("UnlockSkill", &UnlockSkillPanel::UnlockSkill)
        .Method("UnlockSlamSkill", &UnlockSkillPanel::UnlockSlamSkill)
        .Method("SetData", &UnlockSkillPanel::SetData)
        .Method("ClosePanel", &UnlockSkillPanel::ClosePanel);
}

// Once, so that a click asks for one video however often the panel has opened.
void UnlockSkillPanel::OnCreate() {
    unlockSkillBtn->Clicked.Connect(*this, &UnlockSkillPanel::UnlockSkill);
}

void UnlockSkillPanel::SetData(SkillType type) {
    Host().SetActive(true);
    GameScreen::instance->Pause();
    currentType = type;
    titleSkill->Text = TitleOf(type);
}

void UnlockSkillPanel::UnlockSkill() {
    // The callback reads currentType when it runs, not here, so the type has to stay as it is
    // until then.
    AdsManager::Instance()->ShowRewardVideo({this, &UnlockSkillPanel::GrantCurrent}, Constants::RW_UNLOCK_SKILL);
}

void UnlockSkillPanel::UnlockSlamSkill() {
    Grant(SkillType::Slam);
}

void UnlockSkillPanel::Grant(SkillType type) {
    // The entry at the type's number must be set, since it is dereferenced at once: Genki takes
    // entry 3.
    ISkillItem& item = *engine::At(gameItemSkill, static_cast<size_t>(type));
    item.Grant();
    skillController->EquipSkill(item);
    // Comes before the reward panel opens, so that the Resume in here doesn't follow anything the
    // reward panel does on opening. It also runs when there is no reward panel.
    ClosePanel();
    if (!rewardPanel) return;
    // The reward kinds list the skills in the order of their types, from the first one on.
    rewardPanel->Open(PanelType::None,
                      static_cast<RewardType>(static_cast<int>(RewardType::Slam_Skill) + static_cast<int>(type)), 1);
}

void UnlockSkillPanel::ClosePanel() {
    Host().SetActive(false);
    GameScreen::instance->Resume();
    if (const Ref<ShopManager> shop = ShopManager::Instance()) shop->ShopCloseningEvent.Raise();
}

void SkillStatus::Describe(Description<SkillStatus>&) {}

void SkillStatus::Show(bool on) {
    // Without a player manager, or without its skill object, the request is dropped and not
    // repeated later.
    if (const Ref<PlayerManager> players = PlayerManager::Instance(); players && players->Skill) {
        players->Skill->SetActive(on);
    }
}

}  // namespace game
