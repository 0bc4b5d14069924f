#include "platform/gl/renderer.h"

#include "engine/core/device.h"
#include "engine/render/camera.h"
#include "platform/gl/ui_pass.h"
#include "platform/gl/world_pass.h"

namespace Platform {

using namespace Engine;

Renderer::Quality Renderer::QualityOfThisDevice() {
    const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    for (const std::string_view software : {"llvmpipe", "softpipe", "SwiftShader"})
        if (driver.find(software) != std::string_view::npos) return Quality::Plain;
    return Quality::Fine;
}

Renderer::Renderer(Quality quality)
    : quality(quality),
      worldPass(std::make_unique<WorldPass>(quality == Quality::Fine)),
      uiPass(std::make_unique<UiPass>(quality == Quality::Plain)) {}

Renderer::~Renderer() = default;

DrawStats Renderer::Draw() {
    DrawStats stats;
    PreparePages(stats);
    DrawWorld(stats);
    DrawPages(stats);
    return stats;
}

void Renderer::PreparePages(DrawStats& stats) {
    if (picture.Reshape(Device::Current().screenSize)) holdsPages = false;
    uiPass->Prepare(picture.Size(), stats);
}

void Renderer::DrawPages(DrawStats& stats) {
    picture.Bind();
    uiPass->Draw(picture.Size(), stats, std::exchange(keptPages, false));
    holdsPages = true;
}

// Only the plain world pass draws straight into the picture and can leave a part of it as it was; every other way
// writes all of it, and the pages are then laid over it whole.
void Renderer::DrawWorld(DrawStats& stats) {
    constexpr int kSamples = 4;
    // Whatever the city draws now, the pages are laid over it again before the picture holds them.
    const bool isReshaped = picture.Reshape(Device::Current().screenSize);
    const bool couldKeep = std::exchange(holdsPages, false) && !isReshaped;
    keptPages = false;
    const Ref<Camera> camera = Camera::Main();
    if (!camera || camera->cullingMask == 0) {
        picture.Bind();
        glClearColor(0, 0, 0, 1);
        return glClear(GL_COLOR_BUFFER_BIT);
    }
    const bool isScaled = camera->resolutionScale != 1;
    if (quality == Quality::Plain && !isScaled) {
        const std::optional<PixelArea> kept = couldKeep ? uiPass->Keepable() : std::nullopt;
        worldPass->Draw(*camera, picture, stats, kept);
        keptPages = kept.has_value();
        return;
    }
    worldPicture.Reshape(Vec2(picture.Size()) * camera->resolutionScale, isScaled ? 0 : kSamples);
    worldPass->Draw(*camera, worldPicture, stats);
    worldPicture.CopyTo(picture.Framebuffer(), {}, picture.Size());
}

void Renderer::SavePng(const std::filesystem::path& file) const { picture.SavePng(file); }

}  // namespace Platform
