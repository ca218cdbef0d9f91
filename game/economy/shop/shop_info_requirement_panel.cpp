/*
 * Tells which VIP or player level an item still requires, and slides that notice in and out.
 * ShowItemRequirement builds the text and starts Animate only when visibility flips, with shown
 * holding the direction last asked for.
 */
#include "game/economy/shop/shop_info_requirement_panel.h"

#include <fmt/format.h>

#include "engine/reflect/description.h"
#include "engine/ui/groups.h"
#include "engine/ui/label.h"
#include "game/economy/items/game_item.h"
#include "game/economy/shop/shop_manager.h"
#include "game/player/stats/player_info_manager.h"

namespace game {

ENGINE_TYPE(ShopInfoRequirementPanel);

void ShopInfoRequirementPanel::Describe(Description<ShopInfoRequirementPanel>& type) {
    type.Field("RequirementText", &ShopInfoRequirementPanel::RequirementText)
        .Field("Fade", &ShopInfoRequirementPanel::Fade)
        .Field("AlphaCurve", &ShopInfoRequirementPanel::AlphaCurve)
        .Field("SlideDistance", &ShopInfoRequirementPanel::SlideDistance)
        .Method("JumpToVIP", &ShopInfoRequirementPanel::JumpToVIP)
        .Method("JumpToExp", &ShopInfoRequirementPanel::JumpToExp);
}

void ShopInfoRequirementPanel::JumpToVIP() {
    ShopManager::Instance()->ActivateVipPanel(true);
}

void ShopInfoRequirementPanel::JumpToExp() {
    ShopManager::Instance()->ActivateLevelPanel(true);
}

void ShopInfoRequirementPanel::ShowItemRequirement(const GameItem& item, bool isAvailable) {
    std::string needs;
    if (!isAvailable) {
        const ShopVariables& shop = item.ShopVariables;
        // Only unmet levels are listed: VIP 3 and level 12 both lacking give "VIP - 3 | LVL - 12".
        if (shop.VipLvl > PlayerInfoManager::VipLevel()) needs = fmt::format("VIP - {}", shop.VipLvl);
        if (shop.playerLvl > PlayerInfoManager::Level()) {
            needs += fmt::format("{}LVL - {}", needs.empty() ? "" : " | ", shop.playerLvl);
        }
    }
    // When nothing is needed the old text stays, so it remains readable during the fade-out.
    if (RequirementText && !needs.empty()) RequirementText->Text = needs;
    const bool show = !needs.empty();
    if (show == shown) return;
    shown = show;
    // Two running animations would both write the alpha and position, so the earlier one is
    // stopped first.
    StopRoutines();
    StartRoutine(Animate(show));
}

Routine ShopInfoRequirementPanel::Animate(bool show) {
    const float length = AlphaCurve.EndTime();
    for (float time = 0;; time += Time::RealDelta()) {
        // Hiding plays the curve backwards: with a length of 0.5, time 0.1 reads it at 0.4.
        const float alpha = AlphaCurve.Evaluate(show ? time : length - time);
        if (Fade) Fade->Alpha = alpha;
        Vec3 position = Host().LocalPosition();
        // At alpha 1 the panel is at rest; at alpha 0.25 with a distance of 40 its y is 30 less.
        position.y = restingY - (1 - alpha) * SlideDistance;
        Host().SetLocalPosition(position);
        // Tested after the update, so the pass that reaches the end is still applied.
        if (time >= length) co_return;
        co_await engine::NextFrame();
    }
}

}  // namespace game
