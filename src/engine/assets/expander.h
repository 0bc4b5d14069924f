#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/node.h"

namespace Engine {

// Reads content XML and works out its templates, styles, repeats and expressions; docs/content.md has the format.
// Definitions are global, so add every file before expanding any.
class Expander {
public:
    // Turns an element of some tag, its children already expanded, into the elements that stand in its place.
    // They are expanded in turn, so they may use templates.
    using Macro = std::function<std::vector<NodePtr>(const Node&)>;

    struct Resource {
        std::string address;
        NodePtr node;
    };

    // `file` is the path within the content folder: it names errors, and its first folder decides the addresses.
    void AddText(std::string_view file, std::string_view xml);
    // Every .xml file below the folder.
    void AddFolder(const std::filesystem::path& contentFolder);
    void AddMacro(std::string tag, Macro macro) { macros[std::move(tag)] = std::move(macro); }

    // Whether a file's resources are object trees rather than data.
    static bool HoldsObjects(std::string_view file);
    // Expands the files whose path begins with the prefix.
    std::vector<Resource> Expand(std::string_view filePrefix = {}) const;

private:
    friend class Expansion;
    template <class Value>
    using ByName = std::map<std::string, Value, std::less<>>;

    ByName<NodePtr> templates, styles;
    ByName<std::string> constants;
    ByName<Macro> macros;
    std::vector<NodePtr> topLevel;  // for each file, what it holds besides definitions
};

}  // namespace Engine
