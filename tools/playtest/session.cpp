/*
 * Runs one real game on a simulated device with a fixed time step, and drives it by script lines,
 * touches and waits. The device's clock is advanced in Frame, which Wait, RunUntil, Tap, Drag and
 * Back all go through. An error that the game logs is kept in one shared slot by OnLog and thrown
 * as a Failure at the next check.
 */
#include "playtest/session.h"

#include <cstdlib>
#include <ctime>

#include <fmt/format.h>

#include "app/game.h"
#include "engine/core/fields.h"
#include "engine/input/input.h"
#include "engine/scene/loop.h"
#include "engine/time/date_time.h"
#include "playtest/command.h"

using namespace Engine;

namespace Playtest {

// A simulated device in the zone that TZ names.
class Session::Machine final : public Device {
public:
    Machine(const Options& options, Engine::Vec2i gameSize) {
        tzset();
        Install(this);
        screenSize = gameSize;
        language = options.language;
        dataFolder = options.data;
        isDebugBuild = options.debug;
        unixTicks = DateTime::Parse(options.now).ToUnixTicks();
    }
    ~Machine() override { Install(nullptr); }

    int UtcOffset(int64_t unixSeconds) const override {
        const std::time_t moment = unixSeconds;
        std::tm local{};
        // The offset is looked up for the given moment, so summer time counts. It is in seconds
        // east of UTC: 3600 for a zone one hour ahead.
        return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
    }
};

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "matinee-playtest-XXXXXX";
    // mkdtemp writes the chosen name over the X's in the string's own buffer, so pattern holds the
    // real path afterwards.
    if (!mkdtemp(pattern.data())) throw Failure("cannot make a temporary folder");
    return pattern;
}

void RemoveTemporaryFolder(const std::filesystem::path& folder) {
    if (std::error_code failure; std::filesystem::remove_all(folder, failure), failure)
        Log::Warning(fmt::format("Cannot remove {}: {}", folder.string(), failure.message()));
}

Session::Session(Options given)
    : options(std::move(given)), window(options.size), ownsDataFolder(options.data.empty()) {
    // The game's managers end with the first game for good, so a second would fail far from here and obscurely.
    static bool hasPlayed = false;
    if (std::exchange(hasPlayed, true))
        throw Failure("a process holds one game: run each test that plays in a process of its own, as ctest does");
    if (ownsDataFolder) options.data = MakeTemporaryFolder();
    // The log is heard before the game exists, so an error during its start is kept too and thrown
    // at the first later check.
    Log::OnMessage().Add(this, &Session::OnLog);
    if (options.debug) Log::SetPrintLevel(Log::Severity::Info);
    machine = std::make_unique<Machine>(options, window.size);
    game = std::make_unique<App::Game>(options.seed);
    BeforeStart::RunAll(*this);
    game->Start();
}

Session::~Session() {
    game.reset();
    if (ownsDataFolder) RemoveTemporaryFolder(options.data);
}

void Session::Quit() {
    game.reset();
    ThrowIfFaulted();
}

std::string Session::Run(std::string_view script) {
    const size_t first = reports.size();
    for (const std::string_view line : SplitList(script, '\n')) {
        Command::Run(*this, line);
        ThrowIfFaulted();
    }
    // Only what this run added is returned and cut off, so a script run from within a command
    // leaves the outer reports in place.
    const std::string reported = reports.substr(first);
    reports.resize(first);
    return reported;
}

void Session::Frame() {
    if (machine->isQuitting) throw Failure("the game has quit");
    onFrame();
    machine->Advance(options.step);
    Loop::Step(options.step);
    ThrowIfFaulted();
}

void Session::Wait(double seconds) {
    // Rounding matters: 0.5 s at a float step of 1/60 comes to just under 30, which truncation
    // would turn into 29 frames.
    for (int frames = RoundToInt(seconds / options.step); frames > 0; --frames) Frame();
}

bool Session::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last, so with 0 seconds
    // it is still tested once.
    for (int frames = RoundToInt(seconds / options.step); !condition(); --frames) {
        if (frames <= 0) return false;
        Frame();
    }
    return true;
}

void Session::Tap(Vec2 point) {
    const bool isHeld = window.Contains(point);
    if (isHeld) Input::FeedDown(0, point);
    Frame();
    if (isHeld) Input::FeedUp(0, point);
    Frame();
}

void Session::Drag(Vec2 from, Vec2 to, double seconds) {
    const bool isHeld = window.Contains(from);
    if (isHeld) Input::FeedDown(0, from);
    Frame();
    // At least one move is made, so a drag of 0 seconds still ends at its target. With 0.1 s at a
    // step of 1/60 there are six moves, each a sixth of the way.
    const int frames = std::max(1, RoundToInt(seconds / options.step));
    for (int frame = 1; frame <= frames; ++frame) {
        if (isHeld) Input::FeedMove(0, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Frame();
    }
    if (isHeld) Input::FeedUp(0, to);
    Frame();
}

void Session::Back() {
    Input::FeedKey(Input::Key::Back);
    Frame();
}

void Session::OnLog(Log::Severity severity, std::string_view message) {
    // The first error that no allowed text matches is kept; later ones do not replace it until
    // ThrowIfFaulted has emptied the slot.
    if (severity >= Log::Severity::Error && !fault && std::ranges::none_of(allowedErrors, [&](const std::string& text) {
            return message.find(text) != message.npos;
        }))
        fault = message;
}

void Session::ThrowIfFaulted() {
    if (fault) throw Failure("the game logged an error: " + *std::exchange(fault, std::nullopt));
}

}  // namespace Playtest
