#include "engine/ui/widget_search.h"

#include "engine/base/content_gap.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

Ref<Widget> FindWidget(const Object& under, std::string_view path) {
    const Ref<Object> found = under.TryFindChild(path);
    const Ref<Widget> widget = found ? found->Find<Widget>() : nullptr;
    if (!widget) ContentGap::Report(under.Path(), "widget", path);
    return widget;
}

std::vector<Ref<Widget>> ShownWidgets(std::string_view pathEnd) {
    const std::string wanted = "/" + std::string(pathEnd);
    std::vector<Ref<Widget>> shown;
    for (const Ref<Object>& object : AllObjects()) {
        if (!wanted.ends_with(object->Name()) || !("/" + object->Path()).ends_with(wanted)) continue;
        if (const Ref<Widget> widget = object->Find<Widget>()) shown.push_back(widget);
    }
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
