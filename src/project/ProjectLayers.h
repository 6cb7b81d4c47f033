#pragma once

#include "project/Project.h"

namespace quil {

// A layer holding only what a project of one layer keeps (files, mode, size,
// order) as BG0: such a scene is kept as a project of one layer.
bool IsPlainLayer(const Project::Layer& layer);

// The one layer of a project without a scene, made of its fields.
Project::Layer LayerOfFields(const Project& project);

// Sets the project's one-layer fields to the layer's.
void SetFieldsFromLayer(Project& project, const Project::Layer& layer);

}  // namespace quil
