#pragma once

#include "engine/render/mesh_renderer.h"

namespace Engine {

struct Bitmap;
class Sprite;

// An upright picture in the world, centred on its object and facing -z. It is painted when first seen.
class Placard : public Drawable {
public:
    void Draw(RenderList& list) const override;

protected:
    virtual Vec2 Size() const = 0;
    virtual Bitmap Paint(Vec2i pixels) const = 0;
    void Repaint() { material.reset(); }

private:
    mutable MaterialPtr material;
};

// One line of text in the world, shown literally and shrunk to fit.
class WorldText : public Placard {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value);

private:
    Vec2 Size() const override { return {width, height}; }
    Bitmap Paint(Vec2i pixels) const override;

    std::string text;
    float width = 8, height = 1;
    Color color = kWhite;
    FIELDS(text, width, height, color);
};

// A sprite in the world.
class SpriteRenderer : public Placard {
public:
    const std::string& SpriteName() const { return sprite; }
    void SetSprite(const Sprite& value);

private:
    Vec2 Size() const override { return size; }
    Bitmap Paint(Vec2i pixels) const override;

    std::string sprite;
    Vec2 size{1};
    FIELDS(sprite, size);
};

}  // namespace Engine
