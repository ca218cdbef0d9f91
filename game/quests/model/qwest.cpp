#include "game/quests/model/qwest.h"

#include "engine/reflect/description.h"
#include "game/core/profile/base_profile.h"

namespace game {

ENGINE_TYPE(BaseTask);
ENGINE_TYPE(Qwest);
[[maybe_unused]] static const bool kProgressKept =
    BaseProfile::KeepsProgress(&BaseProfile::ClearValuesNamedBy<QwestProfileList>);

void BaseTask::Describe(Description<BaseTask>& type) {
    type.Named("Game.GlobalComponent.Qwest.BaseTask")
        .Field("TaskText", &BaseTask::TaskText)
        .Field("NextTask", &BaseTask::NextTask)
        .Field("PrevTask", &BaseTask::PrevTask);
}

void Qwest::Describe(Description<Qwest>& type) {
    type.Named("Game.GlobalComponent.Qwest.Qwest")
        .Field("Name", &Qwest::Name)
        .Field("TasksList", &Qwest::TasksList)
        .Field("ParentQwest", &Qwest::ParentQwest)
        .Field("QwestTree", &Qwest::QwestTree);
}

}  // namespace game
