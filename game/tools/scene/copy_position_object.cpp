/*
 * Copies layout from one hierarchy to another by pairing objects by their position in two lists.
 * CopyPositionObject gathers leading children or colliders by name from baseObject and newOBject,
 * then copies poses and box shapes; both objects must be set first. Its six lists are working
 * space that each step empties before it fills its own pair. CopyUI does the same pairing for
 * widgets.
 */
#include "game/tools/scene/copy_position_object.h"

#include <algorithm>

#include "engine/physics/colliders.h"
#include "engine/reflect/description.h"
#include "engine/ui/widget.h"
#include "game/tools/scene/hierarchy.h"

namespace game {
namespace {

std::vector<Ref<Object>> LeadingChildren(const Object& parent, int count) {
    std::vector<Ref<Object>> children = parent.Children();
    // Taking the smaller number means the list is cut but not padded, so no empty references
    // appear when the parent has fewer children than asked for.
    children.resize(std::min<size_t>(children.size(), count));
    return children;
}

// Scale is left alone, so the target keeps its own.
void CopyPose(const Object& from, Object& to) {
    to.SetPosition(from.Position());
    to.SetRotation(from.Rotation());
}

}  // namespace

ENGINE_TYPE(CopyPositionObject);
ENGINE_TYPE(CopyUI);

void CopyPositionObject::Describe(Description<CopyPositionObject>& type) {
    type.Field("baseObject", &CopyPositionObject::baseObject)
        .Field("listBaseObject", &CopyPositionObject::listBaseObject)
        .Field("listBaseCarCollider", &CopyPositionObject::listBaseCarCollider)
        .Field("listBasePedestrianCollider", &CopyPositionObject::listBasePedestrianCollider)
        .Field("newOBject", &CopyPositionObject::newOBject)
        .Field("listNewObject", &CopyPositionObject::listNewObject)
        .Field("listNewCarCollider", &CopyPositionObject::listNewCarCollider)
        .Field("listNewPedestrianCollider", &CopyPositionObject::listNewPedestrianCollider)
        .Method("TranformObject_1", &CopyPositionObject::TranformObject_1)
        .Method("TranformObject_2", &CopyPositionObject::TranformObject_2)
        .Method("TranformObject_3", &CopyPositionObject::TranformObject_3)
        .Method("TranformCarCollider", &CopyPositionObject::TranformCarCollider)
        .Method("TranformPedestrianCollider", &CopyPositionObject::TranformPedestrianCollider)
        .Method("ClearData", &CopyPositionObject::ClearData);
}

void CopyPositionObject::PairLeadingChildren(int count) {
    ClearData();
    listBaseObject = LeadingChildren(*baseObject, count);
    listNewObject = LeadingChildren(*newOBject, count);
    // This has to come before the collider steps, for two reasons: they empty the two lists used
    // here, and a moved parent carries along what hangs under it, so the colliders must be placed
    // last. Afterwards just the pedestrian collider lists are still filled.
    Copy(listBaseObject, listNewObject);
    TranformCarCollider();
    TranformPedestrianCollider();
}

void CopyPositionObject::TranformCarCollider() {
    ClearData();
    // The two lists are matched by order alone, so the colliders must come in the same order in
    // both hierarchies for the right ones to meet.
    listBaseCarCollider = NamedInHierarchy(*baseObject, kCarCollider);
    listNewCarCollider = NamedInHierarchy(*newOBject, kCarCollider);
    copyCollider(listBaseCarCollider, listNewCarCollider);
}

void CopyPositionObject::TranformPedestrianCollider() {
    ClearData();
    listBasePedestrianCollider = NamedInHierarchy(*baseObject, kPedestrianCollider);
    listNewPedestrianCollider = NamedInHierarchy(*newOBject, kPedestrianCollider);
    copyCollider(listBasePedestrianCollider, listNewPedestrianCollider);
}

void CopyPositionObject::ClearData() {
    // Pointers are listed so that the members themselves are emptied and not copies. The objects
    // in the scene stay.
    for (auto* list : {&listBaseObject, &listNewObject, &listBaseCarCollider, &listNewCarCollider,
                       &listBasePedestrianCollider, &listNewPedestrianCollider}) {
        list->clear();
    }
}

void CopyPositionObject::Copy(const std::vector<Ref<Object>>& from, const std::vector<Ref<Object>>& to) {
    // Stops at the shorter list: with 5 sources and 3 targets, three pairs are copied and the last
    // two sources are ignored.
    for (size_t index = 0; index < std::min(from.size(), to.size()); ++index) CopyPose(*from[index], *to[index]);
}

void CopyPositionObject::copyCollider(const std::vector<Ref<Object>>& from, const std::vector<Ref<Object>>& to) {
    for (size_t index = 0; index < std::min(from.size(), to.size()); ++index) {
        CopyPose(*from[index], *to[index]);
        // Both objects of a pair need a BoxCollider, as the box's size and centre are copied on
        // top of the pose.
        const auto& source = from[index]->Get<engine::BoxCollider>();
        auto& box = to[index]->Get<engine::BoxCollider>();
        box.SetSize(source.Size());
        box.SetCenter(source.Center());
    }
}

void CopyUI::Describe(Description<CopyUI>& type) {
    type.Field("OldUI", &CopyUI::OldUI)
        .Field("NewUI", &CopyUI::NewUI)
        .Method("GetRectObject", &CopyUI::GetRectObject)
        .Method("ClearObject", &CopyUI::ClearObject);
}

void CopyUI::CopyRectTransform(const std::vector<Ref<engine::Widget>>& copyForm,
                               const std::vector<Ref<engine::Widget>>& copyTo) {
    // Extra widgets on either side are left as they are, and of a matched target just the extra
    // size and the offset change.
    for (size_t index = 0; index < std::min(copyForm.size(), copyTo.size()); ++index) {
        copyTo[index]->ExtraSize = copyForm[index]->ExtraSize;
        copyTo[index]->SetOffset(copyForm[index]->Offset());
    }
}

void CopyUI::ClearObject() {
    OldUI.clear();
    NewUI.clear();
}

}  // namespace game
