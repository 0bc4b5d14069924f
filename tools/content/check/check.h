#pragma once

#include <string>

#include "content/common/step.h"
#include "engine/assets/node.h"
#include "engine/scene/game_object.h"

namespace Content {

// Checks register themselves by being defined at namespace scope, and report a fault by throwing, best through
// Node::Fail. The compiled content is mounted while they run.

// Runs once.
struct Check {
    explicit Check(void (*run)(const Folders&));
};

// Runs for every template and scene, built and bound but never activated. A scene's roots hang under one object.
struct TreeCheck {
    explicit TreeCheck(void (*run)(const std::string& address, Engine::GameObject& root));
};

}  // namespace Content
