#pragma once

#include <span>

#include "engine/ui/affine.h"
#include "engine/ui/layout/rect_transform.h"

namespace Engine {

// Looks at every screen canvas. Their world is measured in UI units from the middle of the screen, and is scaled so
// that the reference size always fits: a taller or wider screen only adds room.
struct UiCamera {
    static inline const Vec2 kReferenceSize{720, 1280};

    // Pixels for each UI unit.
    static float ScaleFactor();
    static Vec2 ViewSize();
    static Vec2 WorldToScreenPoint(Vec3 worldPoint);
    static Vec3 ScreenToWorldPoint(Vec2 screenPoint);
};

// The root of something drawn and tappable. One inside another only matters if it sorts by its own order, or is
// disabled, which hides all below it.
class Canvas final : public UiComponent {
public:
    static std::span<Canvas* const> Live();
    ~Canvas() override;

    bool IsRoot() const;
    // Seen through the city's camera, beneath every screen canvas.
    bool IsWorldSpace() const { return worldSpace; }
    float ScaleFactor() const { return UiCamera::ScaleFactor(); }

    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value) { overrideSorting = value; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    void SetWorldSpace(bool value) { worldSpace = value; }

    void FitToScreen();

private:
    void OnEnable() override;
    void OnDisable() override;

    bool worldSpace = false, overrideSorting = false;
    int sortingOrder = 0;
    FIELDS(worldSpace, overrideSorting, sortingOrder);
};

// Fades, greys or deafens everything below it.
class CanvasGroup final : public UiComponent {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    float Grey() const { return grey; }
    void SetGrey(float value) { grey = Clamp01(value); }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

private:
    float alpha = 1, grey = 0;
    bool blocksRaycasts = true;
    FIELDS(alpha, grey, blocksRaycasts);
};

// Clips the drawing and the taps of everything below it to its rectangle.
class RectMask final : public UiComponent {
public:
    // How far in from its left and right edges the drawing fades out, so that what scrolls past them is not cut hard.
    Vec2 EdgeFades() const { return edgeFade; }
    void SetEdgeFades(float left, float right) { edgeFade = {left, right}; }

private:
    Vec2 edgeFade{0, 0};  // Left, right.
    FIELDS(edgeFade);
};

// From an object's own space to pixels, through the camera of the canvas that it is on.
Affine LocalToScreen(const GameObject& object);
// From the world to pixels, for one kind of canvas; none while no camera shows the city.
std::optional<Mat4> CanvasProjection(bool worldSpace);
Affine Project(const Mat4& projection, const GameObject& object);

}  // namespace Engine
