#pragma once

#include <filesystem>
#include <memory>

#include "platform/gl/render_target.h"

namespace Platform {

class UiPass;
class WorldPass;

// Draws the main camera's world and then the UI into a picture the size of the screen. Needs a current GL context.
class Renderer {
public:
    // Fine multisamples and softens shadows, which only a graphics card does in time.
    enum class Quality { Plain, Fine };
    static Quality QualityOfThisDevice();

    explicit Renderer(Quality quality);
    ~Renderer();

    DrawStats Draw();
    // Its parts, for whoever times them apart: the pages made ready, the city, then the pages over it. Made ready
    // first, the pages tell the city which part of the picture they cover as they did in the frame before, which is
    // then neither drawn nor laid over again.
    void PreparePages(DrawStats& stats);
    void DrawWorld(DrawStats& stats);
    void DrawPages(DrawStats& stats);
    const RenderTarget& Picture() const { return picture; }
    void SavePng(const std::filesystem::path& file) const;

private:
    Quality quality;
    RenderTarget picture, worldPicture;
    std::unique_ptr<WorldPass> worldPass;
    std::unique_ptr<UiPass> uiPass;
    bool holdsPages = false;  // The pages were the last drawn into the picture, which took no new shape since.
    bool keptPages = false;   // The city left the pages' kept part of the picture as it was.
};

}  // namespace Platform
