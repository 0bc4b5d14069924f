/*
 * Implements attribute access on Node as linear searches over its list, builds its errors, and
 * keeps one shared copy of each file name.
 */
#include "engine/assets/node.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace Engine {

const std::string* Node::Find(std::string_view attribute) const {
    for (const Attribute& each : attributes)
        if (each.name == attribute) return &each.value;
    return nullptr;
}

// The view may point into the node, so changing or removing the attribute can invalidate it.
std::string_view Node::Get(std::string_view attribute, std::string_view fallback) const {
    const std::string* value = Find(attribute);
    return value ? *value : fallback;
}

void Node::Set(std::string_view attribute, std::string value) {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    if (found == attributes.end())
        attributes.push_back({std::string(attribute), std::move(value)});
    else
        found->value = std::move(value);
}

void Node::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}:{}: <{}>: {}", file, line, tag, message));
}

std::string_view InternFileName(std::string_view name) {
    // A set does not move its elements, so views given out stay valid as names are added.
    static std::set<std::string, std::less<>> names;
    const auto found = names.find(name);
    return found != names.end() ? *found : *names.emplace(name).first;
}

}  // namespace Engine
