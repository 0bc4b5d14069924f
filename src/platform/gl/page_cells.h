#pragma once

#include <span>
#include <vector>

#include "platform/gl/screen_triangles.h"

namespace Platform {

// How the pages' picture is laid over the frame: copied where nothing beneath shows through, in a plain colour where
// that colour is all it holds, blended elsewhere, and left out where it holds nothing.
struct Laying {
    struct Corner {
        Engine::Vec2 position;
        Engine::Vec4 color;  // Of a plain cell.
    };

    std::vector<PixelRect> copied;  // The rectangles of cells that are copied.
    std::vector<Corner> corners;    // Of the cells that are blended, then of those laid in a plain colour.
    int blendedCorners = 0, plainCorners = 0;
    long laidOver = 0;  // Pixels.

    // The largest part copied: the one that a frame may keep.
    PixelRect Largest() const;
};

// The picture's cells, each sorted by what lays it over the frame, and the rectangles that cells of one kind make.
class PageCells {
public:
    // Sorts the cells into what lays each over the frame: nothing, where nothing was drawn; a copy, where an opaque
    // rectangle covers the cell whole; the colour of a plain rectangle that alone covers it; else the picture blended.
    // Cells of one kind, side by side and then row over row, make one rectangle. Only the cells under what was drawn
    // again are sorted again, since the others lie under the same triangles as before: the main page changes in small
    // parts in every frame.
    const Laying& Classify(const ScreenTriangles& drawn, std::span<const PixelRect> changes, Engine::Vec2i size);
    const Laying& Laid() const { return laying; }

private:
    struct PlainRect {
        Engine::Vec4 color;
        PixelRect inside;  // The cells that it covers whole.
    };
    struct RowRun {
        int from, to;  // Cells.
        uint32_t kind;
        bool operator==(const RowRun&) const = default;
    };
    // A rectangle of cells of one kind, with its top still to be found.
    struct Open {
        RowRun run;
        int bottom;
    };

    void ChooseAgain(std::span<const PixelRect> changes);
    void SetBare();
    void FindReaches(const ScreenTriangles& drawn);
    bool MeetsAgain(const PixelRect& reach) const;
    void FindPlainRects(const ScreenTriangles& drawn);
    PixelRect CellsInside(const Engine::Rect& rect) const;
    void MarkWhatTouches();
    void ColorPlainCells();
    uint32_t ColorIndex(Engine::Vec4 color);
    void MarkOpaque(const ScreenTriangles& drawn);
    void AddOpaque(const PixelRect& pixels);
    void CountRowRuns();
    void MakeRectangles();
    void Close(const Open& rect, int top);
    void ChooseCopies();
    template <typename Each>
    void ForEachCellAgain(const Each& each) const;
    template <typename Each>
    void ForEachPartAgain(const PixelRect& reach, const Each& each) const;

    Engine::Vec2i size{0}, cells{0};
    std::vector<uint32_t> kinds;               // Of each cell.
    std::vector<uint64_t> opaque;              // Of each cell, its pixels that nothing beneath shows through.
    std::vector<Engine::Vec4> colors;          // Of the cells laid in a plain colour.
    std::vector<std::vector<RowRun>> rowRuns;  // Of each row of cells.
    std::vector<PixelRect> again;              // The rectangles of cells being sorted again.
    PixelRect againBounds;
    std::vector<PixelRect> reaches;        // Of each triangle, the cells that it reaches.
    std::vector<uint32_t> kindOfTriangle;  // Blended, or the plain rectangle that it is half of.
    std::vector<PlainRect> plainRects;
    std::vector<Open> open, next;
    std::vector<Laying::Corner> plain;  // Of the cells laid in a plain colour, until they follow the blended ones.
    Laying laying;
};

}  // namespace Platform
