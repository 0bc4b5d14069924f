#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <random>

#include "app/game.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/storage/storage.h"
#include "platform/audio/speakers.h"
#include "platform/window/desktop.h"
#include "platform/window/game_window.h"
#include "simulation/game/game_level_manager.h"

namespace {

const std::string kTitle = "Matinee";

struct Options {
    std::filesystem::path dataFolder;
    bool debug = false;
};

// In play a fault is logged and the game goes on. While a cinema loads, it would leave the player waiting for ever.
void FailIfLoading(Engine::Log::Severity severity, std::string_view message) {
    if (severity == Engine::Log::Severity::Exception && !Pellix::PellixGameLevelManager::isLevelLoaded)
        Engine::Device::Current().Fail("the cinema cannot be loaded: " + std::string(message));
}

int Play(const Options& options) {
    Platform::Desktop desktop(kTitle);
    desktop.dataFolder =
        options.dataFolder.empty() ? Platform::Desktop::DefaultDataFolder("matinee") : options.dataFolder;
    desktop.isDebugBuild = options.debug;

    // The game comes first, so that a folder in use or missing content is reported before any window opens.
    App::Game game(std::random_device{}());
    const std::string& fault = Engine::Storage::Fault();
    if (!fault.empty()) fmt::print(stderr, "{}: {}\n", kTitle, fault);
    Platform::GameWindow window(kTitle);
    window.SetIcon("🍿");
    Engine::AudioListener::SetDevice(Platform::OpenSpeakers());
    Engine::Log::OnMessage().Add(&FailIfLoading);
    game.Start();
    window.Run();
    return fault.empty() ? desktop.exitCode : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Build a cinema, schedule its movies and watch the crowds come.", "matinee");
    app.set_version_flag("--version", kTitle + " " MATINEE_VERSION);
    app.add_option("--data-dir", options.dataFolder, "Where to save; $XDG_DATA_HOME/matinee by default");
    app.add_flag("--debug", options.debug, "Run with the debug console and its log");
    CLI11_PARSE(app, argc, argv);
    try {
        return Play(options);
    } catch (const std::exception& error) {
        Platform::ShowFailure(kTitle, error.what());
        return EXIT_FAILURE;
    }
}
