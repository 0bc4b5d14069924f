#pragma once

#include <memory>
#include <string>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/named_enum.h"
#include "engine/render/texture.h"

namespace Engine {

// Lit takes the sun, its shadows and the night. Crowd is Lit with vertices that come from an animation atlas.
// Unlit shows its colours as they are. NightLight is added to what lies below it, as far as it is night.
NAMED_ENUM(Shader, Lit, Crowd, Unlit, NightLight);

// How a mesh is shaded. Those in content/materials are shared by everything that names them.
struct Material {
    static constexpr int kOpaqueQueue = 2000, kTransparentQueue = 3000;

    // Throws for an unknown name.
    static std::shared_ptr<Material> Named(std::string_view name);

    std::string name;
    Shader shader = Shader::Lit;
    Color color = kWhite, emissionColor = kBlack;
    TexturePtr texture, emissionMap, animTexture;
    // Scale x and y, then offset x and y.
    Vec4 textureScaleOffset{1, 1, 0, 0}, emissionScaleOffset{1, 1, 0, 0};
    bool transparent = false;
    // Ignores the colours of the mesh.
    bool flat = false;
    // Lower queues are drawn first.
    int renderQueue = kOpaqueQueue;
    // An unlit picture that still darkens with the street at night, as a sign does.
    bool nightTint = false;

    FIELDS(name, shader, color, emissionColor, texture, emissionMap, transparent, flat, renderQueue, nightTint);
};

using MaterialPtr = std::shared_ptr<Material>;
void Parse(std::string_view name, MaterialPtr& material);

// What every world shader reads.
struct ShaderGlobals {
    static ShaderGlobals& Current();

    // Multiplies the light wherever the mask is black.
    Color nightColor = kWhite;
    float nightRatio = 0;
    // Lies on the ground around the origin, reaching `maskHalfLength` each way.
    TexturePtr maskMap;
    float maskHalfLength = 1;
};

}  // namespace Engine
