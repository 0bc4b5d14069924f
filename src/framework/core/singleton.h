#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/text/strings.h"
#include "framework/namespaces.h"

namespace PellixQuenby {

namespace Singletons {

// Once everything is destroyed, lets each manager be made anew, as on a fresh start.
void ForgetAll();
void OnMade(void (*forget)());

}  // namespace Singletons

// The base of a manager that exists once: the one placed in a scene, or else a new one that outlives scenes.
template <class T>
class Singleton : public Component {
public:
    // None for good once the instance has been destroyed, so that nothing is made anew while the app shuts down.
    static Ref<T> Instance() {
        if (!instance && !instance.GetLifetime().HasEnded()) [[unlikely]]
            FindOrCreate();
        return instance;
    }

private:
    static void FindOrCreate() {
        Singletons::OnMade([] { instance = {}; });
        instance = Scenes::FindComponent<T>(Inactive::Include);
        if (instance) return;
        // Stored before it is activated, since its own handlers may ask for it.
        const Ref<GameObject> object = GameObject::Create(TypeName(typeid(T)), nullptr, false);
        object->KeepAcrossScenes();
        instance = object->AddComponent<T>();
        object->SetActive(true);
    }

    static inline Ref<T> instance;
};

}  // namespace PellixQuenby
