#pragma once

#include <memory>
#include <string>

#include "engine/scene/game_object.h"

namespace Engine {

// What objects are built from. A template is never live: it has no components until it is instantiated.
// As a field it takes the descendant of the field's name, or an attribute that gives a node's path or an address.
class Template {
public:
    Template() = default;
    // The template at an address. It is looked up when first needed, and is false when there is none.
    explicit Template(std::string address) : address(std::move(address)) {}
    explicit Template(std::shared_ptr<const Node> node) : node(std::move(node)) {}
    // Any object that was built from content can serve, as it was authored.
    explicit Template(const GameObject& object) : node(object.Source()) {}

    explicit operator bool() const { return Find() != nullptr; }
    bool operator==(const Template& other) const { return Find() == other.Find(); }
    // The name that its instances get.
    std::string Name() const;
    // Throws ContentError when there is no such template.
    const Node& Root() const;

    // Builds a copy, binds its fields, and only then activates it, if it was authored active.
    Ref<GameObject> Instantiate(Ref<GameObject> parent = {}) const;
    // Leaves the copy inactive, so that no handler has run yet.
    Ref<GameObject> InstantiateInactive(Ref<GameObject> parent = {}) const;
    template <class T>
    Ref<T> Instantiate(Ref<GameObject> parent = {}) const {
        return Instantiate(parent)->GetComponent<T>();
    }

private:
    const Node* Find() const;

    std::string address;
    mutable std::shared_ptr<const Node> node;
};

}  // namespace Engine
