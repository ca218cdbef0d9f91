#include "engine/ui/canvas.h"

#include <array>
#include <cstdint>
#include <typeinfo>

#include "engine/reflect/description.h"
#include "engine/render/material.h"
#include "engine/render/overlay.h"
#include "engine/render/overlay_shader.h"
#include "engine/scene/frame.h"
#include "engine/scene/screen.h"
#include "engine/ui/brush.h"
#include "engine/ui/graphic.h"
#include "engine/ui/groups.h"
#include "engine/ui/layouts.h"
#include "engine/ui/ui_overlay.h"

namespace engine {

namespace {

/// What a graphic inherits from the groups and masks above it.
struct Inherited {
    float alpha = 1;
    bool stopsPointers = true;
    std::optional<Rect> clip;
};

const FrameTask kLayOut(Phase::Layout, Canvas::LayOutAll);

/// Of equal orders, the one enabled first is drawn first.
std::vector<Canvas*> BackToFront() {
    std::vector<Canvas*> canvases = LiveList<Canvas>::Members();
    std::stable_sort(canvases.begin(), canvases.end(), [](auto a, auto b) { return a->Order < b->Order; });
    return canvases;
}

/// What the layout pass looks for among an object's components. Both widgets and layouts are components, and
/// nothing can be both, for it would hold two components in one.
enum class Role : uint8_t { Other, Widget, Layout };

/// The role of a component's type. The pass asks this of every component of every widget in every frame, and
/// telling it with dynamic_cast is costly, so the answer is remembered by type in a small table; two types that
/// share an entry only cost a fresh answer.
Role RoleOf(Component& component) {
    struct Remembered {
        const std::type_info* type = nullptr;
        Role role = Role::Other;
    };
    constexpr int kIndexBits = 6;
    constexpr uint64_t kSpread = 0x9E3779B97F4A7C15;  // spreads nearby addresses over the whole table
    static std::array<Remembered, 1 << kIndexBits> table;
    const std::type_info& type = typeid(component);
    Remembered& entry = table[(reinterpret_cast<uintptr_t>(&type) * kSpread) >> (64 - kIndexBits)];
    if (entry.type != &type) {
        const Role role = dynamic_cast<Widget*>(&component)   ? Role::Widget
                          : dynamic_cast<Layout*>(&component) ? Role::Layout
                                                              : Role::Other;
        entry = {&type, role};
    }
    return entry.role;
}

/// The first widget and the first layout on an object, as Find gives them, found in one pass.
struct Placing {
    Widget* widget = nullptr;
    Layout* layout = nullptr;

    explicit Placing(const Object& object) {
        for (const auto& component : object.OwnedComponents()) {
            switch (RoleOf(*component)) {
                case Role::Widget:
                    if (!widget) widget = static_cast<Widget*>(component.get());
                    break;
                case Role::Layout:
                    if (!layout) layout = static_cast<Layout*>(component.get());
                    break;
                case Role::Other: break;
            }
        }
    }
};

/// Places each widget within the rectangle of the nearest one above, which the pass has just placed; so the
/// rectangles are worked out once a frame, from the top, rather than again up the tree for each widget.
void PlaceTree(const Object& object, Search search, const Rect& above) {
    Rect inside = above;
    if (const Placing found(object); found.widget) {
        if (found.layout && found.layout->IsEnabled()) found.layout->Arrange();
        found.widget->PlaceIn(above);
        inside = found.widget->LocalRectIn(above);
    }
    for (const auto& child : object.OwnedChildren()) {
        if (child->IsActive() || search == Search::IncludeInactive) PlaceTree(*child, search, inside);
    }
}

void PlaceTree(const Object& top, Search search) {
    PlaceTree(top, search, Widget::RectAbove(top));
}

/// Visits the shown graphics in drawing order.
template <class Visitor>
void VisitGraphics(const Object& object, Inherited inherited, const Visitor& visit) {
    if (const Ref<FadeGroup> group = object.Find<FadeGroup>(); group && group->IsEnabled()) {
        inherited.alpha *= Clamp01(group->Alpha);
        inherited.stopsPointers &= group->StopsPointers;
    }
    if (const Ref<Widget> widget = object.Find<Widget>()) {
        const Ref<Graphic> graphic = object.Find<Graphic>();
        if (graphic && graphic->IsEnabled()) visit(*graphic, *widget, inherited);
        if (const Ref<ClipMask> mask = object.Find<ClipMask>(); mask && mask->IsEnabled()) {
            const Rect area = widget->ScreenRect();
            inherited.clip = area.Intersection(inherited.clip.value_or(area));
        }
    }
    for (const auto& child : object.OwnedChildren()) {
        if (child->IsActive()) VisitGraphics(*child, inherited, visit);
    }
}

}  // namespace

ENGINE_TYPE(Canvas);

void Canvas::Describe(Description<Canvas>& type) {
    type.Field("Order", &Canvas::Order);
}

float Canvas::ScaleFactor() {
    const Vec2 screen = Max(Screen::Size(), Vec2::One());
    return std::min(screen.x / kReferenceSize.x, screen.y / kReferenceSize.y);
}

void Canvas::OnEnable() {
    entry_.Join(*this);
    ShowUiOverlay();
    LayOut();
}

void Canvas::OnDisable() {
    entry_.Leave();
}

void Canvas::FitScreen() {
    screenSize_ = Screen::Size();
    Widget& root = Host().FindOrAdd<Widget>();
    root.AnchorMin = root.AnchorMax = root.Pivot = {0.5f, 0.5f};
    root.ExtraSize = screenSize_ / ScaleFactor();
    root.SetOffset(screenSize_ / 2);
    Host().SetLocalScale(Vec3::One() * ScaleFactor());
}

void Canvas::LayOut() {
    FitScreen();
    PlaceTree(Host(), Search::IncludeInactive);
}

void Canvas::LayOutAll() {
    for (Canvas* canvas : LiveList<Canvas>::Members()) {
        if (canvas->screenSize_ == Screen::Size()) {
            PlaceTree(canvas->Host(), Search::ActiveOnly);
        } else {
            canvas->LayOut();
        }
    }
}

std::vector<Ref<Graphic>> Canvas::HitsAt(Vec2 point) const {
    std::vector<Ref<Graphic>> hits;
    VisitGraphics(Host(), {}, [&](Graphic& graphic, const Widget& widget, const Inherited& inherited) {
        const bool clipped = inherited.clip && !inherited.clip->Contains(point);
        if (graphic.StopsPointers && inherited.stopsPointers && !clipped && widget.Contains(point) &&
            graphic.IsHitAt(point)) {
            hits.insert(hits.begin(), graphic);
        }
    });
    return hits;
}

Ref<Graphic> Canvas::TopHit(Vec2 point) {
    Ref<Graphic> top;
    for (const Canvas* canvas : BackToFront()) {
        if (const auto hits = canvas->HitsAt(point); !hits.empty()) top = hits.front();
    }
    return top;
}

void Canvas::DrawAll(Overlay& overlay) {
    for (const Canvas* canvas : BackToFront()) {
        VisitGraphics(canvas->Host(), {}, [&](Graphic& graphic, const Widget& widget, const Inherited& inherited) {
            Color tint = graphic.Color * graphic.Shade;
            tint.a *= graphic.Fade * inherited.alpha;
            if (tint.a <= 0) return;
            const Brush brush(overlay, graphic.Host().WorldMatrix(), inherited.clip);
            const Ref<Material>& material = graphic.Material;
            const bool isFinished = material && material->Shader;
            if (isFinished) {
                OverlayEffect effect = material->Shader->EffectOf(material->Values);
                const Rect area = widget.LocalRect();
                const Mat4 toScreen = graphic.Host().WorldMatrix();
                const Vec3 low = toScreen.TransformPoint(Vec3::FromXY(area.Min()));
                const Vec3 high = toScreen.TransformPoint(Vec3::FromXY(area.Max()));
                effect.Area = {low.x, low.y, high.x - low.x, high.y - low.y};
                overlay.SetEffect(effect);
            }
            Guarded(&graphic, [&] { graphic.Draw(brush, widget.LocalRect(), tint); });
            if (isFinished) overlay.SetEffect({});
        });
    }
}

}  // namespace engine
