#include "playtest/screen.h"

#include <map>

#include "platform/window/gl_window.h"
#include "playtest/command.h"

using Platform::Renderer;

namespace Playtest {

Renderer& OffscreenRenderer(Renderer::Quality quality) {
    static const auto window = Platform::GlWindow::Offscreen();
    static std::map<Renderer::Quality, Renderer> renderers;
    return renderers.try_emplace(quality, quality).first->second;
}

namespace {

const Command shot("shot", [](Session&, Arguments& arguments) {
    Renderer& renderer = OffscreenRenderer(Renderer::Quality::Fine);
    renderer.Draw();
    renderer.SavePng(arguments.Rest());
});

}  // namespace
}  // namespace Playtest
