/*
 * Gives a model its mounts for accessories and its clothing, built from simple shapes that move
 * with the body. The shapes are modelled in the space of single bones and tagged with the Bone
 * value, so a layer can borrow the body's own bone list and follow its pose. SlotMesh picks the
 * shape for a slot and shares it under the slot's name, and DressModel creates the objects and
 * hands them to the helper. The model must already have its skeleton and its JointedRenderer.
 */
#include "sample/characters/outfit.h"

#include "engine/render/jointed_renderer.h"
#include "sample/characters/skeleton.h"
#include "sample/kit/models.h"

namespace sample {
namespace {

struct Mount {
    SkinSlot Slot;
    Bone On;
    Vec3 At;  ///< in the bone's space
};

// Metres, in the space of each bone, from the shapes of the body's mesh.
constexpr Mount kMounts[] = {
    {SkinSlot::Hat, Bone::Head, {0, 0.31f, 0}},
    {SkinSlot::Glass, Bone::Head, {0, 0.17f, 0.12f}},
    {SkinSlot::Mask, Bone::Head, {0, 0.11f, 0.12f}},
    {SkinSlot::LeftBracelet, Bone::ForearmL, {0, -0.22f, 0}},
    {SkinSlot::RightBracelet, Bone::ForearmR, {0, -0.22f, 0}},
    {SkinSlot::LeftHuckle, Bone::HandL, {0, -0.07f, 0.03f}},
    {SkinSlot::RightHuckle, Bone::HandR, {0, -0.07f, 0.03f}},
    {SkinSlot::LeftPalm, Bone::HandL, {0, -0.05f, -0.02f}},
    {SkinSlot::RightPalm, Bone::HandR, {0, -0.05f, -0.02f}},
    {SkinSlot::LeftToe, Bone::ToeL, {0, 0.02f, 0.03f}},
    {SkinSlot::RightToe, Bone::ToeR, {0, 0.02f, 0.03f}},
};

// Counts the slots from 0 up to Legs_suits, so a slot numbered after that one gets no mesh.
constexpr int kSlotMeshes = static_cast<int>(SkinSlot::Legs_suits) + 1;
/// How far a garment stands off the body, so that it covers what the body's mesh already draws there.
constexpr float kClothGap = 0.012f;

// The waist box grows downwards: its top stays at 0.24 while its bottom is the hem. Variant 5
// gives 5 % 4 = 1 and a hem of -0.04, so the box is 0.28 high around y = 0.10, before the cloth
// gap.
void Top(MeshBuilder& mesh, int variant) {
    // Each cut of top hangs a little lower than the one before, and the later ones have sleeves.
    const float hem = -0.02f - 0.02f * static_cast<float>(variant % 4);
    mesh.Bone(static_cast<int>(Bone::Spine))
        .TaperedBox({0, 0.12f + hem / 2, 0}, Vec3{0.33f, 0.24f - hem, 0.23f} + Vec3::One() * kClothGap, {1.1f, 1});
    mesh.Bone(static_cast<int>(Bone::Chest))
        .TaperedBox({0, 0.13f, 0}, Vec3{0.42f, 0.27f, 0.27f} + Vec3::One() * kClothGap, {1.05f, 0.8f});
    if (variant < 4) return;
    for (const Bone arm : {Bone::UpperArmL, Bone::UpperArmR})
        mesh.Bone(static_cast<int>(arm)).Beam({}, {0, -kUpperArmLength * 0.9f, 0}, 0.11f);
}

void Trousers(MeshBuilder& mesh, int variant) {
    // The first cuts are shorts; the rest reach the ankles.
    const bool shorts = variant < 3;
    mesh.Bone(static_cast<int>(Bone::Hips)).Box({0, 0.05f, 0}, Vec3{0.34f, 0.16f, 0.24f} + Vec3::One() * kClothGap);
    for (const SideBones* side : {&kLeftBones, &kRightBones}) {
        mesh.Bone(static_cast<int>(side->Thigh)).Beam({}, {0, -kThighLength, 0}, 0.16f);
        if (!shorts) mesh.Bone(static_cast<int>(side->Shin)).Beam({}, {0, -kShinLength, 0}, 0.12f);
    }
}

void Hair(MeshBuilder& mesh) {
    mesh.Bone(static_cast<int>(Bone::Head)).TaperedBox({0, 0.28f, -0.01f}, {0.26f, 0.1f, 0.27f}, {0.8f, 0.8f});
}

void Face(MeshBuilder& mesh) {
    mesh.Bone(static_cast<int>(Bone::Head)).Ellipsoid({0, 0.17f, 0.01f}, {0.125f, 0.16f, 0.13f}, 10);
}

// Slots up to Body_varsity are tops and use their own number as the variant. After the tests for
// hair and head, whatever remains is taken for trousers counted from Legs, so a new kind of slot
// needs its own test before the last line.
Mesh& SlotMesh(SkinSlot slot) {
    const auto index = static_cast<int>(slot);
    return SharedMesh("Characters/Outfit/" + EnumName(slot), [&](MeshBuilder& mesh) {
        mesh.Paint(palette::kWhite);
        if (slot <= SkinSlot::Body_varsity) return Top(mesh, index);
        if (slot == SkinSlot::Hair) return Hair(mesh);
        if (slot == SkinSlot::Head) return Face(mesh);
        Trousers(mesh, index - static_cast<int>(SkinSlot::Legs));
    });
}

}  // namespace

void DressModel(StuffHelper& helper, Object& model) {
    for (const Mount& mount : kMounts) {
        helper.Placeholders[mount.Slot] =
            BoneOf(model, mount.On).CreateChild(EnumName(mount.Slot) + "Placeholder", mount.At);
    }

    const auto& body = model.Get<JointedRenderer>();
    Object& clothes = model.CreateChild("Clothes");
    // The list must start empty, because the loop below relies on position i holding the renderer
    // of slot i.
    helper.SlotRenderers.skinnedMeshRenderers.clear();
    for (int index = 0; index < kSlotMeshes; ++index) {
        const SkinSlot slot{index};
        Object& layer = clothes.CreateChild(EnumName(slot));
        auto& renderer = layer.Add<JointedRenderer>();
        renderer.Mesh = SlotMesh(slot);
        renderer.Material = materials::Painted();
        renderer.Bones = body.Bones;
        renderer.FarthestView = body.FarthestView;
        layer.SetActive(false);
        helper.SlotRenderers.skinnedMeshRenderers.push_back(renderer);
    }
}

}  // namespace sample
