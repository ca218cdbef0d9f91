/*
 * Registers one callback that paints the ad placeholders and the toast from plain quads and text.
 * On each call it asks the ad and toast services what is showing and keeps no state of its own.
 * Most boxes are laid out in canvas units from the bottom of the screen, then scaled to screen
 * pixels.
 */
#include "engine/services/service_overlay.h"

#include "engine/scene/screen.h"
#include "engine/services/ads.h"
#include "engine/services/service_texts.h"
#include "engine/services/toast.h"
#include "engine/ui/brush.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_overlay.h"

namespace engine {
namespace {

constexpr Color kBackdrop = Color::Hex(0x151A26);
constexpr Color kPlate = Color::Hex(0x151A26, 0.55f);
constexpr Color kRaised = Color::Hex(0x2C3448);
constexpr Color kAccent = Color::Hex(0xFFC145);
constexpr Color kText = Color::Hex(0xF2F4F8);
constexpr Color kFaintText = Color::Hex(0xB4BCCE);

/// A box on the screen's upright centre line. Its measures are canvas units, from the bottom of the screen.
Rect CentredBox(float middle, float width, float height) {
    // At a scale of 2 on a screen 1000 pixels wide, a box of 320 by 40 about height 20 starts at x
    // = 180, y = 0 and measures 640 by 80 pixels.
    const float unit = Canvas::ScaleFactor();
    return {(Screen::Size().x - width * unit) / 2, (middle - height / 2) * unit, width * unit, height * unit};
}

void Write(const Brush& brush, Rect area, std::string_view text, float size, Color color) {
    const Ref<Font> font = Font::Default();
    if (!font) return;
    brush.Text(area, TextLayout(text, font->Face()), font->Face(), {size * Canvas::ScaleFactor(), {0.5f, 0.5f}, color});
}

void DrawFullScreenAd(const Brush& brush, const AdOnScreen& ad) {
    // Divided by the scale because CentredBox multiplies by it again.
    const float middle = Screen::Size().y / Canvas::ScaleFactor() / 2;
    const bool isRewarded = ad.Format == AdFormat::Rewarded;
    brush.Quad(Rect::FromMinMax({}, Screen::Size()), kBackdrop);
    Write(brush, CentredBox(middle + 70, 1200, 120), ServiceTexts::Translate("Advertisement"), 84, kText);
    Write(brush, CentredBox(middle - 30, 1200, 60),
          ServiceTexts::Translate(isRewarded ? "Watch to the end for your reward" : "Esc skips"), 36, kFaintText);

    Rect bar = CentredBox(middle - 120, 640, 12);
    brush.Quad(bar, kRaised);
    // Only the width changes, so the fill grows from the left edge: a progress of 0.25 covers 160
    // of the 640 units.
    bar.width *= ad.Progress;
    brush.Quad(bar, kAccent);

    // The ad service's box is drawn without scaling, so it must already be in screen pixels.
    brush.Quad(ad.CloseBox, kRaised);
    Write(brush, ad.CloseBox, "×", 64, kText);
}

void DrawBanner(const Brush& brush) {
    const Rect banner = CentredBox(20, 320, 40);
    brush.Quad(banner, kPlate);
    Write(brush, banner, ServiceTexts::Translate("Advertisement"), 20, kFaintText);
}

void DrawToast(const Brush& brush, const std::string& text) {
    constexpr float kSize = 34;
    const Ref<Font> font = Font::Default();
    if (!font) return;
    // The layout's width counts in font sizes: a text 10 wide gives (10 + 2) * 34 = 408 units,
    // which leaves one font size free at each side.
    const Rect box = CentredBox(170, (TextLayout(text, font->Face()).Size().x + 2) * kSize, 2 * kSize);
    brush.Quad(box, kBackdrop);
    Write(brush, box, text, kSize, kText);
}

}  // namespace

void ShowServiceOverlay() {
    DrawOverUi([](Overlay& overlay) {
        const Brush brush(overlay, Mat4::Identity());
        // Later drawing covers earlier drawing, so the full-screen ad lies over the banner and the
        // toast over both.
        if (Ads::IsBannerVisible()) DrawBanner(brush);
        if (const std::optional<AdOnScreen> ad = Ads::OnScreen()) DrawFullScreenAd(brush, *ad);
        if (const std::string toast = Toast::Current(); !toast.empty())
            DrawToast(brush, ServiceTexts::Translate(toast));
    });
}

}  // namespace engine
