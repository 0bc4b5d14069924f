#pragma once

#include <functional>
#include <typeinfo>

#include "engine/scene/binder.h"

// In a component's .cpp: lets content name the class, and binds its FIELDS. A base class with FIELDS registers too.
#define REGISTER_COMPONENT(Class) \
    static const ::Engine::ComponentRegistration kRegistered##Class(::Engine::ComponentType::Of<Class>(#Class))

// Gives content a new tag for objects: REGISTER_ELEMENT("button", BuildButton), with void BuildButton(Element&).
#define REGISTER_ELEMENT(tag, function) static const ::Engine::ElementRegistration kRegistered##function(tag, function)

namespace Engine {

struct ComponentType {
    std::string_view name;
    // None for an abstract class.
    std::unique_ptr<Component> (*create)() = nullptr;
    // Both none for a class without FIELDS of its own.
    bool (*isInstance)(const Component&) = nullptr;
    void (*bindOwnFields)(Component&, Binder&) = nullptr;

    template <class T>
    static ComponentType Of(std::string_view name) {
        ComponentType type{name};
        if constexpr (std::is_default_constructible_v<T>)
            type.create = []() -> std::unique_ptr<Component> { return MakeComponent<T>(); };
        if constexpr (HasFields<T>) {
            type.isInstance = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
            type.bindOwnFields = [](Component& component, Binder& binder) {
                binder.BindAll(static_cast<T&>(component));
            };
        }
        return type;
    }
};

// An object being built from its node. It is inactive and has no children yet; its ancestors have their components.
class Element : public NodeReader {
public:
    Element(const Node& node, GameObject& object) : NodeReader(node), object(object) {}

    GameObject& Object() const { return object; }
    // Adds the component if it is missing. Once the whole tree stands, its FIELDS are bound from this element.
    template <class T>
    T& Add() {
        T* found = object.Query<T>();
        return static_cast<T&>(Configure(found ? *found : object.Attach(MakeComponent<T>())));
    }
    Component& Configure(Component& component);
    // Runs once the whole tree stands and is bound, before anything is activated. It may still read attributes.
    void Then(std::function<void(Element&)> step) { laterSteps.push_back(std::move(step)); }
    // For an element whose child nodes are data of its own rather than objects.
    void KeepChildren() { keepsChildren = true; }

private:
    friend class TreeBuilder;
    GameObject& object;
    std::vector<Component*> configured;
    std::vector<std::function<void(Element&)>> laterSteps;
    bool keepsChildren = false;
};

using ElementBuilder = void (*)(Element&);

struct ComponentRegistration {
    explicit ComponentRegistration(ComponentType type);
};

struct ElementRegistration {
    ElementRegistration(std::string_view tag, ElementBuilder build);
};

namespace Registry {

const ComponentType* FindComponent(std::string_view name);
ElementBuilder FindElement(std::string_view tag);
// Binds the fields of the component's class and of all its registered bases.
void BindFields(Component& component, Binder& binder);

}  // namespace Registry
}  // namespace Engine
