#pragma once

#include "engine/models/mesh_brush.h"

namespace Engine {

class Element;
struct Node;

// Meshes from the primitives that docs/models.md describes.
namespace Models {

// The shared mesh of a model in content/models, whose uncoloured primitives take `color`. Throws for an unknown name.
MeshPtr Named(std::string_view name, std::string_view color = {});
// The mesh of a <mesh> element: the model that it names, or its own primitives.
MeshPtr ForElement(Element& element);
// Adds the primitives below a node, in the colour that it gives.
void AddChildren(const Node& node, MeshBrush brush);

}  // namespace Models
}  // namespace Engine
