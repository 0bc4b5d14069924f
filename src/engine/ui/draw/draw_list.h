#pragma once

#include <span>
#include <string>

#include "engine/ui/draw/atlas.h"
#include "engine/ui/draw/brush.h"
#include "engine/ui/sprites/sprite.h"

namespace Engine {

struct GlyphImage;

// Everything that the UI draws is a rounded box, with or without an image in it.
struct UiVertex {
    Vec2 position;  // Pixels.
    Vec2 uv;
    Vec4 color;  // Premultiplied.
    Vec2 local;  // From the middle of the box.
    float shine = 0;
    float grey = 0;

    Vec4 radii;
    Vec2 halfSize;
    float stroke = 0;
    float softness = 1;  // The width of the edge.

    float textured = 0;
    float threshold = 0, sharpness = 0;  // For an image that is a distance field; both 0 for any other.
};

// One frame of the UI as triangles. Masks and fills cut the geometry here, so they never split a batch.
class DrawList {
public:
    // A run of indices. A plain one has neither edges nor images, only colour, which a far cheaper shader can draw.
    struct Batch {
        int first = 0, count = 0;
        bool isPlain = false;
    };
    // The indices that one graphic on the screen drew, so that a picture kept between frames can tell what moved.
    struct Run {
        const void* graphic = nullptr;
        int first = 0, count = 0;
    };

    // Gathers every visible graphic.
    void Build();

    std::span<const UiVertex> Vertices() const { return vertices; }
    std::span<const uint32_t> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }
    // Where the canvases on the screen begin, after those that lie in the city: an index into Indices().
    int ScreenFirstIndex() const { return screenFirstIndex; }
    int ScreenFirstVertex() const { return screenFirstVertex; }
    // The screen's graphics in the order drawn, each with the indices it added; none that added nothing.
    std::span<const Run> ScreenRuns() const { return screenRuns; }
    // Whether the atlas was emptied in the last Build, so that its old places now hold other pictures.
    bool AtlasWasCleared() const { return atlasWasCleared; }
    std::vector<Atlas::Upload> TakeUploads() { return atlas.TakeUploads(); }

    void AddShape(const Brush& brush, const Rect& rect, const Shape& shape, float outset = 0);
    void AddAroundHole(const Brush& brush, const Rect& rect, const Rect& hole, float holeRadius);
    // The picture spans `rect`, and is seen through `window`.
    void AddPicture(const Brush& brush, const Rect& rect, Sprite sprite, const Rect& window, Vec4 radii);
    // The same with hard edges, so that tiles meet without a seam.
    void AddTile(const Brush& brush, const Rect& rect, Sprite sprite, const Rect& window);
    void AddSprite(const Brush& brush, const Rect& rect, Sprite sprite);
    void AddLetter(const Brush& brush, Vec2 pen, float fontSize, const GlyphImage& glyph, float thickening);
    void AddEmoji(const Brush& brush, Vec2 pen, float fontSize, const GlyphImage& glyph);

private:
    struct Quad;

    void Gather();
    void MarkScreenStart();
    std::optional<Quad> PictureQuad(const Brush& brush, const Rect& rect, Sprite sprite);
    void AddLayer(const Brush& brush, const Quad& quad, float coveredFrom);
    void Add(const Brush& brush, const Quad& quad);
    void AddPart(const Brush& brush, const Quad& quad, const Rect& part, bool isPlain);

    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<Run> screenRuns;
    int screenFirstIndex = 0, screenFirstVertex = 0;
    bool atlasWasCleared = false;
    Atlas atlas;
    std::string paintedIn;  // The language of the atlas's pictures, some of which have words.
};

}  // namespace Engine
