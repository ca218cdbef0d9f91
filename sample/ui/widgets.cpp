/*
 * Creates styled widgets as children of a given object, from bare rectangles up to buttons,
 * sliders and dropdowns. Nearly everything goes through AddWidget and SetArea, which place the
 * rectangle; AddImage and AddLabel put a graphic on it, and the larger builders combine those.
 * Several builders read a widget's size back while building and derive icon sizes, font sizes and
 * margins from it. Those lengths are computed once, so an area must have its final size when it is
 * passed in.
 */
#include "sample/ui/widgets.h"

#include "engine/audio/sound_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/toggle.h"
#include "game/camera_input/controls/control_names.h"
#include "game/localization/localized_text.h"

namespace sample::ui {
namespace {

constexpr float kIconShare = 0.6f;   ///< of a button's height
constexpr float kTextShare = 0.42f;  ///< of a button's height
constexpr float kLip = 7;            ///< the darker edge under a button

Vec2 SizeOf(const Object& object) {
    return object.Get<Widget>().Size();
}

Color TextColorOn(Color background) {
    return background == kAccent ? kInk : kText;
}

/// A rounded plate with a darker lip; gives the object whose graphic is the plate.
Image& AddKey(Object& parent, std::string name, const Area& area, Color color) {
    Image& lip = AddImage(parent, std::move(name), area, SpriteOf(Plate::Rounded), color.Shaded(0.62f));
    lip.StopsPointers = true;
    return AddImage(lip.Host(), "Face", Inset(0, kLip, 0, 0), SpriteOf(Plate::Rounded), color);
}

// The fill lies in a room inset by `rim`, so even when it covers its whole parent it leaves that
// much of the track visible around it.
void AddTrack(Slider& slider, const Area& area, Color trackColor, Color fillColor, float rim) {
    Object& track = AddImage(slider.Host(), "Track", area, SpriteOf(Plate::Pill), trackColor).Host();
    Object& room = AddWidget(track, "Room", Filling(rim));
    slider.FillArea = AddImage(room, "Fill", Filling(), SpriteOf(Plate::Pill), fillColor).Host().Get<Widget>();
}

}  // namespace

Object& AddCanvas(Object& parent, int order) {
    Object& object = parent.CreateChild(game::control_names::kCanvas);
    SetArea(object, Centred(kCentre, {}, Canvas::kReferenceSize));
    object.Add<Canvas>().Order = order;
    return object;
}

Widget& SetArea(Object& object, const Area& area) {
    // An object that already has a widget keeps it and gets all five parts of the new area, so
    // this also serves to move something that was laid out before.
    Widget& widget = object.FindOrAdd<Widget>();
    widget.AnchorMin = area.AnchorMin;
    widget.AnchorMax = area.AnchorMax;
    widget.Pivot = area.Pivot;
    widget.ExtraSize = area.ExtraSize;
    widget.SetOffset(area.Offset);
    return widget;
}

Object& AddWidget(Object& parent, std::string name, const Area& area) {
    return SetArea(parent.CreateChild(std::move(name)), area).Host();
}

Image& AddImage(Object& parent, std::string name, const Area& area, Ref<Sprite> sprite, Color color) {
    Image& image = AddWidget(parent, std::move(name), area).Add<Image>();
    image.Sprite = sprite;
    image.Color = color;
    return image;
}

Image& AddIcon(Object& parent, const Area& area, Icon icon, Color color) {
    Image& image = AddImage(parent, "Icon", area, SpriteOf(icon), color);
    image.KeepAspect = true;
    return image;
}

Object& AddPanel(Object& parent, std::string name, const Area& area, Color color) {
    return AddImage(parent, std::move(name), area, SpriteOf(Plate::Rounded), color).Host();
}

Label& AddLabel(Object& parent, std::string name, const Area& area, std::string text, const TextStyle& style) {
    Label& label = AddWidget(parent, std::move(name), area).Add<Label>();
    label.Text = std::move(text);
    label.FontSize = style.Size;
    label.Color = style.Tint;
    label.Alignment = style.Alignment;
    label.Wrap = style.Wrap;
    // The style's size is thus an upper limit: a longer text, such as a translation, shrinks to
    // stay in its area.
    label.ShrinkToFit = true;
    if (style.Shadow) label.Shadow = kInk.WithAlpha(0.85f);
    return label;
}

Label& AddText(Object& parent, std::string name, const Area& area, std::string text, const TextStyle& style) {
    Label& label = AddLabel(parent, std::move(name), area, std::move(text), style);
    // Added once the label holds its text. A label whose text code keeps changing belongs in
    // AddLabel instead.
    label.Host().Add<LocalizedText>();
    return label;
}

Object& AddHudDisc(Object& parent, std::string name, const Area& area, Icon icon, Color iconColor) {
    Image& disc = AddImage(parent, std::move(name), area, SpriteOf(Plate::Disc), kGlass);
    disc.StopsPointers = true;
    AddImage(disc.Host(), "Rim", Filling(), SpriteOf(Plate::Ring), kText.WithAlpha(0.55f));
    AddIcon(disc.Host(), Centred(kCentre, {}, SizeOf(disc.Host()) * kIconShare), icon, iconColor);
    return disc.Host();
}

Button& MakeButton(Object& object) {
    Button& button = object.Add<Button>();
    // The object must already carry a graphic, since the next line uses it at once.
    button.Face = object.Get<Graphic>();
    button.Face->StopsPointers = true;
    // The search includes inactive parents, so a button built inside a hidden page still finds its
    // sound. It runs only here: a source added above the button later is not connected.
    if (const Ref<SoundSource> click = object.FindInParents<SoundSource>(Search::IncludeInactive)) {
        button.Clicked.Connect(*click, &SoundSource::Play);
    }
    return button;
}

Button& AddButton(Object& parent, std::string name, const Area& area, std::optional<Icon> icon, std::string text,
                  Color color) {
    Image& plate = AddKey(parent, std::move(name), area, color);
    Object& face = plate.Host();
    // The button sits on the lip, the parent of the face, so MakeButton first takes the lip as its
    // graphic. The next line swaps in the plate, and callers that add content to `Face` then draw
    // on the raised part.
    Button& button = MakeButton(*face.Parent());
    button.Face = plate;

    const float height = SizeOf(face).y;
    const Color ink = TextColorOn(color);
    // On a face 100 high, a lone icon is 60 wide and centred. Beside a text it is 51 wide with its
    // centre at 62, so it ends at 87.5 and the text can start at 115. This block has to come
    // before the text is moved away below, as it tests whether the text is empty.
    if (icon) {
        const Vec2 size = Vec2::One() * height * (text.empty() ? kIconShare : kIconShare * 0.85f);
        AddIcon(face, text.empty() ? Centred(kCentre, {}, size) : Centred(kLeft, {height * 0.62f, 0}, size), *icon,
                ink);
    }
    if (!text.empty()) {
        AddText(face, "Text", Inset(icon ? height * 1.15f : 24, 0, 24, 0), std::move(text),
                {height * kTextShare, ink, icon ? kLeft : kCentre});
    }
    return button;
}

Slider& AddBar(Object& parent, std::string name, const Area& area, Color color) {
    Slider& bar = AddWidget(parent, std::move(name), area).Add<Slider>();
    bar.Interactable = false;
    AddTrack(bar, Filling(), kWell, color, SizeOf(bar.Host()).y * 0.14f);
    return bar;
}

Slider& AddSlider(Object& parent, std::string name, const Area& area) {
    constexpr float kKnob = 52, kTrackHeight = 20;
    // An invisible image over the whole area catches pointers, so the slider can also be grabbed
    // above and below its thin track.
    Image& reach = AddImage(parent, std::move(name), area, nullptr, Color::Clear());
    reach.StopsPointers = true;
    Slider& slider = reach.Host().Add<Slider>();

    // The line is one knob shorter than the slider, half a knob at each end. In a slider 400 wide
    // it is 348 long, so a knob centred on either end of it still lies within the slider. Track
    // and travel share the line, which keeps the fill and the knob in step.
    const Area line{kLeft, kRight, kCentre, {}, {-kKnob, kTrackHeight}};
    AddTrack(slider, line, kWell, kAccent, 0);
    Object& travel = AddWidget(slider.Host(), "Travel", line);
    slider.Face = AddImage(travel, "Knob", Centred(kLeft, {}, {kKnob, kKnob}), SpriteOf(Plate::Disc), kText);
    slider.Knob = slider.Face->Host().Get<Widget>();
    return slider;
}

Toggle& AddToggle(Object& parent, std::string name, const Area& area, Icon icon) {
    Image& plate = AddImage(parent, std::move(name), area, SpriteOf(Plate::Rounded), kRaised);
    plate.StopsPointers = true;
    // Both icons use this one area, so the icon does not shift when the mark covers the plate and
    // its dim icon.
    const Area iconArea = Centred(kCentre, {}, SizeOf(plate.Host()) * kIconShare);
    AddIcon(plate.Host(), iconArea, icon, kDimText);

    Toggle& toggle = plate.Host().Add<Toggle>();
    toggle.Face = plate;
    toggle.Mark = AddPanel(plate.Host(), "On", Filling(), kAccent);
    AddIcon(*toggle.Mark, iconArea, icon, kInk);
    return toggle;
}

Dropdown& AddDropdown(Object& parent, std::string name, const Area& area) {
    Image& plate = AddImage(parent, std::move(name), area, SpriteOf(Plate::Rounded), kRaised);
    plate.StopsPointers = true;
    Object& host = plate.Host();
    const Vec2 size = SizeOf(host);
    const TextStyle style{size.y * kTextShare, kText, kLeft};

    Dropdown& dropdown = host.Add<Dropdown>();
    dropdown.Face = plate;
    // The right margin equals the height and keeps the caption off the arrow. At a height of 60
    // the arrow covers 18 to 48 from the right edge, and the caption stops at 60.
    dropdown.Caption = AddLabel(host, "Caption", Inset(28, 0, size.y, 0), "", style);
    AddIcon(host, Centred(kRight, {-size.y * 0.55f, 0}, Vec2::One() * size.y / 2), Icon::Down);

    // One row of the same size, 4 units under the closed box; at a height of 60 its centre lies 64
    // lower.
    const Area below = Centred(kCentre, {0, -size.y - 4}, size);
    Object& option = AddImage(host, "Option", below, nullptr, kRaised.Shaded(1.3f)).Host();
    AddImage(option, "Rule", Pinned(kBottom, {}, {size.x, 3}), nullptr, kPanel);
    AddLabel(option, "Text", Inset(28, 0, 28, 0), "", style);
    // MakeButton needs the image that AddImage put on the option. The row is only a pattern to
    // copy, so it is switched off once it is complete.
    dropdown.OptionTemplate = MakeButton(option);
    option.SetActive(false);
    return dropdown;
}

}  // namespace sample::ui
