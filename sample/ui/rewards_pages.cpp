/*
 * Adds the achievements to the game and to the menu, with the pages that show them. In the game, a
 * table drives a hub page: each row's function builds a page on the canvas, and the row's button
 * switches it on. The hub opens from the pause page, which must already be on the canvas. The menu
 * has no hub, and its title page opens the achievements directly.
 */
#include "sample/ui/rewards_pages.h"

#include "engine/scene/scene.h"
#include "game/core/shell/menu_panel_manager.h"
#include "game/quests/achievements/achievements_info_getter.h"
#include "game/quests/model/game_event_manager.h"
#include "game/ui/hud/achievment_count.h"
#include "sample/ui/achievements_page.h"
#include "sample/ui/exchange_panel.h"
#include "sample/ui/game_menu.h"
#include "sample/ui/help_page.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/pages.h"
#include "sample/ui/properties.h"
#include "sample/ui/social_pages.h"
#include "sample/ui/vip_page.h"

namespace sample::ui {
namespace {

constexpr Vec2 kOpener{560, 92};
constexpr float kOpenerPitch = 112;
constexpr Vec2 kHubCard{700, 892};

// The function adds the row's page and returns its animator, through which the button reaches the
// page's object.
struct Opener {
    const char* name;
    Icon icon;
    const char* text;
    Animator& (*add)(Object& canvas);
};

constexpr Opener kOpeners[] = {
    {"Achievements", Icon::Star, "ACHIEVEMENTS", &AddAchievementsPage},
    {"Level", Icon::Upgrade, "LEVEL", &AddLevelPage},
    {"Vip", Icon::Star, "VIP", &AddVipPage},
    {"Exchange", Icon::Gem, "EXCHANGE", &AddExchangePage},
    {"FollowUs", Icon::Globe, "FOLLOW US", &AddFollowUsPage},
    {"Help", Icon::Heart, "GET HELP", &AddHelpPage},
};

// Both badges ask for the same key, so the hub and the pause page show one shared count.
AchievmentCount& OpenAchievements() {
    return SharedAsset<AchievmentCount>("UI/Counts/Achievements", [](AchievmentCount&) {});
}

}  // namespace

void AddRewards() {
    AddAchievements(FindInScenes<GameEventManager>()->Host(), false);
    Object& canvas = GameCanvas();
    // One button below the key legend leads to a page of the others.
    Animator& hub = AddPage(canvas, "ProgressPage");
    Object& card = AddCard(hub.Host(), kHubCard, "PROGRESS", Icon::Upgrade);
    for (std::size_t i = 0; i < std::size(kOpeners); ++i) {
        const Opener& opener = kOpeners[i];
        Animator& page = opener.add(canvas);
        // The first button is centred at 226 and the sixth at 226 - 5 * 112 = -334. Its lower
        // edge, at -380, stays inside the card, which ends at -446. A seventh would cross that
        // edge.
        const float y = 226 - static_cast<float>(i) * kOpenerPitch;
        Button& button = AddButton(card, opener.name, Centred(kCentre, {0, y}, kOpener), opener.icon, opener.text);
        button.Clicked.Connect(page.Host(), &Object::SetActive, true);
        // The row is recognised by its function, so changing its name or text does not lose the
        // badge.
        if (opener.add == &AddAchievementsPage) AddBadge(button, OpenAchievements());
    }
    AddBackButton(hub.Host()).Clicked.Connect(hub.Host(), &Object::SetActive, false);
    Object& pause = *canvas.FindChild("PausePage");
    Button& progress =
        AddButton(pause, "Progress", Pinned(kBottomRight, {-70, 24}, {560, 92}), Icon::Upgrade, "PROGRESS", kAccent);
    progress.Clicked.Connect(hub.Host(), &Object::SetActive, true);
    AddBadge(progress, OpenAchievements());
    AddProperties();
    AddAchievementPopUp(canvas);
}

void AddMenuAchievements(Object& canvas, MenuPanelManager& panels) {
    Object& holder = Object::Create("AchievementsInfoGetter");
    AddAchievements(holder, true);
    holder.Add<AchievementsInfoGetter>();

    Animator& page = AddAchievementsPage(canvas);
    // FirstOpen must be set before this call, as the button is placed on its object.
    Object& title = panels.FirstOpen->Host();
    AddButton(title, "Achievements", Pinned(kTopRight, {-40, -40}, {kOpener.x + 60, 96}), Icon::Star, "ACHIEVEMENTS")
        .Clicked.Connect(page.Host(), &Object::SetActive, true);
}

}  // namespace sample::ui
