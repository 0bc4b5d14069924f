#pragma once

#include <optional>

#include "engine/render/render_list.h"
#include "engine/scene/component.h"

namespace Engine {

// Anything that shows in the world while it is live.
class Drawable : public Component {
public:
    static std::span<Drawable* const> Live();
    virtual void Draw(RenderList& list) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int slot = -1;
};

// Draws a mesh at its object.
class MeshRenderer : public Drawable {
public:
    // Valid for an inactive object too. Without a mesh, the object's position.
    Bounds WorldBounds() const;
    // Whether it lies in the main camera's view; no frame need have been drawn.
    bool IsVisible() const;
    // Swaps the shared material for a copy of its own, once.
    const MaterialPtr& OwnMaterial();
    void Draw(RenderList& list) const override;

    MeshPtr mesh;
    MaterialPtr material;
    AnimBlock animBlock;
    Shadow shadow = Shadow::Still;

protected:
    void OnEnable() override;

private:
    bool StandsStill() const;

    const Material* ownMaterial = nullptr;
    mutable std::optional<Mat4> firstDrawnAt;
    mutable bool hasMoved = false;
};

// The object's position, grown to hold every mesh that it and its active descendants have.
Bounds RecursiveBounds(const GameObject& object);

}  // namespace Engine
