#pragma once

#include "game/prelude.h"

namespace game {

class CustomInput;

/// Drives the custom input preset from the mouse while it is the one in use: the wheel zooms, a held left button
/// pans, and letting it go picks the point under the pointer.
class TestCustomInput : public Component {
public:
    Ref<CustomInput> CustomPreset;

    static void Describe(Description<TestCustomInput>& type);

private:
    void OnFrame() override;
};

}  // namespace game
