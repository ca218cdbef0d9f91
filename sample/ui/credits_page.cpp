/*
 * Builds a card with a clipped, scrolling list and gives the list's parts to a CreditsManager on
 * the page. No row is made here: the manager gets the stations, the empty content object and two
 * row templates, one for stations and one for tracks.
 */
#include "sample/ui/credits_page.h"

#include "engine/ui/groups.h"
#include "engine/ui/layouts.h"
#include "engine/ui/scroll_view.h"
#include "game/kit/bonus_info_primitive.h"
#include "game/ui/menus/credits_manager.h"
#include "game/world/sound/music_list.h"
#include "sample/sounds/radio.h"
#include "sample/ui/pages.h"
#include "sample/ui/widgets.h"

namespace sample::ui {
namespace {

/// Less than the list's length, so that it scrolls.
constexpr Vec2 kListSize{900, 420};
constexpr float kStationRow = 96;
constexpr float kTrackRow = 60;

/// A row template: an icon, if it has one, and a line, `height` tall.
BonusInfoPrimitive& RowTemplate(const std::string& name, float height, float textSize, Color tint, bool icon) {
    Object& row = SharedTemplate("UI/Credits/" + name, [&](Object& root) {
        SetArea(root, Pinned(kTopLeft, {}, {kListSize.x, height}));
        auto& view = root.Add<BonusInfoPrimitive>();
        if (icon)
            view.m_Icon = AddImage(root, "Icon", Pinned(kLeft, {12, 0}, {height - 24, height - 24}), nullptr, kAccent);
        // With an icon the text starts 8 past the row's height: in a station's row of 96 the icon
        // spans 12 to 84 and the name begins at 104. Without one the indent is twice the height,
        // 120 for a track's row of 60, so tracks stand further in than their station.
        view.m_Label = AddLabel(root, "Name", Inset(icon ? height + 8 : 2 * height, 0, 0, 0), "",
                                {.Size = textSize, .Tint = tint, .Alignment = kLeft});
    });
    return row.Get<BonusInfoPrimitive>();
}

}  // namespace

Object& AddCreditsPage(Object& canvas) {
    Animator& page = AddPage(canvas, "CreditsPage");
    // The card is 1020 by 640. With the list 40 below its centre, 150 stays free above for the
    // title and 70 below.
    Object& card = AddCard(page.Host(), kListSize + Vec2{120, 220}, "MUSIC", Icon::Music);

    // Clear, so that a finger anywhere on the list drags it.
    Image& backing = AddImage(card, "List", Centred(kCentre, {0, -40}, kListSize), nullptr, Color::Clear());
    backing.StopsPointers = true;
    Object& view = backing.Host();
    view.Add<ClipMask>();
    auto& scroll = view.Add<ScrollView>();
    // Pinned to the top left of the clipped view, at its full width, to match the corner and width
    // of the row templates.
    Object& content = AddWidget(view, "Content", Pinned(kTopLeft, {}, {kListSize.x, kListSize.y}));
    auto& rows = content.Add<RowLayout>();
    rows.Vertical = true;
    rows.Alignment = {0, 1};
    rows.FitContent = true;
    scroll.Content = content.Get<Widget>();

    auto& credits = page.Host().Add<CreditsManager>();
    credits.m_StationList = RadioStations();
    credits.m_Content = content;
    credits.m_StationViewObject = RowTemplate("Station", kStationRow, 44, kText, true);
    credits.m_TrackViewObject = RowTemplate("Track", kTrackRow, 32, kDimText, false);
    return page.Host();
}

}  // namespace sample::ui
