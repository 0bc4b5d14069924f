#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/forward.h"

// Looks at the UI as a player does: at what is showing, and at what a finger would reach.
namespace Playtest {

class Session;

// Names joined by "/"; levels may be skipped, and "name[2]" is the third visible match.
std::vector<Engine::Ref<Engine::GameObject>> FindAllVisible(std::string_view path);
Engine::Ref<Engine::GameObject> FindVisible(std::string_view path);
// Every object on a canvas that is switched on and not faded out, in the order of the tree.
std::vector<Engine::Ref<Engine::GameObject>> VisibleObjects();
// The same search among objects found already.
std::vector<Engine::Ref<Engine::GameObject>> FindAllAmong(const std::vector<Engine::Ref<Engine::GameObject>>& visible,
                                                          std::string_view path);
// A path that leads the other commands to this very object among those, with an index where its names are shared.
std::string PathAmong(const std::vector<Engine::Ref<Engine::GameObject>>& visible, const Engine::GameObject& object);
// Names nodes as `ui` does, by paths that lead the other commands back to them: a report of problems names every node
// so. It looks at what is showing when it is first asked, and keeps to that.
class PathNamer {
public:
    std::string operator()(const Engine::GameObject& object);

private:
    std::optional<std::vector<Engine::Ref<Engine::GameObject>>> visible;
};
// The same, for a single node.
std::string PathOf(const Engine::GameObject& object);

// Whether neither the input gate nor a group above it keeps taps away.
bool IsInputOn(const Engine::GameObject& object);
// A screen point at which a tap would reach it; none when it is covered or off screen.
std::optional<Engine::Vec2> TapPoint(Engine::GameObject& object);
// Scrolls whatever holds it until it is in view.
void Reveal(Engine::GameObject& object);

// What is wrong with what is showing, one line each.
std::vector<std::string> FindUiProblems();
// The same for one text alone: its own faults, and whatever of it or above it spills out of its row or column.
std::vector<std::string> FindTextProblems(Engine::Text& text);

// These two throw Failure.
// With `enabled`, until its control takes input as well.
Engine::Ref<Engine::GameObject> WaitFor(Session& session, std::string_view path, double seconds = 10,
                                        bool enabled = false);
// Where `tap PATH` presses: once the node shows, a point at which a tap would reach it.
Engine::Vec2 TapPointOf(Session& session, std::string_view path);
void TapNode(Session& session, std::string_view path);

}  // namespace Playtest
