/*
 * Walks the object tree under each root canvas and lists the graphics to draw, with the transform,
 * clip, fades and tint that their ancestors give them. State goes down the recursion by value, so
 * what an object changes reaches its descendants and not its siblings. Both entry points refill
 * one shared list, so each call spoils the span that the last one returned.
 */
#include "engine/ui/draw/visible_graphics.h"

#include <tuple>

#include "engine/core/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout.h"

namespace Engine {
namespace {

constexpr float kSunkScale = 0.95f, kSunkDepth = 3;

std::vector<VisibleGraphic> visible;

Rect WholeScreen() { return {{0, 0}, Vec2(Device::Current().screenSize)}; }

// What an object takes over from its ancestors.
struct Inherited {
    const Mat4& projection;
    bool isOnScreenCanvas;
    int sortingOrder;
    Rect clip = WholeScreen();
    Rect faded;
    Vec2 fades{0, 0};
    Affine sinking;
    float alpha = 1, grey = 0;
    bool takesInput = true;
};

// The components of one object that bear on drawing.
struct Parts {
    explicit Parts(const GameObject& object) {
        for (const auto& component : object.Components()) {
            // A RectTransform or Canvas is noted even when it is not live, because Visit must see
            // a disabled canvas to skip its whole subtree. Among live graphics the last wins,
            // among controls the first.
            if (IsA<RectTransform>(*component, rect) || IsA<Canvas>(*component, canvas) || !component->IsLive())
                continue;
            if (IsA<CanvasGroup>(*component, group) || IsA<RectMask>(*component, mask)) continue;
            if (auto* asGraphic = dynamic_cast<Graphic*>(component.get()))
                graphic = asGraphic;
            else if (!control)
                control = dynamic_cast<Selectable*>(component.get());
        }
    }

    template <class Final>
    static bool IsA(Component& component, Final*& found) {
        Final* match = dynamic_cast<Final*>(&component);
        if (match) found = match;
        return match;
    }

    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
    Graphic* graphic = nullptr;
    Selectable* control = nullptr;
};

// Shrinks about the centre, then shifts along the object's own y axis. At amount 1 the scale is
// 0.95, so a centre at x = 200 gets an offset of 10 and lands on 0.95 * 200 + 10 = 200 again,
// before the shift.
Affine Sunk(const Affine& toScreen, const Rect& rect, float amount) {
    const Vec2 center = toScreen(rect.Center());
    const float scale = Lerp(1.0f, kSunkScale, amount);
    return Affine::Placed(center * (1 - scale) - toScreen.y * kSunkDepth * amount, 0, scale);
}

void Visit(const GameObject& object, Inherited state) {
    const Parts parts(object);
    if (parts.canvas && !parts.canvas->IsEnabled()) return;
    if (parts.canvas && parts.canvas->OverrideSorting()) {
        state.sortingOrder = parts.canvas->SortingOrder();
        // Sorting apart from the parent also means leaving the clips of the masks above.
        state.clip = WholeScreen();
    }
    if (parts.group) {
        // Alpha multiplies, so 0.5 inside 0.5 gives 0.25, while grey keeps the larger value. Once
        // a group refuses input, no group below it can take it back.
        state.alpha *= parts.group->Alpha();
        state.grey = std::max(state.grey, parts.group->Grey());
        state.takesInput &= parts.group->BlocksRaycasts();
    }

    const Affine resting = Project(state.projection, object);
    const Rect rect = parts.rect ? parts.rect->LaidOutRect() : Rect{};
    // Kept in the state, so that a button's children sink with it.
    if (const float sinking = parts.control ? parts.control->Sinking() : 0; sinking > 0)
        state.sinking = state.sinking * Sunk(resting, rect, sinking);
    const Affine toScreen = state.sinking * resting;

    // A graphic that is fully transparent, or outside a clip that has some area, is still listed.
    if (parts.graphic && parts.rect && resting.Determinant() != 0 && !state.clip.IsEmpty()) {
        // Not stored in the state, so a disabled control greys its own graphic but not its
        // children.
        const float grey = parts.control && parts.control->LooksDisabled() ? 1 : state.grey;
        visible.push_back({parts.graphic,
                           {.toScreen = toScreen,
                            .clip = state.clip,
                            .faded = state.faded,
                            .fades = state.fades,
                            .tint = kWhite.WithAlpha(state.alpha),
                            .grey = grey},
                           resting,
                           state.takesInput,
                           state.isOnScreenCanvas,
                           state.sortingOrder,
                           Count(visible)});
    }
    // Comes after the push, so that a mask cuts its descendants and not its own graphic.
    if (parts.mask) {
        state.clip = state.clip.Intersection(toScreen.Around(rect));
        if (parts.mask->EdgeFades() != Vec2(0, 0)) {
            state.faded = toScreen.Around(rect);
            state.fades = parts.mask->EdgeFades() * toScreen.Scale();
        }
    }
    for (const auto& child : object.ChildSpan())
        if (child->IsActiveSelf()) Visit(*child, state);
}

}  // namespace

std::span<const VisibleGraphic> CollectVisibleGraphicsUnordered() {
    // Visit reads laid-out rectangles, so pending layout has to be settled first.
    Layout::Flush();
    visible.clear();
    for (const Canvas* canvas : Canvas::Live()) {
        if (!canvas->IsRoot()) continue;
        if (const std::optional<Mat4> projection = CanvasProjection(canvas->IsWorldSpace()))
            Visit(canvas->Object(), {*projection, !canvas->IsWorldSpace(), canvas->SortingOrder()});
    }
    return visible;
}

std::span<const VisibleGraphic> CollectVisibleGraphics() {
    CollectVisibleGraphicsUnordered();
    // No two graphics share a sequence, so there are no ties and an unstable sort is enough.
    if (!std::ranges::is_sorted(visible, {}, DepthOf)) std::ranges::sort(visible, {}, DepthOf);
    return visible;
}

}  // namespace Engine
