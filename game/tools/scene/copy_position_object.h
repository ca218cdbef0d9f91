#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class Widget;
}

namespace game {

/// Gives one vehicle or building the poses of another's leading children, and of its car and pedestrian colliders
/// with their boxes.
class CopyPositionObject : public Component {
public:
    static constexpr std::string_view kCarCollider = "CarCollider";
    static constexpr std::string_view kPedestrianCollider = "PedestrianCollider";

    Ref<Object> baseObject;  ///< copied from
    std::vector<Ref<Object>> listBaseObject;
    std::vector<Ref<Object>> listBaseCarCollider;
    std::vector<Ref<Object>> listBasePedestrianCollider;
    Ref<Object> newOBject;  ///< copied onto
    std::vector<Ref<Object>> listNewObject;
    std::vector<Ref<Object>> listNewCarCollider;
    std::vector<Ref<Object>> listNewPedestrianCollider;

    /// These pair the first four, three or two children.
    void TranformObject_1() { PairLeadingChildren(4); }
    void TranformObject_2() { PairLeadingChildren(3); }
    void TranformObject_3() { PairLeadingChildren(2); }
    void TranformCarCollider();
    void TranformPedestrianCollider();
    void ClearData();

    /// World poses, as far as both lists reach.
    static void Copy(const std::vector<Ref<Object>>& from, const std::vector<Ref<Object>>& to);
    /// Also the size and centre of the box colliders.
    static void copyCollider(const std::vector<Ref<Object>>& from, const std::vector<Ref<Object>>& to);

    static void Describe(Description<CopyPositionObject>& type);

private:
    void PairLeadingChildren(int count);
};

/// Gives one set of layout rectangles the sizes and places of another.
class CopyUI : public Component {
public:
    std::vector<Ref<engine::Widget>> OldUI;
    std::vector<Ref<engine::Widget>> NewUI;

    void GetRectObject() { CopyRectTransform(OldUI, NewUI); }
    static void CopyRectTransform(const std::vector<Ref<engine::Widget>>& copyForm,
                                  const std::vector<Ref<engine::Widget>>& copyTo);
    void ClearObject();

    static void Describe(Description<CopyUI>& type);
};

}  // namespace game
