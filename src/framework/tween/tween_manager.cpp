/*
 * Steps the running tweens in three loops, one for each tween type, all kept in file-level state.
 * Starting a tween adds it to the loop of its type if there is room. Each engine callback runs its
 * loop, which advances, applies and finishes the tweens, and takes out the killed ones after the
 * run. Init must come first, as a loop has no room until its capacity is set.
 */
#include "framework/tween/tween_manager.h"

#include <array>

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "framework/tween/tween_cases.h"

namespace PellixQuenby {
namespace {

constexpr std::array kTypes{TweenType::Update, TweenType::FixedUpdate, TweenType::LateUpdate};

class TweenLoop {
public:
    void SetCapacity(int count) {
        capacity = count;
        tweens.reserve(count);
    }

    bool Add(TweenCasePtr tween) {
        // Tweens killed but not yet removed still count. A refused tween stays inactive, though
        // its caller holds it all the same.
        if (Count(tweens) >= capacity) return false;
        tween->isActive = true;
        tween->activeId = Count(tweens);
        tweens.push_back(std::move(tween));
        return true;
    }

    void Run(float delta, float unscaledDelta) {
        ++framesCount;
        // By index, since callbacks add tweens, and those are stepped in this same run.
        for (size_t i = 0; i < tweens.size(); ++i) {
            // The list keeps killed tweens until the end of the run, so this reference holds even
            // if a callback kills the tween.
            TweenCase& tween = *tweens[i];
            try {
                Step(tween, delta, unscaledDelta);
            } catch (...) {
                tween.Kill();  // or it would throw again in every run, and starve those behind it
                throw;
            }
        }
        RemoveKilled();
    }

    std::vector<TweenCasePtr> tweens;
    int framesCount = 0;

private:
    static void Step(TweenCase& tween, float delta, float unscaledDelta) {
        // Checked before anything else, since applying the state would use the lost target.
        if (!tween.Validate()) tween.Kill();
        // While the game's time stands still, a scaled tween does not even finish after Complete;
        // it waits for time to move.
        if (!tween.isActive || tween.isPaused || (!tween.isUnscaled && Time::Scale() == 0)) return;
        tween.NextState(tween.isUnscaled ? unscaledDelta : delta);
        tween.Invoke();
        if (!tween.isCompleted) return;
        // Puts the exact end value in place before the completion callbacks run.
        tween.DefaultComplete();
        tween.onCompleteCallback();
        tween.Kill();
    }

    void RemoveKilled() {
        int next = 0;
        // Gives the places after removal: with the second of three killed, the ids become 0, -1
        // and 1.
        for (const TweenCasePtr& tween : tweens) tween->activeId = tween->isKilling ? -1 : next++;
        std::erase_if(tweens, [](const TweenCasePtr& tween) { return tween->isKilling; });
    }

    int capacity = 0;
};

std::array<TweenLoop, kTypes.size()> loops;
bool logsRefusals = false;

bool IsLoop(TweenType type) { return static_cast<size_t>(type) < loops.size(); }
TweenLoop& LoopOf(TweenType type) { return loops.at(static_cast<size_t>(type)); }

template <class Case, class... Args>
TweenCasePtr Start(float time, bool unscaledTime, TweenType type, Args&&... args) {
    const auto tween = std::make_shared<Case>(std::forward<Args>(args)...);
    return tween->SetTime(time)->SetUnscaledMode(unscaledTime)->SetType(type)->StartTween();
}

}  // namespace

void TweenManager::Init(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount, bool systemLogs) {
    Log::Info(Instance()->Name());
    LoopOf(TweenType::Update).SetCapacity(tweensUpdateCount);
    LoopOf(TweenType::FixedUpdate).SetCapacity(tweensFixedUpdateCount);
    LoopOf(TweenType::LateUpdate).SetCapacity(tweensLateUpdateCount);
    logsRefusals = systemLogs;
}

TweenCasePtr TweenManager::DelayedCall(float delay, Callback<> callback, bool unscaledTime, TweenType type) {
    // The callback can be added after the start, because starting does not step the tween; even a
    // delay of 0 waits for the loop.
    return Start<TweenCaseDefault>(delay, unscaledTime, type)->OnComplete(std::move(callback));
}

TweenCasePtr TweenManager::DoFloat(float startValue, float resultValue, float time, Callback<float> callback,
                                   bool unscaledTime, TweenType type) {
    return Start<TweenCaseFloat>(time, unscaledTime, type, startValue, resultValue, std::move(callback));
}

TweenCasePtr TweenManager::DoColor(Color startValue, Color resultValue, float time, Callback<Color> callback,
                                   bool unscaledTime, TweenType type) {
    return Start<TweenCaseColor>(time, unscaledTime, type, startValue, resultValue, std::move(callback));
}

TweenCasePtr TweenManager::NextFrame(Callback<> callback, int framesOffset, bool unscaledTime, TweenType updateMethod) {
    // Asked here because the start reads the loop's run count, which throws for an unknown type.
    if (!IsLoop(updateMethod)) return nullptr;
    // Time must not end this wait, only the count of runs; a delay of 0 would finish it at the
    // first step.
    constexpr float kNever = std::numeric_limits<float>::max();
    return Start<TweenCaseNextFrame>(kNever, unscaledTime, updateMethod, std::move(callback), framesOffset);
}

void TweenManager::AddTween(TweenCasePtr tween, TweenType type) {
    if (IsLoop(type) && !LoopOf(type).Add(std::move(tween)) && logsRefusals)
        Log::Warning("[TweenManager]: the loop is full, so a tween was dropped");
}

void TweenManager::Pause(TweenType type) { std::ranges::for_each(Tweens(type), &TweenCase::Pause); }
void TweenManager::Resume(TweenType type) { std::ranges::for_each(Tweens(type), &TweenCase::Resume); }
// Only marks the tweens; the loop drops them at the end of a run.
void TweenManager::Remove(TweenType type) { std::ranges::for_each(Tweens(type), &TweenCase::Kill); }
void TweenManager::PauseAll() { std::ranges::for_each(kTypes, &Pause); }
void TweenManager::ResumeAll() { std::ranges::for_each(kTypes, &Resume); }
void TweenManager::RemoveAll() { std::ranges::for_each(kTypes, &Remove); }

int TweenManager::FramesCount(TweenType type) { return LoopOf(type).framesCount; }
std::span<const TweenCasePtr> TweenManager::Tweens(TweenType type) { return LoopOf(type).tweens; }

void TweenManager::OnUpdate() { LoopOf(TweenType::Update).Run(Time::Delta(), Time::UnscaledDelta()); }
void TweenManager::OnLateUpdate() { LoopOf(TweenType::LateUpdate).Run(Time::Delta(), Time::UnscaledDelta()); }

void TweenManager::OnFixedUpdate() {
    // Real time per fixed step: at half speed a step takes twice its length. At a scale of 0 there
    // is nothing to divide by.
    const float unscaledDelta = Time::Scale() > 0 ? Time::kFixedDelta / Time::Scale() : 0;
    LoopOf(TweenType::FixedUpdate).Run(Time::kFixedDelta, unscaledDelta);
}

}  // namespace PellixQuenby
