#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace engine {

/// A scene or template file of the content folder, opened whole in edit mode so that a tool can change it and write
/// it back, with the JSON assets that the change reached.
class ContentFile {
public:
    /// A place in the content folder and the bytes that it should hold.
    using Write = std::pair<std::string, std::string>;

    /// The file lies in the run's content folder and ends in ".scene.json" or ".template.json". Throws InputError
    /// when it cannot be read, and Error when it is no such file.
    explicit ContentFile(const std::string& file);

    const std::string& File() const { return file_; }
    std::vector<Ref<Object>> Roots() const;
    /// The object at a path such as "City/Traffic/Node (0)", counted from a root; empty when there is none.
    Ref<Object> Find(std::string_view path) const;

    /// The file's text as it would be saved now.
    std::string Text() const;
    /// This file, and every JSON asset or template read with it, whose saved text would now differ from its bytes.
    std::vector<Write> Changes() const;

private:
    std::string file_;
    std::string resourcePath_;
    Ref<Scene> scene_;
    Ref<Object> root_;
};

}  // namespace engine
