#pragma once

namespace engine {

/// How much a frame may cost: the quality level that the game chose, and the most detailed shaders it allows.
class RenderQuality {
public:
    /// An index that the game gives meaning to; 0 until set.
    static int Level();
    static void SetLevel(int level);

    /// Shaders of a higher level of detail than this are not used.
    static int MaximumShaderLod();
    static void SetMaximumShaderLod(int lod);
};

}  // namespace engine
