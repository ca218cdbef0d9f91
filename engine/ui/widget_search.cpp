#include "engine/ui/widget_search.h"

#include <algorithm>

#include "engine/base/content_gap.h"
#include "engine/scene/live_list.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

/// The scene, then the sibling index of each object from the root down: the order of a walk of every object.
std::vector<int> HierarchyPlace(const Object& object) {
    std::vector<int> place;
    for (const Object* at = &object; at; at = at->Parent().Get()) place.push_back(at->SiblingIndex());
    const std::vector<Ref<Scene>> scenes = Scene::All();
    place.push_back(static_cast<int>(std::ranges::find(scenes, &object.OwningScene()) - scenes.begin()));
    std::ranges::reverse(place);
    return place;
}

/// The objects of the live canvases that no other canvas holds, in hierarchy order. Nothing is shown but under a
/// canvas, and the canvases hold far fewer objects than the city around them, which a key press must not walk.
std::vector<Ref<Object>> OutermostCanvases() {
    std::vector<Object*> hosts;
    for (Canvas* canvas : LiveList<Canvas>::Members()) hosts.push_back(&canvas->Host());
    std::erase_if(hosts, [&](const Object* host) {
        return std::ranges::any_of(hosts, [&](const Object* other) { return host != other && host->IsUnder(*other); });
    });
    std::vector<std::pair<std::vector<int>, Ref<Object>>> placed;
    for (Object* host : hosts) placed.emplace_back(HierarchyPlace(*host), *host);
    std::ranges::sort(placed, {}, &std::pair<std::vector<int>, Ref<Object>>::first);
    std::vector<Ref<Object>> outermost;
    for (const auto& [place, host] : placed) outermost.push_back(host);
    return outermost;
}

void CollectShown(const Object& object, const std::string& wanted, std::vector<Ref<Widget>>& shown) {
    if (!object.IsActive()) return;
    if (wanted.ends_with(object.Name()) && ("/" + object.Path()).ends_with(wanted)) {
        if (const Ref<Widget> widget = object.Find<Widget>()) shown.push_back(widget);
    }
    for (const auto& child : object.OwnedChildren()) CollectShown(*child, wanted, shown);
}

}  // namespace

Ref<Widget> FindWidget(const Object& under, std::string_view path) {
    const Ref<Object> found = under.TryFindChild(path);
    const Ref<Widget> widget = found ? found->Find<Widget>() : nullptr;
    if (!widget) ContentGap::Report(under.Path(), "widget", path);
    return widget;
}

std::vector<Ref<Widget>> ShownWidgets(std::string_view pathEnd) {
    const std::string wanted = "/" + std::string(pathEnd);
    std::vector<Ref<Widget>> shown;
    for (const Ref<Object>& canvas : OutermostCanvases()) CollectShown(*canvas, wanted, shown);
    return shown;
}

Ref<Widget> ReachableWidget(std::string_view pathEnd, Vec2 at) {
    for (const Ref<Widget>& widget : ShownWidgets(pathEnd)) {
        const Ref<Graphic> hit = Canvas::TopHit(widget->ScreenRect().PointAt(at));
        if (hit && hit->Host().IsUnder(widget->Host())) return widget;
    }
    return {};
}

}  // namespace engine
