/*
 * Looks up a node's attributes by name and marks those found, so that Finish can reject the rest.
 * ReadWith is the half of the header's Read template that needs no type: it turns a parser's
 * std::invalid_argument into a failure of the node.
 */
#include "engine/assets/node_reader.h"

#include <fmt/format.h>

namespace Engine {

const std::string* NodeReader::Take(std::string_view name) {
    // Flag i belongs to attribute i. Of two attributes with one name only the first is marked, so
    // Finish fails on the second.
    for (size_t i = 0; i < taken.size(); ++i) {
        if (node.attributes[i].name != name) continue;
        taken[i] = true;
        return &node.attributes[i].value;
    }
    return nullptr;
}

bool NodeReader::ReadWith(std::string_view name, void* into, void (*parse)(std::string_view, void*)) {
    const std::string* text = Take(name);
    try {
        if (text) parse(*text, into);
    } catch (const std::invalid_argument& error) {
        node.Fail(fmt::format("{}=\"{}\": {}", name, *text, error.what()));
    }
    return text != nullptr;
}

void NodeReader::FailMissing(std::string_view name) const {
    node.Fail(fmt::format("the attribute \"{}\" is missing", name));
}

void NodeReader::Finish() const {
    for (size_t i = 0; i < taken.size(); ++i)
        if (!taken[i]) node.Fail(fmt::format("unknown attribute \"{}\"", node.attributes[i].name));
}

}  // namespace Engine
