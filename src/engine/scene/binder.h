#pragma once

#include "engine/assets/node_reader.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Engine {

// Fills listed fields from a node:
//  - a value, from the attribute of its name;
//  - a Ref, from the descendant of its name, or from the path in that attribute ("." is the object itself, "" none);
//  - a list of Refs, from the children of that descendant, or from paths separated by commas ("a/*": a's children);
//  - a struct with FIELDS, or a list of them, from the <item of="field" .../> children of the node.
class Binder {
public:
    // Without an object, as for settings, there is nothing for a Ref to bind to.
    Binder(NodeReader& reader, GameObject* object) : reader(reader), object(object) {}

    template <HasFields T>
    void BindAll(T& target) {
        ForEachField(target, [this](std::string_view name, auto& field) { this->Bind(name, field); });
    }
    // Fails on an attribute or an item that no field took.
    void Finish() const;
    void FinishItems() const;

private:
    template <class T>
    void Bind(std::string_view name, T& value) {
        if constexpr (HasFields<T> && !Parsable<T>)
            for (const Node* item : TakeItems(name)) BindItem(*item, value);
        else
            reader.Read(name, value);
    }
    template <HasFields T>
        requires(!Parsable<T>)
    void Bind(std::string_view name, std::vector<T>& values) {
        const std::vector<const Node*> items = TakeItems(name);
        if (!items.empty()) values.clear();
        for (const Node* item : items) BindItem(*item, values.emplace_back());
    }
    template <class T>
    void Bind(std::string_view name, Ref<T>& ref) {
        ref = Pick<T>(name, FindTarget(name, Need::Required));
    }
    template <class T>
    void Bind(std::string_view name, OptionalRef<T>& ref) {
        ref = Pick<T>(name, FindTarget(name, Need::Optional));
    }
    template <class T>
    void Bind(std::string_view name, std::vector<Ref<T>>& refs) {
        for (GameObject* target : FindTargets(name)) refs.push_back(Pick<T>(name, target));
    }
    void Bind(std::string_view name, Template& value);
    void Bind(std::string_view name, std::vector<Template>& values);

    template <class T>
    void BindItem(const Node& item, T& value) {
        NodeReader itemReader(item);
        itemReader.Take("of");
        Binder binder(itemReader, object);
        binder.BindAll(value);
        binder.Finish();
    }
    template <class T>
    Ref<T> Pick(std::string_view field, GameObject* target) const {
        if constexpr (std::is_same_v<T, GameObject>) {
            return target;
        } else {
            T* component = target ? target->Query<T>() : nullptr;
            if (target && !component) FailWrongKind(field, *target, typeid(T));
            return component;
        }
    }

    enum class Need { Required, Optional };
    GameObject* FindTarget(std::string_view field, Need need);
    std::vector<GameObject*> FindTargets(std::string_view field);
    GameObject* Resolve(std::string_view path) const;
    GameObject& ResolveOrFail(std::string_view field, std::string_view path) const;
    Template ResolveTemplate(std::string_view field, std::string_view path) const;
    std::vector<const Node*> TakeItems(std::string_view field);
    [[noreturn]] void FailWrongKind(std::string_view field, const GameObject& target, const std::type_info&) const;

    NodeReader& reader;
    GameObject* object;
    std::vector<const Node*> takenItems;
};

// Fills a plain struct, such as a settings asset, from a node.
template <HasFields T>
void ReadFields(const Node& node, T& target) {
    NodeReader reader(node);
    reader.Take("name");
    Binder binder(reader, nullptr);
    binder.BindAll(target);
    binder.Finish();
}

}  // namespace Engine
