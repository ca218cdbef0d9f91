#pragma once

#include <map>
#include <vector>

#include "game/core/bases/found_instance.h"

namespace game {

/// A plain pool of the energy effects, keyed by the template that they were made from. A hidden copy is free for the
/// next use; none is ever destroyed.
class vornPoolManager : public Component, public FoundInstance<vornPoolManager> {
public:
    /// A hidden copy of the template put at that pose (and under that parent, when given), or a new copy.
    Object& InitObject(Object& original, Vec3 position, Quat rotation, Ref<Object> parent = {});
    /// Hides the object, handing it back, after that many seconds of game time.
    void DestroyObject(Object& object, float time);
    Routine DestroyObj(Ref<Object> object, float time);

    static void Describe(Description<vornPoolManager>&) {}

private:
    void OnCreate() override { RegisterIfFirst(); }

    std::map<Ref<Object>, std::vector<Ref<Object>>> pool;  ///< by template
};

}  // namespace game
