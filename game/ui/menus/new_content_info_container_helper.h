#pragma once

#include <string>

#include "game/prelude.h"

namespace engine {
class Button;
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace game {

/// One page of the news carousel: a header, a picture and a description, bright while it is the chosen page. The texts
/// are keys, which the labels translate as they show them.
class NewContentInfoContainerHelper : public Component {
public:
    Ref<engine::Label> header;
    Ref<engine::Label> description;
    Ref<engine::Image> image;
    Color selectedImageColor = Color::White();
    Color unselectedImageColor = Color::White().WithAlpha(0.3f);
    Ref<engine::Button> button;  ///< may be empty

    void Setup(std::string headerText, Ref<engine::Sprite> sprite, std::string descriptionText, engine::Action onClick);
    void SetHeader(std::string text);
    void SetImage(Ref<engine::Sprite> sprite);
    void SetDescription(std::string text);
    void SetAction(engine::Action onClick);
    void Select() { Highlight(true); }
    void Deselect() { Highlight(false); }

    static void Describe(Description<NewContentInfoContainerHelper>& type);

private:
    void Highlight(bool selected);
};

}  // namespace game
