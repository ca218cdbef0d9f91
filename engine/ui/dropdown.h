#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace engine {

/// One choice among texts, which are listed below it when it is clicked.
class Dropdown : public Control, public PointerClickHandler {
public:
    Ref<engine::Label> Caption;
    /// A switched-off button with a label, copied for each option. The first copy takes its place.
    Ref<Button> OptionTemplate;
    /// Raised at once by every change, also one from code.
    WiredEvent<int> Changed;

    const std::vector<std::string>& Options() const { return options_; }
    void SetOptions(std::vector<std::string> options);

    int Selected() const { return selected_; }
    /// Clamps to the options.
    void Select(int index);

    void OnPointerClick(const Pointer&) override;

    static void Describe(Description<Dropdown>& type);

private:
    void OnDisable() override;

    void OpenList();
    void AddOption(int index);
    void CloseList();

    std::vector<std::string> options_;
    int selected_ = 0;
    Ref<Object> list_;
};

}  // namespace engine
