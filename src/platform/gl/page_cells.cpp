#include "platform/gl/page_cells.h"

#include <algorithm>

namespace Platform {

using Engine::Count;
using Engine::Rect;
using Engine::Vec2;
using Engine::Vec2i;
using Engine::Vec4;

namespace {

// The picture is laid over the frame in cells of this many pixels, and only where something was drawn. They are
// small, so that little is blended around what is copied or coloured.
constexpr int kCell = 8;
static_assert(kCell * kCell == 64, "a cell keeps a bit for each of its pixels");
// In pixels: the least opaque part that is copied beside a large one.
constexpr long kWorthAFurtherCopy = 4'096;
// The kinds of cell. While the cells are sorted, one that a plain rectangle touches holds the rectangle's number with a
// flag; once sorted, one laid in a plain colour holds the colour's number past the others.
constexpr uint32_t kBare = 0, kBlended = 1, kCopied = 2, kFirstColor = 3, kOfAPlainRect = 1u << 31;
// Past this many colours, which fades can bring, the cells are all sorted afresh and the colours counted anew.
constexpr int kMostColors = 64;

// The cells that pixels lie in.
PixelRect CellsOf(const PixelRect& pixels) { return {pixels.min / kCell, (pixels.max - 1) / kCell + 1}; }

// The pixels of a cell that a rectangle within it holds, a bit for each, row by row.
uint64_t PixelBits(const PixelRect& within) {
    if (within.IsEmpty()) return 0;
    if (within.min == Vec2i(0) && within.max == Vec2i(kCell)) return ~uint64_t{0};
    const uint64_t row = ((uint64_t{1} << (within.max.x - within.min.x)) - 1) << within.min.x;
    uint64_t bits = 0;
    for (int y = within.min.y; y < within.max.y; ++y) bits |= row << (y * kCell);
    return bits;
}

void Lay(std::vector<Laying::Corner>& corners, const PixelRect& rect, Vec4 color) {
    const Vec2 a(rect.min), c(rect.max), b(c.x, a.y), d(a.x, c.y);
    corners.insert(corners.end(), {{a, color}, {b, color}, {c, color}, {a, color}, {c, color}, {d, color}});
}

// The cells of a row that a rectangle touches take its kind; where anything else touches them too, they blend.
void Touch(std::span<uint32_t> row, uint32_t kind) {
    if (kind == kBlended)
        std::ranges::fill(row, kBlended);
    else
        for (uint32_t& cell : row) cell = cell == kBare || cell == kind ? kind : kBlended;
}

}  // namespace

PixelRect Laying::Largest() const {
    const auto most = std::ranges::max_element(copied, {}, &PixelRect::Area);
    return most == copied.end() ? PixelRect{} : *most;
}

const Laying& PageCells::Classify(const ScreenTriangles& drawn, std::span<const PixelRect> changes, Vec2i pictureSize) {
    size = pictureSize;
    cells = (size + kCell - 1) / kCell;
    ChooseAgain(changes);
    SetBare();
    FindReaches(drawn);
    FindPlainRects(drawn);
    MarkWhatTouches();
    ColorPlainCells();
    MarkOpaque(drawn);
    CountRowRuns();
    MakeRectangles();
    ChooseCopies();
    return laying;
}

// The cells under what was drawn again, or all of them when they are new, when their colours are too many or when
// all of the picture was drawn again.
void PageCells::ChooseAgain(std::span<const PixelRect> changes) {
    const auto cellCount = static_cast<size_t>(cells.x) * cells.y;
    const bool isWhole = kinds.size() != cellCount || Count(colors) > kMostColors ||
                         (changes.size() == 1 && changes.front() == PixelRect{{0, 0}, size});
    again.clear();
    if (isWhole) {
        kinds.assign(cellCount, kBare);
        opaque.assign(cellCount, 0);
        colors.clear();
        rowRuns.resize(static_cast<size_t>(cells.y));
        again.push_back({{0, 0}, cells});
    } else {
        for (const PixelRect& change : changes) again.push_back(CellsOf(change));
    }
    againBounds = {cells, Vec2i(0)};
    for (const PixelRect& area : again) againBounds = againBounds.United(area);
}

template <typename Each>
void PageCells::ForEachCellAgain(const Each& each) const {
    const int columns = cells.x;  // Kept at hand, as the cells written might be taken to hold it.
    for (const PixelRect& area : again)
        for (int y = area.min.y; y < area.max.y; ++y)
            for (int x = area.min.x; x < area.max.x; ++x) each(y * columns + x, Vec2i(x, y));
}

// Calls `each` with every part of the cells in `reach` that is sorted again.
template <typename Each>
void PageCells::ForEachPartAgain(const PixelRect& reach, const Each& each) const {
    if (reach.IsEmpty()) return;
    for (const PixelRect& area : again) {
        const PixelRect part = reach.Within(area);
        if (!part.IsEmpty()) each(part);
    }
}

// A cell cut short by the picture's edge keeps the bits of its pixels past the edge set, as if opaque.
void PageCells::SetBare() {
    const Vec2i edge = size;
    ForEachCellAgain([&](size_t cell, Vec2i at) {
        const Vec2i beyond = glm::max((at + 1) * kCell - edge, 0);
        kinds[cell] = kBare;
        opaque[cell] = beyond == Vec2i(0) ? 0 : ~PixelBits({{0, 0}, Vec2i(kCell) - beyond});
    });
}

// The cells sorted again that each triangle reaches: none, when it reaches none of them.
void PageCells::FindReaches(const ScreenTriangles& drawn) {
    reaches.resize(drawn.indices.size() / 3);
    const Vec2i edge = size;
    for (size_t first = 0; first < drawn.indices.size(); first += 3) {
        const PixelRect pixels = drawn.PixelsAt(first, edge);
        const PixelRect reach = CellsOf(pixels);
        reaches[first / 3] = !pixels.IsEmpty() && MeetsAgain(reach) ? reach : PixelRect{};
    }
}

bool PageCells::MeetsAgain(const PixelRect& reach) const {
    return reach.Meets(againBounds) &&
           std::ranges::any_of(again, [&](const PixelRect& area) { return reach.Meets(area); });
}

// The rectangles of one plain colour, each as the two triangles that make it. A triangle that pairs with another
// shares its bounds, so skipping those that reach no cell sorted again leaves the same pairs among those that do.
void PageCells::FindPlainRects(const ScreenTriangles& drawn) {
    kindOfTriangle.assign(drawn.indices.size() / 3, kBlended);
    plainRects.clear();
    for (size_t first = 0; first + 6 <= drawn.indices.size();) {
        const std::optional<Rect> rect = reaches[first / 3].IsEmpty() ? std::nullopt : drawn.PlainRectangleAt(first);
        if (!rect) {
            first += 3;
            continue;
        }
        kindOfTriangle[first / 3] = kindOfTriangle[first / 3 + 1] = kOfAPlainRect | Count(plainRects);
        plainRects.push_back({drawn.vertices[drawn.indices[first]].color, CellsInside(*rect)});
        first += 6;
    }
}

// The cells that lie wholly inside a rectangle; one that reaches the picture's edge takes in the cut ones there.
PixelRect PageCells::CellsInside(const Rect& rect) const {
    const Vec2i from = glm::max(Vec2i(glm::ceil(rect.min / float{kCell})), 0);
    Vec2i to = glm::min(Vec2i(glm::floor(rect.max / float{kCell})), cells);
    for (const int axis : {0, 1})
        if (rect.max[axis] >= static_cast<float>(size[axis])) to[axis] = cells[axis];
    return {from, to};
}

// What touches each cell: one plain rectangle alone keeps its kind, anything more blends.
void PageCells::MarkWhatTouches() {
    for (size_t triangle = 0; triangle < reaches.size(); ++triangle) {
        const uint32_t kind = kindOfTriangle[triangle];
        const int columns = cells.x;
        ForEachPartAgain(reaches[triangle], [&](const PixelRect& part) {
            for (int y = part.min.y; y < part.max.y; ++y)
                Touch(std::span(kinds).subspan(y * columns + part.min.x, part.max.x - part.min.x), kind);
        });
    }
}

// A plain rectangle's colour stands for the picture only in the cells that it covers whole. Cells keep the colour
// rather than the rectangle, since the rectangles are counted afresh each time.
void PageCells::ColorPlainCells() {
    ForEachCellAgain([&](size_t cell, Vec2i at) {
        uint32_t& kind = kinds[cell];
        if ((kind & kOfAPlainRect) == 0) return;
        const PlainRect& rect = plainRects[kind & ~kOfAPlainRect];
        kind = rect.inside.Holds(at) ? kFirstColor + ColorIndex(rect.color) : kBlended;
    });
}

uint32_t PageCells::ColorIndex(Vec4 color) {
    const auto known = std::ranges::find(colors, color);
    if (known != colors.end()) return static_cast<uint32_t>(known - colors.begin());
    colors.push_back(color);
    return static_cast<uint32_t>(colors.size() - 1);
}

// Where what is opaque covers a cell whole, nothing drawn over it lets the frame show through, so the picture is copied
// there rather than blended: the same pixels, at less cost. Each cell keeps a bit for each of its pixels.
void PageCells::MarkOpaque(const ScreenTriangles& drawn) {
    for (size_t first = 0; first + 6 <= drawn.indices.size(); first += 3) {
        if (reaches[first / 3].IsEmpty()) continue;
        const PixelRect pixels = drawn.OpaquePixelsAt(first, size);
        if (!pixels.IsEmpty()) AddOpaque(pixels);
    }
    ForEachCellAgain([&](size_t cell, Vec2i) {
        if (opaque[cell] == ~uint64_t{0}) kinds[cell] = kCopied;
    });
}

void PageCells::AddOpaque(const PixelRect& pixels) {
    const int columns = cells.x;
    const Vec2i low = pixels.min, high = pixels.max;  // Read once, not again for every cell.
    ForEachPartAgain(CellsOf(pixels), [&](const PixelRect& part) {
        for (int y = part.min.y; y < part.max.y; ++y) {
            for (int x = part.min.x; x < part.max.x; ++x) {
                const Vec2i corner = Vec2i(x, y) * kCell;
                opaque[y * columns + x] |= PixelBits({glm::max(low - corner, 0), glm::min(high - corner, kCell)});
            }
        }
    });
}

// The runs of cells of one kind along each row sorted again.
void PageCells::CountRowRuns() {
    for (const PixelRect& area : again) {
        for (int y = area.min.y; y < area.max.y; ++y) {
            std::vector<RowRun>& row = rowRuns[y];
            const int columns = cells.x;
            const std::span<const uint32_t> kindsOfRow = std::span(kinds).subspan(y * columns, columns);
            row.clear();
            for (int x = 0; x < columns;) {
                const uint32_t kind = kindsOfRow[x];
                const int from = x;
                while (x < columns && kindsOfRow[x] == kind) ++x;
                if (kind != kBare) row.push_back({from, x, kind});
            }
        }
    }
}

// Runs continued by the same run in the row above make one rectangle.
void PageCells::MakeRectangles() {
    laying.laidOver = 0;
    laying.copied.clear();
    laying.corners.clear();
    plain.clear();
    open.clear();
    for (int y = 0; y <= cells.y; ++y) {
        next.clear();
        size_t kept = 0;
        for (const RowRun& run : y < cells.y ? std::span<const RowRun>(rowRuns[y]) : std::span<const RowRun>()) {
            // The runs of the row below, in order, that this one does not continue are done.
            while (kept < open.size() && open[kept].run.from < run.from) Close(open[kept++], y);
            if (kept < open.size() && open[kept].run == run)
                next.push_back(open[kept++]);
            else
                next.push_back({run, y});
        }
        while (kept < open.size()) Close(open[kept++], y);
        std::swap(open, next);
    }
}

void PageCells::Close(const Open& rect, int top) {
    const Vec2i min(rect.run.from * kCell, rect.bottom * kCell);
    const Vec2i max(glm::min(Vec2i(rect.run.to, top) * kCell, size));
    laying.laidOver += PixelRect{min, max}.Area();
    if (rect.run.kind == kCopied) return laying.copied.push_back({min, max});
    const Vec4 color = rect.run.kind >= kFirstColor ? colors[rect.run.kind - kFirstColor] : Vec4(0);
    Lay(rect.run.kind == kBlended ? laying.corners : plain, {min, max}, color);
}

// A copy is made on the drawing thread once all that is being drawn is done, so copies pay only where a large part of
// the screen is copied; then the wait is paid, and each further part of some size is copied too. The others are
// blended, which gives the same pixels.
void PageCells::ChooseCopies() {
    const long worthACopy = PixelRect{{0, 0}, size}.Area() / 8;
    const bool copiesPay =
        std::ranges::any_of(laying.copied, [&](const PixelRect& each) { return each.Area() >= worthACopy; });
    std::erase_if(laying.copied, [&](const PixelRect& each) {
        const bool isWorthIt = copiesPay && each.Area() >= kWorthAFurtherCopy;
        if (!isWorthIt) Lay(laying.corners, each, Vec4(0));
        return !isWorthIt;
    });
    laying.blendedCorners = Count(laying.corners);
    laying.plainCorners = Count(plain);
    laying.corners.insert(laying.corners.end(), plain.begin(), plain.end());
}

}  // namespace Platform
