/*
 * Copies the chosen parts of one transform onto another and, if asked, walks both trees together,
 * pairing children by name. Tweak checks the settings and starts the walk, which copies at each
 * pair before it goes down to their children. A parent is thus in place before its children
 * receive world poses, which moving it later would upset.
 */
#include "game/tools/scene/transform_tweaker.h"

#include "engine/reflect/description.h"

namespace game {

ENGINE_TYPE(TransformTweaker);

void TransformTweaker::Describe(Description<TransformTweaker>& type) {
    type.Field("TargetTransform", &TransformTweaker::TargetTransform)
        .Field("ChangeableTransform", &TransformTweaker::ChangeableTransform)
        .Field("recursive", &TransformTweaker::recursive)
        .Field("copyLocalValue", &TransformTweaker::copyLocalValue)
        .Field("howDeep", &TransformTweaker::howDeep)
        .Field("copyPosition", &TransformTweaker::copyPosition)
        .Field("copyRotation", &TransformTweaker::copyRotation)
        .Field("copyScale", &TransformTweaker::copyScale)
        .Method("Tweak", &TransformTweaker::Tweak);
}

void TransformTweaker::Tweak() {
    if (!TargetTransform || !ChangeableTransform) {
        Log::Warning("Not set target transform or changable transform");
        return;
    }
    if (!copyPosition && !copyRotation && !copyScale) {
        Log::Warning("At least one option should be selected in 'what to copy'");
        return;
    }
    // The count lives in a member and survives the call, so each walk has to start it from zero.
    counterDepth = 0;
    TweakingTransform(*TargetTransform, *ChangeableTransform);
}

void TransformTweaker::TweakingTransform(Object& target, Object& changeable) {
    CopyValues(target, changeable);
    // The one count runs over the whole walk, and is never lowered.
    if (!recursive || counterDepth > howDeep) return;
    ++counterDepth;
    for (const Ref<Object>& child : changeable.Children()) {
        for (const Ref<Object>& match : target.Children()) {
            if (match->Name() != child->Name()) continue;
            TweakingTransform(*match, *child);
            // The first child of that name in the target wins, so several children sharing a name
            // all copy from the same one.
            break;
        }
    }
}

void TransformTweaker::CopyValues(const Object& target, Object& changeable) const {
    if (copyPosition) {
        copyLocalValue ? changeable.SetLocalPosition(target.LocalPosition())
                       : changeable.SetPosition(target.Position());
    }
    if (copyRotation) {
        copyLocalValue ? changeable.SetLocalRotation(target.LocalRotation())
                       : changeable.SetRotation(target.Rotation());
    }
    // Scale is copied as the local value even when copyLocalValue is off.
    if (copyScale) changeable.SetLocalScale(target.LocalScale());
}

}  // namespace game
