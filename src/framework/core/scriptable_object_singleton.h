#pragma once

#include <memory>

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

private:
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
            instance = ResourcesManager::GetAsset<T>();
        return instance.get();
    }

    // An asset that was needed sooner stays as it is, since its users may be pointing into it.
    static Task<> AsyncPreLoadInstance() {
        co_await NextFrame();
        if (!instance) instance = ResourcesManager::Load<T>();
    }

private:
    static inline std::unique_ptr<T> instance;
};

}  // namespace PellixQuenby
