/*
 * Keeps one table of component types and one of element builders, filled by registration objects
 * and searched by name while content is built. Binding goes through each registered type that a
 * component is an instance of.
 */
#include "engine/scene/registry.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace Engine {
namespace {

// Filled by static initialisers, so made on first use.
template <class Entry>
std::map<std::string_view, Entry>& Table() {
    static std::map<std::string_view, Entry> table;
    return table;
}

template <class Entry>
void Register(std::string_view name, Entry entry) {
    // A duplicate name throws. From a static registration nothing can catch that, so the program
    // ends at startup.
    if (!Table<Entry>().emplace(name, entry).second) throw std::logic_error(std::string(name) + " is registered twice");
}

// The answer is worked out once per concrete class and then kept, so types must be registered
// before the first binding. They come in order of name, not base class first.
const std::vector<const ComponentType*>& TypesWithFields(const Component& component) {
    static std::unordered_map<std::type_index, std::vector<const ComponentType*>> known;
    const auto [entry, isNew] = known.try_emplace(typeid(component));
    if (isNew)
        for (const auto& [name, type] : Table<ComponentType>())
            if (type.isInstance && type.isInstance(component)) entry->second.push_back(&type);
    return entry->second;
}

}  // namespace

ComponentRegistration::ComponentRegistration(ComponentType type) { Register(type.name, type); }
ElementRegistration::ElementRegistration(std::string_view tag, ElementBuilder build) { Register(tag, build); }

Component& Element::Configure(Component& component) {
    // Listing a component once keeps its fields from being bound twice from the same element.
    if (std::ranges::count(configured, &component) == 0) configured.push_back(&component);
    return component;
}

const ComponentType* Registry::FindComponent(std::string_view name) {
    const auto found = Table<ComponentType>().find(name);
    // Map entries don't move when others are added, so the pointer stays good.
    return found == Table<ComponentType>().end() ? nullptr : &found->second;
}

ElementBuilder Registry::FindElement(std::string_view tag) {
    const auto found = Table<ElementBuilder>().find(tag);
    return found == Table<ElementBuilder>().end() ? nullptr : found->second;
}

void Registry::BindFields(Component& component, Binder& binder) {
    for (const ComponentType* type : TypesWithFields(component)) type->bindOwnFields(component, binder);
}

}  // namespace Engine
