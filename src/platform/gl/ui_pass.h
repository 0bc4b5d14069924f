#pragma once

#include <optional>
#include <vector>

#include "engine/ui/draw/draw_list.h"
#include "platform/gl/program.h"
#include "platform/gl/render_target.h"

namespace Platform {

struct PixelRect;

// Draws every canvas over whatever the bound framebuffer holds.
class UiPass {
public:
    // Without a graphics card, every pixel of a page costs time, so a caching pass keeps what the screen's canvases
    // drew in a picture of its own: it redraws only where their triangles changed, and lays that picture over the
    // frame. The canvases in the city move with the camera and are drawn afresh.
    explicit UiPass(bool caches = false);
    ~UiPass();

    // Gathers the frame's triangles and brings the pages' picture up to date. Called before the city is drawn, it lets
    // a software rasteriser draw the city and the picture laid over it in one go; Draw calls it when nobody did.
    // `stats.pagesChanged` tells whether the screen's canvases had to be drawn again.
    void Prepare(Engine::Vec2i screenSize, DrawStats& stats);
    // After Prepare: the largest part of the frame that the last Draw copied the pages' picture into, when this Draw
    // copies the same part again and the picture has not changed there since. A frame that nothing wrote into there
    // since still holds exactly those pixels: it may keep them, and nothing need be drawn or copied there.
    std::optional<PixelArea> Keepable() const;
    // `isKept`: the frame is the one that the last Draw drew into, nothing wrote into the keepable part since, and the
    // stencil's `WorldPass::kKeptMark` bit is set there. The city's canvases are then drawn around it, and it is not
    // copied again.
    void Draw(Engine::Vec2i screenSize, DrawStats& stats, bool isKept = false);

private:
    struct Cache;

    void UploadImages();
    void GrowAtlas(int rows);
    void CopyAtlasInto(GLuint larger) const;
    void SendTriangles(bool isStill);
    void DrawBatches(int first, int end, Engine::Vec2i screenSize, DrawStats& stats) const;
    void BeginDrawing() const;
    void EndDrawing() const;
    void DrawRun(const Engine::DrawList::Batch& run, Engine::Vec2i screenSize, DrawStats& stats) const;
    void UpdateCache(Engine::Vec2i screenSize, DrawStats& stats);
    void Redraw(const PixelRect& change, Engine::Vec2i screenSize, DrawStats& stats);

    Engine::DrawList list;
    Program boxProgram, plainProgram;
    GlVertexArray layout;
    GlBuffer vertexBuffer, indexBuffer;
    GlTexture atlas;
    int atlasRows = 0;  // The device holds the atlas's top rows only, as many as are in use.
    std::unique_ptr<Cache> cache;
    bool isPrepared = false;
};

}  // namespace Platform
