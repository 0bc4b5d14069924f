#pragma once

#include "engine/assets/node_reader.h"
#include "engine/models/mesh_brush.h"

namespace Engine {

// Reads a primitive's own attributes and adds its faces; docs/models.md lists them.
using Primitive = void (*)(NodeReader&, MeshBrush);

// None for a tag that is no primitive.
Primitive FindPrimitive(std::string_view tag);

void AddLetters(NodeReader& reader, MeshBrush brush);

}  // namespace Engine
