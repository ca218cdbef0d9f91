#pragma once

#include <map>

#include "game/prelude.h"

namespace engine {
class Material;
}

namespace game {

/// Fades see-through objects while they stand between the camera and its target. It changes their shared material, so
/// everything that uses it fades along.
class TransparencyManager : public Component {
public:
    float TransparencyMax = 0.5f;      ///< the opacity faded to
    float TransparencyFadeIn = 0.1f;   ///< smoothing time on the way there, seconds
    float TransparencyFadeOut = 0.2f;  ///< and on the way back

    /// Made under the camera root when there is none.
    static Ref<TransparencyManager> Instance();

    /// Reports that the object is in the way. It comes back by itself when the reports stop.
    void UpdateObject(const Object& object);

    /// An object without a mesh or a material is opaque, and stays so.
    static float GetAlpha(const Object& object);
    static void SetAlpha(const Object& object, float alpha);

    static void Describe(Description<TransparencyManager>& type);

private:
    struct Fade {
        float OriginalAlpha;
        float SinceReport = 0;  ///< seconds
        float Velocity = 0;
    };

    void OnFrame() override;
    void OnDestroy() override;

    /// Tells whether the material is back as it was.
    bool Advance(engine::Material& material, Fade& fade) const;

    std::map<Ref<engine::Material>, Fade> fades_;
};

}  // namespace game
