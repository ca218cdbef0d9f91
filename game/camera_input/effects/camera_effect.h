#pragma once

#include "game/prelude.h"

namespace game {

namespace CameraEffects {
/// The effects that content can ask for.
enum class Type { Explosion, Stomp, Earthquake, Yes, No, FireKick, SprintShake };
}  // namespace CameraEffects

/// A timed disturbance added to the pose that the camera mode chose. It lives on the effect manager's object.
class CameraEffect : public Component {
public:
    bool Loop = false;
    float Length = 1;      ///< seconds
    float FadeIn = 0.5f;   ///< seconds
    float FadeOut = 0.5f;  ///< seconds

    /// Starts from the beginning.
    void Play();
    void Stop();
    bool Playing() const { return playing_; }
    /// Leaves the manager's list.
    void Delete();
    /// Advances by one frame and disturbs the camera.
    void PostUpdate();

    static void Describe(Description<CameraEffect>& type);

protected:
    enum class FadeState { FadeIn, Full, FadeOut };

    virtual void OnPlay() {}
    virtual void OnUpdate() = 0;

    Object& Rig() const;
    float Elapsed() const { return elapsed_; }
    FadeState Phase() const;
    /// Rises from 0 to 1 in the fade-in and falls back in the fade-out.
    float FadeWeight() const;
    /// What a value counts for in a fade; 1 between the two.
    float FadedOrOne(float value) const { return Phase() == FadeState::Full ? 1 : value * FadeWeight(); }

    /// Holds the view this many degrees off. The modes turn on from wherever the camera points, so the offset of the
    /// last frame is still in the view and is taken out first.
    void OffsetAngles(Vec3 degrees);
    /// Offsets the view by smooth noise.
    void Shake(float size, float speed);

private:
    void OnStart() override;

    bool playing_ = false;
    float elapsed_ = 0;
    Vec3 angleOffset_;
};

}  // namespace game
