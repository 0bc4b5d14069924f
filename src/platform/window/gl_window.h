#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace Platform {

// A window with a current OpenGL ES 3 context. The constructor throws, saying why, when there is none to be had.
class GlWindow {
public:
    // Needs no display: for screenshots and benchmarks.
    static std::unique_ptr<GlWindow> Offscreen();
    // As large as fits the desktop, up to the size wanted.
    static std::unique_ptr<GlWindow> OnScreen(const std::string& title, Engine::Vec2i wantedSize);

    SDL_Window* Handle() const { return window.get(); }
    Engine::Vec2i SizeInPixels() const;
    // What pointer events count in; smaller than the pixels on a dense display.
    Engine::Vec2i SizeInPoints() const;

private:
    GlWindow(const std::string& title, Engine::Vec2i size, uint32_t flags);

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

// Tells the player on standard error, and in a message box too when there is a display.
void ShowFailure(const std::string& title, const std::string& message);

}  // namespace Platform
