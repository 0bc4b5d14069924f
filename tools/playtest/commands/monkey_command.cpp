/*
 * Plays at random for the given number of seconds, one action and one pause at a time. Actions are
 * drawn by weight, and buttons on show are preferred to bare points. Where the game asks whether
 * to quit, taps and drags give way to Back, so that the monkey does not answer yes.
 */
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/localisation/localisation.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "playtest/command.h"
#include "playtest/ui_probe.h"

using namespace Engine;

namespace Playtest {
namespace {

// Pokes at the game as a toddler would. It has a random stream of its own, so a run can be repeated.
class Monkey {
public:
    // The frame count makes a later run in the same session draw differently; a repeat needs the
    // same seed and the same starting frame.
    explicit Monkey(Session& session) : session(session), random(session.GetOptions().seed + Time::FrameCount()) {}

    void Play(double seconds) {
        for (const double end = Time::RealTime() + seconds; Time::RealTime() < end;) {
            Act();
            session.Wait(random.Range(0.0f, kLongestPause));
        }
    }

private:
    static constexpr float kLongestPause = 0.6f;

    void Act() {
        // Out of 100 rolls about 55 tap a button and 10 tap one twice. A roll of 85 drags, unless
        // the quit question is up: then it falls through to Back.
        const int roll = random.Range(0, 100);
        if (roll < 55) return Tap(AnyButton());
        if (roll < 65) return DoubleTap(AnyButton());
        if (roll < 80) return Tap(AnyPoint());
        if (roll < 88 && !IsAskedToQuit()) return session.Drag(AnyPoint(), AnyPoint(), random.Range(0.05f, 0.5f));
        if (roll < 90) Input::FeedWheel(random.Range(-3.0f, 3.0f));
        session.Back();
    }

    void Tap(Vec2 point) {
        if (IsAskedToQuit())
            session.Back();
        else
            session.Tap(point);
    }

    // Each tap looks for the quit question afresh, as the first may bring it up.
    void DoubleTap(Vec2 point) {
        Tap(point);
        Tap(point);
    }

    static bool IsAskedToQuit() {
        const Ref<GameObject> question = FindVisible("CommonPop/textDesc");
        return question && question->Query<Text>()->GetText() == Localisation::Translate("Setting_Txt_Exit");
    }

    // Anywhere in the game's part of the window: a tap beside it would reach nothing.
    Vec2 AnyPoint() { return Vec2{random.Value(), random.Value()} * Vec2(session.Window().size); }

    Vec2 AnyButton() {
        std::vector<Ref<GameObject>> controls = VisibleObjects();
        std::erase_if(controls, [](const Ref<GameObject>& object) { return !object->Query<Selectable>(); });
        while (!controls.empty()) {
            // A control without a tap point is dropped, so the loop ends even when none can be
            // reached.
            const auto pick = controls.begin() + random.Range(0, Count(controls));
            if (const std::optional<Vec2> point = TapPoint(**pick)) return *point;
            controls.erase(pick);
        }
        return AnyPoint();
    }

    Session& session;
    RandomStream random;
};

const Command monkey("monkey",
                     [](Session& session, Arguments& arguments) { Monkey(session).Play(arguments.Number()); });

}  // namespace
}  // namespace Playtest
