#include "sample/characters/clips/skill_clips.h"

#include "game/player/skills/skill_names.h"

namespace sample::clips {
namespace {

namespace names = game::skill_names;

constexpr Vec3 kElbowOut{1, -0.15f, -0.2f};

std::string EventOf(std::string_view method) {
    return std::string(method);
}

Pose Crouched() {
    Pose pose;
    pose.Hips = {0, -0.45f, -0.05f};
    pose.Pelvis = {25, 0, 0};
    pose.Torso = {20, 0, 0};
    pose.LeftLeg = pose.RightLeg = {{0.2f, 0, 0.2f}, 0, {0.3f, 0.4f, 1}};
    pose.LeftArm = pose.RightArm = {{0.1f, -0.4f, 0.25f}, kElbowOut};
    return pose;
}

Pose ArmsRaised(float lift = 0) {
    Pose pose{.Torso = {-12, 0, 0}, .Head = {-20, 0, 0}, .Cape = {25, 10}};
    pose.LeftArm = pose.RightArm = {{0.12f, 0.55f, 0.05f}, kElbowOut};
    pose.Hips.y += lift;
    return pose;
}

Pose FistsDown() {
    Pose pose = Crouched();
    pose.Hips = {0, -0.55f, -0.1f};
    pose.Torso = {40, 0, 0};
    pose.Head = {30, 0, 0};
    pose.LeftArm = pose.RightArm = {{-0.12f, -0.5f, 0.25f}, kElbowOut};
    pose.Cape = {40, 20};
    return pose;
}

Pose HandsAtHip() {
    Pose pose{.Pelvis = {0, 30, 0}, .Torso = {0, 20, 0}};
    pose.LeftArm = {{-0.05f, -0.35f, -0.2f}, kElbowOut};
    pose.RightArm = {{-0.05f, -0.3f, -0.22f}, kElbowOut};
    pose.LeftLeg = {{0.2f, 0, 0.15f}};
    pose.RightLeg = {{0.2f, 0, -0.15f}};
    return pose;
}

Pose HandsThrust() {
    Pose pose{.Torso = {10, -10, 0}, .Cape = {20, 10}};
    pose.LeftArm = pose.RightArm = {{-0.06f, 0.05f, 0.56f}, kElbowOut};
    pose.LeftLeg = {{0.2f, 0, 0.3f}};
    pose.RightLeg = {{0.2f, 0, -0.3f}};
    return pose;
}

Motion SlamMotion() {
    return Through({{0, Pose{}},
                    {0.25f, Crouched()},
                    {0.45f, ArmsRaised(0.4f)},
                    {0.62f, FistsDown()},
                    {0.8f, FistsDown()},
                    {1, Pose{}}});
}

Motion GroundSlamMotion() {
    return Through({{0, Pose{}},
                    {0.15f, Crouched()},
                    {0.35f, ArmsRaised(0.9f)},
                    {0.55f, ArmsRaised(1.1f)},
                    {0.64f, FistsDown()},
                    {0.85f, FistsDown()},
                    {1, Pose{}}});
}

Motion KamejokoMotion() {
    return Through({{0, Pose{}},
                    {0.2f, HandsAtHip()},
                    {0.48f, HandsAtHip()},
                    {0.52f, HandsThrust()},
                    {0.88f, HandsThrust()},
                    {1, Pose{}}});
}

Motion GenkiMotion() {
    return Through({{0, Pose{}},
                    {0.15f, ArmsRaised()},
                    {0.5f, ArmsRaised()},
                    {0.6f, HandsThrust()},
                    {0.85f, HandsThrust()},
                    {1, Pose{}}});
}

// The preview's calls come at the moments of the hero's own; its first comes just after the clip starts.
constexpr float kPreviewStart = 0.02f;

AnimationClip& PreviewSlam() {
    return PoseClip("PreviewSlamSkill",
                    {.Seconds = 1.6f,
                     .Events = {{kPreviewStart, EventOf(names::kPreviewSlam)},
                                {1, EventOf(names::kPreviewGroundedSlam)},
                                {1.55f, EventOf(names::kPreviewSlamOver)}}},
                    SlamMotion());
}

AnimationClip& PreviewGroundSlam() {
    return PoseClip("PreviewGroundSlamSkill",
                    {.Seconds = 2.2f,
                     .Events = {{kPreviewStart, EventOf(names::kPreviewGroundSlam)},
                                {1.4f, EventOf(names::kPreviewGroundedGroundSlam)},
                                {2, EventOf(names::kPreviewGroundSlamOver)}}},
                    GroundSlamMotion());
}

AnimationClip& PreviewKamejoko() {
    return PoseClip("PreviewKamejokoSkill",
                    {.Seconds = 2.4f,
                     .Events = {{kPreviewStart, EventOf(names::kPreviewStartKamejoko)},
                                {1.2f, EventOf(names::kPreviewKamejoko)},
                                {2.2f, EventOf(names::kPreviewKamejokoOver)}}},
                    KamejokoMotion());
}

AnimationClip& PreviewGenki() {
    return PoseClip("PreviewGenkiSkill",
                    {.Seconds = 2.6f,
                     .Events = {{kPreviewStart, EventOf(names::kPreviewStartGenki)},
                                {0.4f, EventOf(names::kPreviewCreateGenki)},
                                {2.3f, EventOf(names::kPreviewEndGenki)}}},
                    GenkiMotion());
}

}  // namespace

AnimationClip& SlamSkill() {
    return PoseClip("SlamSkill", {.Seconds = 1.6f, .Events = {{1, EventOf(names::kGroundedSlamSkill)}}}, SlamMotion());
}

AnimationClip& GroundSlamSkill() {
    return PoseClip(
        "GroundSlamSkill",
        {.Seconds = 2.2f,
         .Events = {{1.4f, EventOf(names::kGroundedGroundSlamSkill)}, {2, EventOf(names::kEndGroundSkill)}}},
        GroundSlamMotion());
}

AnimationClip& KamejokoSkill() {
    return PoseClip(
        "KamejokoSkill",
        {.Seconds = 2.4f, .Events = {{1.2f, EventOf(names::kKamejoko)}, {2.2f, EventOf(names::kDisableKameJoko)}}},
        KamejokoMotion());
}

AnimationClip& GenkiSkill() {
    return PoseClip("GenkiSkill",
                    {.Seconds = 2.6f,
                     .Events = {{0.4f, EventOf(names::kCreateGenki)},
                                {1.5f, EventOf(names::kStartGenki)},
                                {2.3f, EventOf(names::kEndGenki)}}},
                    GenkiMotion());
}

std::span<const SkillMove> SkillMoves() {
    static constexpr SkillMove kMoves[] = {
        {names::kSlamState, SlamSkill},
        {names::kGroundSlamState, GroundSlamSkill},
        {names::kKamejokoState, KamejokoSkill},
        {names::kGenkiState, GenkiSkill},
    };
    return kMoves;
}

std::span<const PreviewSkillMove> PreviewSkillMoves() {
    using game::PreviewAnimType;
    static constexpr PreviewSkillMove kMoves[] = {
        {PreviewAnimType::Slam, PreviewSlam},
        {PreviewAnimType::GroundSlam, PreviewGroundSlam},
        {PreviewAnimType::KameJoko, PreviewKamejoko},
        {PreviewAnimType::Genki, PreviewGenki},
    };
    return kMoves;
}

}  // namespace sample::clips
