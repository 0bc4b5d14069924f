#pragma once

#include <span>
#include <vector>

#include "platform/gl/screen_triangles.h"

namespace Platform {

// What changed on the screen since its pages' picture was drawn: the screen's part of the draw list as it was last
// drawn, and the rectangles of the picture where a new list differs from it.
class PageChanges {
public:
    // The screen's part of a list looked at, its indices counted from the list's first vertex.
    struct Now {
        std::span<const Engine::UiVertex> vertices;
        std::span<const uint32_t> indices;
        uint32_t base = 0;   // The screen's first vertex.
        int firstIndex = 0;  // The screen's first index.
        std::span<const Engine::DrawList::Run> runs;
        std::vector<bool> plain;  // For each of its triangles, whether the plain shader draws it.
    };

    // Where the new list differs from what was drawn: none when nothing did, the whole picture when nothing was drawn
    // yet or what it was drawn from changed. The graphics of both are walked side by side: one that drew the same
    // triangles, in the same place and order, changed no pixel; one that came, went or changed takes in where it was
    // and where it is.
    const std::vector<PixelRect>& Look(const Engine::DrawList& list, Engine::Vec2i size);
    const std::vector<PixelRect>& Changes() const { return changes; }
    // Gathers into `clipped` the screen's triangles of the list looked at that reach into `area`, and returns their
    // runs, batch by batch.
    std::vector<Engine::DrawList::Batch> Clip(const Engine::DrawList& list, const PixelRect& area,
                                              std::vector<uint32_t>& clipped) const;
    // The list looked at is now the one drawn.
    void Remember();
    // What the picture was drawn from is gone: all of it is to be drawn again.
    void Forget() { isDrawn = false; }
    const ScreenTriangles& Drawn() const { return drawn; }

private:
    void GatherScreen(const Engine::DrawList& list);

    Engine::Vec2i size{0};
    bool isDrawn = false;
    ScreenTriangles drawn;
    std::vector<Engine::DrawList::Run> runs;  // Counted from the screen's first index.
    Now now;
    std::vector<Engine::DrawList::Batch> screenBatches;  // Its own, counted from the screen's first index.
    std::vector<PixelRect> changes;
};

}  // namespace Platform
