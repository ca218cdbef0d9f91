/*
 * Makes the shared assets that the interface is drawn with, each stored under a path built from
 * its name. Plates and icons both go through PaintedSprite, which paints a picture, wraps it in a
 * texture and puts that in a sprite. As the name is what an asset is found by, two different
 * pictures must never share one.
 */
#include "sample/ui/theme.h"

#include "engine/reflect/enum.h"
#include "engine/render/overlay_shader.h"
#include "engine/render/texture.h"

namespace sample::ui {
namespace {

constexpr int kIconPixels = 128;

struct PlateRecipe {
    int pixels;
    Shape shape;
    float blur = 0;
    float corner = 0;  ///< canvas units that do not stretch
};

PlateRecipe RecipeOf(Plate plate) {
    constexpr Vec2 kMiddle{50, 50};
    switch (plate) {
        case Plate::Rounded: return {48, Shape::Disc(kMiddle, 49), 0, 22};
        case Plate::Pill: return {48, Shape::Disc(kMiddle, 49), 0, 60};
        case Plate::Glow: return {64, Shape::Disc(kMiddle, 27), 44, 70};
        case Plate::Disc: return {256, Shape::Disc(kMiddle, 49.5f)};
        case Plate::Ring: return {256, Shape::Ring(kMiddle, 48, 3)};
        // The outer box reaches 99 units past the picture on every side, so the only edge in view
        // is that of the rounded hole.
        case Plate::Vignette: return {128, Shape::Box({-99, -99}, {199, 199}) - Shape::Box({0, 0}, {100, 100}, 36), 44};
    }
    // Reached by a plate that has no case above.
    throw Error("Plate {} has no recipe", EnumName(plate));
}

}  // namespace

Sprite& PaintedSprite(const std::string& name, int width, int height, const std::function<void(Painter&)>& paint) {
    return SharedAsset<Sprite>("UI/Sprites/" + name, [&](Sprite& sprite) {
        Painter painter(width, height);
        paint(painter);
        sprite.Texture = SharedAsset<Texture>("UI/Pictures/" + name,
                                              [&](Texture& texture) { texture.SetPicture(painter.Picture()); });
    });
}

Sprite& SpriteOf(Plate plate) {
    const PlateRecipe recipe = RecipeOf(plate);
    Sprite& sprite = PaintedSprite(EnumName(plate), recipe.pixels, recipe.pixels,
                                   [&](Painter& painter) { painter.Fill(recipe.shape, Color::White(), recipe.blur); });
    if (recipe.corner > 0) {
        // The border takes half the picture, so the corners meet in the middle. Rounded has 48
        // pixels, a border of 24 and 22 / 24 units to a pixel, which keeps its corners 22 units
        // wide at any size.
        sprite.Border = recipe.pixels / 2.f;
        sprite.UnitsPerPixel = recipe.corner / sprite.Border;
    }
    return sprite;
}

Sprite& SpriteOf(Icon icon) {
    // The prefix keeps an icon apart from a plate of the same name.
    return PaintedSprite("Icon" + EnumName(icon), kIconPixels, kIconPixels,
                         [icon](Painter& painter) { painter.Fill(IconShape(icon)); });
}

PaletteColor& PaletteColorOf(const std::string& name, Color color) {
    return SharedAsset<PaletteColor>("UI/Palette/" + name, [color](PaletteColor& entry) { entry.color = color; });
}

OverlayShader& ShaderOf(const std::string& name, OverlayFinish finish) {
    return SharedAsset<OverlayShader>("Shaders/UI/" + name, [&](OverlayShader& shader) { shader.Finish = finish; });
}

}  // namespace sample::ui
