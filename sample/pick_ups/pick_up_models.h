// What the pick-ups look like. Each is about half a metre across, around its origin.
#pragma once

#include "sample/kit/mesh_builder.h"

namespace sample::pick_up_models {

void Banknotes(MeshBuilder& mesh);
void AmmoBox(MeshBuilder& mesh);
void FirstAidCase(MeshBuilder& mesh);
void Vest(MeshBuilder& mesh);
void Bolt(MeshBuilder& mesh);
void Briefcase(MeshBuilder& mesh);
void Star(MeshBuilder& mesh);
void Gem(MeshBuilder& mesh);
void Trophy(MeshBuilder& mesh);

/// A ring on the ground under a faint column of light, white for a renderer to colour.
void Beacon(MeshBuilder& mesh);

}  // namespace sample::pick_up_models
