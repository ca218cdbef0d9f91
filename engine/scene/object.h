#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/math/quat.h"
#include "engine/math/vector.h"
#include "engine/scene/entity.h"

namespace engine {

class Component;
class Scene;

/// Whether a look-up passes over objects that are switched off. The object it starts from is always searched.
enum class Search { ActiveOnly, IncludeInactive };

/// What stays the same when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// Which writes to the transform of its object or an ancestor a component hears of.
enum class PoseWatch : uint8_t {
    Off,
    /// Every write but the poses shown by the system that computed them (Object::ShowPose).
    AllButShown,
    All,
};

/// A node of a scene: a name, a transform, components and children.
class Object final : public Entity {
public:
    /// Makes an empty object among the main scene's roots.
    static Object& Create(std::string name = "Object");
    Object& CreateChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});

    /// Copies this object or template with its descendants, as "name(Clone)", and runs the copy's first hooks.
    /// The copy keeps the local pose under `parent`, or among the main scene's roots.
    Object& Clone(Ref<Object> parent = {}) const;
    Object& Clone(Vec3 position, Quat rotation, Ref<Object> parent = {}) const;

    ~Object() override;
    void DestroyNow() override;
    /// Lets it survive scene loads, making it a root if it is none.
    void KeepAcrossScenes();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    void SetLayer(int layer);
    void SetLayerWithDescendants(int layer);
    /// The names from the root down to this object, joined by "/".
    std::string Path() const;
    std::string Label() const override { return Path(); }

    /// Whether it and all its ancestors are switched on, in a scene.
    bool IsActive() const { return active_; }
    bool IsSwitchedOn() const { return switchedOn_; }
    void SetActive(bool on);

    Scene& OwningScene() const { return *scene_; }
    bool IsTemplate() const;

    // Hierarchy

    Ref<Object> Parent() const { return parent_; }
    Object& Root();
    /// An empty parent makes it a root. Throws when the parent is the object itself or a descendant.
    void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
    /// True for the object itself too.
    bool IsUnder(const Object& ancestor) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    Object& Child(int index) const;
    /// A snapshot, safe to walk while the hierarchy changes.
    std::vector<Ref<Object>> Children() const;
    /// By name or slash path, inactive ones too. Empty, and reported as a content gap, when there is none.
    Ref<Object> FindChild(std::string_view path) const;
    /// For a child that may rightly be absent: reports nothing.
    Ref<Object> TryFindChild(std::string_view path) const;
    /// The first of that name at any depth, inactive ones too. Empty, and reported, when there is none.
    Ref<Object> FindDescendant(std::string_view name) const;
    /// For a descendant that may rightly be absent: reports nothing.
    Ref<Object> TryFindDescendant(std::string_view name) const;
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);

    // Transform. Scale multiplies per axis down the hierarchy and never shears.

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(Vec3 position, Quat rotation);

    Vec3 Position() const { return World().Position; }
    Quat Rotation() const { return World().Rotation; }
    Vec3 WorldScale() const { return World().Scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    /// Like SetPose, for the system that computed the pose: only the components that watch all writes hear of it.
    void ShowPose(Vec3 position, Quat rotation);
    Mat4 WorldMatrix() const;

    Vec3 Right() const { return Rotation() * Vec3::Right(); }
    Vec3 Up() const { return Rotation() * Vec3::Up(); }
    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
    void SetForward(Vec3 direction) { SetRotation(Quat::LookRotation(direction)); }
    void LookAt(Vec3 point, Vec3 up = Vec3::Up());
    void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// Turns it about its own axes.
    void Turn(Quat rotation) { SetLocalRotation(localRotation_ * rotation); }
    void TurnAround(Vec3 point, Vec3 worldAxis, float degrees);

    Vec3 PointToWorld(Vec3 local) const;
    Vec3 PointToLocal(Vec3 world) const;
    Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
    Vec3 DirectionToLocal(Vec3 world) const { return Rotation().Inverse() * world; }

    // Components. Look-ups go by base class or interface: self first, then in hierarchy order.

    /// On an active object the new component's creation and enable hooks run inside the call.
    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::unique_ptr<Component>(new T())));
    }
    Component& Add(std::unique_ptr<Component> component);

    template <class T>
    T& FindOrAdd() {
        const Ref<T> found = Find<T>();
        return found ? *found : Add<T>();
    }

    /// Like Find, but throws when there is none.
    template <class T>
    T& Get() const {
        const Ref<T> found = Find<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }

    // clang-format off
    template <class T> Ref<T> Find() const { return First<T>(Reach::Self, {}); }
    template <class T> Ref<T> FindInChildren(Search search = {}) const { return First<T>(Reach::Children, search); }
    template <class T> Ref<T> FindInParents(Search search = {}) const { return First<T>(Reach::Parents, search); }
    template <class T> std::vector<Ref<T>> FindAll() const { return Every<T>(Reach::Self, {}); }
    template <class T> std::vector<Ref<T>> FindAllInChildren(Search search = {}) const { return Every<T>(Reach::Children, search); }
    template <class T> std::vector<Ref<T>> FindAllInParents(Search search = {}) const { return Every<T>(Reach::Parents, search); }
    // clang-format on

    /// For the engine's own walks, which must not change the hierarchy meanwhile.
    const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return components_; }
    const std::vector<std::unique_ptr<Object>>& OwnedChildren() const { return children_; }

    static void Describe(Description<Object>& type);

private:
    friend class Component;
    friend class Hooks;
    friend class Lifecycle;
    friend class Scene;

    enum class Reach { Self, Children, Parents };
    using ComponentTest = bool (*)(Component&, void* result);

    /// Pose watchers by the narrowest write that they hear of: [0] plain writes, so all of them; [1] shown poses.
    using PoseWatcherCounts = std::array<int, 2>;

    struct WorldPose {
        Vec3 Position;
        Quat Rotation;
        Vec3 Scale;
    };

    Object() = default;

    template <class T>
    Ref<T> First(Reach reach, Search search) const {
        T* found = nullptr;
        Visit(reach, search, &found, [](Component& component, void* result) {
            return (*static_cast<T**>(result) = dynamic_cast<T*>(&component)) != nullptr;
        });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> Every(Reach reach, Search search) const {
        std::vector<Ref<T>> found;
        Visit(reach, search, &found, [](Component& component, void* result) {
            if (T* match = dynamic_cast<T*>(&component)) static_cast<std::vector<Ref<T>>*>(result)->push_back(match);
            return false;
        });
        return found;
    }

    /// Stops at, and reports, the first component that passes the test.
    bool Visit(Reach reach, Search search, void* result, ComponentTest test) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    const WorldPose& World() const {
        if (worldIsStale_) ComputeWorld();
        return world_;
    }
    void ComputeWorld() const;
    void WritePose(Vec3 position, Quat rotation, PoseWatch hearers);
    void WriteLocalPose(Vec3 position, Quat rotation, PoseWatch hearers);
    /// Marks the poses here and below stale, and tells the components whose watch is `hearers` or wider.
    void Moved(PoseWatch hearers = PoseWatch::AllButShown);
    /// Counts the change of watch of one of its components, here and up to the root.
    void CountPoseWatch(PoseWatch from, PoseWatch to);
    /// Adds to the counts of the watchers here and below, up to the root.
    void CountPoseWatchersBelow(const PoseWatcherCounts& change, int sign);
    std::vector<std::unique_ptr<Object>>& Siblings() const;
    void CheckContent() const;
    void RefreshUnwantedHooks();

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::One();
    mutable WorldPose world_;
    mutable bool worldIsStale_ = true;
    /// False while every child's pose is surely stale, which spares moves a walk of the children.
    mutable bool mayHaveFreshChildren_ = false;
    bool switchedOn_ = true;
    bool active_ = false;
    bool dying_ = false;
    int layer_ = 0;
    PoseWatcherCounts poseWatchers_{};     ///< here and below
    PoseWatcherCounts ownPoseWatchers_{};  ///< on its own components
    /// A bit for each hook that none of its components wants, which spares the senders a look at each one.
    uint16_t unwantedHooks_ = UINT16_MAX;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string tag_;
};

}  // namespace engine
