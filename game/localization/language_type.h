#pragma once

namespace game {

/// A language of the shown texts. None follows the device.
enum class LanguageType { None, En, Ru };

}  // namespace game
