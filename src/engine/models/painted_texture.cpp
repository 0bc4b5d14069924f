/*
 * Paints square textures on the CPU from a tree of nodes. PaintTexture fills a Painting with the
 * ground colour, blends each child over it in order, so that later shapes cover earlier ones, and
 * packs the texels into a Texture. Texture::Named passes that function to the store that it asks
 * for textures by name, and Parse goes through Texture::Named.
 */
#include "engine/assets/named_assets.h"
#include "engine/assets/node_reader.h"
#include "engine/models/palette.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

// A square of texels that shapes are laid over.
class Painting {
public:
    explicit Painting(NodeReader& reader) : size(reader.Require<int>("size")) {
        // Without a span, coordinates run from 0 to 1 starting at a corner. With one they are
        // centred: a span of 4 runs from -2 to 2.
        if (reader.Read("span", span)) origin = -span / 2;
        texels.assign(size * size, reader.Get("color", Swatch{kBlack}).color);
    }

    // A disc is a rectangle of no size with rounded corners. The soft edge lies outside the shape.
    void Paint(const Node& shape) {
        if (shape.tag != "rect" && shape.tag != "disc") shape.Fail("a texture is made of <rect> and <disc>");
        NodeReader reader(shape);
        const Vec2 center = reader.Get<Vec2>("at"), half = reader.Get<Vec2>("size") / 2.0f;
        // The default softness is tiny but not zero, because smoothstep divides by the width of
        // the edge.
        const float radius = reader.Get("radius", 0.0f), soft = reader.Get("soft", 1e-5f);
        const float alpha = reader.Get("alpha", 1.0f);
        const Color color = reader.Get<Swatch>("color").color;
        reader.Finish();

        // Only the box that the shape and its soft edge can reach is visited, cut off at the
        // texture's border.
        const Vec2i first = TexelAt(center - half - radius - soft), last = TexelAt(center + half + radius + soft);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                // Measured at the texel's centre: with size 4 and span 1, texel 0 lies at 0.125.
                const Vec2 point = origin + (Vec2(x, y) + 0.5f) * (span / size);
                // Distance beyond the rounded outline, negative within it. For a disc of radius
                // 0.3, a point 0.5 from the centre gives 0.2; with a softness of 0.4 that is
                // halfway through the edge, so half of alpha is applied.
                const float outside = glm::length(glm::max(glm::abs(point - center) - half, 0.0f)) - radius;
                Color& texel = texels[y * size + x];
                texel = Lerp(texel, color, alpha * (1 - glm::smoothstep(0.0f, soft, outside)));
            }
        }
    }

    TexturePtr ToTexture() const {
        auto texture = std::make_shared<Texture>(size, size);
        auto out = texture->EditRows(0, size).begin();
        // One texel yields several packed values, so the output position moves on to where the
        // copy ended.
        for (const Color texel : texels) out = std::ranges::copy(Pack(texel), out).out;
        texture->Apply();
        return texture;
    }

private:
    // Clamping keeps each index inside the texture, also for points beyond its border.
    Vec2i TexelAt(Vec2 point) const { return glm::clamp(Vec2i((point - origin) * (size / span)), 0, size - 1); }

    int size;
    float origin = 0, span = 1;
    std::vector<Color> texels;
};

TexturePtr PaintTexture(const Node& node) {
    NodeReader reader(node);
    reader.Take("name");
    Painting painting(reader);
    for (const NodePtr& shape : node.children) painting.Paint(*shape);
    const TexturePtr texture = painting.ToTexture();
    if (reader.Get("tiles", false)) texture->wrap = TextureWrap::Repeat;
    reader.Finish();
    return texture;
}

}  // namespace

TexturePtr Texture::Named(std::string_view name) {
    static NamedAssets<Texture> textures("textures/", PaintTexture);
    return textures.Get(name);
}

void Parse(std::string_view name, TexturePtr& texture) { texture = name.empty() ? nullptr : Texture::Named(name); }

}  // namespace Engine
