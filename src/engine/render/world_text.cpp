/*
 * Shows painted bitmaps as flat quads in the world. The first Draw that passes the visibility test
 * has the subclass paint a bitmap, uploads it as a mipmapped texture and keeps it in the placard's
 * material. Setting a text or a sprite drops that material, so the next visible Draw paints again.
 */
#include "engine/render/world_text.h"

#include "engine/scene/registry.h"
#include "engine/ui/sprites/label.h"
#include "engine/ui/sprites/sprite.h"

namespace Engine {
namespace {

constexpr float kPixelsPerUnit = 80;
constexpr int kMostPixels = 1024;

// World materials blend with straight alpha. Clear texels turn white, which leaves no dark fringe on a lit sign.
TexturePtr ToTexture(const Bitmap& bitmap) {
    auto texture = std::make_shared<Texture>(bitmap.width, bitmap.height);
    texture->filter = TextureFilter::Mipmapped;
    auto out = texture->EditRows(0, bitmap.height).begin();
    for (const Bitmap::Pixel pixel : bitmap.pixels) {
        // Undoes premultiplied alpha: a channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127.
        // The cap catches a channel larger than its alpha.
        for (const int channel : {pixel.r, pixel.g, pixel.b})
            *out++ = pixel.a ? std::min(channel * 255 / pixel.a, 255) : 255;
        *out++ = pixel.a;
    }
    texture->Apply();
    return texture;
}

void BuildSign(Element& element) { element.Add<WorldText>(); }
void BuildPicture(Element& element) { element.Add<SpriteRenderer>(); }

}  // namespace

REGISTER_COMPONENT(WorldText);
REGISTER_COMPONENT(SpriteRenderer);
REGISTER_ELEMENT("sign", BuildSign);
REGISTER_ELEMENT("picture", BuildPicture);

void Placard::Draw(RenderList& list) const {
    static const MeshPtr quad = MakeQuad(Vec2(1));
    const Mat4 transform = Object().WorldMatrix() * Compose({}, {}, Vec3(Size(), 1));
    if (!list.Sees(quad->LocalBounds().Transformed(transform))) return;
    if (!material) {
        // Copied, so that the texture set below belongs to this placard alone.
        material = std::make_shared<Material>(*Material::Named("picture"));
        // A size of 8 by 1 gives 640 by 80 pixels. Each axis is clamped by itself, so a width of
        // 20 gets 1024 pixels, not 1600.
        const Bitmap bitmap = Paint(glm::clamp(Vec2i(Size() * kPixelsPerUnit), 1, kMostPixels));
        // An empty bitmap leaves the material without a texture: nothing is drawn, and painting is
        // not tried again until Repaint.
        if (!bitmap.Empty()) material->texture = ToTexture(bitmap);
    }
    if (material->texture) list.Add(*quad, *material, MeshInstance(transform));
}

void WorldText::SetText(std::string value) {
    text = std::move(value);
    Repaint();
}

Bitmap WorldText::Paint(Vec2i pixels) const {
    return PaintLabel(
        text, {.width = pixels.x, .height = pixels.y, .fontSize = static_cast<float>(pixels.y), .color = color});
}

void SpriteRenderer::SetSprite(const Sprite& value) {
    sprite = value ? value.Name() : "";
    Repaint();
}

Bitmap SpriteRenderer::Paint(Vec2i pixels) const {
    const Sprite found = Sprite::Find(sprite);
    return found ? found.Paint(pixels.x, pixels.y) : Bitmap{};
}

}  // namespace Engine
