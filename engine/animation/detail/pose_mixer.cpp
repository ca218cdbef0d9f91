/*
 * Mixes clips in one slot per channel. Bind resolves the targets, BeginPose starts from the rest
 * values, Add gathers weighted samples, EndLayer lays their sum over the earlier layers, and Write
 * passes the outcome to the objects. The clips of a layer must all be added before its EndLayer,
 * which clears the sums. Each kind of value travels as a Vec4, so one blend formula serves them
 * all.
 */
#include "engine/animation/detail/pose_mixer.h"

#include "engine/base/log.h"
#include "engine/reflect/type_info.h"

namespace engine {
namespace {

/// Follows a path such as "Color.a" through described fields. Null unless it ends at a float.
float* FindFloat(const TypeInfo& type, void* record, std::string_view path) {
    // "Color.a" first finds the field "Color", which must be a record, and then looks for "a"
    // inside it.
    const size_t dot = path.find('.');
    const FieldInfo* field = type.FindField(path.substr(0, dot));
    if (!field) return nullptr;
    if (dot == std::string_view::npos) {
        return field->Shape().As<FloatShape>() ? static_cast<float*>(field->In(record)) : nullptr;
    }
    const auto* inner = field->Shape().As<RecordShape>();
    return inner ? FindFloat(inner->Type(), field->In(record), path.substr(dot + 1)) : nullptr;
}

/// A quaternion and its negative are one rotation, but only those on the same side may be added.
Vec4 Aligned(TrackKind kind, Vec4 value, Vec4 with) {
    // Against a sum that is still zero the dot product is 0, so the first sample keeps its sign.
    return kind == TrackKind::Rotation && Dot(value, with) < 0 ? -value : value;
}

}  // namespace

void PoseMixer::Bind(const std::vector<MachinePlan::Channel>& channels, Object& origin) {
    slots_.resize(channels.size());
    for (size_t index = 0; index < channels.size(); ++index) {
        const auto& [path, kind, field] = channels[index];
        // Clips are shared by models that lack some of the bones they key, as a ragdoll lacks the limp cape.
        const Ref<Object> target = path.empty() ? Ref(origin) : origin.TryFindChild(path);
        Slot& slot = slots_[index];
        // A target found again keeps its rest value. Reading it anew could take an animated value
        // for the rest.
        if (slot.Target == target) continue;

        slot = {.Kind = kind, .Target = target};
        if (target && kind == TrackKind::Field) slot.FindField(field);
        // Tested again because FindField clears the target when no component has the field.
        if (slot.Target) slot.Rest = slot.Read();
    }
}

void PoseMixer::BeginPose() {
    for (Slot& slot : slots_) slot.Value = slot.Rest;
}

void PoseMixer::Add(const MachinePlan::Motion& motion, float fraction, float weight) {
    const AnimationClip& clip = *motion.Clip;
    for (size_t track = 0; track < motion.Channels.size(); ++track) {
        if (motion.Channels[track] == MachinePlan::kNone) continue;
        Slot& slot = slots_[motion.Channels[track]];
        slot.LayerSum +=
            Aligned(slot.Kind, clip.Tracks.at(track).Sample(fraction, clip.Length), slot.LayerSum) * weight;
        slot.LayerWeight += weight;
    }
    layerIsEmpty_ = false;
}

void PoseMixer::EndLayer() {
    // A layer without clips changes nothing; the exchange also readies the flag for the next
    // layer.
    if (std::exchange(layerIsEmpty_, true)) return;
    for (Slot& slot : slots_) {
        // A value of 2 under one sample of 6 at weight 0.25 gives 2 * 0.75 + 1.5 = 3. A slot that
        // the layer does not key has weight 0 and keeps its value.
        slot.Value = slot.Value * (1 - slot.LayerWeight) + Aligned(slot.Kind, slot.LayerSum, slot.Value);
        slot.LayerSum = {};
        slot.LayerWeight = 0;
    }
}

void PoseMixer::Write() {
    for (const Slot& slot : slots_) {
        if (slot.Target) slot.Write();
    }
}

void PoseMixer::Slot::FindField(std::string_view path) {
    for (const auto& component : Target->OwnedComponents()) {
        // The cast to void* yields the address of the complete object, whichever base the pointer
        // refers to.
        Field = FindFloat(component->Type(), dynamic_cast<void*>(component.get()), path);
        if (!Field) continue;
        FieldOwner = *component;
        return;
    }
    Log::Error("{}: a clip keys '{}', which none of its components has", Target->Path(), path);
    Target = nullptr;
}

Vec4 PoseMixer::Slot::Read() const {
    switch (Kind) {
        case TrackKind::Position: return Vec4::FromXYZ(Target->LocalPosition(), 0);
        case TrackKind::Scale: return Vec4::FromXYZ(Target->LocalScale(), 0);
        case TrackKind::Active: return {Target->IsSwitchedOn() ? 1.0f : 0.0f};
        case TrackKind::Field: return {*Field};
        case TrackKind::Rotation: break;
    }
    const auto [x, y, z, w] = Target->LocalRotation();
    return {x, y, z, w};
}

void PoseMixer::Slot::Write() const {
    switch (Kind) {
        case TrackKind::Position: Target->SetLocalPosition(Value.XYZ()); break;
        case TrackKind::Rotation:
            // Weighted sums of quaternions are generally not of unit length, so the length is
            // restored here.
            Target->SetLocalRotation(Quat{Value.x, Value.y, Value.z, Value.w}.Normalized());
            break;
        case TrackKind::Scale: Target->SetLocalScale(Value.XYZ()); break;
        case TrackKind::Active: Target->SetActive(Value.x >= 0.5f); break;
        case TrackKind::Field:
            // The owner is tested before Field is read, since Field points into it. An unchanged
            // value is not announced to the handler.
            if (!FieldOwner || *Field == Value.x) break;
            *Field = Value.x;
            if (const auto handler = FieldOwner.As<KeyedFieldHandler>()) handler->OnFieldKeyed();
            break;
    }
}

}  // namespace engine
