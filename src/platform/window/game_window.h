#pragma once

#include <set>

#include "platform/gl/backdrop.h"
#include "platform/gl/renderer.h"
#include "platform/window/gl_window.h"
#include "platform/window/letterbox.h"

union SDL_Event;

namespace Platform {

// The game on the desktop: it feeds the engine input, steps it 60 times a second and shows each frame.
class GameWindow {
public:
    explicit GameWindow(const std::string& title);

    void SetIcon(std::string_view sprite) const;
    // Until the window is closed or the device is asked to quit.
    void Run();

private:
    void FollowSize();
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleTouch(const SDL_Event& event);
    void Press(int finger, Engine::Vec2 point);
    void Release(int finger, Engine::Vec2 point);
    void Present();

    std::unique_ptr<GlWindow> window;
    Renderer renderer;
    Letterbox letterbox;
    Backdrop backdrop;
    std::set<int> heldFingers;
    bool isInBackground = false;
};

}  // namespace Platform
