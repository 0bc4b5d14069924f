/*
 * Turns the paths and names written in a node into objects, templates and items for the fields
 * being bound. A field's attribute is tried first; without one, the field's own name serves as the
 * path to look up. Paths go through Resolve, which searches near the object before it searches the
 * rest of the scene. Items are noted as fields take them, so Finish has to come after all binding,
 * when it can report those left over.
 */
#include "engine/scene/binder.h"

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "engine/text/strings.h"

namespace Engine {
namespace {

// The path may begin with the object's own name.
GameObject* FindFrom(GameObject& object, std::string_view path) {
    // Descendants come first, so an object "a" with a child "a" gives the child.
    if (GameObject* below = object.FindDescendant(path).Get()) return below;
    if (path == object.Name()) return &object;
    // On an object "door", the path "door/handle" looks for "handle" below it.
    const std::string prefix = object.Name() + "/";
    return path.starts_with(prefix) ? object.FindDescendant(path.substr(prefix.size())).Get() : nullptr;
}

void AppendChildren(const GameObject& parent, std::vector<GameObject*>& targets) {
    for (const auto& child : parent.ChildSpan()) targets.push_back(child.get());
}

}  // namespace

void Binder::Finish() const {
    reader.Finish();
    FinishItems();
}

void Binder::FinishItems() const {
    // Items are compared by address, so two with equal contents still count apart.
    for (const NodePtr& child : reader.GetNode().children)
        if (child->tag == "item" && std::ranges::count(takenItems, child.get()) == 0)
            child->Fail(fmt::format("no field \"{}\" takes items", child->Get("of")));
}

GameObject* Binder::Resolve(std::string_view path) const {
    GameObject* from = object;
    // Each leading ".." climbs one level and drops up to three characters, the slash included:
    // "../../lamp" climbs twice and leaves "lamp". The min lets a bare ".." end the path.
    for (; from && path.starts_with(".."); path.remove_prefix(std::min<size_t>(3, path.size())))
        from = from->Parent().Get();
    if (!object || path.empty() || path == ".") return from;
    // Widens the search one ancestor at a time, so a match near the object beats one further off.
    // The scene's roots come last, in their order.
    for (; from; from = from->Parent().Get())
        if (GameObject* found = FindFrom(*from, path)) return found;
    for (const auto& root : object->GetScene().roots)
        if (GameObject* found = FindFrom(*root, path)) return found;
    return nullptr;
}

GameObject& Binder::ResolveOrFail(std::string_view field, std::string_view path) const {
    GameObject* found = Resolve(path);
    if (!found) reader.GetNode().Fail(fmt::format("{}: there is no node \"{}\"", field, path));
    // Relies on Fail not returning, as found may be null above.
    return *found;
}

GameObject* Binder::FindTarget(std::string_view field, Need need) {
    // An empty attribute means no target, even for a required field, while a path that leads
    // nowhere fails even for an optional one. Without the attribute only the object and what is
    // below it are searched, not the wider tree.
    if (const std::string* path = reader.Take(field)) return path->empty() ? nullptr : &ResolveOrFail(field, *path);
    GameObject* found = object ? FindFrom(*object, field) : nullptr;
    if (!found && need == Need::Required) reader.GetNode().Fail(fmt::format("a node named \"{}\" is missing", field));
    return found;
}

std::vector<GameObject*> Binder::FindTargets(std::string_view field) {
    std::vector<GameObject*> targets;
    const std::string* paths = reader.Take(field);
    if (!paths) {
        AppendChildren(*FindTarget(field, Need::Required), targets);
        return targets;
    }
    for (const std::string_view path : SplitList(*paths)) {
        if (path.ends_with("/*"))
            AppendChildren(ResolveOrFail(field, path.substr(0, path.size() - 2)), targets);
        else
            targets.push_back(&ResolveOrFail(field, path));
    }
    return targets;
}

// An address is tried before the wider tree, where an instance of that very template may stand.
Template Binder::ResolveTemplate(std::string_view field, std::string_view path) const {
    if (path.empty()) return {};
    if (const Ref<GameObject> below = object ? object->FindDescendant(path) : nullptr) return Template(*below);
    const Template byAddress{std::string(path)};
    // Without an object there is no tree to search, so an address that gives nothing is returned
    // as an empty template.
    return byAddress || !object ? byAddress : Template(ResolveOrFail(field, path));
}

void Binder::Bind(std::string_view name, Template& value) {
    // Without the attribute, a template that already has a value is kept, and only an empty one
    // must find a node of the field's name.
    if (const std::string* path = reader.Take(name))
        value = ResolveTemplate(name, *path);
    else if (object && !value)
        value = Template(*FindTarget(name, Need::Required));
}

void Binder::Bind(std::string_view name, std::vector<Template>& values) {
    if (const std::string* paths = reader.Take(name))
        for (const std::string_view path : SplitList(*paths)) values.push_back(ResolveTemplate(name, path));
    else if (object)
        for (const GameObject* target : FindTargets(name)) values.emplace_back(*target);
}

std::vector<const Node*> Binder::TakeItems(std::string_view field) {
    std::vector<const Node*> items;
    for (const NodePtr& child : reader.GetNode().children)
        if (child->tag == "item" && child->Get("of") == field) items.push_back(child.get());
    // Noted here so that FinishItems does not report them as unclaimed.
    takenItems.insert(takenItems.end(), items.begin(), items.end());
    return items;
}

void Binder::FailWrongKind(std::string_view field, const GameObject& target, const std::type_info& wanted) const {
    reader.GetNode().Fail(fmt::format("{}: the node \"{}\" has no {}", field, target.Name(), TypeName(wanted)));
}

}  // namespace Engine
