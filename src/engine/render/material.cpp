/*
 * Loads materials by name through one cache, created on first use, and holds the single set of
 * globals for the world shaders.
 */
#include "engine/render/material.h"

#include "engine/assets/named_assets.h"
#include "engine/scene/binder.h"

namespace Engine {
namespace {

MaterialPtr ReadMaterial(const Node& node) {
    auto material = std::make_shared<Material>();
    ReadFields(node, *material);
    // This must come before the queue is chosen: a night light counts as transparent, so it gets
    // queue 3000 unless its node sets one.
    material->transparent |= material->shader == Shader::NightLight;
    if (material->transparent && !node.Find("renderQueue")) material->renderQueue = Material::kTransparentQueue;
    return material;
}

}  // namespace

MaterialPtr Material::Named(std::string_view name) {
    static NamedAssets<Material> materials("materials/", ReadMaterial);
    return materials.Get(name);
}

// An empty name clears the material.
void Parse(std::string_view name, MaterialPtr& material) { material = name.empty() ? nullptr : Material::Named(name); }

ShaderGlobals& ShaderGlobals::Current() {
    static ShaderGlobals globals;
    return globals;
}

}  // namespace Engine
