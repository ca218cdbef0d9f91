#pragma once

#include "sample/prelude.h"

namespace sample {

/// Lights the sign over a gambling spot with the game's name between chasing bulbs, on both of its faces.
/// `centre` and `board` are the middle and size of the sign's board, in the spot's space; it faces along z.
void AddMarquee(Object& spot, const std::string& name, Vec3 centre, Vec3 board);

}  // namespace sample
