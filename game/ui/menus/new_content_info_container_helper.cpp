/*
 * Fills and styles the widget of one news page. Setup passes its four arguments on to the separate
 * setters, and Select and Deselect both end in Highlight, which switches the two labels and tints
 * the image.
 */
#include "game/ui/menus/new_content_info_container_helper.h"

#include "engine/reflect/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace game {

ENGINE_TYPE(NewContentInfoContainerHelper);

void NewContentInfoContainerHelper::Describe(Description<NewContentInfoContainerHelper>& type) {
    type.Field("header", &NewContentInfoContainerHelper::header)
        .Field("description", &NewContentInfoContainerHelper::description)
        .Field("image", &NewContentInfoContainerHelper::image)
        .Field("selectedImageColor", &NewContentInfoContainerHelper::selectedImageColor)
        .Field("unselectedImageColor", &NewContentInfoContainerHelper::unselectedImageColor)
        .Field("button", &NewContentInfoContainerHelper::button)
        .Method("Select", &NewContentInfoContainerHelper::Select)
        .Method("Deselect", &NewContentInfoContainerHelper::Deselect);
}

void NewContentInfoContainerHelper::Setup(std::string headerText, Ref<engine::Sprite> sprite,
                                          std::string descriptionText, engine::Action onClick) {
    // The header, image and description widgets are used without a check, so the content must
    // supply them; only the button may be missing.
    SetHeader(std::move(headerText));
    SetImage(std::move(sprite));
    SetDescription(std::move(descriptionText));
    SetAction(std::move(onClick));
}

void NewContentInfoContainerHelper::SetHeader(std::string text) {
    header->Text = std::move(text);
}

void NewContentInfoContainerHelper::SetImage(Ref<engine::Sprite> sprite) {
    image->Sprite = std::move(sprite);
}

void NewContentInfoContainerHelper::SetDescription(std::string text) {
    description->Text = std::move(text);
}

void NewContentInfoContainerHelper::SetAction(engine::Action onClick) {
    // An empty action is ignored, which lets NewContentInfoView::RebuildView set a page up without
    // one and InitView add it later.
    if (button && onClick) button->Clicked.Add(std::move(onClick));
}

void NewContentInfoContainerHelper::Highlight(bool selected) {
    // An unselected page loses its texts but keeps its picture, by default white at 0.3 alpha.
    header->SetEnabled(selected);
    description->SetEnabled(selected);
    image->Color = selected ? selectedImageColor : unselectedImageColor;
}

}  // namespace game
