/*
 * Writes node trees into one checked string and reads them back one at a time. Write sends all
 * trees through a single Encoder, so they share one string table, and puts that table ahead of the
 * entries. The constructor verifies the checksum and then merely slices: its strings and trees are
 * views into the pack's own bytes. Decode finds the slice for an address, and DecodeNode rebuilds
 * the nodes from it, reading fields in the order in which PutNode wrote them, so those two must
 * change together.
 */
#include "engine/assets/node_pack.h"

#include <fmt/format.h>

#include <unordered_map>

#include "engine/core/hash.h"

// Layout: a checksum of the rest, the table of all strings, then each address with its tree.
// Numbers take seven bits a byte, lowest first.
namespace Engine {
namespace {

// Must equal the sixteen hex digits that Checksum prints, since the constructor skips this many
// characters before hashing the rest.
constexpr size_t kChecksumSize = 16;

std::string Checksum(std::string_view bytes) { return fmt::format("{:016x}", Hash(bytes)); }

void PutNumber(std::string& output, size_t number) {
    // The high bit says that more bytes follow: 300 becomes 0xAC, then 0x02.
    for (; number >= 0x80; number >>= 7) output += static_cast<char>(number | 0x80);
    output += static_cast<char>(number);
}

void PutBytes(std::string& output, std::string_view bytes) {
    PutNumber(output, bytes.size());
    output += bytes;
}

size_t TakeNumber(std::string_view& input) {
    size_t number = 0;
    for (int shift = 0;; shift += 7) {
        // Input that ends inside a number makes at() throw std::out_of_range.
        const auto byte = static_cast<unsigned char>(input.at(0));
        input.remove_prefix(1);
        number |= size_t{byte & 0x7fu} << shift;
        if (byte < 0x80) return number;
    }
}

std::string_view TakeBytes(std::string_view& input) {
    const size_t size = TakeNumber(input);
    // substr cuts a size that is too large down to what is left, so the next line removes the
    // length of the result and not the size read.
    const std::string_view bytes = input.substr(0, size);
    input.remove_prefix(bytes.size());
    return bytes;
}

struct Encoder {
    // The keys are views, so the text that they point at must outlive the encoder.
    std::unordered_map<std::string_view, size_t> indices;
    std::string table;

    void PutString(std::string& output, std::string_view text) {
        // The index is the map's size before the insertion, which is the string's position in the
        // table: the first gets 0, the next new one 1. A repeated string keeps its first index and
        // adds nothing to the table.
        const auto [entry, isNew] = indices.try_emplace(text, indices.size());
        if (isNew) PutBytes(table, text);
        PutNumber(output, entry->second);
    }

    void PutNode(std::string& output, const Node& node) {
        PutString(output, node.tag);
        PutString(output, node.text);
        PutString(output, node.file);
        PutNumber(output, node.line);
        PutNumber(output, node.attributes.size());
        for (const Attribute& attribute : node.attributes) {
            PutString(output, attribute.name);
            PutString(output, attribute.value);
        }
        PutNumber(output, node.children.size());
        for (const NodePtr& child : node.children) PutNode(output, *child);
    }
};

}  // namespace

std::string NodePack::Write(std::span<const Expander::Resource> resources) {
    Encoder encoder;
    std::string entries;
    for (const Expander::Resource& resource : resources) {
        // Built apart because its length goes in front, which lets the constructor step over a
        // tree without decoding it.
        std::string tree;
        encoder.PutNode(tree, *resource.node);
        PutBytes(entries, resource.address);
        PutBytes(entries, tree);
    }
    std::string body;
    PutBytes(body, encoder.table);
    body += entries;
    return Checksum(body) + body;
}

NodePack::NodePack(std::string content, std::string_view fileName) : bytes(std::move(content)) {
    // The min keeps substr from throwing on content shorter than a checksum, which then fails the
    // comparison below.
    std::string_view input = std::string_view(bytes).substr(std::min(kChecksumSize, bytes.size()));
    if (!bytes.starts_with(Checksum(input)))
        throw ContentError(fmt::format("the content file {} is damaged", fileName));
    for (std::string_view table = TakeBytes(input); !table.empty();) strings.push_back(TakeBytes(table));
    while (!input.empty()) {
        const std::string_view address = TakeBytes(input);
        // Of two entries with the same address, the later one wins.
        trees[address] = TakeBytes(input);
    }
}

NodePtr NodePack::Decode(std::string_view address) const {
    const auto found = trees.find(address);
    if (found == trees.end()) return nullptr;
    std::string_view input = found->second;
    return DecodeNode(input);
}

// The input is shared by reference down the recursion, so each child starts where the one before
// it ended.
NodePtr NodePack::DecodeNode(std::string_view& input) const {
    const auto takeString = [&] { return strings.at(TakeNumber(input)); };
    const auto node = std::make_shared<Node>();
    node->tag = takeString();
    node->text = takeString();
    node->file = InternFileName(takeString());
    node->line = static_cast<int>(TakeNumber(input));
    node->attributes.resize(TakeNumber(input));
    for (Attribute& attribute : node->attributes) {
        attribute.name = takeString();
        attribute.value = takeString();
    }
    node->children.resize(TakeNumber(input));
    for (NodePtr& child : node->children) child = DecodeNode(input);
    return node;
}

std::vector<std::string> NodePack::Addresses() const {
    std::vector<std::string> addresses;
    for (const auto& [address, tree] : trees) addresses.emplace_back(address);
    return addresses;
}

}  // namespace Engine
