#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/resources.h"

namespace Engine {

// The assets of one content folder, each built from its node when first asked for and then shared.
template <class Asset>
class NamedAssets {
public:
    using Build = std::shared_ptr<Asset> (*)(const Node&);

    NamedAssets(std::string folder, Build build) : folder(std::move(folder)), build(build) {}

    // Throws std::invalid_argument for an unknown name, so that a reader can say where it stood.
    std::shared_ptr<Asset> Get(std::string_view name) {
        if (const auto found = built.find(name); found != built.end()) return found->second;
        const std::string address = folder + std::string(name);
        const NodePtr node = Resources::FindNode(address);
        if (!node) throw std::invalid_argument("there is no " + address);
        return built.emplace(name, build(*node)).first->second;
    }

private:
    std::string folder;
    Build build;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> built;
};

}  // namespace Engine
