/*
 * Opens SDL windows with an OpenGL ES 3.0 context, either hidden for offscreen work or sized to
 * the desktop for play. Both factories set their hints first, then start video and request the
 * context attributes, and then construct the window, because the later steps read what the earlier
 * ones set. Failures leave as exceptions that carry a reason.
 */
#include "platform/window/gl_window.h"

#include <SDL.h>
#include <fmt/format.h>

namespace Platform {
namespace {

using namespace Engine;

// Leaves room for the title bar and the desktop's own panels.
constexpr float kShareOfDesktop = 0.9f;
const Vec2i kSmallestWindow{270, 480};

// Call it straight after the SDL call that failed, because SDL_GetError reports the latest error.
[[noreturn]] void FailGraphics(std::string_view what) {
    throw std::runtime_error(fmt::format("No usable graphics: {} ({}).", what, SDL_GetError()));
}

// The attributes apply to windows and contexts created afterwards, so this must run before the
// GlWindow constructor.
void StartVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailGraphics("the video system does not start");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

// The driver is null until video has started, which counts as no display.
bool HasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && driver != std::string_view("offscreen") && driver != std::string_view("dummy");
}

// Shrinks by the tighter axis and keeps the proportions; the cap of 1 prevents enlarging. Wanting
// 1000x2000 on a usable 1920x1000 gives ratios of 1.728 and 0.45, so the window becomes about
// 450x900.
Vec2i FitToDesktop(Vec2i wanted) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return wanted;
    const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / Vec2(wanted);
    return Vec2(wanted) * std::min({room.x, room.y, 1.0f});
}

}  // namespace

std::unique_ptr<GlWindow> GlWindow::Offscreen() {
    // The override priority wins even over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    StartVideo();
    return std::unique_ptr<GlWindow>(new GlWindow("", {16, 16}, SDL_WINDOW_HIDDEN));
}

std::unique_ptr<GlWindow> GlWindow::OnScreen(const std::string& title, Vec2i wantedSize) {
    // Touches and the mouse are both heard as they are; neither should imitate the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    StartVideo();
    // A driver that shows nothing is accepted when a hint or the environment names it, and is an
    // error when SDL merely ended up with it.
    if (!HasDisplay() && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("No usable graphics: there is no display to open a window on.");
    std::unique_ptr<GlWindow> window(
        new GlWindow(title, FitToDesktop(wantedSize), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    SDL_SetWindowMinimumSize(window->Handle(), kSmallestWindow.x, kSmallestWindow.y);
    return window;
}

// The window is declared before the context, so it exists when the context is made and outlives it
// on destruction. A failed window leaves the context null too, so the one check below covers both.
GlWindow::GlWindow(const std::string& title, Vec2i size, uint32_t flags)
    : window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              flags | SDL_WINDOW_OPENGL),
             &SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, &SDL_GL_DeleteContext) {
    if (!context) FailGraphics("OpenGL ES 3.0 is needed");
}

// At least 1 each way, so that callers can divide by the size.
Vec2i GlWindow::SizeInPixels() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2i GlWindow::SizeInPoints() const {
    Vec2i size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

void ShowFailure(const std::string& title, const std::string& message) {
    fmt::print(stderr, "{}: {}\n", title, message);
    // Video may not have started yet when this is called; if it has, SDL just counts another
    // start.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && HasDisplay())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace Platform

// Closing the last window unloads the graphics driver, whose few globals then look leaked to the leak checker.
extern "C" const char* __lsan_default_suppressions() { return "leak:<unknown module>"; }
