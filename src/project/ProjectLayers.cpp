/*
 * Copies the same five fields between a project and a layer, and recognises a layer that adds
 * nothing to them.
 */
#include "project/ProjectLayers.h"

namespace quil {

bool IsPlainLayer(const Project::Layer& layer)
{
    // Zero is BG0's default priority; a name, scroll or hidden state has no field in a one-layer
    // project.
    return layer.name.empty() && layer.priority == 0 && layer.scrollX == 0 && layer.scrollY == 0 && layer.visible;
}

Project::Layer LayerOfFields(const Project& project)
{
    Project::Layer layer;
    layer.tileSet = project.tileSet;
    layer.map = project.map;
    layer.mode = project.mode;
    layer.mapSize = project.mapSize;
    layer.screenblockOrder = project.screenblockOrder;
    return layer;
}

void SetFieldsFromLayer(Project& project, const Project::Layer& layer)
{
    project.tileSet = layer.tileSet;
    project.map = layer.map;
    project.mode = layer.mode;
    project.mapSize = layer.mapSize;
    project.screenblockOrder = layer.screenblockOrder;
}

}  // namespace quil
