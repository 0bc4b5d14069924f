#include "platform/gl/ui_pass.h"

#include <bit>
#include <cstddef>
#include <cstring>

#include "platform/gl/world_pass.h"

namespace Platform {
namespace {

using Engine::Atlas;
using Engine::UiVertex;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 inColor;
layout(location = 2) in vec4 inLocal;
layout(location = 3) in vec4 inRadii;
layout(location = 4) in vec4 inBox;
layout(location = 5) in vec3 inImage;
uniform vec2 screenSize;
uniform vec2 atlasScale;  // The device holds only the atlas's top rows.
out vec2 uv;
out vec4 color;
out vec3 local;
flat out vec4 radii, box, image;

void main() {
    gl_Position = vec4(positionAndUv.xy / screenSize * 2.0 - 1.0, 0.0, 1.0);
    uv = positionAndUv.zw * atlasScale;
    color = inColor;
    local = inLocal.xyz;
    radii = inRadii;
    box = vec4(inBox.xyz, 1.0 / inBox.w);
    image = vec4(inImage, inLocal.w);
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D atlas;
in vec2 uv;
in vec4 color;
in vec3 local;       // position in the box, distance from the glint
flat in vec4 radii;
flat in vec4 box;    // half size, stroke, edge sharpness
flat in vec4 image;  // textured, threshold, sharpness, grey
out vec4 result;

void main() {
    vec2 side = local.y > 0.0 ? radii.xy : radii.wz;
    float radius = local.x < 0.0 ? side.x : side.y;
    vec2 beyond = abs(local.xy) - box.xy + radius;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
    float cover = clamp(0.5 + min(-outside, outside + box.z) * box.w, 0.0, 1.0);

    vec4 texel = texture(atlas, uv);
    if (image.z > 0.0) texel = vec4(clamp((texel.a - image.y) * image.z + 0.5, 0.0, 1.0));
    result = (image.x > 0.0 ? texel * color : color) * (cover * cover * (3.0 - 2.0 * cover));

    float light = dot(result.rgb, vec3(0.24, 0.47, 0.09)) + 0.16 * result.a;
    result.rgb = mix(result.rgb, vec3(light), image.w);
    result.rgb = mix(result.rgb, result.aaa, 0.55 * max(0.0, 1.0 - abs(local.z)));
})";

constexpr std::string_view kPlainFragmentShader = R"(
in vec4 color;
out vec4 result;

void main() { result = color; })";

constexpr std::string_view kCompositeVertexShader = R"(
layout(location = 0) in vec2 position;
uniform vec2 screenSize;
out vec2 uv;

void main() {
    uv = position / screenSize;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// A plain copy, which the software rasteriser has a fast path for.
constexpr std::string_view kCompositeFragmentShader = R"(
uniform sampler2D cached;
in vec2 uv;
out vec4 result;

void main() { result = texture(cached, uv); })";

// Where the picture holds nothing but one rectangle of plain colour, that colour is laid over the frame instead: the
// same pixels, without reading the picture.
constexpr std::string_view kUniformVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 inColor;
uniform vec2 screenSize;
flat out vec4 color;

void main() {
    color = inColor;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kUniformFragmentShader = R"(
flat in vec4 color;
out vec4 result;

void main() { result = color; })";

// The cached picture is laid over the frame in cells of this many pixels, and only where something was drawn. They are
// small, so that little is blended around what is copied or coloured.
constexpr int kCell = 8;
static_assert(kCell * kCell == 64, "a cell keeps a bit for each of its pixels");
// In pixels: the least opaque part that is copied beside a large one.
constexpr long kWorthAFurtherCopy = 4'096;
// Changes further apart than this are redrawn as separate rectangles, up to a few of them.
constexpr int kNearby = 24, kMostRectangles = 8;

using Engine::Count;
using Engine::DrawList;
using Engine::Rect;
using Engine::Vec2;
using Engine::Vec2i;
using Engine::Vec4;

// In whole pixels, with one to spare, since an edge fades over a pixel of its own.
struct PixelRect {
    Vec2i min, max;
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    long Area() const { return IsEmpty() ? 0 : static_cast<long>(max.x - min.x) * (max.y - min.y); }
    PixelRect United(const PixelRect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool Meets(const PixelRect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool operator==(const PixelRect&) const = default;
    bool IsNear(const PixelRect& other) const {
        return min.x - kNearby < other.max.x && other.min.x - kNearby < max.x && min.y - kNearby < other.max.y &&
               other.min.y - kNearby < max.y;
    }
};

PixelRect PixelsOf(const Rect& rect, Vec2i screenSize) {
    return {glm::clamp(Vec2i(glm::floor(rect.min)) - 1, Vec2i(0), screenSize),
            glm::clamp(Vec2i(glm::ceil(rect.max)) + 1, Vec2i(0), screenSize)};
}

Rect TriangleRect(std::span<const UiVertex> vertices, const uint32_t* corners) {
    const Vec2 a = vertices[corners[0]].position, b = vertices[corners[1]].position, c = vertices[corners[2]].position;
    return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
}

bool SameVertex(const UiVertex& a, const UiVertex& b) { return std::memcmp(&a, &b, sizeof(UiVertex)) == 0; }

// The pixels of a cell that a rectangle within it holds, a bit for each, row by row.
uint64_t PixelBits(const PixelRect& within) {
    if (within.IsEmpty()) return 0;
    if (within.min == Vec2i(0) && within.max == Vec2i(kCell)) return ~uint64_t{0};
    const uint64_t row = ((uint64_t{1} << (within.max.x - within.min.x)) - 1) << within.min.x;
    uint64_t bits = 0;
    for (int y = within.min.y; y < within.max.y; ++y) bits |= row << (y * kCell);
    return bits;
}

}  // namespace

// The screen's part of the draw list as it was last drawn, with its indices and runs counted from its own start.
struct UiPass::Cache {
    struct Corner {
        Vec2 position;
        Vec4 color;  // Of a plain cell.
    };

    Cache()
        : composite(kCompositeVertexShader, kCompositeFragmentShader),
          uniform(kUniformVertexShader, kUniformFragmentShader) {
        glBindVertexArray(cellLayout);
        glBindBuffer(GL_ARRAY_BUFFER, cellBuffer);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Corner),
                              reinterpret_cast<const void*>(offsetof(Corner, color)));
        glBindVertexArray(0);
    }

    void Reshape(Vec2i newSize) {
        if (newSize == size) return;
        size = newSize;
        color = GlTexture();
        glBindTexture(GL_TEXTURE_2D, color);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
        GLint drawing = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
        isDrawn = false;
        laid = {};
    }

    // Where the new list differs from what was drawn: none when nothing did, the whole screen when nothing was drawn
    // yet or what it was drawn from changed. The graphics of both are walked side by side: one that drew the same
    // triangles, in the same place and order, changed no pixel; one that came, went or changed takes in where it was
    // and where it is.
    std::vector<PixelRect> Changes(const DrawList& list) {
        if (!isDrawn) return {PixelRect{{0, 0}, size}};
        const std::span<const UiVertex> now = list.Vertices().subspan(list.ScreenFirstVertex());
        const std::span<const uint32_t> nowIndices = list.Indices().subspan(list.ScreenFirstIndex());
        const auto base = static_cast<uint32_t>(list.ScreenFirstVertex());
        const int firstIndex = list.ScreenFirstIndex();
        const std::span<const DrawList::Run> nowRuns = list.ScreenRuns();

        std::vector<PixelRect> changes;
        const auto add = [&](PixelRect changed) {
            if (changed.IsEmpty()) return;
            while (true) {
                // Whatever it touches joins it, and so on, so that no two rectangles overlap.
                for (auto near = changes.begin(); near != changes.end();) {
                    if (!near->IsNear(changed)) {
                        ++near;
                        continue;
                    }
                    changed = changed.United(*near);
                    changes.erase(near);
                    near = changes.begin();
                }
                if (Count(changes) < kMostRectangles) break;
                // One too many: it joins the one that it adds the fewest pixels to.
                const auto cheapest = std::ranges::min_element(
                    changes, {}, [&](const PixelRect& each) { return each.United(changed).Area() - each.Area(); });
                changed = changed.United(*cheapest);
                changes.erase(cheapest);
            }
            changes.push_back(changed);
        };
        const auto oldTriangle = [&](int corner) { return PixelsOf(TriangleRect(vertices, &indices[corner]), size); };
        const auto newTriangle = [&](int corner) {
            const uint32_t corners[3] = {nowIndices[corner] - base, nowIndices[corner + 1] - base,
                                         nowIndices[corner + 2] - base};
            return PixelsOf(TriangleRect(now, corners), size);
        };
        const auto oldBounds = [&](const DrawList::Run& run) {
            PixelRect bounds{size, Vec2i(0)};
            for (int corner = run.first; corner < run.first + run.count; corner += 3)
                bounds = bounds.United(oldTriangle(corner));
            return bounds;
        };
        const auto newBounds = [&](const DrawList::Run& run) {
            PixelRect bounds{size, Vec2i(0)};
            for (int corner = run.first - firstIndex; corner < run.first - firstIndex + run.count; corner += 3)
                bounds = bounds.United(newTriangle(corner));
            return bounds;
        };
        const auto same = [&](int oldCorner, int newCorner) {
            if (plain[oldCorner / 3] != nowPlain[newCorner / 3]) return false;
            for (int k = 0; k < 3; ++k)
                if (!SameVertex(vertices[indices[oldCorner + k]], now[nowIndices[newCorner + k] - base])) return false;
            return true;
        };

        // A graphic's vertices lie side by side. Where its indices step through them as before, counted from its first
        // one, and its triangles keep their shader, one comparison of the whole block tells what `same` would of
        // every triangle; where it fails, the triangles are compared one by one.
        const auto sameRun = [&](const DrawList::Run& was, const DrawList::Run& is) {
            const int from = is.first - firstIndex;
            const uint32_t oldFirst = indices[was.first], newFirst = nowIndices[from] - base;
            uint32_t last = 0;
            for (int k = 0; k < was.count; ++k) {
                // An index below the first wraps around, and so overflows when added back.
                const uint32_t offset = indices[was.first + k] - oldFirst;
                if (offset != nowIndices[from + k] - base - newFirst || oldFirst + offset < oldFirst) return false;
                last = std::max(last, offset);
            }
            for (int k = 0; k < was.count; k += 3)
                if (plain[(was.first + k) / 3] != nowPlain[(from + k) / 3]) return false;
            return std::memcmp(&vertices[oldFirst], &now[newFirst], (last + 1) * sizeof(UiVertex)) == 0;
        };

        size_t i = 0, j = 0;
        while (i < runs.size() || j < nowRuns.size()) {
            if (i < runs.size() && j < nowRuns.size() && runs[i].graphic == nowRuns[j].graphic) {
                const DrawList::Run& was = runs[i++];
                const DrawList::Run& is = nowRuns[j++];
                if (was.count != is.count) {
                    add(oldBounds(was).United(newBounds(is)));
                    continue;
                }
                if (sameRun(was, is)) continue;
                for (int k = 0; k < was.count; k += 3) {
                    const int oldCorner = was.first + k, newCorner = is.first - firstIndex + k;
                    if (!same(oldCorner, newCorner)) add(oldTriangle(oldCorner).United(newTriangle(newCorner)));
                }
                continue;
            }
            // A graphic came or went: the nearer of the two places where the walks meet again.
            constexpr size_t kLookAhead = 64;
            size_t came = 0, went = 0;
            for (size_t k = 1; k <= kLookAhead && !came && !went; ++k) {
                if (i < runs.size() && j + k < nowRuns.size() && nowRuns[j + k].graphic == runs[i].graphic)
                    came = k;
                else if (j < nowRuns.size() && i + k < runs.size() && runs[i + k].graphic == nowRuns[j].graphic)
                    went = k;
            }
            if (!came && !went) came = went = 1;
            for (; came > 0 && j < nowRuns.size(); --came) add(newBounds(nowRuns[j++]));
            for (; went > 0 && i < runs.size(); --went) add(oldBounds(runs[i++]));
        }
        return changes;
    }

    // What must be drawn again of the new list, kept in `changes`.
    void Look(const DrawList& list, Vec2i screenSize) {
        Reshape(screenSize);
        screenBatches.clear();
        const int first = list.ScreenFirstIndex();
        for (const DrawList::Batch& batch : list.Batches()) {
            const int from = std::max(batch.first, first), to = batch.first + batch.count;
            if (from < to) screenBatches.push_back({from - first, to - from, batch.isPlain});
        }
        nowPlain.assign((Count(list.Indices()) - first) / 3, false);
        for (const DrawList::Batch& batch : screenBatches)
            if (batch.isPlain) std::fill_n(nowPlain.begin() + batch.first / 3, batch.count / 3, true);
        changes = Changes(list);
        // What is drawn again there is no longer what the frame was given.
        if (std::ranges::any_of(changes, [&](const PixelRect& change) { return change.Meets(laid); })) laid = {};
    }

    // The largest part copied: the one that a frame may keep.
    PixelRect Largest() const {
        const auto most = std::ranges::max_element(copied, {}, &PixelRect::Area);
        return most == copied.end() ? PixelRect{} : *most;
    }

    // Gathers into `clipped` the screen's triangles that reach into `area`, and returns their runs, batch by batch.
    std::vector<DrawList::Batch> Clip(const DrawList& list, const PixelRect& area) {
        const std::span<const UiVertex> all = list.Vertices();
        const std::span<const uint32_t> allIndices = list.Indices();
        const int first = list.ScreenFirstIndex();
        std::vector<DrawList::Batch> runs;
        clipped.clear();
        for (const DrawList::Batch& batch : screenBatches) {
            const int start = Count(clipped);
            for (int corner = first + batch.first; corner < first + batch.first + batch.count; corner += 3) {
                const PixelRect pixels = PixelsOf(TriangleRect(all, &allIndices[corner]), size);
                if (pixels.min.x < area.max.x && area.min.x < pixels.max.x && pixels.min.y < area.max.y &&
                    area.min.y < pixels.max.y)
                    clipped.insert(clipped.end(), &allIndices[corner], &allIndices[corner] + 3);
            }
            if (Count(clipped) > start) runs.push_back({start, Count(clipped) - start, batch.isPlain});
        }
        return runs;
    }

    void Remember(const DrawList& list) {
        const auto base = static_cast<uint32_t>(list.ScreenFirstVertex());
        const std::span<const UiVertex> now = list.Vertices().subspan(base);
        vertices.assign(now.begin(), now.end());
        indices.clear();
        for (const uint32_t index : list.Indices().subspan(list.ScreenFirstIndex())) indices.push_back(index - base);
        const int firstIndex = list.ScreenFirstIndex();
        runs.clear();
        for (DrawList::Run run : list.ScreenRuns()) {
            run.first -= firstIndex;
            runs.push_back(run);
        }
        std::swap(plain, nowPlain);
        isDrawn = true;

        Classify();
    }

    // Sorts the picture's cells into what lays each over the frame: nothing, where nothing was drawn; a copy, where an
    // opaque rectangle covers the cell whole; the colour of a plain rectangle that alone covers it; else the picture
    // blended. Cells of one kind, side by side and then row over row, make one rectangle. Only the cells under what
    // was drawn again are sorted again, since the others lie under the same triangles as before: the main page changes
    // in small parts in every frame.
    void Classify() {
        const Vec2i cells = (size + kCell - 1) / kCell;
        const auto cellCount = static_cast<size_t>(cells.x) * cells.y;
        const bool isWhole = kinds.size() != cellCount || Count(colors) > kMostColors ||
                             (changes.size() == 1 && changes.front().min == Vec2i(0) && changes.front().max == size);
        again.clear();
        if (isWhole) {
            kinds.assign(cellCount, kBare);
            opaque.assign(cellCount, 0);
            colors.clear();
            rowRuns.resize(static_cast<size_t>(cells.y));
            again.push_back({{0, 0}, cells});
        } else {
            for (const PixelRect& change : changes) again.push_back({change.min / kCell, (change.max - 1) / kCell + 1});
        }
        // Calls `each` with every part of the cells in `reach` that is sorted again.
        const auto sortedAgain = [&](const PixelRect& reach, const auto& each) {
            if (reach.IsEmpty()) return;
            for (const PixelRect& area : again) {
                const PixelRect part{glm::max(reach.min, area.min), glm::min(reach.max, area.max)};
                if (!part.IsEmpty()) each(part);
            }
        };
        PixelRect bounds{cells, Vec2i(0)};
        for (const PixelRect& area : again) bounds = bounds.United(area);
        const auto meets = [&](const PixelRect& reach) {
            const auto overlaps = [&](const PixelRect& area) {
                return reach.min.x < area.max.x && area.min.x < reach.max.x && reach.min.y < area.max.y &&
                       area.min.y < reach.max.y;
            };
            return overlaps(bounds) && std::ranges::any_of(again, overlaps);
        };
        // A cell cut short by the screen's edge keeps the bits of its pixels past the edge set, as if opaque.
        for (const PixelRect& area : again) {
            for (int y = area.min.y; y < area.max.y; ++y) {
                for (int x = area.min.x; x < area.max.x; ++x) {
                    const Vec2i beyond = glm::max(Vec2i(x + 1, y + 1) * kCell - size, 0);
                    kinds[y * cells.x + x] = kBare;
                    opaque[y * cells.x + x] = beyond == Vec2i(0) ? 0 : ~PixelBits({{0, 0}, Vec2i(kCell) - beyond});
                }
            }
        }

        // The cells sorted again that each triangle reaches (none, when it reaches none of them), and the rectangles
        // of one plain colour, each as the two triangles that make it. A triangle that pairs with another shares its
        // bounds, so skipping those that reach no cell sorted again leaves the same pairs among those that do.
        reaches.resize(indices.size() / 3);
        kindOfTriangle.assign(indices.size() / 3, kBlended);
        plainRects.clear();
        for (size_t first = 0; first < indices.size(); first += 3) {
            const PixelRect pixels = PixelsOf(TriangleRect(vertices, &indices[first]), size);
            const PixelRect reach{pixels.min / kCell, (pixels.max - 1) / kCell + 1};
            reaches[first / 3] = !pixels.IsEmpty() && meets(reach) ? reach : PixelRect{};
        }
        for (size_t first = 0; first + 6 <= indices.size();) {
            const std::optional<Rect> rect = reaches[first / 3].IsEmpty() ? std::nullopt : PlainRectangle(first);
            if (!rect) {
                first += 3;
                continue;
            }
            kindOfTriangle[first / 3] = kindOfTriangle[first / 3 + 1] = kOfAPlainRect | Count(plainRects);
            // The cells that lie wholly inside it; one that reaches the screen's edge takes in the cut ones there.
            const Vec2i from = glm::max(Vec2i(glm::ceil(rect->min / float{kCell})), 0);
            Vec2i to = glm::min(Vec2i(glm::floor(rect->max / float{kCell})), cells);
            for (const int axis : {0, 1})
                if (rect->max[axis] >= static_cast<float>(size[axis])) to[axis] = cells[axis];
            plainRects.push_back({vertices[indices[first]].color, {from, to}});
            first += 6;
        }
        // What touches each cell: one plain rectangle alone keeps its kind, anything more blends.
        for (size_t triangle = 0; triangle < reaches.size(); ++triangle) {
            const uint32_t kind = kindOfTriangle[triangle];
            sortedAgain(reaches[triangle], [&](const PixelRect& part) {
                for (int y = part.min.y; y < part.max.y; ++y) {
                    const std::span<uint32_t> row =
                        std::span(kinds).subspan(y * cells.x + part.min.x, part.max.x - part.min.x);
                    if (kind == kBlended)
                        std::ranges::fill(row, kBlended);
                    else
                        for (uint32_t& cell : row) cell = cell == kBare || cell == kind ? kind : kBlended;
                }
            });
        }
        // A plain rectangle's colour stands for the picture only in the cells that it covers whole. Cells keep the
        // colour rather than the rectangle, since the rectangles are counted afresh each time.
        for (const PixelRect& area : again) {
            for (int y = area.min.y; y < area.max.y; ++y) {
                for (int x = area.min.x; x < area.max.x; ++x) {
                    uint32_t& cell = kinds[y * cells.x + x];
                    if ((cell & kOfAPlainRect) == 0) continue;
                    const PlainRect& rect = plainRects[cell & ~kOfAPlainRect];
                    const bool isInside = x >= rect.inside.min.x && x < rect.inside.max.x && y >= rect.inside.min.y &&
                                          y < rect.inside.max.y;
                    cell = isInside ? kFirstColor + ColorIndex(rect.color) : kBlended;
                }
            }
        }
        // Where what is opaque covers a cell whole, nothing drawn over it lets the frame show through, so the picture
        // is copied there rather than blended: the same pixels, at less cost. Each cell keeps a bit for each of its
        // pixels.
        for (size_t first = 0; first + 6 <= indices.size(); first += 3) {
            if (reaches[first / 3].IsEmpty()) continue;
            const PixelRect pixels = OpaquePixels(first);
            if (pixels.IsEmpty()) continue;
            sortedAgain({pixels.min / kCell, (pixels.max - 1) / kCell + 1}, [&](const PixelRect& part) {
                for (int y = part.min.y; y < part.max.y; ++y) {
                    for (int x = part.min.x; x < part.max.x; ++x) {
                        const Vec2i corner = Vec2i(x, y) * kCell;
                        opaque[y * cells.x + x] |=
                            PixelBits({glm::max(pixels.min - corner, 0), glm::min(pixels.max - corner, kCell)});
                    }
                }
            });
        }
        for (const PixelRect& area : again)
            for (int y = area.min.y; y < area.max.y; ++y)
                for (int x = area.min.x; x < area.max.x; ++x)
                    if (opaque[y * cells.x + x] == ~uint64_t{0}) kinds[y * cells.x + x] = kCopied;

        // The runs of cells of one kind along each row sorted again.
        for (const PixelRect& area : again) {
            for (int y = area.min.y; y < area.max.y; ++y) {
                std::vector<RowRun>& row = rowRuns[y];
                row.clear();
                for (int x = 0; x < cells.x;) {
                    const uint32_t kind = kinds[y * cells.x + x];
                    const int from = x;
                    while (x < cells.x && kinds[y * cells.x + x] == kind) ++x;
                    if (kind != kBare) row.push_back({from, x, kind});
                }
            }
        }
        // Runs continued by the same run in the row above make one rectangle.
        struct Open {
            RowRun run;
            int bottom;
        };
        std::vector<Open> open, next;
        std::vector<Corner> blended, plain;
        laidOver = 0;
        copied.clear();
        const long worthACopy = PixelRect{{0, 0}, size}.Area() / 8;
        const auto close = [&](const Open& each, int top) {
            const Vec2i min(each.run.from * kCell, each.bottom * kCell);
            const Vec2i max(glm::min(Vec2i(each.run.to, top) * kCell, size));
            laidOver += PixelRect{min, max}.Area();
            if (each.run.kind == kCopied) return copied.push_back({min, max});
            const Vec4 color = each.run.kind >= kFirstColor ? colors[each.run.kind - kFirstColor] : Vec4(0);
            Lay(each.run.kind == kBlended ? blended : plain, {min, max}, color);
        };
        for (int y = 0; y <= cells.y; ++y) {
            next.clear();
            size_t kept = 0;
            for (const RowRun& run : y < cells.y ? std::span<const RowRun>(rowRuns[y]) : std::span<const RowRun>()) {
                // The runs of the row below, in order, that this one does not continue are done.
                while (kept < open.size() && open[kept].run.from < run.from) close(open[kept++], y);
                if (kept < open.size() && open[kept].run == run)
                    next.push_back(open[kept++]);
                else
                    next.push_back({run, y});
            }
            while (kept < open.size()) close(open[kept++], y);
            std::swap(open, next);
        }
        // A copy is made on the drawing thread once all that is being drawn is done, so copies pay only where a large
        // part of the screen is copied; then the wait is paid, and each further part of some size is copied too. The
        // others are blended, which gives the same pixels.
        const bool copiesPay =
            std::ranges::any_of(copied, [&](const PixelRect& each) { return each.Area() >= worthACopy; });
        std::erase_if(copied, [&](const PixelRect& each) {
            const bool isWorthIt = copiesPay && each.Area() >= kWorthAFurtherCopy;
            if (!isWorthIt) Lay(blended, each, Vec4(0));
            return !isWorthIt;
        });
        blendedCorners = Count(blended);
        plainCorners = Count(plain);
        blended.insert(blended.end(), plain.begin(), plain.end());
        glBindBuffer(GL_ARRAY_BUFFER, cellBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(blended).size_bytes()), blended.data(),
                     GL_STATIC_DRAW);
    }

    static void Lay(std::vector<Corner>& corners, const PixelRect& rect, Vec4 color) {
        const Vec2 a(rect.min), c(rect.max), b(c.x, a.y), d(a.x, c.y);
        corners.insert(corners.end(), {{a, color}, {b, color}, {c, color}, {a, color}, {c, color}, {d, color}});
    }

    // The rectangle that the triangle at `first` and the next one make together: the two halves of a rectangle, split
    // along one of its diagonals.
    std::optional<Rect> RectangleAt(size_t first) const {
        // A rectangle is drawn as a fan from one corner, which both halves begin at.
        if (indices[first + 3] != indices[first]) return std::nullopt;
        const Rect bounds = TriangleRect(vertices, &indices[first]);
        const Rect other = TriangleRect(vertices, &indices[first + 3]);
        if (bounds.min != other.min || bounds.max != other.max || bounds.IsEmpty()) return std::nullopt;
        // Which corner of the rectangle each triangle leaves out; the two must be opposite.
        int left[2] = {};
        for (int half = 0; half < 2; ++half) {
            int corners = 0;
            for (int k = 0; k < 3; ++k) {
                const Vec2 at = vertices[indices[first + half * 3 + k]].position;
                const bool isLeft = at.x == bounds.min.x, isRight = at.x == bounds.max.x;
                const bool isLow = at.y == bounds.min.y, isHigh = at.y == bounds.max.y;
                if (!(isLeft || isRight) || !(isLow || isHigh)) return std::nullopt;
                corners |= 1 << (isLow ? (isLeft ? 0 : 1) : (isLeft ? 3 : 2));
            }
            if (std::popcount(static_cast<unsigned>(corners)) != 3) return std::nullopt;
            left[half] = std::countr_zero(static_cast<unsigned>(~corners & 0xF));
        }
        if (left[1] != (left[0] + 2) % 4) return std::nullopt;
        return bounds;
    }

    // A rectangle that the plain shader draws in one colour.
    std::optional<Rect> PlainRectangle(size_t first) const {
        if (!plain[first / 3] || !plain[first / 3 + 1]) return std::nullopt;
        for (int k = 1; k < 6; ++k)
            if (vertices[indices[first + k]].color != vertices[indices[first]].color) return std::nullopt;
        return RectangleAt(first);
    }

    // The pixels that the rectangle at `first` leaves opaque, whatever lay beneath them: all of a plain one of opaque
    // colour; of a rounded box's part without an image, those whose middles lie at least half its edge's width inside
    // the box, where the edge's fade has ended (a hair less, which still rounds to an opaque eight-bit alpha).
    PixelRect OpaquePixels(size_t first) const {
        constexpr PixelRect kNone{};
        if (indices[first + 3] != indices[first]) return kNone;
        const bool isPlain = plain[first / 3];
        const UiVertex& model = vertices[indices[first]];
        if (plain[first / 3 + 1] != isPlain || model.color.a != 1 || (!isPlain && model.textured != 0)) return kNone;
        for (int k = 0; k < 6; ++k) {
            const UiVertex& vertex = vertices[indices[first + k]];
            if (vertex.color.a != 1) return kNone;
            if (!isPlain && (vertex.textured != 0 || vertex.radii != model.radii || vertex.halfSize != model.halfSize ||
                             vertex.stroke != model.stroke || vertex.softness != model.softness))
                return kNone;
        }
        const std::optional<Rect> rect = RectangleAt(first);
        if (!rect) return kNone;
        // Pixels whose middles lie inside, or strictly inside.
        const auto pixels = [&](const Rect& area, float within) {
            return PixelRect{glm::clamp(Vec2i(glm::floor(area.min - 0.5f + within)) + 1, Vec2i(0), size),
                             glm::clamp(Vec2i(glm::ceil(area.max - 0.5f - within)), Vec2i(0), size)};
        };
        if (isPlain)
            return {glm::clamp(Vec2i(glm::ceil(rect->min)), Vec2i(0), size),
                    glm::clamp(Vec2i(glm::floor(rect->max)), Vec2i(0), size)};
        const Vec2 half = model.halfSize;
        if (model.stroke < 2 * std::max(half.x, half.y)) return kNone;  // A ring, not a filled box.

        // The box's own coordinates run along the screen's axes, by the rectangle's opposite corners.
        const UiVertex* low = nullptr;
        const UiVertex* high = nullptr;
        for (int k = 0; k < 6; ++k) {
            const UiVertex& vertex = vertices[indices[first + k]];
            if (vertex.position == rect->min) low = &vertex;
            if (vertex.position == rect->max) high = &vertex;
        }
        if (!low || !high) return kNone;
        const Vec2 scale = (high->local - low->local) / (high->position - low->position);
        const auto local = [&](Vec2 at) { return low->local + (at - low->position) * scale; };
        for (int k = 0; k < 6; ++k) {
            const UiVertex& vertex = vertices[indices[first + k]];
            if (glm::any(glm::greaterThan(glm::abs(local(vertex.position) - vertex.local), Vec2(1e-3f)))) return kNone;
        }
        // Of the two arms of the box past its rounded corners, the one that holds more of the rectangle.
        const float radius = std::max({model.radii.x, model.radii.y, model.radii.z, model.radii.w});
        const float edge = 0.49f * model.softness;
        const Vec2 toScreen = 1.0f / scale;
        PixelRect best = kNone;
        for (const Vec2& reach : {half - Vec2(edge, radius + edge), half - Vec2(radius + edge, edge)}) {
            if (reach.x <= 0 || reach.y <= 0) continue;
            const Vec2 a = low->position + (-reach - low->local) * toScreen;
            const Vec2 b = low->position + (reach - low->local) * toScreen;
            const PixelRect arm = pixels({glm::min(a, b), glm::max(a, b)}, 0);
            const PixelRect inRect = pixels(*rect, 1e-3f);
            const PixelRect both{glm::max(arm.min, inRect.min), glm::min(arm.max, inRect.max)};
            if (both.Area() > best.Area()) best = both;
        }
        return best;
    }

    // Into the framebuffer `into`, which holds the largest part copied as the last LayOver left it when `isKept`.
    void LayOver(DrawStats& stats, GLint into, bool isKept) {
        stats.pagesLaidOver += laidOver;
        const PixelRect kept = isKept ? Largest() : PixelRect{};
        stats.pagesKept += kept.Area();
        for (const PixelRect& run : copied) stats.pagesCopied += run == kept ? 0 : run.Area();
        laid = Largest();
        laidInto = into;
        // The opaque cells are copied as they are: a copy between pictures of one format is a plain copy of memory
        // to the software rasteriser, where drawing them costs its whole shader path for every pixel.
        if (Count(copied) > (isKept ? 1 : 0)) {
            GLint reading = 0;
            glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
            for (const PixelRect& run : copied)
                if (run != kept)
                    glBlitFramebuffer(run.min.x, run.min.y, run.max.x, run.max.y, run.min.x, run.min.y, run.max.x,
                                      run.max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
            ++stats.drawCalls;
        }
        if (blendedCorners + plainCorners == 0) return;
        glBindVertexArray(cellLayout);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        if (blendedCorners > 0) {
            composite.Use();
            glUniform2f(composite.Uniform("screenSize"), static_cast<float>(size.x), static_cast<float>(size.y));
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, color);
            glDrawArrays(GL_TRIANGLES, 0, blendedCorners);
            stats.Count(blendedCorners);
        }
        if (plainCorners > 0) {
            uniform.Use();
            glUniform2f(uniform.Uniform("screenSize"), static_cast<float>(size.x), static_cast<float>(size.y));
            glDrawArrays(GL_TRIANGLES, blendedCorners, plainCorners);
            stats.Count(plainCorners);
        }
        glDisable(GL_BLEND);
        glBindVertexArray(0);
    }

    Program composite, uniform;
    GlTexture color;
    GlFramebuffer framebuffer;
    GlVertexArray cellLayout;
    GlBuffer cellBuffer;
    Vec2i size{0};
    bool isDrawn = false;
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawList::Run> runs;    // Counted from the screen's first index.
    std::vector<bool> plain, nowPlain;  // For each triangle, whether the plain shader draws it.
    // The kinds of cell. While the cells are sorted, one that a plain rectangle touches holds the rectangle's number
    // with a flag; once sorted, one laid in a plain colour holds the colour's number past the others.
    static constexpr uint32_t kBare = 0, kBlended = 1, kCopied = 2, kFirstColor = 3, kOfAPlainRect = 1u << 31;
    // Past this many colours, which fades can bring, the cells are all sorted afresh and the colours counted anew.
    static constexpr int kMostColors = 64;
    struct PlainRect {
        Vec4 color;
        PixelRect inside;  // The cells that it covers whole.
    };
    struct RowRun {
        int from, to;  // Cells.
        uint32_t kind;
        bool operator==(const RowRun&) const = default;
    };

    uint32_t ColorIndex(Vec4 color) {
        const auto known = std::ranges::find(colors, color);
        if (known != colors.end()) return static_cast<uint32_t>(known - colors.begin());
        colors.push_back(color);
        return static_cast<uint32_t>(colors.size() - 1);
    }

    std::vector<uint32_t> kinds;               // Of each cell.
    std::vector<uint64_t> opaque;              // Of each cell, its pixels that nothing beneath shows through.
    std::vector<Vec4> colors;                  // Of the cells laid in a plain colour.
    std::vector<std::vector<RowRun>> rowRuns;  // Of each row of cells.
    std::vector<PixelRect> again;              // The rectangles of cells being sorted again.
    std::vector<PixelRect> reaches;            // Of each triangle, the cells that it reaches.
    std::vector<uint32_t> kindOfTriangle;      // Blended, or the plain rectangle that it is half of.
    std::vector<PlainRect> plainRects;
    int blendedCorners = 0, plainCorners = 0;    // Of the cells that are blended, and of those laid in plain colour.
    std::vector<PixelRect> copied;               // The rectangles of cells that are copied.
    PixelRect laid{};                            // The largest copied by the last LayOver, unless drawn again since.
    GLint laidInto = -1;                         // The framebuffer that it was copied into.
    PixelRect keepable{};                        // Of this frame, once prepared.
    long laidOver = 0;                           // Pixels.
    std::vector<DrawList::Batch> screenBatches;  // The new list's, counted from the screen's start.
    std::vector<PixelRect> changes;
    std::vector<uint32_t> clipped;
    GlBuffer clippedBuffer;
};

UiPass::UiPass(bool caches)
    : boxProgram(kVertexShader, kFragmentShader),
      plainProgram(kVertexShader, kPlainFragmentShader),
      cache(caches ? std::make_unique<Cache>() : nullptr) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    constexpr GLuint kFloats = sizeof(UiVertex) / sizeof(float);
    static_assert(kFloats == 23, "the vertex shader reads the vertex four floats at a time");
    for (GLuint first = 0; first < kFloats; first += 4) {
        glEnableVertexAttribArray(first / 4);
        glVertexAttribPointer(first / 4, static_cast<GLint>(std::min(4u, kFloats - first)), GL_FLOAT, GL_FALSE,
                              sizeof(UiVertex), reinterpret_cast<const void*>(first * sizeof(float)));
    }
    glBindVertexArray(0);
    GrowAtlas(1);
}

UiPass::~UiPass() = default;

// A texture of the atlas's full size would take 64 MB, most of it never used; so it starts small and grows, and the
// texture coordinates are scaled to it by a power of two, which changes no sample.
void UiPass::GrowAtlas(int rows) {
    constexpr int kLeastRows = 256;
    int grown = std::max(atlasRows, kLeastRows);
    while (grown < rows) grown *= 2;
    grown = std::min(grown, Atlas::kSize);
    if (grown == atlasRows) return;

    GlTexture larger;
    glBindTexture(GL_TEXTURE_2D, larger);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, Atlas::kSize, grown);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    if (atlasRows > 0) {
        GLint drawing = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
        const GlFramebuffer from, to;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, atlas, 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, larger, 0);
        glBlitFramebuffer(0, 0, Atlas::kSize, atlasRows, 0, 0, Atlas::kSize, atlasRows, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
    }
    atlas = std::move(larger);
    atlasRows = grown;
    if (cache) cache->isDrawn = false;
}

void UiPass::UploadImages() {
    std::vector<Atlas::Upload> uploads = list.TakeUploads();
    int rows = 0;
    for (const Atlas::Upload& upload : uploads) rows = std::max(rows, upload.corner.y + upload.bitmap.height);
    if (rows > atlasRows) GrowAtlas(rows);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    for (const auto& [corner, bitmap] : uploads) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap.pixels.data());
    }
    // New pictures take places that nothing drew from, and each has a border of its own, so only an atlas emptied or
    // grown changes what the picture was drawn from.
    if (cache && list.AtlasWasCleared()) cache->isDrawn = false;
}

void UiPass::Prepare(Engine::Vec2i screenSize, DrawStats& stats) {
    list.Build();
    UploadImages();
    if (cache) cache->Look(list, screenSize);
    // When the screen's part is not drawn again, only the city's part of the list is read: the rest stays behind.
    const bool isStill = cache && cache->changes.empty();
    const std::span<const UiVertex> vertices =
        isStill ? list.Vertices().first(list.ScreenFirstVertex()) : list.Vertices();
    const std::span<const uint32_t> indices = isStill ? list.Indices().first(list.ScreenFirstIndex()) : list.Indices();
    if (!indices.empty()) {
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                     GL_STREAM_DRAW);
        glBindVertexArray(0);
    }
    if (cache) {
        UpdateCache(screenSize, stats);
        cache->keepable = cache->Largest() == cache->laid ? cache->laid : PixelRect{};
    }
    isPrepared = true;
}

std::optional<PixelArea> UiPass::Keepable() const {
    if (!isPrepared || !cache || cache->keepable.IsEmpty()) return std::nullopt;
    return PixelArea{cache->keepable.min, cache->keepable.max};
}

void UiPass::Draw(Engine::Vec2i screenSize, DrawStats& stats, bool isKept) {
    if (!std::exchange(isPrepared, false)) {
        Prepare(screenSize, stats);
        isPrepared = false;
        isKept = false;  // Nobody was told what the frame could keep.
    }
    if (!cache) return DrawBatches(0, Count(list.Indices()), screenSize, stats);
    GLint into = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &into);
    isKept = isKept && !cache->keepable.IsEmpty() && into == cache->laidInto;
    // The city's canvases stay out of the kept part, as its copy would have covered them.
    if (isKept) WorldPass::SpareKept();
    DrawBatches(0, list.ScreenFirstIndex(), screenSize, stats);
    glDisable(GL_STENCIL_TEST);
    cache->LayOver(stats, into, isKept);
}

// The batches, or their parts, that lie between two indices.
void UiPass::DrawBatches(int first, int end, Engine::Vec2i screenSize, DrawStats& stats) const {
    if (first >= end) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glBindVertexArray(layout);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const DrawList::Batch& batch : list.Batches()) {
        const int from = std::max(batch.first, first), to = std::min(batch.first + batch.count, end);
        if (from >= to) continue;
        const Program& program = batch.isPlain ? plainProgram : boxProgram;
        program.Use();
        glUniform2f(program.Uniform("screenSize"), static_cast<float>(screenSize.x), static_cast<float>(screenSize.y));
        glUniform2f(program.Uniform("atlasScale"), 1, static_cast<float>(Atlas::kSize) / static_cast<float>(atlasRows));
        glDrawElements(GL_TRIANGLES, to - from, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(from * sizeof(uint32_t)));
        stats.Count(to - from);
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void UiPass::UpdateCache(Engine::Vec2i screenSize, DrawStats& stats) {
    if (cache->changes.empty()) return;
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    glBindFramebuffer(GL_FRAMEBUFFER, cache->framebuffer);
    glViewport(0, 0, screenSize.x, screenSize.y);
    glClearColor(0, 0, 0, 0);
    glEnable(GL_SCISSOR_TEST);
    const int first = list.ScreenFirstIndex();
    for (const PixelRect& change : cache->changes) {
        glScissor(change.min.x, change.min.y, change.max.x - change.min.x, change.max.y - change.min.y);
        stats.pagesRedrawn += change.Area();
        glClear(GL_COLOR_BUFFER_BIT);
        if (change.min == Vec2i(0) && change.max == screenSize) {
            DrawBatches(first, Count(list.Indices()), screenSize, stats);
            continue;
        }
        // Only the triangles that reach into the rectangle, in their order: the others leave its pixels as they are,
        // and a small moving part then costs what its own triangles cost.
        const std::vector<DrawList::Batch> runs = cache->Clip(list, change);
        glBindVertexArray(layout);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, cache->clippedBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(cache->clipped).size_bytes()),
                     cache->clipped.data(), GL_STREAM_DRAW);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, atlas);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        for (const DrawList::Batch& run : runs) {
            const Program& program = run.isPlain ? plainProgram : boxProgram;
            program.Use();
            glUniform2f(program.Uniform("screenSize"), static_cast<float>(screenSize.x),
                        static_cast<float>(screenSize.y));
            glUniform2f(program.Uniform("atlasScale"), 1,
                        static_cast<float>(Atlas::kSize) / static_cast<float>(atlasRows));
            glDrawElements(GL_TRIANGLES, run.count, GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(run.first * sizeof(uint32_t)));
            stats.Count(run.count);
        }
        glDisable(GL_BLEND);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glBindVertexArray(0);
    }
    glDisable(GL_SCISSOR_TEST);
    cache->Remember(list);
    stats.pagesChanged = true;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

}  // namespace Platform
