/*
 * Collects raw input as it is fed and hands it to the game frame by frame. Wheel, keys and text
 * gather in next, which BeginFrame turns into now. Touches wait in a queue and are applied in
 * order until one has to wait; all behind it then wait too, whichever finger they belong to. The
 * composition skips this and changes at once.
 */
#include "engine/input/input.h"

#include <deque>
#include <utility>
#include <vector>

namespace Engine::Input {
namespace {

struct Touch {
    enum class Kind { Down, Move, Up } kind;
    int finger;
    Vec2 position;
};

// What lasts for one frame only.
struct Moment {
    float wheel = 0;
    std::vector<Key> keys;
    std::string text;
};

std::deque<Touch> touches;
std::vector<Finger> fingers;
Vec2 pointer;
Moment now, next;
std::string composition;

// False when the touch has to wait for the next frame.
bool Apply(const Touch& touch) {
    const auto finger = std::ranges::find(fingers, touch.finger, &Finger::id);
    if (finger == fingers.end()) {
        if (touch.kind == Touch::Kind::Down)
            fingers.push_back({touch.finger, touch.position, touch.position, touch.position, true});
    } else {
        // A finger that landed or lifted in this frame takes nothing more. Down, Move and Up fed
        // together show the landing in one frame, the move and the lift in the next, and the
        // finger is gone in the third.
        if (finger->wentDown || finger->wentUp) return false;
        finger->position = touch.position;
        finger->wentUp = touch.kind == Touch::Kind::Up;
    }
    pointer = touch.position;
    return true;
}

}  // namespace

// The span holds until the next BeginFrame, which adds and removes fingers.
std::span<Finger> Fingers() { return fingers; }
Vec2 PointerPosition() { return pointer; }
float Wheel() { return now.wheel; }
bool WentDown(Key key) { return Presses(key) > 0; }
int Presses(Key key) { return static_cast<int>(std::ranges::count(now.keys, key)); }
bool TakeBack() { return std::erase(now.keys, Key::Back) > 0; }
const std::string& TypedText() { return now.text; }
const std::string& Composition() { return composition; }

void FeedDown(int finger, Vec2 position) { touches.push_back({Touch::Kind::Down, finger, position}); }
void FeedMove(int finger, Vec2 position) { touches.push_back({Touch::Kind::Move, finger, position}); }
void FeedUp(int finger, Vec2 position) { touches.push_back({Touch::Kind::Up, finger, position}); }
void FeedWheel(float notches) { next.wheel += notches; }
void FeedKey(Key key) { next.keys.push_back(key); }
void FeedComposition(std::string text) { composition = std::move(text); }

void FeedText(std::string text) {
    next.text += text;
    // Committed text replaces what was being composed.
    composition.clear();
}

void BeginFrame() {
    now = std::exchange(next, {});
    // Lifted fingers must go before the queue is read, or a new Down with the same id would be
    // refused.
    std::erase_if(fingers, [](const Finger& finger) { return finger.wentUp; });
    for (Finger& finger : fingers) {
        finger.wentDown = false;
        // Set once before the touches are applied, so that several moves in one frame add up in
        // Delta.
        finger.previous = finger.position;
    }
    while (!touches.empty() && Apply(touches.front())) touches.pop_front();
}

}  // namespace Engine::Input
