#include "engine/render/scene_painter.h"

#include "engine/render/debug_draw.h"
#include "engine/render/image_effect.h"
#include "engine/render/light.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// Things whose radius is less than this share of the view's half height are a speck, and not worth drawing.
constexpr float kSmallestShown = 0.009f;

/// Whether some renderer of the group lies on a layer that the camera draws; for the others, it need not choose.
bool HasLevelsFor(const Camera& camera, const LodGroup& group) {
    return std::ranges::any_of(group.Levels, [&](const LodLevel& level) {
        return std::ranges::any_of(level.Renderers, [&](const Ref<Renderer>& renderer) {
            return renderer && camera.Layers.Has(renderer->Host().Layer());
        });
    });
}

bool ShowsAt(const Renderer& renderer, float distance) {
    return distance >= renderer.NearestView && (renderer.FarthestView <= 0 || distance < renderer.FarthestView);
}

Lighting LightsSeenBy(const Camera& camera) {
    Lighting lighting;
    for (const Light* light : LiveList<Light>::Members()) {
        if (light->Intensity <= 0 || !camera.Layers.Has(light->Host().Layer())) continue;
        const Color color = light->Color.Shaded(light->Intensity);
        if (light->Kind == LightKind::Sun) {
            lighting.SunDirection = light->Host().Forward();
            lighting.SunColor = color;
        } else if (light->Range > 0) {
            lighting.Lamps.push_back({light->Host().Position(), light->Range, color});
        }
    }
    const Vec3 eye = camera.Host().Position();
    std::stable_sort(lighting.Lamps.begin(), lighting.Lamps.end(), [eye](const Lamp& a, const Lamp& b) {
        return DistanceSquared(a.Position, eye) < DistanceSquared(b.Position, eye);
    });
    if (lighting.Lamps.size() > Lighting::kMaxLamps) lighting.Lamps.resize(Lighting::kMaxLamps);
    return lighting;
}

View ViewOf(const Camera& camera, Vec2 screenSize) {
    const Vec2 pixels = camera.Target ? camera.PixelRect().Size() : screenSize;
    View view{.ViewProjection = camera.ProjectionMatrix(pixels.x / std::max(pixels.y, 1.0f)) * camera.ViewMatrix(),
              .Eye = camera.Host().Position(),
              .Target = camera.Target ? &camera.Target->Picture() : nullptr,
              .Clear = camera.Clear,
              .Background = camera.Background,
              .Lighting = LightsSeenBy(camera),
              .Passes = ImageEffect::PassesOn(camera.Host())};

    if (LiveList<Environment>::Members().empty()) return view;
    const Environment& environment = *Environment::Current();
    view.Lighting.Ambient = environment.Ambient;
    if (camera.Clear == ClearMode::Sky) view.Background = environment.Fog.Color;
    if (camera.Orthographic) return view;
    view.Fog = environment.Fog;
    view.Fog.End = std::min(view.Fog.End, camera.FarClip);  // so that nothing is seen being cut off
    if (camera.Clear == ClearMode::Sky) view.Sky = environment.Sky.Get();
    view.SkyRotation = environment.SkyRotation;
    return view;
}

}  // namespace

void ScenePainter::PaintCameras(Vec2 screenSize) {
    std::vector<Camera*> cameras = LiveList<Camera>::Members();
    // Pictures are made before the screen cameras that may show them.
    const auto order = [](const Camera* camera) {
        return std::tuple(!camera->Target, camera->Order, camera->Identity().Serial());
    };
    std::sort(cameras.begin(), cameras.end(), [&](const Camera* a, const Camera* b) { return order(a) < order(b); });
    std::erase_if(painted_, [](const auto& entry) { return entry.second.Target.expired(); });
    for (const Camera* camera : cameras) Paint(*camera, screenSize);
}

void ScenePainter::Paint(const Camera& camera, Vec2 screenSize) {
    View view = ViewOf(camera, screenSize);
    GatherCandidates(camera);

    const bool isMain = Camera::Main().Get() == &camera;
    if (isMain && !camera.Orthographic && view.Lighting.SunColor != Color::Black()) {
        view.Shadows = ShadowCascades::Around(view.Eye, camera.Host().Forward(), view.Lighting.SunDirection);
        PaintShadows(*view.Shadows);
    }

    const Frustum frustum = Frustum::Of(view.ViewProjection);
    list_.Reset(view.Eye, camera.Host().Rotation(), camera.Orthographic);
    for (const auto& [renderer, bounds, inRange] : candidates_) {
        if (inRange && frustum.Touches(bounds)) renderer->Submit(list_);
    }
    if (isMain) DebugDraw::Submit(list_);
    list_.Arrange();
    if (view.Target && StillShows(view)) return;
    device_.DrawView(view, list_);
}

bool ScenePainter::StillShows(const View& view) {
    PaintedPicture& painted = painted_[view.Target->Stamp().Token().get()];
    // A camera that keeps what others drew depends on them too, and the shadows are drawn anew in each frame, so
    // such a camera is never skipped and nothing of it need be kept.
    const bool paintsAlone = view.Clear != ClearMode::DepthOnly && !view.Shadows;
    if (!paintsAlone) {
        painted = {view.Target->Stamp().Token(), {}, {}, {}, painted.Paintings + 1};
        return false;
    }
    std::vector<std::uint32_t> revisions = RevisionsOf(view);
    if (painted.Paintings > 0 && painted.View == view && painted.List == list_ && painted.Revisions == revisions) {
        return true;
    }
    painted = {view.Target->Stamp().Token(), view, list_, std::move(revisions), painted.Paintings + 1};
    return false;
}

std::vector<std::uint32_t> ScenePainter::RevisionsOf(const View& view) const {
    const Bitmap& target = *view.Target;
    std::vector<std::uint32_t> revisions{target.Stamp().Revision(), static_cast<std::uint32_t>(target.Width()),
                                         static_cast<std::uint32_t>(target.Height())};
    const auto note = [&](const ContentStamp& stamp) {
        const auto painted = painted_.find(stamp.Token().get());
        const std::uint32_t paintings = painted == painted_.end() ? 0 : painted->second.Paintings;
        revisions.insert(revisions.end(), {stamp.Revision(), paintings});
    };
    if (view.Sky) note(view.Sky->Stamp());
    for (const DrawList::Call& call : list_.Calls()) {
        if (call.Mesh) note(call.Mesh->Stamp());
        if (call.Surface.Picture) note(call.Surface.Picture->Stamp());
    }
    return revisions;
}

void ScenePainter::GatherHiddenLevels(const Camera& camera) {
    hiddenLevels_.clear();
    for (const LodGroup* group : LiveList<LodGroup>::Members()) {
        if (!HasLevelsFor(camera, *group)) continue;
        const int shown = group->LevelSeenBy(camera);
        for (int index = 0; index < ToInt(group->Levels.size()); ++index) {
            if (index == shown) continue;
            for (const Ref<Renderer>& renderer : At(group->Levels, index).Renderers) {
                if (renderer) hiddenLevels_.insert(renderer.Get());
            }
        }
        // A renderer may serve at several levels.
        if (shown == ToInt(group->Levels.size())) continue;
        for (const Ref<Renderer>& renderer : At(group->Levels, shown).Renderers) hiddenLevels_.erase(renderer.Get());
    }
}

void ScenePainter::GatherCandidates(const Camera& camera) {
    GatherHiddenLevels(camera);
    candidates_.clear();
    const float speckPerMetre = camera.Orthographic ? 0 : kSmallestShown * Tan(ToRadians(camera.FieldOfView / 2));
    const Vec3 eye = camera.Host().Position();
    for (const Renderer* renderer : LiveList<Renderer>::Members()) {
        if (!camera.Layers.Has(renderer->Host().Layer())) continue;
        const Bounds bounds = renderer->WorldBounds();
        const float distance = Distance(eye, bounds.Center);
        const bool isSpeck = bounds.Extents.Length() < distance * speckPerMetre;
        const bool shows = !isSpeck && ShowsAt(*renderer, distance) && !hiddenLevels_.contains(renderer);
        candidates_.push_back({renderer, bounds, shows});
    }
}

void ScenePainter::PaintShadows(const ShadowCascades& cascades) {
    const Frustum nearSpace = Frustum::Of(cascades.Near);
    const Frustum farSpace = Frustum::Of(cascades.Far);
    std::vector<const Renderer*> near, nearScenery, far;
    KeptCascade nearNow{cascades.Near}, farNow{cascades.Far};
    const auto note = [](const Renderer* renderer, KeptCascade& kept) {
        const std::uint64_t serial = renderer->Identity().Serial();
        kept.CastersHash += serial * serial;
    };
    for (const auto& [renderer, bounds, inRange] : candidates_) {
        if (renderer->Shadow == ShadowCasting::None) continue;
        const bool isScenery = renderer->Shadow == ShadowCasting::Scenery;
        if (inRange && nearSpace.Touches(bounds)) {
            (isScenery ? nearScenery : near).push_back(renderer);
            if (isScenery) note(renderer, nearNow);
        }
        if (isScenery && farSpace.Touches(bounds)) {
            far.push_back(renderer);
            note(renderer, farNow);
        }
    }

    // Scenery stays where it is, so while the near box does too, its shadows are kept from one frame to the next.
    // They are kept only once the box has stood still for a frame, so that keeping costs nothing on the move.
    if (nearNow != nearScenery_.Last) {
        nearScenery_ = {.Last = nearNow};
        near.insert(near.end(), nearScenery.begin(), nearScenery.end());
        PaintCascade(Cascade::Near, cascades.Near, near);
    } else {
        if (!nearScenery_.IsKept) PaintCascade(Cascade::NearScenery, cascades.Near, nearScenery);
        nearScenery_.IsKept = true;
        PaintCascade(Cascade::Near, cascades.Near, near, true);
    }
    if (farNow != far_) {
        PaintCascade(Cascade::Far, cascades.Far, far);
        far_ = farNow;
    }
}

void ScenePainter::PaintCascade(Cascade cascade, const Mat4& box, const std::vector<const Renderer*>& casters,
                                bool overScenery) {
    list_.Reset({}, {}, true);
    for (const Renderer* renderer : casters) renderer->Submit(list_);
    list_.Arrange();
    device_.DrawShadows(cascade, box, list_, overScenery);
}

}  // namespace engine
