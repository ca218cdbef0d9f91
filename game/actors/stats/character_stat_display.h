#pragma once

#include "game/prelude.h"

namespace game {

/// The base of the widgets that show a CharacterStat, which pushes its value into them.
class CharacterStatDisplay : public Component {
public:
    float current = 0;
    float max = 100;
    bool DoSlowUpdate = false;
    float SlowUpdateRate = 0.5f;  ///< seconds between redraws

    void Setup(float newMax, float newCurrent);
    void SetCurrent(float value);
    /// Ignores a value that is not above zero.
    void SetMax(float value);
    void SlowUpdate() { UpdateDisplayValue(); }

    virtual void UpdateDisplayValue() = 0;
    /// The stat was changed by that much on purpose, rather than by regenerating.
    virtual void OnChanged(float /*amount*/) {}

    static void Describe(Description<CharacterStatDisplay>& type);

protected:
    void OnCreate() override;

    /// The widget on this object, found once. Without one the display logs it and switches itself off.
    template <class Widget>
    Ref<Widget> OwnWidget(Ref<Widget>& found, std::string_view name) {
        if (!found) found = Host().Find<Widget>();
        if (!found) {
            Log::Error("Can't find {}", name);
            SetEnabled(false);
        }
        return found;
    }
};

}  // namespace game
