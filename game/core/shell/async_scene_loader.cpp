/*
 * Loads a scene in the background behind a panel with a progress slider. LoadScene shows the panel
 * and starts the Load routine, Load copies the engine's progress into a member each frame, and
 * OnFrame draws that member.
 */
#include "game/core/shell/async_scene_loader.h"

#include "engine/content/scenes.h"
#include "engine/ui/slider.h"

namespace game {
namespace {

constexpr float kStartDelay = 0.5f;  ///< seconds
/// A load reports at most 0.9 until it is done.
constexpr float kHeadStart = 0.1f;

}  // namespace

ENGINE_TYPE(AsyncSceneLoader);

void AsyncSceneLoader::Describe(Description<AsyncSceneLoader>& type) {
    type.Field("m_Slider", &AsyncSceneLoader::m_Slider)
        .Field("m_Panel", &AsyncSceneLoader::m_Panel)
        .Method("LoadScene", &AsyncSceneLoader::LoadScene);
}

void AsyncSceneLoader::LoadScene(std::string sceneName) {
    // The exchange sets the flag and tests its old value in one step; Load clears it at the end,
    // which lets the next call through.
    if (std::exchange(loading, true)) return;
    progress = 0;
    m_Panel->SetActive(true);
    StartRoutine(Load(std::move(sceneName)));
}

Routine AsyncSceneLoader::Load(std::string sceneName) {
    co_await engine::Seconds(kStartDelay);
    const std::shared_ptr<engine::SceneLoad> load = engine::Scenes::LoadGradually(sceneName);
    while (!load->IsDone) {
        progress = load->Progress;
        co_await engine::NextFrame();
    }
    m_Panel->SetActive(false);
    loading = false;
}

void AsyncSceneLoader::OnFrame() {
    // The slider rests at 0 + 0.1 during the start delay and reaches 0.9 + 0.1 = 1 at the highest
    // progress reported before the load is done.
    m_Slider->SetValue(progress + kHeadStart);
}

}  // namespace game
