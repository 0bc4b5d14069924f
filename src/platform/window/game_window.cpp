/*
 * Runs the game in its window: it paces the frames, turns SDL's events into engine input, steps
 * the game and shows the picture. Each turn of Run handles the waiting events before the step, so
 * that the step sees them. Mouse and touch both end in Press and Release, which share the set of
 * held fingers. The letterbox, renewed by FollowSize, maps points into the game's screen and
 * places the picture when it is presented.
 */
#include "platform/window/game_window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/core/device.h"
#include "engine/input/input.h"
#include "engine/scene/loop.h"
#include "engine/ui/sprites/bitmap.h"
#include "engine/ui/sprites/sprite.h"
#include "platform/window/hardware_survey.h"

namespace Platform {
namespace {

using namespace Engine;
using Clock = std::chrono::steady_clock;

const Vec2i kWantedSize{720, 1280};
constexpr auto kFramePeriod = std::chrono::nanoseconds(1'000'000'000 / 60);
constexpr int kMouseFinger = -1;
constexpr int kIconSize = 128;
// More than this in one event is a wheel that spins freely.
constexpr float kMostNotches = 3;

void HandleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // Stands before the repeat check so that a held Backspace goes on deleting; the other keys act
    // once per press.
    if (key == SDLK_BACKSPACE) Input::FeedKey(Input::Key::Backspace);
    if (event.repeat) return;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::FeedKey(Input::Key::Back);
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::FeedKey(Input::Key::Enter);
    if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), &SDL_free);
        if (pasted) Input::FeedText(pasted.get());
    }
}

}  // namespace

GameWindow::GameWindow(const std::string& title)
    : window(GlWindow::OnScreen(title, kWantedSize)),
      renderer(Renderer::QualityOfThisDevice()),
      letterbox(window->SizeInPixels()) {
    // Where the driver can, a late frame is shown at once rather than held for the next refresh.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    // SDL can start with text input on, so it is turned off until Desktop::SetTextInput asks for
    // it.
    SDL_StopTextInput();
    SurveyHardware(window->Handle());
    FollowSize();
}

void GameWindow::SetIcon(std::string_view sprite) const {
    Bitmap icon = Sprite::Find(sprite).Paint(kIconSize, kIconSize);
    // SDL reads a surface from the top row down, so the rows are turned over: of 128, row 0
    // changes places with 127, and 63 with 64.
    for (int y = 0; y < icon.height / 2; ++y)
        std::swap_ranges(&icon.At(0, y), &icon.At(0, y) + icon.width, &icon.At(0, icon.height - 1 - y));
    // The surface borrows the icon's pixels, so the bitmap has to outlive it. SDL keeps its own
    // copy for the window, and the surface can be freed right after.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window->Handle(), surface);
    SDL_FreeSurface(surface);
}

void GameWindow::Run() {
    // Set one period back, so that the first step gets about a sixtieth of a second rather than
    // nothing.
    Clock::time_point lastFrame = Clock::now() - kFramePeriod, nextFrame = Clock::now();
    while (!Device::Current().isQuitting) {
        std::this_thread::sleep_until(nextFrame);
        const Clock::time_point now = Clock::now();
        const std::chrono::duration<float> elapsed = now - std::exchange(lastFrame, now);
        // A small delay does not shift the rhythm: planned for 100 ms and woken at 103, the next
        // frame is still due at 116.7. Woken at 150, it is due at once, and the frames missed are
        // dropped rather than run in a burst.
        nextFrame = std::max(nextFrame + kFramePeriod, now);

        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
        // The loop still wakes and polls in the background, or it would not hear of the return. As
        // lastFrame moves on too, the time away does not arrive as one long step.
        if (isInBackground) continue;
        Loop::Step(elapsed.count());
        // A minimised or hidden window skips only the drawing; the game goes on.
        if (!(SDL_GetWindowFlags(window->Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN))) Present();
    }
}

void GameWindow::FollowSize() {
    letterbox = Letterbox(window->SizeInPixels());
    Device::Current().screenSize = letterbox.size;
}

void GameWindow::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Device::Current().Quit();
        case SDL_WINDOWEVENT: return FollowSize();
        // The assignment is meant: it sets the flag that Run checks and passes the same value to
        // Pause.
        case SDL_APP_WILLENTERBACKGROUND: return Loop::Pause(isInBackground = true);
        case SDL_APP_DIDENTERFOREGROUND: return Loop::Pause(isInBackground = false);
        case SDL_KEYDOWN: return HandleKey(event.key);
        case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
        case SDL_TEXTEDITING: return Input::FeedComposition(event.edit.text);
        case SDL_MOUSEWHEEL: return Input::FeedWheel(std::clamp(event.wheel.preciseY, -kMostNotches, kMostNotches));
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouse(event);
        case SDL_FINGERMOTION:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: return HandleTouch(event);
        default: return;
    }
}

void GameWindow::HandleMouse(const SDL_Event& event) {
    const bool isMotion = event.type == SDL_MOUSEMOTION;
    const Vec2 inWindow = isMotion ? Vec2(event.motion.x, event.motion.y) : Vec2(event.button.x, event.button.y);
    // Mouse events come in points, so they are divided by the size in points, not pixels: 360 of
    // 720 is 0.5 at any pixel density. SDL gives touches as such fractions already.
    const Vec2 point = letterbox.ToScreen(inWindow / Vec2(window->SizeInPoints()));
    if (isMotion) return Input::FeedMove(kMouseFinger, point);
    // Left, middle and right all act as the one mouse finger, and buttons numbered above them are
    // ignored. A second button pressed meanwhile adds no press, and the first one let go ends it.
    if (event.button.button > SDL_BUTTON_RIGHT) return;
    event.type == SDL_MOUSEBUTTONDOWN ? Press(kMouseFinger, point) : Release(kMouseFinger, point);
}

void GameWindow::HandleTouch(const SDL_Event& event) {
    // A trackpad reports its fingers too, but it already acts as the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // The mask keeps the id from being negative, so no touch is taken for kMouseFinger.
    const int finger = static_cast<int>(event.tfinger.fingerId & kIntMax);
    const Vec2 point = letterbox.ToScreen({event.tfinger.x, event.tfinger.y});
    if (event.type == SDL_FINGERMOTION) return Input::FeedMove(finger, point);
    event.type == SDL_FINGERDOWN ? Press(finger, point) : Release(finger, point);
}

// A press has to begin inside the letterbox, and one for a finger already held is dropped.
void GameWindow::Press(int finger, Vec2 point) {
    if (letterbox.Contains(point) && heldFingers.insert(finger).second) Input::FeedDown(finger, point);
}

// The place is not checked, so a drag that ends outside the letterbox is still released. A finger
// whose press was refused is not in the set and sends nothing.
void GameWindow::Release(int finger, Vec2 point) {
    if (heldFingers.erase(finger)) Input::FeedUp(finger, point);
}

void GameWindow::Present() {
    renderer.Draw();
    backdrop.Frame(renderer.Picture(), 0, letterbox.window, letterbox.Game());
    SDL_GL_SwapWindow(window->Handle());
}

}  // namespace Platform
