#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "platform/window/letterbox.h"

namespace App {
class Game;
}

namespace Playtest {

// A command did not get what it asked for.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    // Without one, a temporary folder is used and removed at the end.
    std::filesystem::path data;
    uint64_t seed = 1;
    std::string now = "2027-03-01T12:00:00";
    float step = 1.0f / 60;
    Engine::Vec2i size{720, 1280};
    std::string language = "English";
    std::filesystem::path record, tables, settings;
    bool skipTutorial = false;
    bool debug = false;
};

// The real game on a simulated device. Tests and benchmarks can hold one as well; a process holds only one.
class Session : public Engine::Tracked {
public:
    explicit Session(Options options = {});
    ~Session() override;

    // Runs one or more lines of script, and gives what they reported. Throws Failure.
    std::string Run(std::string_view script);
    // For commands: one line of JSON.
    void Report(const std::string& line) { reports += line + "\n"; }

    // These throw Failure once the game has logged an error that is not allowed.
    void Frame();
    void Wait(double seconds);
    // False when the time runs out first.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

    // Through the real input path. Points are the engine's: pixels from the bottom left. As in the window, a finger
    // that goes down beside the game reaches nothing.
    void Tap(Engine::Vec2 point);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, double seconds);
    void Back();
    // The window of `--size`, which fits the game into it as a player's window does: a window wider than 3:4 shows it
    // in a column in the middle. A script's points are the window's, from its top left, as are the shots.
    const Platform::Letterbox& Window() const { return window; }
    Engine::Vec2 ToEngine(Engine::Vec2 scriptPoint) const { return window.FromWindow(scriptPoint); }
    Engine::Vec2 ToScript(Engine::Vec2 enginePoint) const { return window.ToWindow(enginePoint); }

    void AllowErrors(std::string containing) { allowedErrors.push_back(std::move(containing)); }
    // Ends the game properly.
    void Quit();
    const Options& GetOptions() const { return options; }

    // For commands whose effect lasts. Runs before each frame.
    Engine::Signal<> onFrame;

private:
    class Machine;
    void OnLog(Engine::Log::Severity severity, std::string_view message);
    void ThrowIfFaulted();

    Options options;
    Platform::Letterbox window;
    bool ownsDataFolder;
    std::unique_ptr<Machine> machine;
    std::unique_ptr<App::Game> game;
    std::vector<std::string> allowedErrors;
    std::optional<std::string> fault;
    std::string reports;
};

std::filesystem::path MakeTemporaryFolder();
// A folder that cannot be removed is left behind with a warning: it is no fault of the game's.
void RemoveTemporaryFolder(const std::filesystem::path& folder);

}  // namespace Playtest
