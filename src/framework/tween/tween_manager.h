#pragma once

#include <span>

#include "framework/core/singleton.h"
#include "framework/tween/tween_case.h"

namespace PellixQuenby {

// The kit's own tween engine: three loops of fixed capacity that allocate nothing as they run.
// A tween that finds its loop full is logged and comes back inactive; it never runs.
class TweenManager : public Singleton<TweenManager> {
public:
    static void Init(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount, bool systemLogs);

    static TweenCasePtr DelayedCall(float delay, Callback<> callback, bool unscaledTime = false,
                                    TweenType type = TweenType::Update);
    static TweenCasePtr DoFloat(float startValue, float resultValue, float time, Callback<float> callback,
                                bool unscaledTime = false, TweenType type = TweenType::Update);
    static TweenCasePtr DoColor(Color startValue, Color resultValue, float time, Callback<Color> callback,
                                bool unscaledTime = false, TweenType type = TweenType::Update);
    // None for a loop that does not exist.
    static TweenCasePtr NextFrame(Callback<> callback, int framesOffset = 1, bool unscaledTime = false,
                                  TweenType updateMethod = TweenType::Update);

    static void AddTween(TweenCasePtr tween, TweenType type);
    static void Pause(TweenType type);
    static void Resume(TweenType type);
    static void Remove(TweenType type);
    static void PauseAll();
    static void ResumeAll();
    static void RemoveAll();

    // For a routine that has no component of its own to run on.
    static RoutineHandle InvokeCoroutine(Routine routine) { return Instance()->StartRoutine(std::move(routine)); }
    static void StopCustomCoroutine(const RoutineHandle& routine) { routine.Stop(); }

    // How often the loop has run, and the tweens in it.
    static int FramesCount(TweenType type);
    static std::span<const TweenCasePtr> Tweens(TweenType type);

private:
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;
};

}  // namespace PellixQuenby
