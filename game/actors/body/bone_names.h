// The names of a humanoid's bones that code looks up, and the paths to them from a model.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace game::bone_names {

inline constexpr char kRoot[] = "metarig";  ///< the skeleton's root, a child of the model
inline constexpr char kHips[] = "hips";     ///< the root's only child
inline constexpr char kSpine[] = "spine";
inline constexpr char kChest[] = "chest";
inline constexpr char kHead[] = "head";
inline constexpr char kShoulderL[] = "shoulder.L";
inline constexpr char kUpperArmL[] = "upper_arm.L";
inline constexpr char kForearmL[] = "forearm.L";
inline constexpr char kHandL[] = "hand.L";
inline constexpr char kShoulderR[] = "shoulder.R";
inline constexpr char kUpperArmR[] = "upper_arm.R";
inline constexpr char kForearmR[] = "forearm.R";
inline constexpr char kHandR[] = "hand.R";
inline constexpr char kShinL[] = "shin.L";
inline constexpr char kShinR[] = "shin.R";

/// The path from a model through its root and these bones, each a child of the one before.
inline std::string PathFromModel(std::initializer_list<std::string_view> bones) {
    std::string path = kRoot;
    for (const std::string_view bone : bones) path.append("/").append(bone);
    return path;
}

}  // namespace game::bone_names
