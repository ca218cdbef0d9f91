#include "game/tools/cheats/test_ui.h"

#include "engine/reflect/description.h"
#include "engine/ui/widget.h"
#include "game/ui/hud/in_game_log_manager.h"

namespace game {
namespace {

constexpr float kLinePeriod = 1;         ///< seconds
constexpr float kObjectTurn = 15;        ///< degrees a frame
constexpr float kCanvasObjectTurn = 10;  ///< degrees a frame

}  // namespace

ENGINE_TYPE(TestUI);

void TestUI::Describe(Description<TestUI>& type) {
    type.Field("UIObject", &TestUI::UIObject)
        .Field("UIObjectOnCanvas", &TestUI::UIObjectOnCanvas)
        .Field("work", &TestUI::work)
        .Field("rotate", &TestUI::rotate)
        .Field("rotateCanvas", &TestUI::rotateCanvas)
        .Method("Work", &TestUI::Work)
        .Method("Rotate", &TestUI::Rotate)
        .Method("RotateCanvas", &TestUI::RotateCanvas);
}

void TestUI::OnFrame() {
    // The timer runs down while switched off too, so that switching on posts at once.
    if (timer <= 0 && work) {
        InGameLogManager::Instance()->RegisterNewMessage(MessageType::Gems, "geeeeems");
        timer = kLinePeriod;
    } else {
        timer -= Time::Delta();
    }
    if (rotate && UIObject) UIObject->Host().Turn(Quat::AngleAxis(kObjectTurn, Vec3::Forward()));
    if (rotateCanvas && UIObjectOnCanvas) {
        UIObjectOnCanvas->Host().Turn(Quat::AngleAxis(kCanvasObjectTurn, Vec3::Forward()));
    }
}

}  // namespace game
