#pragma once

#include <functional>

namespace game {

/// A countdown that calls back at its first tick and then once per period. Its owner ticks it, usually each step:
///
///     SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, 0.5f};
class SlowUpdateProc {
public:
    using SlowUpdateDelegate = std::function<void()>;

    SlowUpdateProc(SlowUpdateDelegate callback, float period) : slowUpdate(std::move(callback)), updateTime(period) {}

    void ProceedOnFixedUpdate();

    /// Inside the callback: the time since its previous call.
    float DeltaTime() const { return updateTime - updateCurrentTime; }

    float UpdateTime() const { return updateTime; }
    /// Counts down afresh, as a new one does: the next step calls it.
    void Restart() { updateCurrentTime = 0; }
    /// Takes effect at the next firing.
    void SetUpdateTime(float period) { updateTime = period; }

    /// Whether the two count alike, whatever they call.
    bool operator==(const SlowUpdateProc& other) const {
        return updateTime == other.updateTime && updateCurrentTime == other.updateCurrentTime;
    }

private:
    SlowUpdateDelegate slowUpdate;
    float updateTime;  ///< seconds
    float updateCurrentTime = 0;
};

}  // namespace game
