#pragma once

#include <map>
#include <span>

#include "engine/assets/expander.h"

namespace Engine {

// All expanded XML content in one compact file. A tree is decoded only when somebody asks for it.
class NodePack {
public:
    static constexpr std::string_view kFileName = "objects.pack";

    static std::string Write(std::span<const Expander::Resource> resources);
    // Throws ContentError, naming the file, when the bytes are damaged.
    NodePack(std::string bytes, std::string_view fileName);
    NodePack(const NodePack&) = delete;
    NodePack& operator=(const NodePack&) = delete;

    NodePtr Decode(std::string_view address) const;
    std::vector<std::string> Addresses() const;

private:
    NodePtr DecodeNode(std::string_view& input) const;

    std::string bytes;
    std::vector<std::string_view> strings;
    std::map<std::string_view, std::string_view> trees;
};

}  // namespace Engine
