/*
 * Queues scene loads and unloads and serves them in the SceneLoads phase of the frame. Each
 * request is a function that tells whether it is over, and an unfinished one stays queued. A load
 * reads its file with a ContentReader, and Activate then moves the roots into a new scene and
 * raises Loaded. Unless the load is additive, StartEmpty makes that scene and removes the old
 * ones, raising Unloaded for each. LoadNow takes the same path at once, without the queue.
 */
#include "engine/content/scenes.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/run_state.h"
#include "engine/content/catalogue.h"
#include "engine/content/content_reader.h"
#include "engine/content/content_writer.h"
#include "engine/scene/asset_store.h"
#include "engine/scene/clocks.h"
#include "engine/scene/frame.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

/// A gradual load reads its file in this many frames.
constexpr int kSlices = 9;
constexpr float kReadProgress = 0.9f;

/// Does a frame's work on a load, and tells whether it is over.
using Request = std::function<bool()>;

struct SceneState {
    std::vector<Request> Requests;
    Event<Scene&> Loaded;
    Event<const std::string&> Unloaded;
};

RunState<SceneState> state;

std::unique_ptr<ContentReader> Open(const std::string& name) {
    const std::string path = "Scenes/" + name;
    const std::string file = Catalogue::FileOf(path, kSceneExtension);
    try {
        // The file name is worked out before this check so that the refusal can name it.
        Catalogue::CheckPath(path);
    } catch (const Error& failure) {
        ThrowBadContent(file, "", failure.what());
    }
    const auto text = Catalogue::Read(file);
    if (!text) ThrowBadContent(file, "", "there is no such scene");
    return std::make_unique<ContentReader>(file, *text, ContentKind::Scene);
}

void Remove(const std::vector<Ref<Scene>>& scenes) {
    std::vector<std::string> names;
    // The names are copied first, because Unloaded is raised only after the scenes have been
    // removed.
    for (const Ref<Scene>& scene : scenes) names.push_back(scene->Name());
    Lifecycle::RemoveScenes(scenes);
    AssetStore::DisableUnused();
    for (const std::string& name : names) Guarded(nullptr, [&] { state->Unloaded.Raise(name); });
}

Ref<Scene> LoadedScene(const std::string& name) {
    for (const Ref<Scene>& scene : Lifecycle::LoadedScenes()) {
        if (scene->Name() == name) return scene;
    }
    return {};
}

Scene& Activate(const std::string& name, ContentReader& reader, bool additive = false) {
    std::vector<Ref<Object>> roots;
    // Finishing the read comes before any change of scene, so a file that fails here leaves the
    // loaded scenes in place.
    for (const Ref<Entity>& root : reader.Finish()) roots.push_back(root.As<Object>());

    Scene& scene = additive ? Lifecycle::AddScene(name) : Scenes::StartEmpty(name);
    // StartEmpty disables unused assets while the new roots are still outside any scene, so what
    // they use is enabled after it.
    AssetStore::EnableUsedBy(roots);
    Lifecycle::Move(roots, scene, nullptr);
    Guarded(nullptr, [&] { state->Loaded.Raise(scene); });
    return scene;
}

struct GradualLoad {
    std::string Name;
    std::shared_ptr<SceneLoad> Report;
    std::shared_ptr<ContentReader> Reader;
    int SlicesRead = 0;

    // Calls one to nine read up to 1/9, 2/9 and so on to the whole file, with Progress going from
    // 0.1 to 0.9. The tenth call activates the scene.
    bool operator()() {
        if (SlicesRead < kSlices) {
            // Opened when first served, not when asked for, so a missing scene is reported from
            // the frame's work.
            if (!Reader) Reader = Open(Name);
            const float share = static_cast<float>(++SlicesRead) / kSlices;
            Reader->ReadUpTo(share);
            Report->Progress = share * kReadProgress;
            return false;
        }
        Activate(Name, *Reader);
        Report->Progress = 1;
        Report->IsDone = true;
        Report->Completed.Raise();
        return true;
    }
};

// What a load's own hooks ask for waits for the next frame.
void ServeRequests() {
    std::vector<Request> requests = std::exchange(state->Requests, {});
    std::erase_if(requests, [](Request& request) {
        // Stays true if the request gives no answer, so a failed one is dropped and not tried
        // again every frame.
        bool isOver = true;
        Guarded(nullptr, [&] { isOver = request(); });
        return isOver;
    });
    // Unfinished requests go ahead of those added meanwhile, which keeps the order in which they
    // were asked for.
    state->Requests.insert(state->Requests.begin(), requests.begin(), requests.end());
}

const FrameTask kSceneLoads(Phase::SceneLoads, ServeRequests);

}  // namespace

void Scenes::Load(std::string name) {
    state->Requests.emplace_back([name = std::move(name)] {
        LoadNow(name);
        return true;
    });
}

std::shared_ptr<SceneLoad> Scenes::LoadGradually(std::string name) {
    auto report = std::make_shared<SceneLoad>();
    state->Requests.emplace_back(GradualLoad{std::move(name), report});
    return report;
}

std::shared_ptr<SceneLoad> Scenes::LoadAdditive(std::string name) {
    auto report = std::make_shared<SceneLoad>();
    state->Requests.emplace_back([name = std::move(name), report] {
        // Tested when served, so two requests for one name in the same frame add the scene once,
        // and both reports still complete.
        if (!LoadedScene(name)) Activate(name, *Open(name), true);
        report->Progress = 1;
        report->IsDone = true;
        report->Completed.Raise();
        return true;
    });
    return report;
}

void Scenes::Unload(std::string name) {
    state->Requests.emplace_back([name = std::move(name)] {
        const Ref<Scene> scene = LoadedScene(name);
        if (scene && scene != Scene::Main()) Remove({scene});
        return true;
    });
}

Scene& Scenes::LoadNow(const std::string& name) {
    return Activate(name, *Open(name));
}

Scene& Scenes::StartEmpty(std::string name) {
    // Added first, so that it is the main scene for whatever hears of the unload.
    const auto old = Lifecycle::LoadedScenes();
    Scene& scene = Lifecycle::AddScene(std::move(name));
    // The list was taken before the new scene was added, so that scene is not among those removed.
    Remove(old);
    Clocks::MarkSceneLoad();
    return scene;
}

void Scenes::Save(const Scene& scene, const std::string& folder) {
    const std::string path = "Scenes/" + scene.Name();
    Catalogue::CheckPath(path);
    WriteFile(fmt::format("{}/{}{}", folder, path, kSceneExtension), WriteScene(scene));
}

Event<Scene&>& Scenes::Loaded() {
    return state->Loaded;
}

Event<const std::string&>& Scenes::Unloaded() {
    return state->Unloaded;
}

}  // namespace engine
