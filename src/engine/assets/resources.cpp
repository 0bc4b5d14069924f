/*
 * Finds content in the mounted folders and packs, all held in state shared by the whole process.
 * Node trees come from the added ones, then from those already decoded, then from the packs; plain
 * files come straight from the folders.
 */
#include "engine/assets/resources.h"

#include <list>
#include <set>

#include "engine/assets/files.h"
#include "engine/assets/node_pack.h"

namespace Engine::Resources {
namespace {

// The latest first.
std::list<std::filesystem::path> folders;
// A list builds each pack in place and never moves it, as NodePack cannot be copied.
std::list<NodePack> packs;
std::map<std::string, NodePtr, std::less<>> added, decoded;

}  // namespace

void Mount(const std::filesystem::path& folder) {
    folders.push_front(folder);
    const std::filesystem::path file = folder / NodePack::kFileName;
    if (std::optional<std::string> bytes = Files::Read(file)) packs.emplace_front(std::move(*bytes), file.string());
    // A cached tree may come from a pack that the new one hides. Trees still held elsewhere live
    // on through their shared pointers.
    decoded.clear();
}

void Add(std::string address, NodePtr node) { added[std::move(address)] = std::move(node); }

NodePtr FindNode(std::string_view address) {
    for (const auto* known : {&added, &decoded})
        if (const auto found = known->find(address); found != known->end()) return found->second;
    // Null means that this pack lacks the address, so an older one is asked. A miss is not
    // remembered.
    for (const NodePack& pack : packs)
        if (NodePtr node = pack.Decode(address)) return decoded[std::string(address)] = std::move(node);
    return nullptr;
}

std::vector<std::string> Addresses(std::string_view prefix) {
    // The set both sorts the addresses and merges those found in several places.
    std::set<std::string> all;
    for (const auto& [address, node] : added) all.insert(address);
    for (const NodePack& pack : packs)
        for (std::string& address : pack.Addresses()) all.insert(std::move(address));
    std::erase_if(all, [prefix](const std::string& address) { return !address.starts_with(prefix); });
    return {all.begin(), all.end()};
}

std::optional<std::filesystem::path> FindFile(std::string_view path) {
    // With an error code, a path that cannot be examined counts as absent instead of throwing.
    for (const std::filesystem::path& folder : folders)
        if (std::error_code error; std::filesystem::is_regular_file(folder / path, error)) return folder / path;
    return std::nullopt;
}

std::optional<std::string> ReadFile(std::string_view path) {
    const std::optional<std::filesystem::path> file = FindFile(path);
    return file ? Files::Read(*file) : std::nullopt;
}

void ReleaseUnused() {
    // A count of one means that only this map still holds the tree.
    std::erase_if(decoded, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace Engine::Resources
