/*
 * Builds object trees from content nodes in passes: first all objects and components, then field
 * binding, then the later steps. Roots are created inactive and stay so, which leaves activation
 * to the caller once everything is bound. If a pass throws, the roots made so far are destroyed
 * and the exception goes on to the caller.
 */
#include "engine/scene/tree_builder.h"

#include <fmt/format.h>

#include "engine/scene/lifecycle.h"

namespace Engine {
namespace {

std::string NameOf(const Node& node) { return std::string(node.Get("name", node.tag)); }

void ReadObjectAttributes(Element& element) {
    GameObject& object = element.Object();
    for (const std::string_view readElsewhere : {"name", "active", "address"}) element.Take(readElsewhere);
    if (Vec3 position; element.Read("position", position)) object.SetLocalPosition(position);
    if (Vec3 rotation; element.Read("rotation", rotation)) object.SetLocalEulerAngles(rotation);
    if (Vec3 scale; element.Read("scale", scale)) object.SetLocalScale(scale);
    if (std::string tag; element.Read("tag", tag)) object.SetTag(std::move(tag));
    // The fallback is the layer the object already has, so a missing attribute changes nothing.
    object.SetLayer(element.Get("layer", object.GetLayer()));
}

}  // namespace

GameObject& TreeBuilder::BuildTree(const NodePtr& node, Ref<GameObject> parent) {
    TreeBuilder builder;
    try {
        GameObject& root = builder.AddRoot(node, std::move(parent), nullptr);
        builder.BindAll();
        return root;
    } catch (...) {
        builder.Discard();
        throw;
    }
}

std::vector<GameObject*> TreeBuilder::BuildScene(const Node& node, Scene& scene) {
    TreeBuilder builder;
    try {
        for (const NodePtr& child : node.children) builder.AddRoot(child, nullptr, &scene);
        builder.BindAll();
    } catch (...) {
        builder.Discard();
        throw;
    }
    // Done only after binding, since Discard needs the full list on failure. Roots authored
    // inactive stay in the scene but are not handed back for activation.
    std::erase_if(builder.roots, [](const GameObject* root) { return !IsAuthoredActive(*root->Source()); });
    return builder.roots;
}

bool TreeBuilder::IsAuthoredActive(const Node& node) {
    return !node.Find("active") || NodeReader(node).Get<bool>("active");
}

GameObject& TreeBuilder::AddRoot(const NodePtr& node, Ref<GameObject> parent, Scene* scene) {
    // Inactive whatever the node says, so that attaching components runs no handlers.
    GameObject& root = *GameObject::Create(NameOf(*node), std::move(parent), false);
    if (scene) root.MoveTo(nullptr, scene);
    // Listed before Build, so that a failure inside it still leaves the root for Discard to find.
    roots.push_back(&root);
    Build(node, root);
    return root;
}

void TreeBuilder::Build(const NodePtr& node, GameObject& object) {
    object.SetSource(node);
    // This reference is used again after AddExtraComponent and deeper builds have appended, so the
    // container must not move its elements as it grows.
    Element& element = elements.emplace_back(*node, object);
    ReadObjectAttributes(element);
    if (const ElementBuilder build = Registry::FindElement(node->tag))
        build(element);
    else if (node->tag != "node")
        node->Fail(fmt::format("unknown element <{}>", node->tag));
    AddClasses(element);

    // Extra components go on before any child is built, so children's builders can find them on
    // their ancestor. They are added even when the element keeps its child nodes as data.
    for (const NodePtr& child : node->children)
        if (child->tag == "component") AddExtraComponent(*child, object);
    if (element.keepsChildren) return;
    for (const NodePtr& child : node->children)
        if (child->tag != "component" && child->tag != "item")
            Build(child, *GameObject::Create(NameOf(*child), &object, IsAuthoredActive(*child)));
}

void TreeBuilder::AddExtraComponent(const Node& node, GameObject& object) {
    // A separate element for the same object, so these components bind from their own node's
    // attributes and not from the object's.
    Element& element = elements.emplace_back(node, object);
    AddClasses(element);
    if (element.configured.empty()) node.Fail("<component> needs a class");
    for (Component* component : element.configured) component->SetEnabled(element.Get("enabled", true));
}

void TreeBuilder::AddClasses(Element& element) {
    const std::string* classes = element.Take("class");
    if (!classes) return;
    for (const std::string_view name : SplitList(*classes, ' ')) {
        const ComponentType* type = Registry::FindComponent(name);
        // An abstract class may be registered for its fields but has no create, so naming it in
        // content fails like an unknown name.
        if (!type || !type->create) element.GetNode().Fail(fmt::format("unknown component class \"{}\"", name));
        element.Configure(element.object.Attach(type->create()));
    }
}

void TreeBuilder::BindAll() {
    // Every element is bound before the first later step runs, so a step finds the fields of the
    // whole tree filled in.
    for (Element& element : elements) {
        Binder binder(element, &element.object);
        for (Component* component : element.configured) Registry::BindFields(*component, binder);
        if (!element.keepsChildren) binder.FinishItems();
    }
    for (Element& element : elements) {
        // Each step runs from a copy, and the size is read afresh, because a step may call Then.
        // That can reallocate the vector and would destroy the function while it runs.
        for (size_t i = 0; i < element.laterSteps.size(); ++i) std::function{element.laterSteps[i]}(element);
        element.Finish();
    }
}

// Children go with their roots. Components that never became active have had no OnCreate, so their
// OnDestroy is not called.
void TreeBuilder::Discard() {
    for (GameObject* root : roots) Lifecycle::DestroyNow(*root);
}

}  // namespace Engine
