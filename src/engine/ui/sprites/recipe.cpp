/*
 * Turns the nodes of content into recipes. A picture is built from its attributes and its child
 * layers, while a poster puts its own subject, accent and title into a fixed arrangement with the
 * children in between. Order matters throughout, because later layers are painted over earlier
 * ones. Emoji are checked against the font here, while there is still a node to blame, and the
 * painter relies on that check.
 */
#include "engine/ui/sprites/recipe.h"

#include "engine/assets/node_reader.h"
#include "engine/ui/affine.h"

namespace Engine {
namespace {

using Kind = Recipe::Kind;
using Layer = Recipe::Layer;

const Vec2 kPosterSize{256, 300};

std::string RequireEmoji(NodeReader& reader, std::string_view attribute) {
    auto emoji = reader.Require<std::string>(attribute);
    if (!FindEmoji(emoji)) reader.GetNode().Fail("'" + emoji + "' is not one emoji that the font has");
    return emoji;
}

void ReadAdjustments(NodeReader& reader, Layer& layer) {
    reader.Read("rotate", layer.rotation);
    reader.Read("flip", layer.flip);
    reader.Read("alpha", layer.alpha);
    reader.Read("hue", layer.hue);
    reader.Read("saturation", layer.saturation);
    reader.Read("brightness", layer.brightness);
    reader.Read("tint", layer.tint);
}

std::vector<Vec2> StarCorners(int points, Vec2 size, float inner) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 2 * points; ++i) {
        // Corners start at the top and alternate between tips and notches: 5 points give 10
        // corners, 36 degrees apart. Tips lie on the ellipse that fills the size, notches at
        // `inner` of the way to it.
        const Vec2 direction = Affine::Placed({}, 180.0f * static_cast<float>(i) / static_cast<float>(points)).y;
        corners.push_back(direction * size / 2.0f * (i % 2 ? inner : 1.0f));
    }
    return corners;
}

Layer ReadLayer(const Node& node, Vec2 pictureSize) {
    NodeReader reader(node);
    // A layer without a size fills the whole picture, and one without a position sits in its
    // middle.
    Layer layer{.at = reader.Get<Vec2>("at"), .size = reader.Get("size", pictureSize)};
    try {
        layer.kind = ParseAs<Kind>(node.tag);
    } catch (const std::invalid_argument&) {
        // Reports an unknown tag against the node, where the bare parsing error would not say
        // which element it came from.
        node.Fail("a picture has no layer <" + node.tag + ">");
    }
    ReadAdjustments(reader, layer);
    reader.Read("fill", layer.fill);
    reader.Read("radius", layer.radii);
    reader.Read("blur", layer.blur);
    reader.Read("stroke", layer.stroke);
    reader.Read("strokeColor", layer.strokeColor);
    switch (layer.kind) {
        case Kind::Emoji: layer.text = RequireEmoji(reader, "glyph"); break;
        case Kind::Sprite: layer.sprite = reader.Require<Sprite>("of"); break;
        case Kind::Label:
            layer.text = reader.Require<std::string>("text");
            reader.Read("font", layer.typeface);
            break;
        case Kind::Polygon: layer.corners = reader.Require<std::vector<Vec2>>("points"); break;
        case Kind::Star:
            // The corners are worked out from the layer's size, which therefore has to be read
            // before this.
            layer.corners = StarCorners(reader.Get("points", 5), layer.size, reader.Get("inner", 0.5f));
            break;
        case Kind::Rays: layer.rays = reader.Get("count", 12); break;
        case Kind::Box:
        case Kind::Glow: break;
    }
    reader.Finish();
    return layer;
}

// The attributes make the usual icon without any child: a tile, a subject on it, and a badge in the corner.
Recipe ReadPicture(NodeReader& reader) {
    Recipe recipe;
    const Sprite original = reader.Get<Sprite>("of");
    // Takes the size of the sprite it is made from, if there is one, and otherwise the recipe's
    // default.
    recipe.size = reader.Get("size", original ? original.NativeSize() : recipe.size);
    const bool onTile = reader.Has("fill");
    if (onTile)
        recipe.layers.push_back(
            {.size = recipe.size, .fill = reader.Get<Fill>("fill"), .radii = reader.Get<Vec4>("radius")});
    if (original || reader.Has("glyph")) {
        // A sprite takes precedence over a glyph. On a tile the subject shrinks to leave a margin:
        // about 97 on a tile of 128.
        Layer subject{.kind = original ? Kind::Sprite : Kind::Emoji, .size = recipe.size * (onTile ? 0.76f : 1.0f)};
        subject.sprite = original;
        if (!original) subject.text = RequireEmoji(reader, "glyph");
        ReadAdjustments(reader, subject);
        recipe.layers.push_back(subject);
    }
    // Children go over the tile and the subject but under the badge.
    for (const NodePtr& child : reader.GetNode().children) recipe.layers.push_back(ReadLayer(*child, recipe.size));
    if (reader.Has("badge")) {
        // Half the picture's size and a quarter off its middle, so it fills the lower right
        // quarter: in a picture of 128 it is 64 wide and centred on (32, -32).
        recipe.layers.push_back({.kind = Kind::Emoji,
                                 .at = recipe.size * Vec2(0.25f, -0.25f),
                                 .size = recipe.size / 2.0f,
                                 .text = RequireEmoji(reader, "badge")});
    }
    return recipe;
}

Recipe ReadPoster(NodeReader& reader) {
    const auto sky = reader.Require<Fill>("sky");
    // A dark shade of the sky's lower colour, so that the band behind the title suits any sky.
    const Color night = (sky.bottom * 0.22f).WithAlpha(0.92f);
    Recipe recipe{kPosterSize};
    // The sky is slightly larger than the poster, which puts its softened edge outside the
    // picture. The last layer is a band from -152 to -50 that fades from clear to dark; the title,
    // between -131 and -97, lies within it.
    recipe.layers = {
        {.size = kPosterSize * 1.02f, .fill = sky},
        {.kind = Kind::Glow, .at = {-8, 10}, .size = Vec2(330), .alpha = 0.28f},
        {.kind = Kind::Emoji,
         .at = {72, 88},
         .size = Vec2(104),
         .text = RequireEmoji(reader, "accent"),
         .alpha = 0.85f},
        {.kind = Kind::Emoji, .at = {-10, 4}, .size = Vec2(184), .text = RequireEmoji(reader, "glyph")},
        {.at = {0, -101}, .size = {260, 102}, .fill = {night.WithAlpha(0), night}},
    };
    for (const NodePtr& child : reader.GetNode().children) recipe.layers.push_back(ReadLayer(*child, recipe.size));
    const std::string* term = reader.Take("term");
    // Added after the children, so that none of them can cover the title.
    recipe.layers.push_back({.kind = Kind::Label,
                             .at = {0, -114},
                             .size = {232, 34},
                             .text = reader.Require<std::string>("title"),
                             .term = term ? *term : "",
                             .typeface = Typeface::Poster});
    return recipe;
}

}  // namespace

Recipe Recipe::Read(const Node& node) {
    NodeReader reader(node);
    reader.Take("name");
    Recipe recipe = node.tag == "poster" ? ReadPoster(reader) : ReadPicture(reader);
    reader.Finish();
    return recipe;
}

// Does not check the emoji; the caller must have found it with FindEmoji, or painting fails.
Recipe Recipe::OfEmoji(std::string_view emoji) {
    Recipe recipe;
    recipe.layers.push_back({.kind = Kind::Emoji, .size = recipe.size, .text = std::string(emoji)});
    return recipe;
}

}  // namespace Engine
