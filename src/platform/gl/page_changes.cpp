#include "platform/gl/page_changes.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Platform {

using Engine::Count;
using Engine::DrawList;
using Engine::UiVertex;
using Engine::Vec2i;

namespace {

// Changes further apart than this are redrawn as separate rectangles, up to a few of them.
constexpr int kNearby = 24, kMostRectangles = 8;

bool AreNear(const PixelRect& a, const PixelRect& b) {
    return a.min.x - kNearby < b.max.x && b.min.x - kNearby < a.max.x && a.min.y - kNearby < b.max.y &&
           b.min.y - kNearby < a.max.y;
}

bool IsSameVertex(const UiVertex& a, const UiVertex& b) { return std::memcmp(&a, &b, sizeof(UiVertex)) == 0; }

// One walk of the graphics drawn last and those of the list looked at, side by side, which adds where they differ to
// `changes`.
class Comparison {
public:
    Comparison(const ScreenTriangles& drawn, std::span<const DrawList::Run> runs, const PageChanges::Now& now,
               Vec2i size, std::vector<PixelRect>& changes)
        : drawn(drawn), runs(runs), now(now), size(size), changes(changes) {}

    void Walk();

private:
    void CompareRun(const DrawList::Run& was, const DrawList::Run& is);
    std::pair<size_t, size_t> ToMeeting(size_t was, size_t is) const;
    bool IsSameRun(const DrawList::Run& was, const DrawList::Run& is) const;
    bool IsSameTriangle(int oldCorner, int newCorner) const;
    PixelRect OldTriangle(int corner) const;
    PixelRect NewTriangle(int corner) const;
    PixelRect OldBounds(const DrawList::Run& run) const;
    PixelRect NewBounds(const DrawList::Run& run) const;
    void Add(PixelRect changed);
    PixelRect TakeInNearby(PixelRect changed);

    const ScreenTriangles& drawn;
    std::span<const DrawList::Run> runs;  // Of those drawn last, counted from the screen's first index.
    const PageChanges::Now& now;
    Vec2i size;
    std::vector<PixelRect>& changes;
};

void Comparison::Walk() {
    size_t was = 0, is = 0;
    while (was < runs.size() || is < now.runs.size()) {
        if (was < runs.size() && is < now.runs.size() && runs[was].graphic == now.runs[is].graphic) {
            CompareRun(runs[was++], now.runs[is++]);
            continue;
        }
        auto [came, went] = ToMeeting(was, is);
        for (; came > 0 && is < now.runs.size(); --came) Add(NewBounds(now.runs[is++]));
        for (; went > 0 && was < runs.size(); --went) Add(OldBounds(runs[was++]));
    }
}

// A graphic drawn both times: where its triangles changed, or all of it where their number did.
void Comparison::CompareRun(const DrawList::Run& was, const DrawList::Run& is) {
    if (was.count != is.count) return Add(OldBounds(was).United(NewBounds(is)));
    if (IsSameRun(was, is)) return;
    for (int k = 0; k < was.count; k += 3) {
        const int oldCorner = was.first + k, newCorner = is.first - now.firstIndex + k;
        if (!IsSameTriangle(oldCorner, newCorner)) Add(OldTriangle(oldCorner).United(NewTriangle(newCorner)));
    }
}

// Where a graphic came or went: how many graphics came and went before the nearer of the two places where the walks
// meet again, one of each where they do not meet soon.
std::pair<size_t, size_t> Comparison::ToMeeting(size_t was, size_t is) const {
    constexpr size_t kLookAhead = 64;
    for (size_t k = 1; k <= kLookAhead; ++k) {
        if (was < runs.size() && is + k < now.runs.size() && now.runs[is + k].graphic == runs[was].graphic)
            return {k, 0};
        if (is < now.runs.size() && was + k < runs.size() && runs[was + k].graphic == now.runs[is].graphic)
            return {0, k};
    }
    return {1, 1};
}

// A graphic's vertices lie side by side. Where its indices step through them as before, counted from its first one,
// and its triangles keep their shader, one comparison of the whole block tells what `IsSameTriangle` would of every
// triangle; where it fails, the triangles are compared one by one.
bool Comparison::IsSameRun(const DrawList::Run& was, const DrawList::Run& is) const {
    const int from = is.first - now.firstIndex;
    const uint32_t oldFirst = drawn.indices[was.first], newFirst = now.indices[from] - now.base;
    uint32_t last = 0;
    for (int k = 0; k < was.count; ++k) {
        // An index below the first wraps around, and so overflows when added back.
        const uint32_t offset = drawn.indices[was.first + k] - oldFirst;
        if (offset != now.indices[from + k] - now.base - newFirst || oldFirst + offset < oldFirst) return false;
        last = std::max(last, offset);
    }
    for (int k = 0; k < was.count; k += 3)
        if (drawn.plain[(was.first + k) / 3] != now.plain[(from + k) / 3]) return false;
    return std::memcmp(&drawn.vertices[oldFirst], &now.vertices[newFirst], (last + 1) * sizeof(UiVertex)) == 0;
}

bool Comparison::IsSameTriangle(int oldCorner, int newCorner) const {
    if (drawn.plain[oldCorner / 3] != now.plain[newCorner / 3]) return false;
    for (int k = 0; k < 3; ++k)
        if (!IsSameVertex(drawn.vertices[drawn.indices[oldCorner + k]],
                          now.vertices[now.indices[newCorner + k] - now.base]))
            return false;
    return true;
}

PixelRect Comparison::OldTriangle(int corner) const { return drawn.PixelsAt(corner, size); }

PixelRect Comparison::NewTriangle(int corner) const {
    const uint32_t corners[3] = {now.indices[corner] - now.base, now.indices[corner + 1] - now.base,
                                 now.indices[corner + 2] - now.base};
    return PixelsOf(TriangleRect(now.vertices, corners), size);
}

PixelRect Comparison::OldBounds(const DrawList::Run& run) const {
    PixelRect bounds{size, Vec2i(0)};
    for (int corner = run.first; corner < run.first + run.count; corner += 3)
        bounds = bounds.United(OldTriangle(corner));
    return bounds;
}

PixelRect Comparison::NewBounds(const DrawList::Run& run) const {
    PixelRect bounds{size, Vec2i(0)};
    for (int corner = run.first - now.firstIndex; corner < run.first - now.firstIndex + run.count; corner += 3)
        bounds = bounds.United(NewTriangle(corner));
    return bounds;
}

// Whatever a change comes near joins it, so that no two rectangles overlap; one too many joins the one that it adds
// the fewest pixels to.
void Comparison::Add(PixelRect changed) {
    if (changed.IsEmpty()) return;
    while (true) {
        changed = TakeInNearby(changed);
        if (Count(changes) < kMostRectangles) break;
        const auto cheapest = std::ranges::min_element(
            changes, {}, [&](const PixelRect& each) { return each.United(changed).Area() - each.Area(); });
        changed = changed.United(*cheapest);
        changes.erase(cheapest);
    }
    changes.push_back(changed);
}

// Whatever it comes near joins it, and so on.
PixelRect Comparison::TakeInNearby(PixelRect changed) {
    for (auto near = changes.begin(); near != changes.end();) {
        if (!AreNear(*near, changed)) {
            ++near;
            continue;
        }
        changed = changed.United(*near);
        changes.erase(near);
        near = changes.begin();
    }
    return changed;
}

}  // namespace

const std::vector<PixelRect>& PageChanges::Look(const DrawList& list, Vec2i pictureSize) {
    size = pictureSize;
    GatherScreen(list);
    changes.clear();
    if (isDrawn)
        Comparison(drawn, runs, now, size, changes).Walk();
    else
        changes.push_back({{0, 0}, size});
    return changes;
}

// The list's screen part, its batches and which of its triangles the plain shader draws.
void PageChanges::GatherScreen(const DrawList& list) {
    now.vertices = list.Vertices().subspan(list.ScreenFirstVertex());
    now.indices = list.Indices().subspan(list.ScreenFirstIndex());
    now.base = static_cast<uint32_t>(list.ScreenFirstVertex());
    now.firstIndex = list.ScreenFirstIndex();
    now.runs = list.ScreenRuns();
    screenBatches.clear();
    for (const DrawList::Batch& batch : list.Batches()) {
        const int from = std::max(batch.first, now.firstIndex), to = batch.first + batch.count;
        if (from < to) screenBatches.push_back({from - now.firstIndex, to - from, batch.isPlain});
    }
    now.plain.assign(now.indices.size() / 3, false);
    for (const DrawList::Batch& batch : screenBatches)
        if (batch.isPlain) std::fill_n(now.plain.begin() + batch.first / 3, batch.count / 3, true);
}

std::vector<DrawList::Batch> PageChanges::Clip(const DrawList& list, const PixelRect& area,
                                               std::vector<uint32_t>& clipped) const {
    const std::span<const UiVertex> all = list.Vertices();
    const std::span<const uint32_t> allIndices = list.Indices();
    std::vector<DrawList::Batch> clippedRuns;
    clipped.clear();
    for (const DrawList::Batch& batch : screenBatches) {
        const int start = Count(clipped);
        for (int corner = now.firstIndex + batch.first; corner < now.firstIndex + batch.first + batch.count;
             corner += 3)
            if (PixelsOf(TriangleRect(all, &allIndices[corner]), size).Meets(area))
                clipped.insert(clipped.end(), &allIndices[corner], &allIndices[corner] + 3);
        if (Count(clipped) > start) clippedRuns.push_back({start, Count(clipped) - start, batch.isPlain});
    }
    return clippedRuns;
}

void PageChanges::Remember() {
    drawn.vertices.assign(now.vertices.begin(), now.vertices.end());
    drawn.indices.clear();
    for (const uint32_t index : now.indices) drawn.indices.push_back(index - now.base);
    runs.clear();
    for (DrawList::Run run : now.runs) {
        run.first -= now.firstIndex;
        runs.push_back(run);
    }
    std::swap(drawn.plain, now.plain);
    isDrawn = true;
}

}  // namespace Platform
