/*
 * Finds a template's node when first needed and builds object trees from it. Building goes through
 * Root first, which throws if there is no node, so the steps after it use the node unchecked.
 */
#include "engine/scene/template.h"

#include "engine/assets/resources.h"
#include "engine/scene/tree_builder.h"

namespace Engine {

const Node* Template::Find() const {
    // A node once found is kept; a failed lookup is tried again on the next call.
    if (!node && !address.empty()) node = Resources::FindNode(address);
    return node.get();
}

const Node& Template::Root() const {
    if (!Find()) throw ContentError("the content has no template \"" + address + "\"");
    return *node;
}

std::string Template::Name() const { return Find() ? std::string(node->Get("name", node->tag)) : address; }

Ref<GameObject> Template::InstantiateInactive(Ref<GameObject> parent) const {
    Root();
    return &TreeBuilder::BuildTree(node, std::move(parent));
}

Ref<GameObject> Template::Instantiate(Ref<GameObject> parent) const {
    const Ref<GameObject> object = InstantiateInactive(std::move(parent));
    object->SetActive(TreeBuilder::IsAuthoredActive(*node));
    return object;
}

}  // namespace Engine
