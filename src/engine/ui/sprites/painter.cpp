/*
 * Paints recipes and labels into premultiplied bitmaps. A recipe's layers are painted in order,
 * each over what is already there, through a transform from the layer's own space, centred with y
 * up, to pixels. The different kinds of layer all draw through one loop, which takes each pixel
 * centre back into that space and asks a shade function for its colour: a sampled picture, a
 * distance turned into coverage, or a fading light. Text is arranged as a paragraph first, and
 * then drawn glyph by glyph in the same way.
 */
#include "engine/localisation/localisation.h"
#include "engine/text/strings.h"
#include "engine/ui/affine.h"
#include "engine/ui/sprites/label.h"
#include "engine/ui/sprites/recipe.h"
#include "engine/ui/type/font.h"
#include "engine/ui/type/paragraph.h"

namespace Engine {
namespace {

using Kind = Recipe::Kind;
using Layer = Recipe::Layer;

const Vec3 kLuminance{0.299f, 0.587f, 0.114f};

Vec4 Premultiplied(Color color) { return {Vec3(color.ToVec4()) * color.a, color.a}; }
// Needs both colours premultiplied; the result is premultiplied too, so layers can be stacked
// without dividing by alpha.
Vec4 Over(Vec4 upper, Vec4 lower) { return upper + lower * (1 - upper.a); }
Rect Centered(Vec2 size) { return {-size / 2.0f, size / 2.0f}; }

// Lays `shade`, a premultiplied colour for each point of the area, over the bitmap.
template <class Shade>
void Cover(Bitmap& bitmap, const Affine& toPixels, const Rect& area, Shade shade) {
    // At does not check its arguments, so the clipping to the bitmap is what keeps the loops
    // within its pixels.
    const Rect pixels = toPixels.Around(area).Intersection({{0, 0}, bitmap.Size()});
    // Maps whole pixel indices straight to the points under the pixel centres: index (0, 0) gives
    // the point under (0.5, 0.5). Three inverted points are enough to fix an affine map.
    const Vec2 origin = toPixels.Inverse({0.5f, 0.5f});
    const Affine fromPixels{origin, toPixels.Inverse({1.5f, 0.5f}) - origin, toPixels.Inverse({0.5f, 1.5f}) - origin};
    for (int y = FloorToInt(pixels.min.y), top = CeilToInt(pixels.max.y); y < top; ++y) {
        for (int x = FloorToInt(pixels.min.x), right = CeilToInt(pixels.max.x); x < right; ++x) {
            const Vec4 color = shade(fromPixels(Vec2(x, y)));
            if (color.a <= 0) continue;
            Bitmap::Pixel& pixel = bitmap.At(x, y);
            const glm::u8vec4 blend(Over(color, Vec4(pixel.r, pixel.g, pixel.b, pixel.a) / 255.0f) * 255.0f + 0.5f);
            pixel = {blend.r, blend.g, blend.b, blend.a};
        }
    }
}

// Negative inside. The nearest edge gives the distance, and the parity of the edges crossed by a
// ray towards positive x gives the side. The last corner joins the first.
float PolygonDistance(Vec2 point, const std::vector<Vec2>& corners) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 &from = corners[i], &to = corners[(i + 1) % corners.size()];
        const Vec2 edge = to - from, offset = point - from;
        nearest =
            std::min(nearest, glm::length(offset - edge * Clamp01(glm::dot(offset, edge) / glm::dot(edge, edge))));
        // The first test is false for a level edge, so edge.y is not zero in the division. It also
        // counts a corner that two edges share only once.
        if ((from.y > point.y) != (to.y > point.y) && offset.x < edge.x * offset.y / edge.y) inside = !inside;
    }
    return inside ? -nearest : nearest;
}

void PaintGlyphs(Bitmap& bitmap, const Affine& toPixels, const Paragraph& paragraph, Color color, float thickening) {
    const float size = paragraph.FontSize(), scale = toPixels.Scale();
    // A distance field's values from 0 to 1 span two spreads, here turned from image pixels into
    // units of the text. The outline lies at 0.5.
    const float depthPerValue = 2 * GlyphImage::kSpread / GlyphImage::kPixelsPerEm * size;
    // The field drops to 0 at half of depthPerValue outside the outline. A thickening beyond that
    // would fill the glyph's whole rectangle, so it stops a little short.
    thickening = std::min(thickening, depthPerValue * 0.45f);
    for (const Paragraph::Glyph& glyph : paragraph.Glyphs()) {
        // Colour glyphs carry a picture instead of a distance field, so they cannot be thickened
        // and sit out the outline pass.
        if (!glyph.font || (glyph.font->IsColour() && thickening > 0)) continue;
        const GlyphImage& image = glyph.font->Image(glyph.id);
        const Vec2 corner = glyph.pen + (glyph.offset + image.origin) * size;
        Cover(bitmap, toPixels, {corner, corner + image.size * size}, [&](Vec2 point) {
            const Vec4 texel = image.bitmap.Sample((point - corner) / (image.size * size) * image.bitmap.Size());
            if (glyph.font->IsColour()) return texel;
            // The distance is scaled to pixels, which makes the edge a ramp one pixel wide: half
            // covered on the edge, full half a pixel inside.
            return Premultiplied(color) * Clamp01(((texel.a - 0.5f) * depthPerValue + thickening) * scale + 0.5f);
        });
    }
}

// Centres the text on the origin.
void PaintText(Bitmap& bitmap, const Affine& toPixels, std::string_view text, Vec2 room, const LabelStyle& style) {
    constexpr float kSmallest = 0.2f;
    Paragraph paragraph(ParseLiteral(text), style.typeface);
    paragraph.Arrange({room, style.fontSize, style.fontSize * kSmallest, style.wrap ? 0 : 1});
    const Affine fromCorner = toPixels * Affine{-room / 2.0f};
    // The outline is the whole glyph grown and filled, not a rim, so it has to be painted before
    // the text that covers its middle.
    if (style.outline > 0) PaintGlyphs(bitmap, fromCorner, paragraph, style.outlineColor, style.outline);
    PaintGlyphs(bitmap, fromCorner, paragraph, style.color, 0);
}

// Paints one layer of a recipe.
class LayerPainter {
public:
    // The flip applies first, in the layer's own space, so a flipped layer still rotates the same
    // way. The hue turns about the grey diagonal of the colour cube, which leaves greys as they
    // are.
    LayerPainter(Bitmap& bitmap, const Affine& pictureToPixels, const Layer& layer)
        : bitmap(bitmap),
          toPixels(pictureToPixels * Affine::Placed(layer.at, layer.rotation) * Affine{{}, {layer.flip ? -1 : 1, 0}}),
          layer(layer),
          hueTurn(glm::angleAxis(glm::radians(layer.hue), glm::normalize(Vec3(1)))) {}

    void Paint() {
        switch (layer.kind) {
            // The text must be one that FindEmoji accepts, since the result is used unchecked;
            // whatever builds an emoji layer tests that beforehand.
            case Kind::Emoji: return Stamp(Fonts::Emoji().Image(*FindEmoji(layer.text)).bitmap);
            case Kind::Sprite: return StampSprite();
            case Kind::Label: return Write();
            case Kind::Box:
                return Figure([&](Vec2 p) { return RoundedBoxDistance(p, layer.size / 2.0f, layer.radii); });
            case Kind::Polygon:
            // Taking the radius off the distance grows the figure by that much and rounds its
            // corners, which is why Figure widens its area for these kinds.
            case Kind::Star: return Figure([&](Vec2 p) { return PolygonDistance(p, layer.corners) - layer.radii.x; });
            case Kind::Glow:
            case Kind::Rays: return Light();
        }
    }

private:
    // Takes and returns premultiplied colour. The clamp to the colour's own alpha keeps it valid
    // after a hue turn or a brightness above 1; the layer's alpha comes last and scales all four
    // channels.
    Vec4 Adjusted(Vec4 color) const {
        if (layer.hue == 0 && layer.saturation == 1 && layer.brightness == 1 && !layer.tint) return color * layer.alpha;
        Vec3 rgb = layer.hue != 0 ? hueTurn * Vec3(color) : Vec3(color);
        const float light = glm::dot(rgb, kLuminance);
        if (layer.tint) {
            // Mid-tones take the tint itself, and highlights still run to white.
            const Vec3 tint(layer.tint->ToVec4());
            // For an opaque colour, a light of 0.35 gives half the tint, 0.7 gives the tint, and 1
            // lands three quarters of the way from the tint to white. Saturation has no effect on
            // a tinted layer.
            rgb =
                tint * std::min(light / 0.7f, color.a) + (1.0f - tint) * std::max(0.0f, light - 0.7f * color.a) * 2.5f;
        } else {
            rgb = glm::mix(Vec3(light), rgb, layer.saturation);
        }
        return Vec4(glm::clamp(rgb * layer.brightness, 0.0f, color.a), color.a) * layer.alpha;
    }

    Vec4 FillAt(Vec2 point) const {
        // The colours blend before they are premultiplied; the height runs from 0 at the layer's
        // bottom edge to 1 at its top.
        return Premultiplied(Lerp(layer.fill.bottom, layer.fill.top, point.y / layer.size.y + 0.5f));
    }

    // The largest size with the native proportions that fits the layer: 256 by 300 in a layer of
    // 128 by 128 becomes about 109 by 128.
    Vec2 Contained(Vec2 native) const { return native * std::min(layer.size.x / native.x, layer.size.y / native.y); }

    void Stamp(const Bitmap& source) {
        if (source.Empty()) return;
        const Vec2 size = Contained(source.Size());
        // Sampling reads just four pixels, so a much larger source would lose detail unevenly. A
        // source 512 wide shown 100 pixels wide is halved to 256 and then 128, which is below the
        // limit of 180.
        if (source.Size().x > 1.8f * size.x * toPixels.Scale() && source.width > 2) return Stamp(source.Halved());
        Cover(bitmap, toPixels, Centered(size),
              [&](Vec2 point) { return Adjusted(source.Sample((point / size + 0.5f) * source.Size())); });
    }

    void StampSprite() {
        // The sprite is painted at the size it will have in pixels, so that stamping it hardly
        // needs to resample.
        const Vec2 pixels = Contained(layer.sprite.NativeSize()) * toPixels.Scale();
        Stamp(layer.sprite.Paint(RoundToInt(pixels.x), RoundToInt(pixels.y)));
    }

    void Write() {
        const Color fade = kWhite.WithAlpha(layer.alpha);
        const std::string& translated = layer.term.empty() ? layer.term : Localisation::Translate(layer.term);
        // Only a translation is put in capitals; without one the text stays as written. The font
        // starts at the layer's full height.
        PaintText(bitmap, toPixels, translated.empty() ? layer.text : ToCapitals(translated), layer.size,
                  {.fontSize = layer.size.y,
                   .typeface = layer.typeface,
                   .color = layer.fill.top * fade,
                   .outline = layer.stroke,
                   .outlineColor = layer.strokeColor * fade});
    }

    template <class Distance>
    void Figure(Distance distance) {
        // The edge is at least one pixel soft. Coverage is a half on the edge and reaches 0 half
        // the softness outside it, so the total reach of one softness leaves enough room on both
        // sides.
        const float softness = std::max(layer.blur, 1 / toPixels.Scale());
        const float reach = softness + (layer.kind == Kind::Box ? 0 : 2 * layer.radii.x);
        Cover(bitmap, toPixels, Centered(layer.size + reach), [&](Vec2 point) {
            const float outside = distance(point);
            // The rim gives way to the fill at a depth of `stroke`, with the same softness as the
            // outer edge.
            const float rim = layer.stroke > 0 ? Clamp01(0.5f + (outside + layer.stroke) / softness) : 0;
            return Adjusted(glm::mix(FillAt(point), Premultiplied(layer.strokeColor), rim) *
                            Clamp01(0.5f - outside / softness));
        });
    }

    void Light() {
        Cover(bitmap, toPixels, Centered(layer.size), [&](Vec2 point) {
            // Full in the middle and 0 on the ellipse that touches the layer's sides.
            const float strength = 1 - glm::smoothstep(0.0f, 1.0f, glm::length(point / layer.size) * 2);
            const float wave =
                layer.rays > 0 ? std::cos(std::atan2(point.x, point.y) * static_cast<float>(layer.rays)) : 1;
            // With 12 rays the cosine peaks 12 times around the circle, and the factor of 3
            // sharpens the beams' sides. Without rays the wave is 1 and the light is even.
            return Adjusted(FillAt(point) * strength * Clamp01(0.5f + 3 * wave));
        });
    }

    Bitmap& bitmap;
    Affine toPixels;
    // Only referred to, as the bitmap is, so both must outlive the painter.
    const Layer& layer;
    Quat hueTurn;
};

}  // namespace

Bitmap Recipe::Paint(int width, int height) const {
    Bitmap bitmap(width, height);
    // Each axis scales by itself, so a bitmap of other proportions stretches the picture.
    const Vec2 scale = bitmap.Size() / size;
    for (const Layer& layer : layers)
        LayerPainter(bitmap, {bitmap.Size() / 2.0f, {scale.x, 0}, {0, scale.y}}, layer).Paint();
    return bitmap;
}

Bitmap PaintLabel(std::string_view text, const LabelStyle& style) {
    Bitmap bitmap(style.width, style.height);
    // The margin leaves room for the outline: 512 by 128 with an outline of 4 gives the text 500
    // by 116.
    PaintText(bitmap, {bitmap.Size() / 2.0f}, text, bitmap.Size() - 2 * (style.outline + 2), style);
    return bitmap;
}

std::optional<unsigned> FindEmoji(std::string_view emoji) {
    // Refuses plain ASCII, and with it the empty text, before any shaping.
    if (std::ranges::all_of(emoji, [](unsigned char byte) { return byte < 0x80; })) return std::nullopt;
    const std::vector<Font::Shaped> glyphs = Fonts::Emoji().Shape(ParseLiteral(emoji).characters);
    // Several characters may join into one glyph and still count as one emoji. Glyph 0 is what a
    // font gives for a character it lacks.
    if (glyphs.size() != 1 || glyphs[0].glyph == 0) return std::nullopt;
    return glyphs[0].glyph;
}

}  // namespace Engine
