#pragma once

#include <functional>
#include <memory>

#include "engine/assets/node.h"
#include "engine/assets/parse.h"

namespace Engine {

// Reads one node's attributes and remembers which were read, so that a misspelt one is an error, never silence.
class NodeReader {
public:
    explicit NodeReader(const Node& node) : node(node), taken(node.attributes.size()) {}

    const Node& GetNode() const { return node; }
    bool Has(std::string_view name) const { return node.Find(name) != nullptr; }
    // The attribute's text, if it is there.
    const std::string* Take(std::string_view name);

    // Leaves the value alone, and answers false, when the attribute is absent.
    template <class T>
    bool Read(std::string_view name, T& value) {
        return ReadWith(name, &value, [](std::string_view text, void* into) { Parse(text, *static_cast<T*>(into)); });
    }
    template <class T>
    T Get(std::string_view name, T fallback = {}) {
        Read(name, fallback);
        return fallback;
    }
    template <class T>
    T Require(std::string_view name) {
        T value{};
        if (!Read(name, value)) FailMissing(name);
        return value;
    }

    // Fails on the first attribute that nobody has read.
    void Finish() const;

private:
    bool ReadWith(std::string_view name, void* into, void (*parse)(std::string_view, void*));
    [[noreturn]] void FailMissing(std::string_view name) const;

    const Node& node;
    std::vector<bool> taken;
};

}  // namespace Engine
