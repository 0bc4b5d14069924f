#pragma once

#include <vector>

#include "engine/assets/node.h"

namespace Content {

// Turns a <cinema> (docs/cinemas.md) into all that the game loads for it: the scene, the design file, a controller
// for each facility kind, the models of each facility and the night mask. It only places things: how they look is
// up to the templates in content/cinemas/frame.xml.
std::vector<Engine::NodePtr> ExpandCinema(const Engine::Node& cinema);

}  // namespace Content
