/*
 * Copies what SDL, uname and the current OpenGL context report into the shared Engine::Hardware
 * record, and leaves it a function that switches full screen.
 */
#include "platform/window/hardware_survey.h"

#include <SDL.h>
#include <sys/utsname.h>

#include "engine/core/hardware.h"
#include "platform/gl/gl.h"

namespace Platform {
namespace {

std::string GlText(GLenum name) {
    // glGetString returns null on failure, and a std::string must not be built from null.
    const GLubyte* text = glGetString(name);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Takes no window, so that it fits a plain function pointer; it finds the window through the
// current context instead.
void ToggleFullScreen() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    // The desktop full-screen flag contains this bit, so the test recognises both kinds of full
    // screen.
    const bool isFull = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window, isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace

void SurveyHardware(SDL_Window* window) {
    Engine::Hardware& hardware = Engine::Hardware::Current();
    hardware.deviceType = "Desktop";
    hardware.memoryMb = SDL_GetSystemRAM();
    // If uname fails, both fields keep their earlier values.
    if (utsname system{}; uname(&system) == 0) {
        hardware.deviceName = system.nodename;
        hardware.processor = system.machine;
    }

    hardware.graphicsType = "OpenGL ES";
    hardware.graphicsName = GlText(GL_RENDERER);
    hardware.graphicsVersion = GlText(GL_VERSION);
    hardware.graphicsVendor = GlText(GL_VENDOR);

    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_GetDisplayDPI(display, &hardware.dotsPerInch, nullptr, nullptr);
    if (SDL_DisplayMode mode{}; SDL_GetCurrentDisplayMode(display, &mode) == 0) hardware.displaySize = {mode.w, mode.h};
    hardware.toggleFullScreen = &ToggleFullScreen;
}

}  // namespace Platform
