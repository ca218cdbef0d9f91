/*
 * Paints the cameras in order, those with a target picture first. For each, Paint builds a View,
 * gathers the candidates on the camera's layers, draws the main camera's shadows from them, fills
 * the draw list with those in sight and hands both to the device. The shadow passes and the
 * picture share one list and one set of candidates, so their order matters. What is kept between
 * frames lets an unchanged target picture, the far shadows and the casters that stand still go
 * without being drawn again.
 */
#include "engine/render/scene_painter.h"

#include "engine/base/byte_hash.h"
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

// The near limit is included and the far one is not, so of two renderers that meet at 20 m exactly
// one shows at 20.
bool ShowsAt(const Renderer& renderer, float distance) {
    return distance >= renderer.NearestView && (renderer.FarthestView <= 0 || distance < renderer.FarthestView);
}

Lighting LightsSeenBy(const Camera& camera) {
    Lighting lighting;
    for (const Light* light : LiveList<Light>::Members()) {
        if (light->Intensity <= 0 || !camera.Layers.Has(light->Host().Layer())) continue;
        const Color color = light->Color.Shaded(light->Intensity);
        if (light->Kind == LightKind::Sun) {
            // With several suns, the last one in the list wins.
            lighting.SunDirection = light->Host().Forward();
            lighting.SunColor = color;
        } else if (light->Range > 0) {
            lighting.Lamps.push_back({light->Host().Position(), light->Range, color});
        }
    }
    const Vec3 eye = camera.Host().Position();
    // Nearest first, so that the cut below drops the farthest lamps; the stable sort keeps equally
    // distant ones in list order.
    std::stable_sort(lighting.Lamps.begin(), lighting.Lamps.end(), [eye](const Lamp& a, const Lamp& b) {
        return DistanceSquared(a.Position, eye) < DistanceSquared(b.Position, eye);
    });
    if (lighting.Lamps.size() > Lighting::kMaxLamps) lighting.Lamps.resize(Lighting::kMaxLamps);
    return lighting;
}

View ViewOf(const Camera& camera, Vec2 screenSize) {
    const Vec2 pixels = camera.Target ? camera.PixelRect().Size() : screenSize;
    // The floor of 1 keeps a view of no height from dividing by zero.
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
    // An orthographic view takes the ambient light and the background, but neither fog nor sky.
    if (camera.Orthographic) return view;
    view.Fog = environment.Fog;
    view.Fog.End = std::min(view.Fog.End, camera.FarClip);  // so that nothing is seen being cut off
    if (camera.Clear == ClearMode::Sky) view.Sky = environment.Sky.Get();
    view.SkyRotation = environment.SkyRotation;
    return view;
}

}  // namespace

void ScenePainter::PaintCameras(Vec2 screenSize) {
    // A copy, so that sorting leaves the live list in its own order.
    std::vector<Camera*> cameras = LiveList<Camera>::Members();
    // Pictures are made before the screen cameras that may show them.
    const auto order = [](const Camera* camera) {
        // False sorts before true, which puts cameras with a target first. The serial settles
        // equal Orders, so the sequence is the same in each frame.
        return std::tuple(!camera->Target, camera->Order, camera->Identity().Serial());
    };
    std::sort(cameras.begin(), cameras.end(), [&](const Camera* a, const Camera* b) { return order(a) < order(b); });
    // The keys are bare addresses, which a later picture might reuse, so the records of vanished
    // pictures go before anything is looked up.
    std::erase_if(painted_, [](const auto& entry) { return entry.second.Target.expired(); });
    for (const Camera* camera : cameras) Paint(*camera, screenSize);
}

void ScenePainter::Paint(const Camera& camera, Vec2 screenSize) {
    View view = ViewOf(camera, screenSize);
    GatherCandidates(camera);

    const bool isMain = Camera::Main().Get() == &camera;
    if (isMain && !camera.Orthographic && view.Lighting.SunColor != Color::Black()) {
        view.Shadows = ShadowCascades::Around(view.Eye, camera.Host().Forward(), view.Lighting.SunDirection);
        // PaintCascade fills list_ for its own use, so the shadows must be finished before the
        // list is reset for the picture.
        PaintShadows(*view.Shadows);
    }

    const Frustum frustum = Frustum::Of(view.ViewProjection);
    list_.Reset(view.Eye, camera.Host().Rotation(), camera.Orthographic);
    for (const auto& [renderer, bounds, inRange] : candidates_) {
        if (inRange && frustum.Touches(bounds)) renderer->Submit(list_);
    }
    if (isMain) DebugDraw::Submit(list_);
    list_.Arrange();
    // Compared after Arrange, since the record holds an arranged list too. A camera that draws to
    // the screen is never skipped.
    if (view.Target && StillShows(view)) return;
    device_.DrawView(view, list_);
}

bool ScenePainter::StillShows(const View& view) {
    // A first look adds an empty record with no paintings, which the test for Paintings below
    // never takes for a match.
    PaintedPicture& painted = painted_[view.Target->Stamp().Token().get()];
    // A camera that keeps what others drew depends on them too, and the shadows are drawn anew in each frame, so
    // such a camera is never skipped and nothing of it need be kept.
    const bool paintsAlone = view.Clear != ClearMode::DepthOnly && !view.Shadows;
    if (!paintsAlone) {
        // The count still rises, so that pictures showing this one notice that it was painted
        // again.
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
    // The size counts as well, so a resized target is painted afresh even if the view and the list
    // are the same.
    std::vector<std::uint32_t> revisions{target.Stamp().Revision(), static_cast<std::uint32_t>(target.Width()),
                                         static_cast<std::uint32_t>(target.Height())};
    const auto note = [&](const ContentStamp& stamp) {
        const auto painted = painted_.find(stamp.Token().get());
        // What no camera has painted notes 0. For another camera's picture the count tells of a
        // repaint that its own revision might not show, and targets painted earlier in this frame
        // are already counted.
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
        // An index equal to the number of levels means that none is shown; it matches no level
        // below, so the whole group is hidden.
        const int shown = group->LevelSeenBy(camera);
        for (int index = 0; index < ToInt(group->Levels.size()); ++index) {
            if (index == shown) continue;
            for (const Ref<Renderer>& renderer : At(group->Levels, index).Renderers) {
                if (renderer) hiddenLevels_.insert(renderer.Get());
            }
        }
        // A renderer may serve at several levels.
        if (shown == ToInt(group->Levels.size())) continue;
        // If levels 0 and 1 share a renderer and 0 is shown, the loop above hid it on account of
        // level 1, and this brings it back.
        for (const Ref<Renderer>& renderer : At(group->Levels, shown).Renderers) hiddenLevels_.erase(renderer.Get());
    }
}

void ScenePainter::GatherCandidates(const Camera& camera) {
    // The loop below reads hiddenLevels_, so it must be filled for this camera first.
    GatherHiddenLevels(camera);
    candidates_.clear();
    // At a field of view of 60 degrees this is 0.009 times 0.577, about 0.0052, so at 100 m a
    // radius under 0.52 m is a speck. Orthographic views get 0, which makes nothing a speck
    // because size there does not shrink with distance.
    const float speckPerMetre = camera.Orthographic ? 0 : kSmallestShown * Tan(ToRadians(camera.FieldOfView / 2));
    const Vec3 eye = camera.Host().Position();
    for (const Renderer* renderer : LiveList<Renderer>::Members()) {
        if (!camera.Layers.Has(renderer->Host().Layer())) continue;
        const Bounds bounds = renderer->WorldBounds();
        const float distance = Distance(eye, bounds.Center);
        const bool isSpeck = bounds.Extents.Length() < distance * speckPerMetre;
        const bool shows = !isSpeck && ShowsAt(*renderer, distance) && !hiddenLevels_.contains(renderer);
        // Those that do not show are kept and flagged, because scenery among them can still cast
        // into the far cascade.
        candidates_.push_back({renderer, bounds, shows});
    }
}

void ScenePainter::PaintShadows(const ShadowCascades& cascades) {
    const Frustum nearSpace = Frustum::Of(cascades.Near);
    const Frustum farSpace = Frustum::Of(cascades.Far);
    std::vector<const Renderer*> near, far;
    std::uint64_t farHash = 0;
    for (const auto& [renderer, bounds, inRange] : candidates_) {
        if (renderer->Shadow == ShadowCasting::None) continue;
        if (inRange && nearSpace.Touches(bounds)) near.push_back(renderer);
        // Range is left out on purpose: hidden or distant scenery casts here as well.
        if (renderer->Shadow == ShadowCasting::Scenery && farSpace.Touches(bounds)) {
            far.push_back(renderer);
            const std::uint64_t serial = renderer->Identity().Serial();
            // A sum does not depend on the order of the list: serials 2 and 5 give 29 either way.
            // Overflow merely wraps.
            farHash += serial * serial;
        }
    }

    PaintNearCascade(cascades.Near, near);
    // The far cascade is redrawn when its box or its set of casters changes, not when a caster
    // changes in itself, since only serials enter the hash.
    if (cascades.Far != farBox_ || farHash != farCastersHash_) {
        PaintCascade(Cascade::Far, cascades.Far, far);
        farBox_ = cascades.Far;
        farCastersHash_ = farHash;
    }
}

void ScenePainter::PaintNearCascade(const Mat4& box, const std::vector<const Renderer*>& casters) {
    CasterDepths depths;
    // Hashes are taken for all the casters up front, as they are compared with the last frame's
    // now and become the last frame's at the end.
    for (const Renderer* renderer : casters) depths[renderer->Identity().Serial()] = DepthOf(*renderer);
    // What stood still over the last frame is drawn apart once, so long as the box stays put, and the rest is drawn
    // over a copy of it in each frame. On the move nothing is kept, which would cost a copy for nothing.
    const bool boxStays = box == nearBox_;
    // Still means present in both sets with the same hash; a caster that was absent before counts
    // as moving.
    const auto isStill = [](const CasterDepths& before, const auto& caster) {
        const auto found = before.find(caster.first);
        return found != before.end() && found->second == caster.second;
    };
    // One kept caster that moves, changes or leaves the box spoils the kept drawing, which is then
    // rebuilt. One that comes to rest later does not join it until such a rebuild, and is drawn
    // with the moving ones meanwhile.
    bool keeps = boxStays && !stillCasters_.empty() &&
                 std::ranges::all_of(stillCasters_, [&](const auto& caster) { return isStill(depths, caster); });
    // In a new box the first frame draws everything. If the box stays, the second frame draws the
    // unchanged casters into NearStill, and from the third on only the others are drawn while
    // those hold still.
    if (boxStays && !keeps) {
        stillCasters_.clear();
        for (const auto& caster : depths) {
            if (isStill(lastNearCasters_, caster)) stillCasters_.insert(caster);
        }
        std::vector<const Renderer*> still;
        for (const Renderer* renderer : casters) {
            if (stillCasters_.contains(renderer->Identity().Serial())) still.push_back(renderer);
        }
        keeps = !still.empty();
        if (keeps) PaintCascade(Cascade::NearStill, box, still);
    }
    // With nothing kept the set must be empty, or the loop below would leave casters out that no
    // cascade holds.
    if (!keeps) stillCasters_.clear();
    std::vector<const Renderer*> moving;
    for (const Renderer* renderer : casters) {
        if (!stillCasters_.contains(renderer->Identity().Serial())) moving.push_back(renderer);
    }
    PaintCascade(Cascade::Near, box, moving, keeps);
    nearBox_ = box;
    // Replaced only now, since the search for still casters above needs the last frame's depths.
    lastNearCasters_ = std::move(depths);
}

std::uint64_t ScenePainter::DepthOf(const Renderer& renderer) {
    // The depth pass draws a renderer's opaque meshes where they are, and its figures as their bones are.
    single_.Reset({}, {}, true);
    renderer.Submit(single_);
    ByteHash hash;
    for (const DrawList::Call& call : single_.Calls()) {
        // The revision goes in beside the address, so a mesh edited in place changes the hash too.
        hash.Add(call.Mesh);
        hash.Add(call.Mesh ? call.Mesh->Stamp().Revision() : 0);
        hash.Add(call.IsOpaque());
    }
    // Pictures and colours are not hashed, so a caster that changes only those and stays opaque
    // still counts as still.
    for (const DrawList::Instance& instance : single_.Instances()) hash.Add(instance.Where);
    for (const Placement& bone : single_.Bones()) hash.Add(bone);
    return hash.Value();
}

void ScenePainter::PaintCascade(Cascade cascade, const Mat4& box, const std::vector<const Renderer*>& casters,
                                bool overStill) {
    list_.Reset({}, {}, true);
    for (const Renderer* renderer : casters) renderer->Submit(list_);
    list_.Arrange();
    device_.DrawShadows(cascade, box, list_, overStill);
}

}  // namespace engine
