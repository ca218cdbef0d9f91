/*
 * Implements the naming, cloning, hierarchy and component look-ups of an object. Whatever can
 * activate, move or destroy goes on to Lifecycle, which runs the hooks; the methods here set the
 * object's own fields first, so that those hooks see the final values. A clone is built as a draft
 * in the template scene, where nothing is active, then filled and moved to its destination. The
 * look-ups for components all pass through Visit.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/base/checked.h"
#include "engine/base/content_gap.h"
#include "engine/base/text.h"
#include "engine/base/type_name.h"
#include "engine/reflect/copy.h"
#include "engine/scene/layers.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

using Pairs = std::vector<std::pair<const Entity*, Entity*>>;

// Builds the same tree of objects and components with default values, and notes each original with
// its twin. The fields follow later, in Draft.
void CopyStructure(const Object& original, Object& copy, Pairs& pairs) {
    pairs.emplace_back(&original, &copy);
    for (const auto& component : original.OwnedComponents()) {
        std::unique_ptr<Component> twin(static_cast<Component*>(component->Type().CreateTracked().release()));
        if (!twin) throw Error("{} cannot be cloned", component->Label());
        pairs.emplace_back(component.get(), &copy.Add(std::move(twin)));
    }
    // CreateChild uses the scene of its parent, so the whole draft stays in the template scene and
    // inactive.
    for (const auto& child : original.OwnedChildren()) CopyStructure(*child, copy.CreateChild({}), pairs);
}

/// A copy that is not yet in a scene, so that no hook sees it half made.
Object& Draft(const Object& original) {
    Object& draft = Lifecycle::NewObject(Lifecycle::TemplateScene(), nullptr);
    Pairs pairs;
    CopyStructure(original, draft, pairs);

    Copier copier;
    // Every pair is registered before any field is copied, because a field may refer to an entity
    // that comes later in the list.
    for (const auto& [from, to] : pairs) copier.Redirect(*from, *to);
    for (const auto& [from, to] : pairs) {
        // A dynamic_cast to void* gives the address of the most derived object, which may differ
        // from that of its Entity base.
        copier.CopyFields(from->Type(), dynamic_cast<const void*>(from), dynamic_cast<void*>(to));
    }
    draft.SetName(original.Name() + "(Clone)");
    return draft;
}

// Leaving the template scene is what lets the copy become active, so its first hooks run here,
// with all fields in place. A copy that is switched off stays inactive.
Object& Enter(Object& draft, const Ref<Object>& parent) {
    Lifecycle::Move({{draft}}, parent ? parent->OwningScene() : Scene::Main(), parent.Get());
    return draft;
}

// Masks take a layer modulo 32, so without this check layer 32 would pass for layer 0.
void CheckLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) throw Error("there is no layer {}", layer);
}

}  // namespace

ENGINE_TYPE(Object);

void Object::Describe(Description<Object>& type) {
    type.Field("Name", &Object::name_)
        .Field("Tag", &Object::tag_)
        .Field("Layer", &Object::layer_)
        .Field("Active", &Object::switchedOn_)
        .Field("Position", &Object::localPosition_)
        .Field("Rotation", &Object::localRotation_)
        .Field("Scale", &Object::localScale_)
        .Method("SetActive", &Object::SetActive)
        .Check(&Object::CheckContent);
}

void Object::CheckContent() const {
    constexpr float kRotationTolerance = 0.01f;
    CheckLayer(layer_);
    if (!IsFinite(localPosition_) || !IsFinite(localScale_)) throw Error("the transform is not finite");
    // Tests the squared length: a length of 1.004 gives about 1.008 and passes, 1.01 gives 1.0201
    // and fails. The comparison is negated so that NaN is rejected too.
    if (!(std::abs(Dot(localRotation_, localRotation_) - 1) < kRotationTolerance)) {
        throw Error("the rotation is not of unit length");
    }
}

// Defined here because the header only declares Component, and std::unique_ptr needs the complete
// type to delete one.
Object::~Object() = default;

Object& Object::Create(std::string name) {
    Object& object = Lifecycle::NewObject(Scene::Main(), nullptr);
    object.name_ = std::move(name);
    return object;
}

Object& Object::CreateChild(std::string name, Vec3 localPosition, Quat localRotation) {
    Object& child = Lifecycle::NewObject(*scene_, this);
    child.name_ = std::move(name);
    child.SetLocalPose(localPosition, localRotation);
    return child;
}

Object& Object::Clone(Ref<Object> parent) const {
    return Enter(Draft(*this), parent);
}

Object& Object::Clone(Vec3 position, Quat rotation, Ref<Object> parent) const {
    Object& draft = Draft(*this);
    if (parent) {
        // Converted and set while the copy is still a draft, so its first hooks see the final
        // pose. If the parent is turned by 90 degrees and the same turn is asked for, the local
        // rotation is the identity.
        draft.SetLocalPose(parent->PointToLocal(position), parent->Rotation().Inverse() * rotation);
    } else {
        draft.SetLocalPose(position, rotation);
    }
    return Enter(draft, parent);
}

void Object::DestroyNow() {
    Lifecycle::Destroy({{Ref(*this)}});
}

void Object::KeepAcrossScenes() {
    if (scene_ == &Lifecycle::KeptScene() || IsTemplate()) return;
    // Made a root first because SetParent keeps the world pose, whereas Move alone keeps the local
    // one.
    SetParent({});
    Lifecycle::Move({{Ref(*this)}}, Lifecycle::KeptScene(), nullptr);
}

void Object::SetLayer(int layer) {
    CheckLayer(layer);
    // Setting the layer it already has notifies nobody.
    if (std::exchange(layer_, layer) == layer) return;
    for (const Ref<Component>& component : FindAll<Component>()) {
        // Tested for each one, since an earlier OnLayerChanged may have destroyed components of
        // this snapshot.
        if (component && component->created_) Guarded(component.Get(), [&] { component->OnLayerChanged(); });
    }
}

void Object::SetLayerWithDescendants(int layer) {
    SetLayer(layer);
    for (const Ref<Object>& child : Children()) child->SetLayerWithDescendants(layer);
}

std::string Object::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void Object::SetActive(bool on) {
    // Under an inactive ancestor this only records the switch; hooks follow when the ancestor
    // becomes active.
    if (std::exchange(switchedOn_, on) != on) Lifecycle::RefreshActivity(*this);
}

bool Object::IsTemplate() const {
    return scene_ == &Lifecycle::TemplateScene();
}

Object& Object::Root() {
    return parent_ ? parent_->Root() : *this;
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    if (dying_ || parent.Get() == parent_) return;
    // IsUnder is true for the object itself, so this also refuses an object as its own parent.
    if (parent && parent->IsUnder(*this)) throw Error("{} cannot become a child of {}", Path(), parent->Path());

    if (keep == Keep::WorldPose) {
        // Set ahead of the move, so that its hooks see the final pose.
        const WorldPose pose = World();
        localPosition_ = parent ? parent->PointToLocal(pose.Position) : pose.Position;
        localRotation_ = parent ? (parent->Rotation().Inverse() * pose.Rotation).Normalized() : pose.Rotation;
        const Vec3 outer = parent ? parent->WorldScale() : Vec3::One();
        for (int axis = 0; axis < 3; ++axis) {
            // An axis on which the new parent's scale is 0 keeps its local scale, as no value
            // could restore the world scale there. Otherwise a world scale of 6 under a parent
            // scale of 2 becomes 3.
            if (outer[axis] != 0) localScale_[axis] = pose.Scale[axis] / outer[axis];
        }
    }
    Lifecycle::Move({{Ref(*this)}}, parent ? *parent->scene_ : *scene_, parent.Get());
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

Object& Object::Child(int index) const {
    return *At(children_, index);
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(*child);
    return children;
}

Ref<Object> Object::FindChild(std::string_view path) const {
    const Ref<Object> found = TryFindChild(path);
    if (!found) ContentGap::Report(Path(), "child", path);
    return found;
}

Ref<Object> Object::TryFindChild(std::string_view path) const {
    // Without a slash, substr takes the whole path as the name. "arm/hand" looks for "arm" here
    // and for "hand" below it.
    const size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == path.npos) return *child;
        // Siblings may share a name: if the first "arm" has no "hand", the search goes on to the
        // next "arm".
        if (const Ref<Object> found = child->TryFindChild(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<Object> Object::FindDescendant(std::string_view name) const {
    const Ref<Object> found = TryFindDescendant(name);
    if (!found) ContentGap::Report(Path(), "descendant", name);
    return found;
}

// Searches depth first: a match deep below the first child comes before the second child itself.
Ref<Object> Object::TryFindDescendant(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return *child;
        if (const Ref<Object> found = child->TryFindDescendant(name)) return found;
    }
    return {};
}

// The list that owns this object, so parent_ or scene_ must already be set.
std::vector<std::unique_ptr<Object>>& Object::Siblings() const {
    return parent_ ? parent_->children_ : scene_->roots_;
}

int Object::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (dying_) return;
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    // A negative index makes it the first. The list holds at least this object, so the upper bound
    // is never below 0.
    const auto to = siblings.begin() + std::clamp(index, 0, Count(siblings) - 1);
    if (from < to) {
        // Rotating shifts the siblings in between by one and keeps their order: moving A to index
        // 2 in A, B, C, D gives B, C, A, D.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

Component& Object::Add(std::unique_ptr<Component> owned) {
    Component& component = *components_.emplace_back(std::move(owned));
    component.host_ = this;
    unwantedHooks_ &= component.skippedHooks_;
    // Comes last because it reads host_ and may run OnCreate and OnEnable, which can already use
    // the object.
    Lifecycle::RefreshHooks(component);
    return component;
}

void Object::RefreshUnwantedHooks() {
    // Starts with every bit set, so an object without components wants no hook.
    unwantedHooks_ = UINT16_MAX;
    for (const auto& component : components_) unwantedHooks_ &= component->skippedHooks_;
}

// Its own components are tested whatever its switch says; `search` applies only to other objects.
bool Object::Visit(Reach reach, Search search, void* result, ComponentTest test) const {
    for (const auto& component : components_) {
        if (test(*component, result)) return true;
    }

    const auto isSearched = [search](const Object& other) {
        // Looks at the object's own switch, not at active_, so that look-ups also work inside
        // templates, where nothing is active.
        return other.switchedOn_ || search == Search::IncludeInactive;
    };
    if (reach == Reach::Children) {
        for (const auto& child : children_) {
            // A child that is passed over hides everything below it.
            if (isSearched(*child) && child->Visit(reach, search, result, test)) return true;
        }
    } else if (reach == Reach::Parents) {
        for (const Object* above = parent_; above; above = above->parent_) {
            // An ancestor that is switched off is passed over alone; the walk goes on above it.
            if (isSearched(*above) && above->Visit(Reach::Self, search, result, test)) return true;
        }
    }
    return false;
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw Error("{} has no {}", Path(), ShortName(type));
}

}  // namespace engine
