#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "playtest/command.h"
#include "playtest/lesson_probe.h"
#include "playtest/session.h"
#include "playtest/ui_probe.h"
#include "tutorial/dialog_manager.h"
#include "tutorial/guide_manager.h"
#include "tutorial/novice_manager.h"
#include "tutorial/steps/step_base.h"

using namespace Pellix;

namespace Playtest {
namespace {

constexpr double kStartSeconds = 3, kStallSeconds = 45;
// A reader's pause before each tap.
constexpr double kReactionSeconds = 0.5;

PellixNoviceManager& Tutorial() { return *PellixNoviceManager::Instance(); }

bool IsSpeaking() { return PellixDialogManager::Instance()->IsActiveInHierarchy(); }

bool IsAskingForTap() {
    if (IsSpeaking()) return !PellixDialogManager::Instance()->IsTyping();
    return PellixGuideManager::Instance()->Target() && PellixUIManager::IsInputOn();
}

// A hole that points at nothing holds a form, and its last button confirms it.
Vec2 PointedAt() {
    if (IsSpeaking()) return PellixDialogManager::Instance()->NextButton()->GetRect().ScreenRect().Center();
    const Rect hole = PellixGuideManager::Instance()->Target()->ScreenRect();
    Vec2 point = hole.Center();
    if (PellixGuideManager::Instance()->IsPointing()) return point;
    for (const Ref<GameObject>& object : VisibleObjects())
        if (const Button* button = object->Query<Button>())
            if (const auto spot = TapPoint(*object); spot && hole.Contains(button->GetRect().ScreenRect().Center()))
                point = *spot;
    return point;
}

// Told of each tap before it is made, with the step it is meant for.
using TapWatcher = std::function<void(int step, Vec2 point)>;

void PlayStep(Session& session, const std::string& shotFolder, const TapWatcher& watch) {
    const Ref<NovicePhase> phase = Tutorial().GetCurPhase();
    const int step = Tutorial().CurStep();
    const auto isOver = [&] { return !PellixNoviceManager::IsPlaying(phase) || Tutorial().CurStep() != step; };
    const double deadline = Time::RealTime() + kStallSeconds;
    for (int taps = 0; !isOver(); ++taps) {
        if (!session.RunUntil([&] { return isOver() || IsAskingForTap(); }, kStallSeconds) ||
            Time::RealTime() > deadline)
            throw Failure(fmt::format("{} stalls at step {}", phase->Name(), step));
        if (session.RunUntil(isOver, kReactionSeconds) || !IsAskingForTap()) continue;
        for (const auto& problems : {FindUiProblems(), FindGuideProblems()})
            if (!problems.empty()) throw Failure(fmt::format("{} step {}: {}", phase->Name(), step, problems.front()));
        if (!shotFolder.empty() && taps < 2)
            session.Run(fmt::format("shot {}/{}-{:02}-{}.png", shotFolder, phase->Name(), step, taps));
        if (isOver() || !IsAskingForTap()) continue;
        const Vec2 point = PointedAt();
        if (watch) watch(step, point);
        session.Tap(point);
    }
}

void PlayPhase(Session& session, int lastStep, const std::string& shotFolder, const TapWatcher& watch) {
    if (!session.RunUntil(PellixNoviceManager::IsGuidePlaying, kStartSeconds)) throw Failure("no phase is running");
    const Ref<NovicePhase> phase = Tutorial().GetCurPhase();
    const double start = Time::RealTime();
    while (PellixNoviceManager::IsPlaying(phase) && Tutorial().CurStep() < lastStep)
        PlayStep(session, shotFolder, watch);
    if (Tutorial().CurStep() < std::min(lastStep, phase->Steps() - 1))
        throw Failure(fmt::format("{} was dropped at step {}", phase->Name(), Tutorial().CurStep()));
    session.Report(fmt::format(R"({{"phase":"{}","seconds":{:.1f}}})", phase->Name(), Time::RealTime() - start));
}

// The logic of `seconds` of frames, nothing run between them: the mean and the dearest frame, in ms.
std::pair<double, double> TimeFrames(Session& session, double seconds) {
    const int frames = std::max(RoundToInt(seconds / session.GetOptions().step), 1);
    double total = 0, dearest = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        session.Frame();
        const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        total += took;
        dearest = std::max(dearest, took);
    }
    return {total / frames, dearest};
}

// guide [STEP] [FOLDER]: stops as that step begins, and saves a shot of whatever it is asked to tap.
const Command guide("guide", [](Session& session, Arguments& arguments) {
    const int lastStep = arguments.NextIsNumber() ? static_cast<int>(arguments.Number()) : kIntMax;
    PlayPhase(session, lastStep, arguments.Rest(), {});
});

// guide-taps [STEP]: plays as guide does, and reports each tap, origin top left, with the page opened last, so that a
// player in a real window of the same size can be led through the phase.
const Command guideTaps("guide-taps", [](Session& session, Arguments& arguments) {
    const int lastStep = arguments.NextIsNumber() ? static_cast<int>(arguments.Number()) : kIntMax;
    PlayPhase(session, lastStep, "", [&](int step, Vec2 point) {
        const Vec2 topLeft = session.ToScript(point);
        const auto open = PellixUIManager::OpenPages();
        session.Report(fmt::format(R"({{"step":{},"tap":[{},{}],"page":"{}"}})", step, RoundToInt(topLeft.x),
                                   RoundToInt(topLeft.y), open.empty() ? "" : open.back()->Name()));
    });
});

// guide-bench S [LEAD]: plays as guide does, and in each step that lasts LEAD seconds (1) times the logic of S seconds
// of frames from then, with nothing between them, as `bench S nothing` does: {"phase","step","logic_ms","max_ms"}.
const Command guideBench("guide-bench", [](Session& session, Arguments& arguments) {
    const double seconds = arguments.Number();
    const double lead = arguments.NextIsNumber() ? arguments.Number() : 1;
    if (!session.RunUntil(PellixNoviceManager::IsGuidePlaying, kStartSeconds)) throw Failure("no phase is running");
    const Ref<NovicePhase> phase = Tutorial().GetCurPhase();
    int benched = -1;
    while (PellixNoviceManager::IsPlaying(phase)) {
        const int step = Tutorial().CurStep();
        if (step != benched &&
            !session.RunUntil([&] { return !PellixNoviceManager::IsPlaying(phase) || Tutorial().CurStep() != step; },
                              lead)) {
            benched = step;
            const auto [mean, dearest] = TimeFrames(session, seconds);
            session.Report(fmt::format(R"({{"phase":"{}","step":{},"logic_ms":{:.3f},"max_ms":{:.3f}}})", phase->Name(),
                                       step, mean, dearest));
        }
        if (PellixNoviceManager::IsPlaying(phase) && Tutorial().CurStep() == step) PlayStep(session, "", {});
    }
    if (Tutorial().CurStep() < phase->Steps() - 1)
        throw Failure(fmt::format("{} was dropped at step {}", phase->Name(), Tutorial().CurStep()));
});

}  // namespace
}  // namespace Playtest
