#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Lets the game translate the few English texts that the local services show.
class ServiceTexts {
public:
    using Translator = std::function<std::string(std::string_view)>;

    static void SetTranslator(Translator translator);
    static std::string Translate(std::string_view text);
};

}  // namespace engine
