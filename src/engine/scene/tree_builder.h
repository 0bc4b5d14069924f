#pragma once

#include <deque>

#include "engine/scene/registry.h"

namespace Engine {

// Builds objects from nodes in two passes: first the whole tree with its components, then the fields, which may
// point anywhere in it. What it builds is inactive, and is removed again if the content is faulty.
class TreeBuilder {
public:
    static GameObject& BuildTree(const NodePtr& node, Ref<GameObject> parent);
    // Gives the roots that were authored active.
    static std::vector<GameObject*> BuildScene(const Node& node, Scene& scene);
    static bool IsAuthoredActive(const Node& node);

private:
    GameObject& AddRoot(const NodePtr& node, Ref<GameObject> parent, Scene* scene);
    void Build(const NodePtr& node, GameObject& object);
    void AddExtraComponent(const Node& node, GameObject& object);
    void AddClasses(Element& element);
    void BindAll();
    void Discard();

    std::deque<Element> elements;
    std::vector<GameObject*> roots;
};

}  // namespace Engine
