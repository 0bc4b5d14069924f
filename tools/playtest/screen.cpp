/*
 * Draws the game without a display and saves the picture as a PNG for the shot command. One
 * offscreen window and one renderer for each quality asked for are kept until the process ends.
 */
#include "playtest/screen.h"

#include <map>

#include "platform/gl/backdrop.h"
#include "platform/window/gl_window.h"
#include "playtest/command.h"

using Platform::Renderer;

namespace Playtest {

Renderer& OffscreenRenderer(Renderer::Quality quality) {
    static const auto window = Platform::GlWindow::Offscreen();
    static std::map<Renderer::Quality, Renderer> renderers;
    // A renderer is built when its quality is first asked for. References into a map stay valid
    // when others are added.
    return renderers.try_emplace(quality, quality).first->second;
}

namespace {

// The whole window, as a player's shows it: the game in its part, the backdrop beside it.
const Command shot("shot", [](Session& session, Arguments& arguments) {
    Renderer& renderer = OffscreenRenderer(Renderer::Quality::Fine);
    renderer.Draw();
    const Platform::Letterbox& window = session.Window();
    // With equal sizes there is nothing beside the game to fill, so the backdrop is not needed.
    if (window.size == window.window) return renderer.SavePng(arguments.Rest());
    static const Platform::Backdrop backdrop;
    static Platform::RenderTarget framed;
    framed.Reshape(window.window);
    backdrop.Frame(renderer.Picture(), framed.Framebuffer(), window.window, window.Game());
    framed.SavePng(arguments.Rest());
});

}  // namespace
}  // namespace Playtest
