#pragma once

#include <functional>
#include <memory>

#include "engine/animation/easing.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {

class GameObject;
class TweenState;

// A handle to a change over time. The tween runs from its making, with or without the handle, until it completes,
// is killed or its owner is destroyed; after that every call does nothing. It also runs on an inactive object.
class Tween {
public:
    using Action = std::function<void()>;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    // On a sequence: for those of its parts that have none of their own.
    Tween SetEase(Easing easing) const;
    Tween SetUnscaled(bool unscaled = true) const;
    Tween SetDelay(float seconds) const;
    // Back and forth without end.
    Tween SetYoyo() const;
    // Lets it be restarted, rewound or played backwards after it has completed.
    Tween KeepAlive() const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    // These build a sequence. A part reads its start value only when its turn comes.
    Tween Append(Tween part) const;
    // Runs beside the part that was appended last.
    Tween Join(Tween part) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;

    Tween Pause() const;
    Tween Play() const;
    void PlayForward() const;
    void PlayBackwards() const;
    void Restart() const;
    // Shows the start and pauses there.
    void Rewind() const;
    // Ends it where it stands, without completing it.
    void Kill() const;

    bool IsActive() const;
    bool IsPlaying() const;

private:
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> state;
};

// Whatever a tween's functions capture must live as long as its owner.
namespace Tweens {

// `begin` runs when the tween first moves; `apply` then gets the eased progress, 0 to 1.
Tween Custom(const Tracked* owner, float seconds, std::function<void()> begin, std::function<void(float)> apply);

// From whatever `get` answers when the tween first moves.
template <class T, class Get, class Set>
Tween To(const Tracked* owner, Get get, Set set, T to, float seconds) {
    const auto from = std::make_shared<T>();
    return Custom(
        owner, seconds, [from, get] { *from = get(); },
        [from, set, to](float t) { set(t == 1 ? to : LerpUnclamped(*from, to, t)); });
}

Tween Float(const Tracked* owner, float from, float to, float seconds, std::function<void(float)> set);
Tween DelayedCall(const Tracked* owner, float seconds, Tween::Action action);
Tween Sequence(const Tracked* owner);

// These belong to the object that they change.
Tween Move(Ref<GameObject> object, Vec3 worldPosition, float seconds);
Tween MoveBy(Ref<GameObject> object, Vec3 worldOffset, float seconds);
Tween LocalMove(Ref<GameObject> object, Vec3 localPosition, float seconds);
Tween Scale(Ref<GameObject> object, Vec3 scale, float seconds);
inline Tween Scale(Ref<GameObject> object, float scale, float seconds) { return Scale(object, Vec3(scale), seconds); }

// Kills every tween of that owner.
void Kill(const Tracked* owner);

}  // namespace Tweens
}  // namespace Engine
