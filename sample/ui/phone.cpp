#include "sample/ui/phone.h"

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/economy/items/simple_items.h"
#include "game/economy/items/weapon_items.h"
#include "game/quests/hud/phone_panel.h"
#include "game/quests/model/start_spontaious_quest.h"
#include "sample/arsenal/items.h"
#include "sample/kit/clip_builder.h"
#include "sample/ui/hud_frame.h"
#include "sample/ui/pages.h"
#include "sample/ui/widgets.h"

namespace sample::ui {
namespace {

constexpr Vec2 kCallSize{500, 150};
/// Low in the middle, above the banner: the one stretch of the HUD free of controls and displays on foot and in every
/// vehicle. A little left of the centre, to clear the crouch button.
constexpr Vec2 kCallPlace{-20, 60};
constexpr Vec2 kAnswerSize{160, 70};
constexpr float kRingShake = 0.12f;  ///< seconds of one swing of the ringing phone

}  // namespace

void AddPhone() {
    Object& panel = AddPanel(Sheet(HudSheet::Displays), "Phone", Pinned(kBottom, kCallPlace, kCallSize), kGlass);
    Object& ringing = AddIcon(panel, Pinned(kLeft, {30, 0}, {80, 80}), Icon::Radio, kMoney).Host();
    auto& ring = SharedAsset<AnimationClip>("UI/Animation/PhoneRing", [](AnimationClip& clip) {
        ClipBuilder(clip, 4 * kRingShake)
            .Rotation("", {{0, {}}, {kRingShake, {0, 0, 14}}, {3 * kRingShake, {0, 0, -14}}, {4 * kRingShake, {}}});
        clip.Loops = true;
    });
    Animate(ringing, ring, AnimatorClock::Frame);
    AddText(panel, "Caller", Pinned(kTopLeft, {130, -14}, {kCallSize.x - 150, 50}), "INCOMING CALL",
            {.Size = 32, .Alignment = kLeft});

    auto& phone = panel.Add<PhonePanel>();
    AddButton(panel, "Answer", Pinned(kBottomLeft, {130, 14}, kAnswerSize), Icon::Check, "", kMoney)
        .Clicked.Connect(phone, &PhonePanel::AnswerCall);
    AddButton(panel, "Decline", Pinned(kBottomLeft, {310, 14}, kAnswerSize), Icon::Close, "", kHealth)
        .Clicked.Connect(phone, &PhonePanel::CancelCall);
    panel.SetActive(false);
}

}  // namespace sample::ui
