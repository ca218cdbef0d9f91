#pragma once

#include "game/prelude.h"

namespace game {

/// Copies position, rotation or scale from one transform onto another, and onto its children of the same names.
class TransformTweaker : public Component {
public:
    Ref<Object> TargetTransform;      ///< copied from
    Ref<Object> ChangeableTransform;  ///< copied onto
    bool recursive = false;
    bool copyLocalValue = false;
    /// How many transforms in all may have their children visited, less one.
    int howDeep = 0;
    bool copyPosition = false;
    bool copyRotation = false;
    bool copyScale = false;

    void Tweak();

    static void Describe(Description<TransformTweaker>& type);

private:
    void TweakingTransform(Object& target, Object& changeable);
    void CopyValues(const Object& target, Object& changeable) const;

    int counterDepth = 0;
};

}  // namespace game
