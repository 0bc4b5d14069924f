#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"

// Every test runs in its own process, from the repository's root, and fails if anything logs an error.
namespace Testing {

inline constexpr float kFrame = 1.0f / 60;

// Runs frames on the simulated device.
void RunFrames(int count = 1, float seconds = kFrame);
void RunFor(float seconds);

// Makes the shipped content available. Fixtures may then use its templates and styles as well.
void MountContent();
// Adds the resources in the XML, given without its <content> root, as if it stood in that file.
void AddContent(std::string_view xml, std::string_view file = "fixture.xml");
// Builds and activates one object tree.
Engine::Ref<Engine::GameObject> Build(std::string_view xml, Engine::Ref<Engine::GameObject> parent = {});

// The test must log an error that contains this text, and is not failed by such errors.
void ExpectError(std::string text);

// The warnings logged while it lives, in order.
class LoggedWarnings : public Engine::Tracked {
public:
    LoggedWarnings();
    std::vector<std::string> messages;
};

// Asks in a child process, which may give up rights or see mounts of its own, and gives its answer.
std::string AskInChild(const std::function<std::string()>& ask);

}  // namespace Testing
