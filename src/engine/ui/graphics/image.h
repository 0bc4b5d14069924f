#pragma once

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/sprites/shape.h"
#include "engine/ui/sprites/sprite.h"

namespace Engine {

// The side that a partly filled image grows from. Radial sweeps clockwise from the top.
NAMED_ENUM(FillFrom, Left, Right, Bottom, Top, Radial);
// How a picture meets a rectangle of other proportions. Shapes always stretch.
NAMED_ENUM(PictureFit, Contain, Cover, Stretch);

// Shows a sprite or a shape of its own, tinted by its colour. With neither it shows nothing.
class Image : public Graphic, public LayoutContent {
public:
    // A window cut out of the image, in its own space.
    struct Hole {
        Vec2 center, halfSize;
        float cornerRadius = 0;

        static Hole Circle(Vec2 center, float radius) { return {center, Vec2(radius), radius}; }
    };

    Sprite GetSprite() const { return sprite; }
    void SetSprite(Sprite value);
    void SetSprite(std::string_view name) { SetSprite(Sprite::Find(name)); }
    void SetShape(Shape shape);
    // The sprite's shape or its own; none for a picture.
    const Shape* CurrentShape() const;
    void SetNativeSize();

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
    float Grey() const { return grey; }
    void SetGrey(float amount) { grey = Clamp01(amount); }
    // A glint that passes over it every few seconds.
    void SetShine(bool on) { shine = on; }
    // Drawn this many units beyond its rectangle on every side, its corners rounded as much more: the outline pushed
    // out, as a ripple grows from an edge, while the layout keeps the rectangle.
    float Outset() const { return outset; }
    void SetOutset(float units) { outset = units; }
    void SetHole(std::optional<Hole> value) { hole = value; }
    const std::optional<Hole>& GetHole() const { return hole; }

    void Draw(DrawList& list, const Brush& brush) override;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

    FillFrom fillFrom = FillFrom::Left;
    PictureFit fit = PictureFit::Contain;
    Vec4 pictureRadii;

private:
    void DrawContent(DrawList& list, const Brush& brush, const Rect& rect) const;
    void DrawPartly(DrawList& list, Brush brush, Rect rect) const;
    void DrawSwept(DrawList& list, Brush brush, const Rect& rect) const;

    Sprite sprite;
    Shape ownShape;
    float fillAmount = 1, grey = 0, outset = 0;
    bool shine = false;
    std::optional<Hole> hole;
};

// Tiles a picture. Its UV rectangle wraps, so moving it scrolls the pattern for ever.
class RawImage : public Graphic {
public:
    Sprite GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = value; }
    Vec2 TextureSize() const { return sprite.NativeSize(); }
    // Until one is set, the picture repeats at its native size.
    Rect UvRect() const;
    void SetUvRect(const Rect& value) { uvRect = value; }

    void Draw(DrawList& list, const Brush& brush) override;

private:
    Sprite sprite;
    std::optional<Rect> uvRect;
};

}  // namespace Engine
