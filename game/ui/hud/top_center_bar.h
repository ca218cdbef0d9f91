#pragma once

#include "game/core/bases/scene_instance.h"
#include "game/quests/hud/task_bar.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// The bar at the top of the HUD, which shows one of: the task under way, the daily reward, or the side jobs.
class TopCenterBar : public Component, public SceneInstance<TopCenterBar, TaskBar> {
public:
    Ref<Object> Task_Bar;
    Ref<Object> DailyReward_Bar;
    Ref<Object> Job_Bar;
    Ref<engine::Label> nameTask;
    /// Its first child shows a task under way, its second a reward to claim.
    Ref<Object> statusTask;
    Ref<Object> btnClaim;
    Ref<Object> pageJob;
    Ref<Object> dropdownBtn_Job;
    Ref<Object> closeBtn_Job;

    void SetData(TypeBar type, const InfoPackage& package = {}) override;
    Ref<Object> ClaimButton() const override { return btnClaim; }
    /// Opens the list of side jobs.
    void DropdownJobBtn_OnClick() { ShowJobPage(true); }
    void CloseJobBtn_OnLcik() { ShowJobPage(false); }

    static void Describe(Description<TopCenterBar>& type);

private:
    void OnCreate() override { RegisterIfFirst(); }
    void OnStart() override;

    void ShowOnly(const Ref<Object>& bar);
    void ShowJobPage(bool open);
    /// Again whenever the player changes the language.
    void ShowTaskName();

    std::string taskName_;
};

}  // namespace game
