/*
 * Keeps a list of texts and a chosen index, and builds the visible list only while it is open. A
 * click opens it; choosing an option, clicking the sheet or disabling the dropdown closes it. All
 * changes of the index made here go through Select.
 */
#include "engine/ui/dropdown.h"

#include "engine/base/checked.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace engine {

ENGINE_TYPE(Dropdown);

void Dropdown::Describe(Description<Dropdown>& type) {
    type.Extends<Control>()
        .Field("Caption", &Dropdown::Caption)
        .Field("OptionTemplate", &Dropdown::OptionTemplate)
        .Field("Options", &Dropdown::options_)
        .Field("Selected", &Dropdown::selected_)
        .Field("Changed", &Dropdown::Changed);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // Selecting again refreshes the caption and fits the index to the new list: with 4 selected
    // and three options left it becomes 2, and Changed is raised.
    Select(selected_);
}

void Dropdown::Select(int index) {
    index = Clamp(index, 0, std::max(Count(options_) - 1, 0));
    if (Caption) Caption->Text = options_.empty() ? "" : At(options_, index);
    // The index is stored before the event, so listeners already read the new one from Selected.
    if (std::exchange(selected_, index) != index) Changed.Raise(index);
}

void Dropdown::OnPointerClick(const Pointer&) {
    if (IsUsable() && !list_) OpenList();
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    // The list hangs from the canvas rather than from this object, so it has to be removed
    // explicitly.
    CloseList();
}

// The list lies on a clear sheet over the whole canvas, so that nothing covers it and a click elsewhere closes it.
void Dropdown::OpenList() {
    list_ = Host().FindInParents<Canvas>()->Host().CreateChild("Options");
    Widget& sheet = list_->Add<Widget>();
    sheet.AnchorMin = Vec2::Zero();
    sheet.AnchorMax = Vec2::One();
    Image& blocker = list_->Add<Image>();
    // Hit tests ignore colour, so an invisible image still catches pointers.
    blocker.Color = Color::Clear();
    blocker.StopsPointers = true;
    list_->Add<Button>().Clicked.Add(this, &Dropdown::CloseList);

    for (int index = 0; index < Count(options_); ++index) AddOption(index);
}

void Dropdown::AddOption(int index) {
    const Widget& model = OptionTemplate->Host().Get<Widget>();
    Object& option = model.Host().Clone(list_);
    option.SetName(options_[index]);
    option.FindInChildren<engine::Label>(Search::IncludeInactive)->Text = options_[index];
    option.Get<Button>().Clicked.Add(this, [this, index] {
        // Closing comes first, so the dropdown is already closed when Changed is raised.
        CloseList();
        Select(index);
    });

    Widget& widget = option.Get<Widget>();
    widget.AnchorMin = widget.AnchorMax = {0.5f, 0.5f};
    widget.SetSize(model.Size());
    // The template's place is converted to the sheet's space, then each option moves down by its
    // index: at a height of 40, index 2 lies 80 below.
    widget.SetOffset(list_->PointToLocal(model.Host().Position()).XY() + Vec2::Down() * (index * model.Size().y));
    option.SetActive(true);
}

void Dropdown::CloseList() {
    // Emptying the reference first makes a second call do nothing.
    if (list_) std::exchange(list_, {})->Destroy();
}

}  // namespace engine
