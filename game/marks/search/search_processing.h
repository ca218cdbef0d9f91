#pragma once

#include <memory>

#include "game/core/ticking/slow_update_proc.h"
#include "game/prelude.h"

namespace game {

/// A search that is repeated for as long as it lasts.
class ISeachProcess {
public:
    virtual ~ISeachProcess() = default;

    virtual void Initialize() = 0;
    virtual void Processing() = 0;
    virtual void Release() = 0;
};

/// Drives a search from Init until its object is destroyed.
class SearchProcessing : public Component {
public:
    std::unique_ptr<ISeachProcess> process;

    void Init();

private:
    static constexpr float kPeriod = 0.3f;  ///< seconds

    void OnStep() override;
    void OnDestroy() override;

    SlowUpdateProc updateProcess{[this] { process->Processing(); }, kPeriod};
    bool isInit = false;
};

}  // namespace game
