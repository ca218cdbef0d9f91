/*
 * Takes objects and components from creation to the freeing of their memory. A change of parent or
 * switch goes through UpdateActiveFlags, which updates active_ down the tree and collects the
 * components touched; RefreshHooks then compares each with its live_ flag and runs the creation,
 * enable or disable hook that is due. An enabled component waits in Unstarted until RunStarts puts
 * it on the hook lists that RunHooks walks each phase. Destruction runs the last hooks, detaches
 * what is gone and parks it in Remains, which FreeRemains empties once the phase's work is done.
 */
#include "engine/scene/lifecycle.h"

#include <algorithm>

#include "engine/base/run_state.h"
#include "engine/scene/frame.h"
#include "engine/scene/routine_task.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

/// The components that get one per-frame hook, in the order they were enabled. Leaving makes a hole, closed later.
struct HookList {
    // A null is a component that has left. Each member's hookSlots_ entry holds its index here, so
    // moving a member means rewriting its slot.
    std::vector<Component*> Members;
    bool HasHoles = false;
};

struct World {
    Scene Kept{"Kept"};
    Scene Templates{"Templates"};
    std::vector<std::unique_ptr<Scene>> Loaded;
    std::array<HookList, 3> HookLists;
    // May hold components that have since been disabled, and the same one twice if it was disabled
    // and enabled again before its start. RunStarts sorts these out.
    std::vector<Ref<Component>> Unstarted;
    std::vector<Ref<Entity>> Doomed;
    std::vector<std::unique_ptr<Tracked>> Remains;
};

RunState<World> world;

// The values of these hooks index HookLists and hookSlots_ directly, and Unlist compares them with
// the size of this array, so they have to be 0 to 2.
constexpr std::array kListedHooks{Hook::Step, Hook::Frame, Hook::LateFrame};

const FrameTask kStepHooks(Phase::StepHooks, Lifecycle::RunStepHooks);
const FrameTask kFrameHooks(Phase::FrameHooks, Lifecycle::RunFrameHooks);
const FrameTask kLateFrameHooks(Phase::LateFrameHooks, Lifecycle::RunLateFrameHooks);
const FrameTask kDestruction(Phase::Destruction, Lifecycle::RunDestruction);

// Takes an element out of the list that owns it and hands over the ownership. `wanted` must be in
// the list, since the result of the search is dereferenced untested.
template <class T>
std::unique_ptr<T> TakeFrom(std::vector<std::unique_ptr<T>>& owners, const T& wanted) {
    const auto found =
        std::find_if(owners.rbegin(), owners.rend(), [&](auto& owner) { return owner.get() == &wanted; });
    std::unique_ptr<T> taken = std::move(*found);
    // A reverse iterator's base lies one past its element: for a match at index 1, found.base() is
    // index 2 and std::next(found).base() is index 1, the one to erase.
    owners.erase(std::next(found).base());
    return taken;
}

// Lists an object's components before those of its children. The raw pointers outlast hooks that
// destroy a component, because Destroy buries it instead of freeing it.
void CollectComponents(const Object& object, std::vector<Component*>& components) {
    for (const auto& component : object.OwnedComponents()) components.push_back(component.get());
    for (const auto& child : object.OwnedChildren()) CollectComponents(*child, components);
}

}  // namespace

Scene& Lifecycle::KeptScene() {
    return world->Kept;
}

Scene& Lifecycle::TemplateScene() {
    return world->Templates;
}

std::vector<Ref<Scene>> Lifecycle::LoadedScenes() {
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : world->Loaded) scenes.emplace_back(*scene);
    return scenes;
}

Scene& Lifecycle::AddScene(std::string name) {
    return *world->Loaded.emplace_back(std::make_unique<Scene>(std::move(name)));
}

void Lifecycle::RemoveScenes(std::span<const Ref<Scene>> scenes) {
    DestroyRootsOf(scenes);
    // The scenes go only after their last hooks have run, so those hooks still find them loaded.
    for (const Ref<Scene>& scene : scenes) Bury(TakeFrom(world->Loaded, *scene));
}

void Lifecycle::DestroyRootsOf(std::span<const Ref<Scene>> scenes) {
    // A last hook may make new objects, which have to go too.
    for (;;) {
        // Collected as Refs first, because Destroy takes the roots out of the very lists walked
        // here.
        std::vector<Ref<Object>> roots;
        for (const Ref<Scene>& scene : scenes) {
            for (const auto& root : scene->roots_) roots.emplace_back(*root);
        }
        if (roots.empty()) return;
        Destroy(roots);
    }
}

Object& Lifecycle::NewObject(Scene& scene, Object* parent) {
    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<Object> owned(new Object);
    Object& object = *owned;
    Attach(std::move(owned), scene, parent);
    RefreshActivity(object);
    return object;
}

void Lifecycle::Move(std::span<const Ref<Object>> objects, Scene& scene, Object* parent) {
    Components moved;
    Components affected;
    // All the objects are in their new place, with their flags up to date, before the first hook
    // runs, so no hook sees a group half moved.
    for (const Ref<Object>& object : objects) {
        if (object->dying_) continue;
        Attach(Detach(*object), scene, parent);
        UpdateActiveFlags(*object, affected);
        CollectComponents(*object, moved);
    }
    // Filtered before any hook runs: a component that this move creates gets OnCreate, but no
    // OnReparented for a parent it never left.
    std::erase_if(moved, [](const Component* component) { return !component->created_; });
    for (Component* component : moved) {
        if (!component->dying_) Guarded(component, [&] { component->OnReparented(); });
    }
    // Comes after OnReparented, so a component knows of its new place before it is enabled or
    // disabled there.
    for (Component* component : affected) RefreshHooks(*component);
}

std::unique_ptr<Object> Lifecycle::Detach(Object& object) {
    // Siblings() chooses the list by parent_, so the object has to be taken out before parent_ is
    // cleared.
    std::unique_ptr<Object> owned = TakeFrom(object.Siblings(), object);
    if (object.parent_) object.parent_->CountPoseWatchersBelow(object.poseWatchers_, -1);
    object.parent_ = nullptr;
    return owned;
}

void Lifecycle::Attach(std::unique_ptr<Object> owned, Scene& scene, Object* parent) {
    Object& object = *owned;
    object.parent_ = parent;
    if (parent) parent->CountPoseWatchersBelow(object.poseWatchers_, 1);
    // Parent and scene must both be set before Siblings() is asked for the list that is to own the
    // object.
    SetScene(object, scene);
    object.Siblings().push_back(std::move(owned));
    object.Moved();
}

void Lifecycle::SetScene(Object& object, Scene& scene) {
    // Stopping here relies on a whole subtree always sharing one scene, which SetScene itself
    // maintains.
    if (object.scene_ == &scene) return;
    object.scene_ = &scene;
    for (const auto& child : object.children_) SetScene(*child, scene);
}

void Lifecycle::RefreshActivity(Object& object) {
    Components affected;
    UpdateActiveFlags(object, affected);
    for (Component* component : affected) RefreshHooks(*component);
}

// An object is active when its parent is, or when it is a root outside the template scene, and it
// is switched on and not dying. Runs no enable or disable hooks; the caller does that for
// `affected` once all flags are set.
void Lifecycle::UpdateActiveFlags(Object& object, Components& affected) {
    const bool allowed = object.parent_ ? object.parent_->active_ : !object.IsTemplate();
    const bool active = allowed && object.switchedOn_ && !object.dying_;
    // The children's flags depend on this one, so if it stays the same the walk can end. Switching
    // on a child of an inactive parent therefore changes nothing yet.
    if (active == object.active_) return;

    object.active_ = active;
    for (const auto& component : object.components_) {
        if (!active) component->StopRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : object.children_) UpdateActiveFlags(*child, affected);
}

void Lifecycle::RefreshHooks(Component& component) {
    // A lambda, because it is asked again after OnCreate, which may have deactivated the object or
    // destroyed the component.
    const auto isPresent = [&] { return component.host_->active_ && !component.dying_; };
    if (!component.created_) {
        // Creation waits for the first time that the component is present while the game is
        // playing. A component destroyed before that gets neither OnCreate nor OnDestroy.
        if (!isPresent() || !Runtime::IsPlaying()) return;
        component.created_ = true;
        Guarded(&component, [&] { component.OnCreate(); });
    }

    const bool live = isPresent() && component.enabled_;
    if (live == component.live_) return;
    // Set before the hook runs, so that a nested call from inside OnEnable or OnDisable compares
    // with the new state and does not repeat the hook.
    component.live_ = live;
    if (live) {
        List(component);
        Guarded(&component, [&] { component.OnEnable(); });
    } else {
        for (const Hook hook : kListedHooks) Unlist(component, hook);
        Guarded(&component, [&] { component.OnDisable(); });
        component.enabledSpan_.End();
    }
}

void Lifecycle::List(Component& component) {
    // Until it has started, a component gets no per-frame hooks. RunStarts sets started_ and calls
    // List again, which then reaches the loop below.
    if (!component.started_) return world->Unstarted.push_back(component);
    for (const Hook hook : kListedHooks) {
        if (!component.Wants(hook)) continue;
        const auto index = static_cast<size_t>(hook);
        auto& members = world->HookLists[index].Members;
        component.hookSlots_[index] = static_cast<int32_t>(members.size());
        members.push_back(&component);
    }
}

void Lifecycle::Unlist(Component& component, Hook hook) {
    const auto index = static_cast<size_t>(hook);
    // Passes over hooks that have no list and components that are not on it, whose slot is -1.
    if (index >= kListedHooks.size() || component.hookSlots_[index] < 0) return;
    HookList& list = world->HookLists[index];
    // The slot is cleared, not erased, because RunHooks may be walking the list and the other
    // members' slots must stay true.
    list.Members[std::exchange(component.hookSlots_[index], -1)] = nullptr;
    list.HasHoles = true;
}

void Lifecycle::RunStarts() {
    while (!world->Unstarted.empty()) {
        // OnStart may enable further components. They join the fresh list and are started by the
        // next round, before any per-frame hook runs.
        for (const Ref<Component>& component : std::exchange(world->Unstarted, {})) {
            if (!component || !component->live_ || component->started_) continue;
            component->started_ = true;
            // Listed before OnStart, so that a component which disables itself there is found in
            // its slots and taken off again.
            List(*component);
            Guarded(component.Get(), [&] { component->OnStart(); });
        }
    }
}

template <Hook hook, void (Component::*method)()>
void Lifecycle::RunHooks() {
    RunStarts();

    constexpr auto kIndex = static_cast<size_t>(hook);
    HookList& list = world->HookLists[kIndex];
    // The count is fixed at the start: a component listed during the walk waits for the next run.
    // Members are read by index because such an addition may reallocate the vector.
    for (size_t slot = 0, count = list.Members.size(); slot < count; ++slot) {
        if (Component* component = list.Members[slot]) Guarded(component, [component] { (component->*method)(); });
    }

    // Holes are closed only after the walk, and the slots renumbered to match: with members A,
    // null, C, the slot of C goes from 2 to 1.
    if (std::exchange(list.HasHoles, false)) {
        std::erase(list.Members, nullptr);
        for (int32_t slot = 0; Component * component : list.Members) component->hookSlots_[kIndex] = slot++;
    }
}

void Lifecycle::RunStepHooks() {
    RunHooks<Hook::Step, &Component::OnStep>();
}

void Lifecycle::RunFrameHooks() {
    RunHooks<Hook::Frame, &Component::OnFrame>();
}

void Lifecycle::RunLateFrameHooks() {
    RunHooks<Hook::LateFrame, &Component::OnLateFrame>();
}

void Lifecycle::DestroyAtFrameEnd(Entity& entity) {
    world->Doomed.emplace_back(entity);
}

void Lifecycle::RunDestruction() {
    // Last hooks may doom more entities, which still go in this phase. Memory is freed only when
    // none are left.
    while (!world->Doomed.empty()) {
        for (const Ref<Entity>& entity : std::exchange(world->Doomed, {})) {
            if (entity) entity->DestroyNow();
        }
    }
    FreeRemains();
}

// Works in passes over the whole group: flags, disables, OnDestroy, then removal. All of the group
// is thus disabled before the first OnDestroy. The Refs are tested again in each pass, since a
// hook may destroy an ancestor and the object with it.
void Lifecycle::Destroy(std::span<const Ref<Object>> objects) {
    std::vector<Ref<Object>> doomed;
    Components affected;
    for (const Ref<Object>& object : objects) {
        // Also drops duplicates: an object listed twice is already dying at the second look.
        if (!object || object->dying_) continue;
        object->dying_ = true;
        doomed.push_back(object);
        UpdateActiveFlags(*object, affected);
    }
    for (Component* component : affected) RefreshHooks(*component);

    Components created;
    for (const Ref<Object>& object : doomed) {
        if (object) MarkDying(*object, created);
    }
    for (Component* component : created) {
        RefreshHooks(*component);  // an outer deactivation may not have reached it yet
        Guarded(component, [&] { component->OnDestroy(); });
    }

    for (const Ref<Object>& object : doomed) {
        if (!object) continue;
        std::unique_ptr<Object> remains = Detach(*object);
        Retire(*remains);
        Bury(std::move(remains));
    }
}

void Lifecycle::MarkDying(Object& object, Components& created) {
    object.dying_ = true;
    for (const auto& component : object.components_) {
        // Leaves out a component that is already dying, whose own destruction runs its OnDestroy,
        // and one that was never created.
        if (!std::exchange(component->dying_, true) && component->created_) created.push_back(component.get());
    }
    for (const auto& child : object.children_) MarkDying(*child, created);
}

// Sets the dying flags once more, because hooks may have added objects or components since
// MarkDying walked the tree.
void Lifecycle::Retire(Object& object) {
    object.dying_ = true;
    for (const auto& component : object.components_) {
        component->dying_ = true;
        component->WatchPose(PoseWatch::Off);
        component->Retire();
    }
    for (const auto& child : object.children_) Retire(*child);
    object.Retire();
}

void Lifecycle::Destroy(Component& component) {
    // Makes a second call harmless, such as one from the component's own OnDisable or OnDestroy.
    if (std::exchange(component.dying_, true)) return;
    component.StopRoutines();
    RefreshHooks(component);
    if (component.created_) Guarded(&component, [&] { component.OnDestroy(); });
    component.WatchPose(PoseWatch::Off);
    component.Retire();
    Object& host = *component.host_;
    Bury(TakeFrom(host.components_, component));
    // Add can only clear bits of the mask, so a hook that just this component wanted is marked
    // unwanted again by a full recount.
    host.RefreshUnwantedHooks();
}

void Lifecycle::Bury(std::unique_ptr<Tracked> remains) {
    world->Remains.push_back(std::move(remains));
}

// Destructors may bury more, hence the loop; each batch is moved out first so that they never add
// to the vector being cleared.
void Lifecycle::FreeRemains() {
    // A routine's locals may still look at its component as they are destroyed.
    RoutineTask::DropEnded();
    while (!world->Remains.empty()) std::exchange(world->Remains, {}).clear();
}

void Lifecycle::SendToCreated(const std::function<void(Component&)>& notice) {
    for (const Ref<Component>& component : FindAllInScenes<Component>()) {
        if (component && component->created_) Guarded(component.Get(), [&] { notice(*component); });
    }
}

void Lifecycle::SendAppPause(bool paused) {
    SendToCreated([paused](Component& component) { component.OnAppPause(paused); });
}

void Lifecycle::SendAppQuit() {
    SendToCreated([](Component& component) { component.OnAppQuit(); });
}

void Lifecycle::DestroyScenes() {
    // Scenes are gathered anew each round, since last hooks may add scenes or objects. Loaded and
    // kept scenes go in one group, so disables in all of them precede any OnDestroy.
    while (!AllObjects(Search::IncludeInactive).empty()) {
        std::vector<Ref<Scene>> scenes = LoadedScenes();
        scenes.emplace_back(world->Kept);
        DestroyRootsOf(scenes);
    }
}

void Lifecycle::DestroyTemplates() {
    Destroy(world->Templates.Roots());
}

}  // namespace engine
