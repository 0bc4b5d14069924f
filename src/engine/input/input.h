#pragma once

#include <span>
#include <string>

#include "engine/core/math.h"

// Raw input. The platform or a test feeds it at any time; the game sees it at the start of the next frame.
// Positions are screen pixels from the bottom left. The mouse is one finger.
namespace Engine::Input {

struct Finger {
    int id = 0;
    Vec2 position, previous, start;
    bool wentDown = false;
    // A lifted finger is listed for one last frame.
    bool wentUp = false;
    // Set by the UI in the frame that the finger lands: such a finger is not the world's.
    bool beganOverUi = false;

    Vec2 Delta() const { return position - previous; }
};

enum class Key { Back, Backspace, Enter };

std::span<Finger> Fingers();
// Where the last finger or the mouse was seen.
Vec2 PointerPosition();
// Notches turned in this frame; positive is away from the player.
float Wheel();
bool WentDown(Key key);
// How often the key went down in this frame: a slow frame may gather several presses.
int Presses(Key key);
// True once for each press of Back, for the first to ask, so that one press serves one page.
// Ask last, after every other condition for acting on it.
bool TakeBack();
// The text committed in this frame, and what an input method is still composing.
const std::string& TypedText();
const std::string& Composition();

void FeedDown(int finger, Vec2 position);
// A finger that is not down only moves the pointer.
void FeedMove(int finger, Vec2 position);
void FeedUp(int finger, Vec2 position);
void FeedWheel(float notches);
void FeedKey(Key key);
void FeedText(std::string text);
void FeedComposition(std::string text);

// For the frame loop. A press and its release never fall into one frame, however fast they came.
void BeginFrame();

}  // namespace Engine::Input
