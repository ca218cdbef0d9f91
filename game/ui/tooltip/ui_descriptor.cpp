/*
 * Shows one text box beside whichever widget asks for it. ShowInfo moves the box under the target,
 * places it, fills it and starts HideAfter, which ends in HideInfo.
 */
#include "game/ui/tooltip/ui_descriptor.h"

#include "engine/reflect/description.h"
#include "engine/scene/screen.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"

namespace game {

ENGINE_TYPE(UIDescriptor);

void UIDescriptor::Describe(Description<UIDescriptor>& type) {
    type.Field("Container", &UIDescriptor::Container).Field("DescriptionText", &UIDescriptor::DescriptionText);
}

void UIDescriptor::ShowInfo(const engine::Widget& target, std::string description, float showedTime) {
    Host().SetParent(target.Host(), engine::Keep::LocalPose);
    Host().SetLocalScale(Vec3::One());

    const Vec2 fromMiddle = target.Host().Position().XY() - engine::Screen::Size() / 2;
    const Vec2 side{fromMiddle.x > 0 ? -1.0f : 1.0f, fromMiddle.y > 0 ? -1.0f : 1.0f};
    // Half of both sizes sets the box diagonally off the target: a box 200 wide on a target 100
    // wide, right of the screen's middle, gets x = -150.
    Host().SetLocalPosition(Vec3::FromXY(Scale(side, (Host().Get<engine::Widget>().Size() + target.Size()) / 2)));

    DescriptionText->Text = std::move(description);
    Container->SetActive(true);
    // The countdown of an earlier call would otherwise hide the new text too soon.
    StopRoutines();
    StartRoutine(HideAfter(showedTime));
}

void UIDescriptor::HideInfo() {
    Container->SetActive(false);
    StopRoutines();
}

Routine UIDescriptor::HideAfter(float seconds) {
    co_await engine::RealSeconds(seconds);
    HideInfo();
}

}  // namespace game
