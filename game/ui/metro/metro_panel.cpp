/*
 * Runs the metro map panel: it pauses the HUD's game while enabled, sizes and colours the station
 * marks, and animates the chosen one. OnEnable enlarges the marks and CheckSelected colours them;
 * taps on marks call CheckSelected again after changing the terminus. OnFrame pulses the
 * terminus's mark, and OnDisable puts scales and colours back. The marks are reached through the
 * manager's list of stations, so most steps do nothing until a manager exists.
 */
#include "game/ui/metro/metro_panel.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/reflect/description.h"
#include "engine/ui/label.h"
#include "game/core/shell/menu_panel_manager.h"
#include "game/localization/localization_manager.h"
#include "game/marks/map/mini_map.h"
#include "game/player/player.h"
#include "game/player/vehicle_interaction/player_interactions_manager.h"
#include "game/ui/ui_game.h"
#include "game/world/metro/metro.h"
#include "game/world/metro/metro_manager.h"

namespace game {

ENGINE_TYPE(MetroPanel);

void MetroPanel::AnimationSetup::Describe(Description<AnimationSetup>& type) {
    type.Field("Scale", &AnimationSetup::Scale)
        .Field("StartColor", &AnimationSetup::StartColor)
        .Field("EndColor", &AnimationSetup::EndColor)
        .Field("timePerFrame", &AnimationSetup::timePerFrame);
}

void MetroPanel::Describe(Description<MetroPanel>& type) {
    type.Field("MetroMapMarkDefaultScale", &MetroPanel::MetroMapMarkDefaultScale)
        .Field("MetroMapMarkScale", &MetroPanel::MetroMapMarkScale)
        .Field("m_DefaultColor", &MetroPanel::m_DefaultColor)
        .Field("MetroPaneleAnimator", &MetroPanel::MetroPaneleAnimator)
        .Field("MenuManager", &MetroPanel::MenuManager)
        .Field("AnimationSettings", &MetroPanel::AnimationSettings)
        .Method("Open", &MetroPanel::Open)
        .Field("currentStateCheckingMapTxt", &MetroPanel::currentStateCheckingMapTxt)
        .Method("CheckSelected", &MetroPanel::CheckSelected)
        .Method("OnClickSetAPoint", &MetroPanel::OnClickSetAPoint);
}

// Looks the manager up on first need and keeps it; the result is null while there is none, so
// callers test it.
Ref<MetroManager> MetroPanel::Manager() {
    if (!manager && MetroManager::InstanceExists()) manager = MetroManager::Instance();
    return manager;
}

void MetroPanel::Open() {
    if (!player) player = PlayerInteractionsManager::Instance()->Player();
    if (player && player->IsDead()) return;
    MenuManager->OpenPanel(MetroPaneleAnimator);
}

void MetroPanel::OnEnable() {
    if (!Manager()) return;
    if (const auto hud = UIGame::Instance()) hud->Pause();
    // No colour is passed because CheckSelected gives each mark its own right after.
    SetAllMarks(MetroMapMarkScale, nullptr);
    CheckSelected();
}

void MetroPanel::OnDisable() {
    // Tests the kept field without a new lookup: if no manager was ever found, OnEnable changed
    // nothing that needs undoing.
    if (!manager) return;
    if (const auto hud = UIGame::Instance()) hud->Resume();
    // Forgetting the station makes the next opening's pulse start from the beginning, even with
    // the same terminus.
    animatedMetro = nullptr;
    SetAllMarks(MetroMapMarkDefaultScale, &m_DefaultColor);
    if (const auto map = MiniMap::Instance()) map->ChangeMapSize(false);
}

// A null colour leaves the marks' colours alone. Stations without a mark are skipped, and manager
// must already be set.
void MetroPanel::SetAllMarks(float scale, const Color* color) {
    for (const Ref<Metro>& metro : manager->Metros) {
        if (!metro || !metro->MetroMark) continue;
        metro->MetroMark->SetMarkScale(scale);
        if (color) metro->MetroMark->SetMarkColor(*color);
    }
}

void MetroPanel::CheckSelected() {
    // Mark taps call this whether or not the panel is open, and a closed panel must leave the
    // default colours in place.
    if (!Host().IsActive() || !Manager()) return;
    for (const Ref<Metro>& metro : manager->Metros) {
        if (!metro || !metro->MetroMark) continue;
        // Tested first, so a station that is both current and terminus is shown as current.
        if (metro == manager->CurrentMetro) {
            metro->MetroMark->SetCurrent();
        } else if (metro == manager->TerminusMetro) {
            metro->MetroMark->Select();
        } else {
            metro->MetroMark->DisableSelected();
        }
    }
}

void MetroPanel::OnClickSetAPoint() {
    const Ref<MiniMap> map = MiniMap::Instance();
    if (isCheckingMap) {
        if (map && map->UserMark) map->UserMark->SetActive(false);
        isCheckingMap = false;
    } else {
        Log::Info("On Click ");
        if (map) map->LocateUserMark(kMapPointOffset);
        isCheckingMap = true;
    }
    // The flag has already flipped, so the caption names what the next press will do: after a
    // point is set, it offers to remove it.
    if (currentStateCheckingMapTxt) {
        LocalizationManager::ShowTranslated(*currentStateCheckingMapTxt,
                                            isCheckingMap ? MiniMap::kRemoveCurrentPoint : MiniMap::kSetAPoint);
    }
}

void MetroPanel::OnFrame() {
    if (Manager() && manager->TerminusMetro) Pulse();
}

// On the fixed step's length, so that it runs while the game waits.
void MetroPanel::Pulse() {
    // On a change of terminus the former mark returns to the open panel's scale, or it would stay
    // at whatever size the pulse had reached.
    if (animatedMetro != manager->TerminusMetro) {
        if (animatedMetro && animatedMetro->MetroMark) animatedMetro->MetroMark->SetMarkScale(MetroMapMarkScale);
        animatedMetro = manager->TerminusMetro;
        timer = 0;
    }
    const Ref<IMetroMark> mark = animatedMetro->MetroMark;
    if (!mark) return;
    constexpr float step = Time::kStep;
    timer += step;
    // With timePerFrame at 2, the mark heads for the start colour and larger scale during the
    // first second, then for the end colour and normal scale until the timer passes 2 and
    // restarts.
    const bool growing = timer < AnimationSettings.timePerFrame / 2;
    const Color colour = growing ? AnimationSettings.StartColor : AnimationSettings.EndColor;
    const float scale = growing ? MetroMapMarkScale * AnimationSettings.Scale : MetroMapMarkScale;
    // Each step covers a share of the remaining way, so the change slows as it nears its target.
    // With a step of 0.02 s, for example, the colour moves by 0.16 of the way and the scale by
    // 0.04, taking a scale of 1 towards 2 to 1.04. The cap at 1 matters because the lerp is
    // unclamped and a long step would overshoot.
    mark->SetMarkColor(engine::LerpUnclamped(mark->MarkColor(), colour, std::min(1.0f, kColourRate * step)));
    mark->SetMarkScale(engine::LerpUnclamped(mark->MarkScale(), scale, std::min(1.0f, kScaleRate * step)));
    if (timer > AnimationSettings.timePerFrame) timer = 0;
}

}  // namespace game
