/*
 * Steps tweens once a frame and lets sequences drive their parts. A new tween goes into `running`,
 * which owns it; StepTweens calls Step, which turns time into a position for Show. Add marks a
 * tween as a part, so `running` drops it at the next sweep, and the sequence keeps it alive and
 * shows it through ShowPart. Tween holds only a weak pointer, and its setters go through With,
 * which skips a tween that is gone or over.
 */
#include "engine/animation/tween.h"

#include <ranges>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/loop.h"
#include "engine/time/time.h"

namespace Engine {

// A plain tween, or a sequence of others.
class TweenState {
public:
    struct Part {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    bool IsOver() const { return isKilled || owner.HasEnded(); }

    void Step() {
        if (isPaused || IsOver()) return;
        float step = isUnscaled ? Time::UnscaledDelta() : Time::Delta();
        // Without this a zero-length tween would complete while its clock stands still.
        if (step == 0) return;
        // The delay takes its share of the step first: 0.5 seconds against a delay of 0.2 leave
        // 0.3 to move by.
        const float waited = std::min(step, delay);
        delay -= waited;
        if (delay > 0) return;
        step -= waited;

        if (isYoyo && duration > 0) {
            // Folds a lap of twice the duration: with duration 2, elapsed 3 shows 1 on the way
            // back. Finish is not reached from here.
            elapsed = Wrap(elapsed + step, 2 * duration);
            return Show(duration - std::abs(elapsed - duration), Easing::Unset);
        }
        elapsed = std::clamp(elapsed + (isBackwards ? -step : step), 0.0f, duration);
        Show(elapsed, Easing::Unset);
        // Clamping lands exactly on the bound, so the equality holds. A callback in Show may have
        // killed the tween, which then must not complete.
        if (elapsed == (isBackwards ? 0 : duration) && !IsOver()) Finish();
    }

    void Add(float start, std::shared_ptr<TweenState> part) {
        part->isInSequence = true;
        // The part's delay is folded into its start. Appended at 1 with delay 0.5 and duration 2,
        // it starts at 1.5 and stretches the sequence to 3.5; a delay set later is not read.
        start += std::exchange(part->delay, 0.0f);
        duration = std::max(duration, start + part->duration);
        parts.push_back({start, std::move(part)});
    }

    void Rewind() {
        elapsed = 0;
        isBackwards = false;
        // An unshown tween has nothing to undo, and showing it would run `begin` and take the
        // start value too early.
        if (shown) Show(0, Easing::Unset);
    }

    Lifetime owner;
    float duration = 0, delay = 0, elapsed = 0, lastAppendedAt = 0;
    Easing easing = Easing::Unset;
    std::function<void(float)> apply;
    Tween::Action begin, onUpdate, onComplete;
    bool isUnscaled = false, isYoyo = false, isKept = false;
    bool isPaused = false, isBackwards = false, isKilled = false, isInSequence = false;

private:
    void Finish() {
        isPaused = true;
        isKilled = !isKept;
        // Called through a copy, since the handler of a kept tween may replace `onComplete` while
        // it runs. Reaching the start backwards does not count as completing.
        if (!isBackwards && onComplete) Tween::Action{onComplete}();
    }

    void Show(float time, Easing inherited) {
        const Easing chosen = easing == Easing::Unset ? inherited : easing;
        if (!shown && begin) begin();
        const bool goesBack = shown && time < *shown;
        shown = time;
        if (apply) apply(Eased(chosen, duration > 0 ? time / duration : 1));
        // Going back, the earlier of two parts that change one value must have the last word.
        for (size_t i = 0; i < parts.size() && !IsOver(); ++i)
            ShowPart(parts[goesBack ? parts.size() - 1 - i : i], time, chosen);
        if (onUpdate && !IsOver()) onUpdate();
    }

    // Takes the part by value: a callback that adds to the sequence may reallocate `parts` under a
    // reference.
    static void ShowPart(Part part, float time, Easing easing) {
        TweenState& tween = *part.tween;
        if (tween.IsOver()) return;
        const bool isReached = time >= part.start;
        const bool isPassed = time >= part.start + tween.duration;
        const float local = isPassed ? tween.duration : std::max(time - part.start, 0.0f);
        // An unseen part waits for its start; a seen one is shown only when its local time
        // changes, so a finished part does not keep overwriting a later one. With start 1 and
        // duration 2, time 0.5 shows nothing, 2 shows 1, and 4 shows 2 once.
        if (tween.shown ? *tween.shown != local : isReached) tween.Show(local, easing);
        // Fires as the sequence crosses the part's end, and again if it goes back before that end
        // and returns.
        if (!std::exchange(tween.wasPassed, isPassed) && isPassed && tween.onComplete) tween.onComplete();
    }

    std::vector<Part> parts;
    std::optional<float> shown;
    bool wasPassed = false;
};

namespace {

std::vector<std::shared_ptr<TweenState>> running;

std::shared_ptr<TweenState> Start(const Tracked* owner, float seconds) {
    const auto tween = running.emplace_back(std::make_shared<TweenState>());
    if (owner) tween->owner = owner->GetLifetime();
    tween->duration = std::max(seconds, 0.0f);
    return tween;
}

void StepTweens() {
    // Tweens that a callback starts wait for the next frame.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        // `running` may grow during Step, but the state itself stays put, and nothing is erased
        // until the loop is over.
        TweenState& tween = *running[i];
        if (tween.isInSequence) continue;
        try {
            tween.Step();
        } catch (...) {
            tween.isKilled = true;
            Log::Exception(std::current_exception(), "a tween");
        }
    }
    std::erase_if(running, [](const auto& tween) { return tween->isInSequence || tween->IsOver(); });
}

const FrameSystem stepTweens(Phase::Animation, "tweens", &StepTweens);

}  // namespace

template <class Change>
Tween Tween::With(Change change) const {
    if (const auto tween = state.lock(); tween && !tween->IsOver()) change(*tween);
    return *this;
}

Tween Tween::SetEase(Easing easing) const {
    return With([=](TweenState& tween) { tween.easing = easing; });
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return With([=](TweenState& tween) { tween.isUnscaled = unscaled; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([=](TweenState& tween) { tween.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetYoyo() const {
    return With([](TweenState& tween) { tween.isYoyo = true; });
}

Tween Tween::KeepAlive() const {
    return With([](TweenState& tween) { tween.isKept = true; });
}

Tween Tween::OnUpdate(Action action) const {
    return With([&](TweenState& tween) { tween.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return With([&](TweenState& tween) { tween.onComplete = std::move(action); });
}

Tween Tween::Append(Tween part) const {
    // Join adds at `lastAppendedAt`, so moving that to the present end puts the part after the
    // rest. Append 1 second, then 2, then Join 5: the last two start at 1, and the next Append at
    // 6.
    return With([](TweenState& sequence) { sequence.lastAppendedAt = sequence.duration; }).Join(std::move(part));
}

Tween Tween::Join(Tween part) const {
    return With([&](TweenState& sequence) {
        if (auto added = part.state.lock()) sequence.Add(sequence.lastAppendedAt, std::move(added));
    });
}

Tween Tween::AppendInterval(float seconds) const { return Append(Tween(Start(nullptr, seconds))); }

Tween Tween::AppendCallback(Action action) const {
    // A tween of no length, whose completion ShowPart calls once the sequence reaches it.
    return Append(Tween(Start(nullptr, 0)).OnComplete(std::move(action)));
}

Tween Tween::Pause() const {
    return With([](TweenState& tween) { tween.isPaused = true; });
}

Tween Tween::Play() const {
    return With([](TweenState& tween) { tween.isPaused = false; });
}

void Tween::PlayForward() const {
    With([](TweenState& tween) { tween.isBackwards = false; }).Play();
}

void Tween::PlayBackwards() const {
    With([](TweenState& tween) { tween.isBackwards = true; }).Play();
}

// A delay already waited is not waited again, and `begin` does not rerun, so the first start value
// stays.
void Tween::Restart() const { With(std::mem_fn(&TweenState::Rewind)).Play(); }

void Tween::Rewind() const { With(std::mem_fn(&TweenState::Rewind)).Pause(); }

void Tween::Kill() const {
    With([](TweenState& tween) { tween.isKilled = true; });
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && !tween->IsOver();
}

bool Tween::IsPlaying() const { return IsActive() && !state.lock()->isPaused; }

namespace Tweens {

Tween Custom(const Tracked* owner, float seconds, std::function<void()> begin, std::function<void(float)> apply) {
    const auto tween = Start(owner, seconds);
    tween->begin = std::move(begin);
    tween->apply = std::move(apply);
    return Tween(tween);
}

Tween Float(const Tracked* owner, float from, float to, float seconds, std::function<void(float)> set) {
    return To(owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween DelayedCall(const Tracked* owner, float seconds, Tween::Action action) {
    return Tween(Start(owner, seconds)).OnComplete(std::move(action));
}

Tween Sequence(const Tracked* owner) { return Tween(Start(owner, 0)); }

namespace {

Tween OfTransform(GameObject& object, Vec3 (GameObject::*get)() const, void (GameObject::*set)(Vec3), Vec3 to,
                  float seconds) {
    return To(&object, std::bind_front(get, &object), std::bind_front(set, &object), to, seconds);
}

}  // namespace

Tween Move(Ref<GameObject> object, Vec3 worldPosition, float seconds) {
    return OfTransform(*object, &GameObject::Position, &GameObject::SetPosition, worldPosition, seconds);
}

Tween MoveBy(Ref<GameObject> object, Vec3 worldOffset, float seconds) {
    // Shared, as `begin` writes what `apply` reads. Each step sets start plus offset, so rounding
    // does not pile up, but other moves made meanwhile are overwritten.
    const auto from = std::make_shared<Vec3>();
    return Custom(
        &*object, seconds, [=] { *from = object->Position(); },
        [=](float t) { object->SetPosition(*from + worldOffset * t); });
}

Tween LocalMove(Ref<GameObject> object, Vec3 localPosition, float seconds) {
    return OfTransform(*object, &GameObject::LocalPosition, &GameObject::SetLocalPosition, localPosition, seconds);
}

Tween Scale(Ref<GameObject> object, Vec3 scale, float seconds) {
    return OfTransform(*object, &GameObject::LocalScale, &GameObject::SetLocalScale, scale, seconds);
}

void Kill(const Tracked* owner) {
    // Only marks them; StepTweens erases after its loop, so a callback may call this while tweens
    // are being stepped.
    for (const auto& tween : running)
        if (tween->owner == owner->GetLifetime()) tween->isKilled = true;
}

}  // namespace Tweens
}  // namespace Engine
