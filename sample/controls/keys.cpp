/*
 * Turns desktop keys and the mouse into input for the on-screen controls by adding entries to one
 * shared KeyBindings asset. Key presses are stored with the path of their control and go through
 * Bind, which drops repeats, while BindAxes writes the axis entries as one block. The badges are
 * only pictures on the control and leave the bindings alone.
 */
#include "sample/controls/keys.h"

#include <algorithm>

#include "engine/input/key_bindings.h"
#include "game/camera_input/controls/input_names.h"
#include "sample/ui/widgets.h"

namespace sample {
namespace {

// Scales mouse motion as it comes, without PerSecond, so its size cannot be compared with
// kArrowLook.
constexpr float kMouseLook = 0.7f;
/// Shares of the screen's long side in a second, as a look pad counts: a turn of about 115 degrees.
constexpr float kArrowLook = 0.25f;

constexpr float kBadgeHeight = 32;
constexpr float kBadgeLetterWidth = 14;

KeyBindings& Bindings() {
    return SharedAsset<KeyBindings>(std::string(KeyBindings::kPath), [](KeyBindings&) {});
}

// The bindings are one asset for every scene, so a scene that builds the same controls as another binds nothing twice.
void Bind(const ControlBinding& binding) {
    std::vector<ControlBinding>& controls = Bindings().Controls;
    const auto same = [&](const ControlBinding& each) {
        // The place is not compared: binding the same key to the same control at a second place
        // changes nothing, and the first place stays.
        return each.Press == binding.Press && each.Control == binding.Control && each.While == binding.While;
    };
    if (std::ranges::none_of(controls, same)) controls.push_back(binding);
}

void AddBadge(Object& control, Vec2 anchor, const std::string& caption) {
    // One letter gives a badge of 32 by 32, three letters one of 32 + 14 * 2 = 60 by 32. The
    // caption must not be empty, because size() - 1 is unsigned and would wrap round.
    const Vec2 size{kBadgeHeight + kBadgeLetterWidth * static_cast<float>(caption.size() - 1), kBadgeHeight};
    Image& badge = ui::AddImage(control, "Key", ui::Centred(anchor, {}, size), ui::SpriteOf(ui::Plate::Pill),
                                ui::kText.WithAlpha(0.85f));
    ui::AddLabel(badge.Host(), "Name", ui::Filling(), caption, {.Size = 20, .Tint = ui::kInk});
}

}  // namespace

void BindKey(Key key, Object& control, const std::string& caption) {
    BindChord(Key::None, key, control);
    AddKeyBadge(control, caption);
}

void BindKeyAt(Key key, Object& control, Vec2 at, const std::string& caption) {
    Bind({.Press = key, .Control = control.Path(), .At = at});
    // Only the share of the width is used, so the badge stays at the lower edge however high the
    // finger goes down.
    AddBadge(control, {at.x, 0}, caption);
}

void BindChord(Key held, Key key, const Object& control) {
    Bind({.Press = key, .Control = control.Path(), .While = held});
}

void AddKeyBadge(Object& control, const std::string& caption) {
    AddBadge(control, ui::kBottom, caption);
}

void BindAxes() {
    const AxisBinding axes[] = {
        {.Axis = game::input_names::kHorizontal, .Negative = Key::A, .Positive = Key::D},
        {.Axis = game::input_names::kVertical, .Negative = Key::S, .Positive = Key::W},
        {.Axis = game::input_names::kHorizontalR,
         .Negative = Key::Left,
         .Positive = Key::Right,
         .Scale = kArrowLook,
         .PerSecond = true},
        {.Axis = game::input_names::kVerticalR,
         .Negative = Key::Down,
         .Positive = Key::Up,
         .Scale = kArrowLook,
         .PerSecond = true},
        {.Axis = game::input_names::kHorizontalR,
         .Motion = MouseMotion::Horizontal,
         .While = Key::MouseRight,
         .Scale = kMouseLook},
        {.Axis = game::input_names::kVerticalR,
         .Motion = MouseMotion::Vertical,
         .While = Key::MouseRight,
         .Scale = kMouseLook},
    };
    // Only an empty list is filled, so a second scene adds no axis twice. An axis entry put in
    // earlier from elsewhere would keep this whole block out.
    if (Bindings().Axes.empty()) std::ranges::copy(axes, std::back_inserter(Bindings().Axes));
}

}  // namespace sample
