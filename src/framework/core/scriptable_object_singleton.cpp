/*
 * Builds the resource paths of settings assets and keeps the callbacks that unload them.
 */
#include "framework/core/scriptable_object_singleton.h"

#include <fmt/format.h>

#include <utility>

#include "engine/assets/resources.h"

namespace PellixQuenby {
namespace {

std::vector<std::function<void()>> unloads;

}  // namespace

void ResourcesManager::OnLoaded(std::function<void()> unload) { unloads.push_back(std::move(unload)); }

void ResourcesManager::UnloadAll() {
    // The list is emptied first, so callbacks registered during the loop don't disturb it.
    for (const auto& unload : std::exchange(unloads, {})) unload();
}

NodePtr ResourcesManager::Find(std::string_view folder, std::string_view typeName) {
    // The folder brings its own slash: "GooglePlay/" and "AppConfig" give
    // "settings/GooglePlay/AppConfig".
    return Resources::FindNode(fmt::format("settings/{}{}", folder, typeName));
}

}  // namespace PellixQuenby
