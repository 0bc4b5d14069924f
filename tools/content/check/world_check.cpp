/*
 * Builds the models, materials, textures, effects and characters one by one, so that a broken one
 * comes up in the check and not in the game.
 */
#include "check.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/models/models.h"
#include "engine/render/particle_system.h"
#include "presentation/crowd/character_asset.h"

using namespace Engine;

namespace {

// Builds every resource of one folder that has that tag, whether anything uses it yet or not.
void BuildAll(std::string_view folder, std::string_view tag, auto build) {
    // The name is the address without the folder: "models/chair" becomes "chair". The folder must
    // therefore end in its slash, or names would start with one.
    for (const std::string& address : Resources::Addresses(folder))
        if (Resources::FindNode(address)->tag == tag)
            Log::Guarded(address, [&] { build(address.substr(folder.size())); });
}

const Content::Check worldAssets([](const Content::Folders&) {
    BuildAll("models/", "model", [](std::string_view name) { Models::Named(name); });
    BuildAll("materials/", "material", Material::Named);
    BuildAll("textures/", "texture", Texture::Named);
    BuildAll("effects/", "effect", Effect::Named);
    BuildAll("people/", "character", CrowdAnimation::CharacterAsset::Named);
});

}  // namespace
