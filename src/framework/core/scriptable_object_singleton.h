#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/binder.h"
#include "engine/tasks/task.h"
#include "engine/text/strings.h"
#include "framework/namespaces.h"

namespace PellixQuenby {

// Finds settings assets: <settings name="TYPE" .../> under content/settings, filled through their FIELDS.
class ResourcesManager {
public:
    // The platform's own version if there is one, else the common one, else none.
    template <class T>
    static std::unique_ptr<T> GetAsset() {
        std::unique_ptr<T> asset = Load<T>(kPlatformFolder);
        return asset ? std::move(asset) : Load<T>();
    }

    template <class T>
    static std::unique_ptr<T> Load(std::string_view folder = {}) {
        const NodePtr node = Find(folder, TypeName(typeid(T)));
        if (!node) return nullptr;
        auto asset = std::make_unique<T>();
        ReadFields(*node, *asset);
        return asset;
    }

    // Drops every loaded asset, so that the next use reads it afresh from the content, as a new run would. Only for
    // when no game is running, since users may be pointing into them.
    static void UnloadAll();

private:
    template <class T>
    friend class ScriptableObjectSingleton;
    static void OnLoaded(std::function<void()> unload);
    static constexpr std::string_view kPlatformFolder = "GooglePlay/";
    static NodePtr Find(std::string_view folder, std::string_view typeName);
};

// The base of a settings asset, loaded on first use and kept for the whole run. Like all content, it is read on the
// main thread only. Only tests and debug switches write to it.
template <class T>
class ScriptableObjectSingleton {
public:
    // None when the content has no such asset.
    static T* Instance() {
        if (!instance) [[unlikely]]
            Keep(ResourcesManager::GetAsset<T>());
        return instance.get();
    }

    // An asset that was needed sooner stays as it is, since its users may be pointing into it.
    static Task<> AsyncPreLoadInstance() {
        co_await NextFrame();
        if (!instance) Keep(ResourcesManager::Load<T>());
    }

private:
    static void Keep(std::unique_ptr<T> asset) {
        instance = std::move(asset);
        if (instance) ResourcesManager::OnLoaded([] { instance.reset(); });
    }

    static inline std::unique_ptr<T> instance;
};

}  // namespace PellixQuenby
